#include "platform/archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "platform/name_case.h"

#ifndef ZARNOCK_ARCHIVE_PASSWORD
#define ZARNOCK_ARCHIVE_PASSWORD ""
#endif

const char* BuiltInArchivePassword() { return ZARNOCK_ARCHIVE_PASSWORD; }

namespace {

// libarchive turns every entry's time stamp into local time, and with TZ unset the C library looks at
// /etc/localtime again on each conversion (two file system calls an entry). Naming that same zone
// once makes the library load it once.
void SetTimeZoneOnce() {
    static const bool Done = [] {
        if (!std::getenv("TZ")) setenv("TZ", ":/etc/localtime", 0);
        tzset();
        return true;
    }();
    (void)Done;
}

enum class TRead { Done, TooLarge, Failed };

// Reads the data of the current entry into Out, at most Limit bytes. Whole: the entry must end within
// Limit, otherwise it is TooLarge. Declared (the header's size, -1 when none) only sizes the first
// allocation, so a header that lies can cost no more than Limit.
// Mend (docs/fixes.md#archive-entries): an entry is read no further than the caller can hold.
TRead ReadData(archive* a, size_t Limit, bool Whole, int64_t Declared, std::vector<uint8_t>& Out) {
    Out.clear();
    if (Declared > 0) Out.resize(size_t(std::min<uint64_t>(uint64_t(Declared), Limit)));
    size_t got = 0;
    uint8_t chunk[16 * 1024];
    for (;;) {
        if (got < Out.size()) {
            const la_ssize_t n = archive_read_data(a, Out.data() + got, Out.size() - got);
            if (n < 0) return TRead::Failed;
            if (n == 0) break;
            got += size_t(n);
            continue;
        }
        // The buffer is full: read on into the chunk, so that an entry ending here makes it grow no more.
        if (got == Limit && !Whole) break;
        const la_ssize_t n = archive_read_data(a, chunk, std::min(sizeof chunk, std::max<size_t>(Limit - got, 1)));
        if (n < 0) return TRead::Failed;
        if (n == 0) break;
        if (got == Limit) return TRead::TooLarge;
        Out.resize(std::min(Limit, std::max({got * 2, got + size_t(n), size_t(64 * 1024)})));
        std::copy(chunk, chunk + n, Out.begin() + long(got));
        got += size_t(n);
    }
    Out.resize(got);
    if (Out.capacity() > got) Out.shrink_to_fit();
    return TRead::Done;
}

}  // namespace

// A libarchive reader going through the archive's headers in order.
struct TArchive::TReader {
    archive* A = nullptr;
    long Next = 0;     // ordinal of the next header
    long LastUse = 0;  // when it was last chosen

    ~TReader() {
        if (A) archive_read_free(A);
    }
    bool Open(const std::string& Path, const std::string& Password) {
        SetTimeZoneOnce();
        A = archive_read_new();
        if (!A) return false;
        archive_read_support_format_all(A);
        archive_read_support_filter_all(A);
        if (!Password.empty()) archive_read_add_passphrase(A, Password.c_str());
        return archive_read_open_filename(A, Path.c_str(), 64 * 1024) == ARCHIVE_OK;
    }
    // The next header; false at the end or at a damaged header.
    bool NextHeader(archive_entry** Entry) {
        const int r = archive_read_next_header(A, Entry);
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) return false;
        ++Next;
        return true;
    }
};

TArchive::TArchive() = default;
TArchive::~TArchive() = default;

bool TArchive::Open(const std::string& Path, const std::string& Password) {
    FPath = Path;
    FPassword = Password;
    FEntries.clear();
    FExact.clear();
    FFolded.clear();
    FReaders.clear();
    FDecodes = 0;
    auto reader = std::make_unique<TReader>();
    if (!reader->Open(Path, Password)) return false;
    archive_entry* header = nullptr;
    // Each next header skips the data before it undecoded. A damaged header ends the walk; the entries
    // before it stay readable.
    while (reader->NextHeader(&header)) {
        const char* name = archive_entry_pathname(header);
        if (!name || archive_entry_filetype(header) != AE_IFREG) continue;
        TEntry entry{name, reader->Next - 1, archive_entry_size_is_set(header) ? archive_entry_size(header) : -1,
                     TState::Unread};
        if (entry.Declared > int64_t(EntryCap)) entry.State = TState::Oversize;
        const int index = int(FEntries.size());
        FExact.emplace(entry.Name, index);
        FFolded.emplace(FoldAsciiCase(entry.Name), index);
        FEntries.push_back(std::move(entry));
    }
    return true;
}

int TArchive::Find(std::string_view Name) const {
    if (auto it = FExact.find(std::string(Name)); it != FExact.end()) return it->second;
    if (auto it = FFolded.find(FoldAsciiCase(Name)); it != FFolded.end()) return it->second;
    return -1;
}

