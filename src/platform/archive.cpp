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

// Lost: the reader could not get to the entry, or the read was stopped; the entry itself may be sound.
enum class TRead { Done, TooLarge, Failed, Lost };

// Reads the data of the current entry into Out, at most Limit bytes. Whole: the entry must end within
// Limit, otherwise it is TooLarge. Declared (the header's size, -1 when none) only sizes the first
// allocation, so a header that lies can cost no more than Limit.
// Stop, when given, ends the read early (Lost) once it is set.
// Mend (docs/fixes.md#archive-entries): an entry is read no further than the caller can hold.
TRead ReadData(archive* a, size_t Limit, bool Whole, int64_t Declared, std::vector<uint8_t>& Out,
               const std::atomic<bool>* Stop = nullptr) {
    Out.clear();
    if (Declared > 0) Out.resize(size_t(std::min<uint64_t>(uint64_t(Declared), Limit)));
    size_t got = 0;
    uint8_t chunk[16 * 1024];
    for (;;) {
        if (Stop && Stop->load(std::memory_order_relaxed)) return TRead::Lost;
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

int TArchive::DefaultWorkers() {
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

TArchive::TArchive(size_t StoreBound, int Workers) : FStoreBound(StoreBound), FWorkerCount(std::max(Workers, 0)) {}

TArchive::~TArchive() { StopWorkers(); }

void TArchive::StopWorkers() {
    {
        std::lock_guard<std::mutex> lock(FLock);
        FStop = true;
    }
    FChanged.notify_all();
    for (std::thread& t : FWorkers) t.join();
    FWorkers.clear();
    FStop = false;
}

bool TArchive::Open(const std::string& Path, const std::string& Password) {
    StopWorkers();
    FPath = Path;
    FPassword = Password;
    FEntries.clear();
    FExact.clear();
    FFolded.clear();
    FReaders.clear();
    FDecodes = 0;
    FNext = FHeld = FReserved = FPeak = 0;
    FPreferred.clear();
    FBusy = 0;
    auto reader = std::make_unique<TReader>();
    if (!reader->Open(Path, Password)) return false;
    archive_entry* header = nullptr;
    // Each next header skips the data before it undecoded. A damaged header ends the walk; the entries
    // before it stay readable.
    while (reader->NextHeader(&header)) {
        const char* name = archive_entry_pathname(header);
        if (!name || archive_entry_filetype(header) != AE_IFREG) continue;
        TEntry entry{name,
                     reader->Next - 1,
                     archive_entry_size_is_set(header) ? archive_entry_size(header) : -1,
                     TState::Unread,
                     {},
                     0};
        if (entry.Declared > int64_t(EntryCap)) entry.State = TState::Oversize;
        const int index = int(FEntries.size());
        FExact.emplace(entry.Name, index);
        FFolded.emplace(FoldAsciiCase(entry.Name), index);
        FEntries.push_back(std::move(entry));
    }
    if (!FEntries.empty() && FStoreBound > 0) {
        FBusy = FWorkerCount;
        for (int i = 0; i < FWorkerCount; ++i) FWorkers.emplace_back([this] { Work(); });
    }
    return true;
}

int TArchive::Find(std::string_view Name) const {
    if (auto it = FExact.find(std::string(Name)); it != FExact.end()) return it->second;
    if (auto it = FFolded.find(FoldAsciiCase(Name)); it != FFolded.end()) return it->second;
    return -1;
}

std::unique_ptr<TArchive::TReader> TArchive::TakeReader(long Position) {
    {
        std::lock_guard<std::mutex> lock(FLock);
        auto best = FReaders.end();
        for (auto it = FReaders.begin(); it != FReaders.end(); ++it)
            if ((*it)->Next <= Position && (best == FReaders.end() || (*it)->Next > (*best)->Next)) best = it;
        if (best != FReaders.end()) {
            std::unique_ptr<TReader> taken = std::move(*best);
            FReaders.erase(best);
            return taken;
        }
    }
    auto fresh = std::make_unique<TReader>();
    if (!fresh->Open(FPath, FPassword)) return nullptr;
    return fresh;
}

void TArchive::PutBackReader(std::unique_ptr<TReader> Reader) {
    std::unique_ptr<TReader> dropped;
    std::lock_guard<std::mutex> lock(FLock);
    Reader->LastUse = ++FUses;
    if (FReaders.size() >= ReaderCount) {
        auto oldest = std::min_element(FReaders.begin(), FReaders.end(),
                                       [](const auto& a, const auto& b) { return a->LastUse < b->LastUse; });
        dropped = std::move(*oldest);
        *oldest = std::move(Reader);
    } else {
        FReaders.push_back(std::move(Reader));
    }
}

int TArchive::Decode(int Index, size_t Limit, bool Whole, std::vector<uint8_t>& Out, const std::atomic<bool>* Stop) {
    const TEntry& entry = FEntries[size_t(Index)];
    std::unique_ptr<TReader> reader = TakeReader(entry.Position);
    if (!reader) return int(TRead::Lost);
    archive_entry* header = nullptr;
    while (reader->Next <= entry.Position)
        if (!reader->NextHeader(&header)) return int(TRead::Lost);
    ++FDecodes;
    const TRead result = ReadData(reader->A, Limit, Whole, entry.Declared, Out, Stop);
    // A reader is not used after a failure.
    if (result != TRead::Failed) PutBackReader(std::move(reader));
    return int(result);
}

bool TArchive::Keep(int Index, std::vector<uint8_t>& Data, bool Evict) {
    // A worker's entry also leaves room for what the other workers are decoding; the caller's may take
    // that room, the held bytes staying within the bound.
    const size_t size = Data.size();
    if (FStoreBound == 0 || size > FStoreBound) return false;
    if (!Evict && FHeld + FReserved + size > FStoreBound) return false;
    while (FHeld + size > FStoreBound) {
        TEntry* oldest = nullptr;
        for (TEntry& e : FEntries)
            if (e.State == TState::Held && (!oldest || e.LastUse < oldest->LastUse)) oldest = &e;
        if (!oldest) return false;
        FHeld -= oldest->Data.size();
        std::vector<uint8_t>().swap(oldest->Data);
        oldest->State = TState::Unread;
    }
    TEntry& entry = FEntries[size_t(Index)];
    entry.Data = std::move(Data);
    entry.State = TState::Held;
    entry.LastUse = ++FTick;
    FHeld += size;
    FPeak = std::max(FPeak, FHeld);
    return true;
}

bool TArchive::Takeable(size_t Index) const {
    return FEntries[Index].State == TState::Unread && FEntries[Index].Declared <= int64_t(FStoreBound);
}

int TArchive::NextForWorker() {
    while (!FPreferred.empty()) {
        if (Takeable(size_t(FPreferred.front()))) return FPreferred.front();
        FPreferred.pop_front();
    }
    while (FNext < FEntries.size() && !Takeable(FNext)) ++FNext;
    return FNext < FEntries.size() ? int(FNext) : -1;
}

void TArchive::Prefer(const std::vector<std::string>& Names) {
    std::vector<int> wanted;
    for (const std::string& name : Names) {
        const int index = Find(name);
        if (index >= 0 && std::find(wanted.begin(), wanted.end(), index) == wanted.end()) wanted.push_back(index);
    }
    {
        std::lock_guard<std::mutex> lock(FLock);
        if (FWorkers.empty()) return;
        std::erase_if(wanted, [this](int i) { return !Takeable(size_t(i)); });
        if (wanted.empty()) return;
        // Named again, an entry moves up to its new place.
        std::erase_if(FPreferred,
                      [&wanted](int i) { return std::find(wanted.begin(), wanted.end(), i) != wanted.end(); });
        FPreferred.insert(FPreferred.begin(), wanted.begin(), wanted.end());
        ++FPreferences;
    }
    FChanged.notify_all();
}

void TArchive::Work() {
    bool usable = true;
    std::unique_lock<std::mutex> lock(FLock);
    while (usable && !FStop) {
        const int next = NextForWorker();
        if (next < 0) break;
        const size_t index = size_t(next);
        TEntry& entry = FEntries[index];
        const size_t need = size_t(std::max<int64_t>(entry.Declared, 0));
        if (FHeld + FReserved + need > FStoreBound) {
            // The store is full: wait until the caller makes room, takes this entry, prefers others, or
            // stops the work.
            const long preferences = FPreferences;
            --FBusy;
            FChanged.notify_all();
            FChanged.wait(lock, [&] {
                return FStop || entry.State != TState::Unread || FPreferences != preferences ||
                       FHeld + FReserved + need <= FStoreBound;
            });
            ++FBusy;
            continue;
        }
        if (index == FNext) ++FNext;
        entry.State = TState::Decoding;
        FReserved += need;
        lock.unlock();
        if (FTakeObserver) FTakeObserver(int(index));

        std::vector<uint8_t> data;
        const TRead result = TRead(Decode(int(index), EntryCap, true, data, &FStop));

        lock.lock();
        FReserved -= need;
        switch (result) {
            case TRead::Done:
                // An entry larger than its header said may find no room; the caller decodes it when asked.
                if (!Keep(int(index), data, false)) entry.State = TState::Unread;
                break;
            case TRead::TooLarge: entry.State = TState::Oversize; break;
            case TRead::Failed:
                // The same password fails the same way: the entry is not decoded again.
                entry.State = TState::Unreadable;
                break;
            case TRead::Lost:
                entry.State = TState::Unread;
                usable = false;
                break;
        }
        FChanged.notify_all();
    }
    --FBusy;
    FChanged.notify_all();
}

bool TArchive::Read(int Index, size_t Limit, std::vector<uint8_t>& Out) {
    if (Index < 0 || Index >= Count()) return false;
    TEntry& entry = FEntries[size_t(Index)];
    const bool whole = Limit == 0 || Limit > EntryCap;
    const size_t limit = whole ? EntryCap : Limit;
    std::unique_lock<std::mutex> lock(FLock);
    FChanged.wait(lock, [&] { return entry.State != TState::Decoding; });
    if (entry.State == TState::Unreadable || (entry.State == TState::Oversize && whole)) return false;

    if (entry.State == TState::Held) {
        entry.LastUse = ++FTick;
        lock.unlock();
        // Only this thread lets go of held entries, so the data stays while it is copied.
        Out.assign(entry.Data.begin(), entry.Data.begin() + long(std::min(limit, entry.Data.size())));
        return true;
    }
    // Decoded here: whole and kept when the store can hold it, else only what is asked for.
    const bool keep = entry.State == TState::Unread && FStoreBound > 0 && entry.Declared <= int64_t(FStoreBound);
    const TState before = entry.State;
    entry.State = TState::Decoding;
    lock.unlock();
    std::vector<uint8_t> data;
    TRead result = TRead(Decode(Index, keep ? EntryCap : limit, keep || whole, data));
    if (keep && result == TRead::TooLarge && !whole) {
        // Too large to keep, yet the part asked for can be read.
        {
            std::lock_guard<std::mutex> relock(FLock);
            entry.State = TState::Oversize;
            FChanged.notify_all();
        }
        return Read(Index, Limit, Out);
    }
    lock.lock();
    switch (result) {
        case TRead::Done:
            if (keep) {
                Out.assign(data.begin(), data.begin() + long(std::min(limit, data.size())));
                if (!Keep(Index, data, true)) entry.State = before;
            } else {
                Out = std::move(data);
                entry.State = before;
            }
            break;
        case TRead::TooLarge: entry.State = TState::Oversize; break;
        case TRead::Failed:
            // The same password fails the same way: the entry is not decoded again.
            entry.State = TState::Unreadable;
            break;
        case TRead::Lost: entry.State = before; break;
    }
    FChanged.notify_all();
    return result == TRead::Done;
}

bool TArchive::Readable() {
    // Something already decoded, else the first byte of the first entry that may still read.
    std::unique_lock<std::mutex> lock(FLock);
    for (const TEntry& entry : FEntries)
        if (entry.State == TState::Held) return true;
    for (int i = 0; i < Count(); ++i) {
        TEntry& entry = FEntries[size_t(i)];
        FChanged.wait(lock, [&] { return entry.State != TState::Decoding; });
        if (entry.State == TState::Unreadable) continue;
        if (entry.State == TState::Held) return true;
        const TState before = entry.State;
        entry.State = TState::Decoding;
        lock.unlock();
        std::vector<uint8_t> probe;
        const TRead result = TRead(Decode(i, 1, false, probe));
        lock.lock();
        entry.State = result == TRead::Failed ? TState::Unreadable : before;
        FChanged.notify_all();
        return result == TRead::Done;
    }
    return false;
}

void TArchive::WaitForWorkers() {
    std::unique_lock<std::mutex> lock(FLock);
    FChanged.wait(lock, [&] { return FBusy == 0; });
}

size_t TArchive::HeldBytes() {
    std::lock_guard<std::mutex> lock(FLock);
    return FHeld;
}

size_t TArchive::PeakHeldBytes() {
    std::lock_guard<std::mutex> lock(FLock);
    return FPeak;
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

void PreferArchiveEntries(const char* ArchiveName, const char* Password, const std::vector<std::string>& Names) {
    if (!ArchiveName || !KeptArchive || KeptArchive->Name != ArchiveName ||
        KeptArchive->Password != (Password ? Password : ""))
        return;
    KeptArchive->Archive.Prefer(Names);
}

bool ArchiveReadable(const char* ArchiveName, const char* Password) {
    TArchive* archive = OpenKept(ArchiveName, Password);
    return archive && archive->Readable();
}

void CloseArchive() {
    KeptArchive.reset();
    std::vector<uint8_t>().swap(HeldBuffer);
}
