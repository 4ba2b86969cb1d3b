// Reading the game's data files whole, from the archive or from the data directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

extern std::string ArchiveName;
extern std::string ArchivePassword;
// Prefix of every data file name: "" with the archive, "data/" without it.
extern std::string DataPath;
extern int32_t DataFileSize;
// Called with DataFileSize after each file a loader has placed in memory (the level's loading bar).
extern std::function<void(int32_t)> LoadProgress;

// Reads a whole file into Buffer. True on FAILURE, false on success.
bool LoadDataFile(const std::string& FileName, std::vector<uint8_t>& Buffer, int32_t Size = 0);
// Copies a whole file into Dest (at most DestSize bytes) and reports it to LoadProgress. True when read.
bool LoadFileInto(const std::string& FileName, void* Dest, size_t DestSize);
template <class T>
bool LoadFileInto(const std::string& FileName, T& Dest) {
    return LoadFileInto(FileName, &Dest, sizeof(T));
}