TArchive::TReader* TArchive::ReaderBefore(long Position) {
    // The nearest reader behind the header, else a new one in place of the one used longest ago.
    TReader* best = nullptr;
    for (const auto& r : FReaders)
        if (r->Next <= Position && (!best || r->Next > best->Next)) best = r.get();
    if (!best) {
        auto fresh = std::make_unique<TReader>();
        if (!fresh->Open(FPath, FPassword)) return nullptr;
        if (FReaders.size() < ReaderCount) {
            FReaders.push_back(std::move(fresh));
            best = FReaders.back().get();
        } else {
            auto oldest = std::min_element(FReaders.begin(), FReaders.end(),
                                           [](const auto& a, const auto& b) { return a->LastUse < b->LastUse; });
            *oldest = std::move(fresh);
            best = oldest->get();
        }
    }
    best->LastUse = ++FUses;
    return best;
}

bool TArchive::Read(int Index, size_t Limit, std::vector<uint8_t>& Out) {
    if (Index < 0 || Index >= Count()) return false;
    TEntry& entry = FEntries[size_t(Index)];
    const bool whole = Limit == 0 || Limit > EntryCap;
    const size_t limit = whole ? EntryCap : Limit;
    if (entry.State == TState::Unreadable || (entry.State == TState::Oversize && whole)) return false;
    auto drop = [this](TReader* r) {
        FReaders.erase(std::find_if(FReaders.begin(), FReaders.end(), [r](const auto& p) { return p.get() == r; }));
    };
    TReader* reader = ReaderBefore(entry.Position);
    if (!reader) return false;
    archive_entry* header = nullptr;
    while (reader->Next <= entry.Position) {
        if (!reader->NextHeader(&header)) {
            drop(reader);
            return false;
        }
    }
    ++FDecodes;
    std::vector<uint8_t> data;
    switch (ReadData(reader->A, limit, whole, entry.Declared, data)) {
    case TRead::Done:
        Out = std::move(data);
        return true;
    case TRead::TooLarge:
        entry.State = TState::Oversize;
        return false;
    case TRead::Failed:
        // The same password fails the same way: the entry is not decoded again.
        entry.State = TState::Unreadable;
        drop(reader);
        return false;
    }
    return false;
}

bool TArchive::Readable() {
    // The first byte of the first entry that may still read.
    for (int i = 0; i < Count(); ++i) {
        if (FEntries[size_t(i)].State == TState::Unreadable) continue;
        std::vector<uint8_t> probe;
        return Read(i, 1, probe);
    }
    return false;
}

namespace {

// What tells that the file at a path is still the one that was read.
struct TFileId {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    bool operator==(const TFileId& o) const {
        return Device == o.Device && Inode == o.Inode && Size == o.Size && Modified.tv_sec == o.Modified.tv_sec &&
               Modified.tv_nsec == o.Modified.tv_nsec;
    }
};

bool ReadFileId(const char* Path, TFileId& Id) {
    struct stat st;
    if (stat(Path, &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Id = {st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return true;
}

struct TKeptArchive {
    std::string Name, Password;
    TFileId Id;
    TArchive Archive;
};
std::unique_ptr<TKeptArchive> KeptArchive;

// The buffer handed out by the last successful rar_get, released by rar_free or the next rar_get.
std::vector<uint8_t> HeldBuffer;

TArchive* OpenKept(const char* ArchiveName, const char* Password) {
    if (!ArchiveName) return nullptr;
    const std::string password = Password ? Password : "";
    TFileId id;
    if (!ReadFileId(ArchiveName, id)) {
        KeptArchive.reset();
        return nullptr;
    }
    if (KeptArchive && KeptArchive->Name == ArchiveName && KeptArchive->Password == password && KeptArchive->Id == id)
        return &KeptArchive->Archive;
    KeptArchive.reset();
    auto opened = std::make_unique<TKeptArchive>();
    opened->Name = ArchiveName;
    opened->Password = password;
    opened->Id = id;
    if (!opened->Archive.Open(ArchiveName, password)) return nullptr;
    KeptArchive = std::move(opened);
    return &KeptArchive->Archive;
}

}  // namespace

int rar_get(void** Buffer, int32_t* Size, const char* FileName, const char* ArchiveName, const char* Password) {
    if (!Buffer || !Size || !FileName) return 0;
    TArchive* archive = OpenKept(ArchiveName, Password);
    const int index = archive ? archive->Find(FileName) : -1;
    if (index < 0) return 0;
    std::vector<uint8_t> decoded;
    if (!archive->Read(index, 0, decoded)) return 0;
    HeldBuffer = std::move(decoded);
    // A non-null pointer even for an empty entry, so callers can copy zero bytes from it.
    static uint8_t NoBytes;
    *Buffer = HeldBuffer.empty() ? &NoBytes : HeldBuffer.data();
    *Size = int32_t(HeldBuffer.size());
    return 1;
}

void rar_free(int32_t Size) { std::vector<uint8_t>().swap(HeldBuffer); }

bool ReadArchiveEntry(const char* ArchiveName, const char* Password, const char* FileName, size_t Limit,
                      std::vector<uint8_t>& Out) {
    if (!FileName) return false;
    TArchive* archive = OpenKept(ArchiveName, Password);
    const int index = archive ? archive->Find(FileName) : -1;
    return index >= 0 && archive->Read(index, Limit, Out);
}

bool ArchiveReadable(const char* ArchiveName, const char* Password) {
    TArchive* archive = OpenKept(ArchiveName, Password);
    return archive && archive->Readable();
}

void CloseArchive() {
    KeptArchive.reset();
    std::vector<uint8_t>().swap(HeldBuffer);
}
