// The archive reader behind rar_get / rar_free: the game's data archive (a zip, 7z, tar... that
// libarchive reads; encrypted zip entries with the password). Opening walks its headers only, indexing
// the file entries by name; an entry is decoded when it is asked for, and its data belongs to the caller.
// These archives are read front to back, so a few readers are kept where the last reads left them and an
// entry is decoded from the nearest one that has not yet passed it.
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
    // Readers kept positioned in the archive.
    static constexpr size_t ReaderCount = 8;

    TArchive();
    ~TArchive();
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;

    // Walks the headers of the archive at Path, indexing its file entries; no entry is decoded. False
    // when it is no archive libarchive can read.
    bool Open(const std::string& Path, const std::string& Password);
    // The entry named Name as it stands and, failing that, the first whose name matches ignoring
    // ASCII case; -1 when there is none.
    int Find(std::string_view Name) const;
    // Decodes entry Index into Out: at most Limit bytes, or the whole entry when Limit is 0 (refused
    // above EntryCap). False when it cannot be read (a wrong password among the causes); Out is then
    // untouched.
    bool Read(int Index, size_t Limit, std::vector<uint8_t>& Out);
    // Some entry can be read: the archive is not empty and the password opens it.
    bool Readable();
    int Count() const { return int(FEntries.size()); }
    // Entries decoded since Open, one for each Read that went to the archive's data.
    long Decodes() const { return FDecodes; }

private:
    enum class TState { Unread, Oversize, Unreadable };
    struct TEntry {
        std::string Name;
        long Position;     // ordinal of its header in the archive
        int64_t Declared;  // size the header gives, -1 when none
        TState State;
    };
    struct TReader;
    // A reader that has not yet passed the header at Position, opened anew when none is left.
    TReader* ReaderBefore(long Position);

    std::string FPath, FPassword;
    std::vector<TEntry> FEntries;
    std::unordered_map<std::string, int> FExact, FFolded;
    std::vector<std::unique_ptr<TReader>> FReaders;
    long FDecodes = 0;
    long FUses = 0;
};

// Reads entry FileName of archive ArchiveName whole (see TArchive::Find for the look-up). Returns 1
// on success with *Buffer and *Size set; the buffer stays valid until rar_free or the next rar_get,
// which release it.
// Any other result is failure and leaves *Buffer and *Size alone.
int rar_get(void** Buffer, int32_t* Size, const char* FileName, const char* ArchiveName, const char* Password);
// Releases the buffer of the last successful rar_get.
void rar_free(int32_t Size);

// Entry FileName of archive ArchiveName into Out, as TArchive::Read (Limit 0: the whole entry).
// The archive's index is made once and kept; it is made again when another archive or password is
// asked for or when the file has changed on disk.
bool ReadArchiveEntry(const char* ArchiveName, const char* Password, const char* FileName, size_t Limit,
                      std::vector<uint8_t>& Out);
// The kept archive at ArchiveName opens with Password and holds something to read.
bool ArchiveReadable(const char* ArchiveName, const char* Password);
// Drops the kept archive (and the buffer of the last rar_get).
void CloseArchive();

// The archive password the game was built with.
const char* BuiltInArchivePassword();
