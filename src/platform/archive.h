// The archive reader behind rar_get / rar_free: the game's data archive (a zip, 7z, tar... that
// libarchive reads; encrypted zip entries with the password) opened once, its file entries indexed
// by name and their data decoded once and kept, so that a file read costs a look-up and a copy
// rather than a walk of the archive and a key derivation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TArchive {
public:
    // An entry larger than this is refused when it is read whole (far beyond the game's largest file).
    static constexpr size_t EntryCap = size_t(64) << 20;
    // At most this much decoded data is kept; entries beyond it are decoded again whenever they are read.
    static constexpr size_t KeepBudget = size_t(256) << 20;

    TArchive();
    ~TArchive();
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;

    // Reads the archive at Path through once, indexing its file entries and keeping their data up to
    // Budget bytes in all. False when it is no archive libarchive can read.
    bool Open(const std::string& Path, const std::string& Password, size_t Budget = KeepBudget);
    // The entry named Name as it stands and, failing that, the first whose name matches ignoring
    // ASCII case; -1 when there is none.
    int Find(std::string_view Name) const;
    // Entry Index into Out: at most Limit bytes, or the whole entry when Limit is 0 (refused above
    // EntryCap). False when it cannot be read (a wrong password among the causes); Out is then untouched.
    bool Read(int Index, size_t Limit, std::vector<uint8_t>& Out);
    // The kept data of entry Index, or nullptr when it was not kept.
    const std::vector<uint8_t>* Kept(int Index) const;
    // Some entry can be read: the archive is not empty and the password opens it.
    bool Readable();
    int Count() const { return int(FEntries.size()); }

private:
    enum class TState { Kept, NotKept, Oversize, Unreadable };
    struct TEntry {
        std::string Name;
        long Position;     // ordinal of its header in the archive
        int64_t Declared;  // size the header gives, -1 when none
        TState State;
        std::vector<uint8_t> Data;
    };
    struct TReader;

    std::string FPath, FPassword;
    std::vector<TEntry> FEntries;
    std::unordered_map<std::string, int> FExact, FFolded;
    // Where entries that were not kept are decoded from; reopened when an earlier entry is wanted.
    std::unique_ptr<TReader> FReader;
};

// Reads entry FileName of archive ArchiveName whole (see TArchive::Find for the look-up). Returns 1
// on success with *Buffer and *Size set; the buffer stays valid until rar_free or the next rar_get.
// Any other result is failure and leaves *Buffer and *Size alone.
int rar_get(void** Buffer, int32_t* Size, const char* FileName, const char* ArchiveName, const char* Password);
// Releases the buffer of the last successful rar_get.
void rar_free(int32_t Size);

// Entry FileName of archive ArchiveName into Out, as TArchive::Read (Limit 0: the whole entry).
// The archive is opened once and kept; it is opened again when another archive or password is
// asked for or when the file has changed on disk.
bool ReadArchiveEntry(const char* ArchiveName, const char* Password, const char* FileName, size_t Limit,
                      std::vector<uint8_t>& Out);
// The kept archive at ArchiveName opens with Password and holds something to read.
bool ArchiveReadable(const char* ArchiveName, const char* Password);
// Drops the kept archive (and the buffer of the last rar_get).
void CloseArchive();

// The archive password the game was built with.
const char* BuiltInArchivePassword();
