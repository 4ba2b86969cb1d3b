// Reading the game's data files whole, from the archive or from the data directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// File name of the archive ("zarnock.dat"), or empty when loose files are used.
extern std::string ArchiveName;
extern std::string ArchivePassword;
// Prefix of every data file name: "" with the archive, "data/" without it.
extern std::string DataPath;
// Byte count of the file read last (only meaningful after a successful read).
extern int32_t DataFileSize;
// Called with DataFileSize after each file a loader has placed in memory (the level's loading bar).
extern std::function<void(int32_t)> LoadProgress;

// The data source in the working directory, chosen once at start: the archive "zarnock.dat" when there
// is one (ArchiveName its name, DataPath ""), otherwise the data directory (ArchiveName "", DataPath
// "data/"). Both are found as named and, failing that, in any letter case ("ZARNOCK.DAT", "Data/").
void ChooseDataSource();
// With the source chosen and ArchivePassword set: empty when there is data to run on; otherwise the
// text that tells the player where the game looked, for what, and how to run it on the test data set.
std::string MissingDataMessage();

// A whole read of a file larger than this is refused, from the archive and from the data directory alike
// (far beyond the game's largest file).
constexpr size_t DataFileCap = size_t(64) << 20;

// Reads a whole file into Buffer. True on FAILURE, false on success; on failure Buffer is untouched.
// With the archive set, the name is an archive entry and the data directory is never looked at.
// A loose file is looked up as named and, failing that, by a case-insensitive match in its directory;
// likewise an archive entry. Size above 0 reads that many bytes at most (in both modes); a whole read of
// a file above DataFileCap fails as for a missing file, before any of it is read.
bool LoadDataFile(const std::string& FileName, std::vector<uint8_t>& Buffer, int32_t Size = 0);
// The files named (each as LoadDataFile is given it) are about to be read: with the archive, its
// workers decode them first, in this order. It never waits and changes nothing that is read; with the
// data directory it does nothing.
void HintDataFiles(const std::vector<std::string>& FileNames);
// Copies a whole file into Dest and reports it to LoadProgress. True when read. Never reads more than
// DestSize bytes; a short file fills only what it has and leaves the rest of Dest alone.
bool LoadFileInto(const std::string& FileName, void* Dest, size_t DestSize);
template <class T>
bool LoadFileInto(const std::string& FileName, T& Dest) {
    return LoadFileInto(FileName, &Dest, sizeof(T));
}

// False for a file name read from a data file that could leave the data directory (a path separator
// or ".."): the loaders treat such a name as not found.
bool SafeDataName(const std::string& Name);
