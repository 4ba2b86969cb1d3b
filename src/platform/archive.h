// The archive reader behind rar_get / rar_free: the game's data archive (a zip, 7z, tar... that
// libarchive reads; encrypted zip entries with the password). Opening walks its headers only, indexing
// the file entries by name, and sets a few workers decoding the entries ahead, in archive order, into a
// store of bounded size; an entry asked for is copied from the store, waited for when a worker is on it,
// and otherwise decoded at once by the caller and kept. The store lets go of the entry used longest ago
// when it needs room. Every decode comes from one of a few readers kept where the last reads left them
// (these archives are read front to back), the nearest one that has not yet passed the entry.
// The caller may name the entries it is about to read (Prefer): the workers take those first.
// All calls come from one thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

class TArchive {
public:
    // An entry larger than this is refused when it is read whole (far beyond the game's largest file).
    static constexpr size_t EntryCap = size_t(64) << 20;
    // Decoded bytes the store holds at most. The game's whole data decodes to about 27 MB, so all of it
    // stays decoded with room to spare, while a larger or crafted archive costs no more than this.
    static constexpr size_t StoreCap = size_t(64) << 20;
    // Readers kept positioned in the archive, shared by the caller and the workers.
    static constexpr size_t ReaderCount = 16;
    // Workers decoding ahead: one fewer than the machine's cores, 1 to 4.
    static int DefaultWorkers();

    // StoreBound: the decoded bytes kept at most (0 keeps nothing); Workers: the threads decoding ahead
    // (0 decodes only what is asked for).
    explicit TArchive(size_t StoreBound = StoreCap, int Workers = DefaultWorkers());
    ~TArchive();
    TArchive(const TArchive&) = delete;
    TArchive& operator=(const TArchive&) = delete;

    // Walks the headers of the archive at Path, indexing its file entries, and starts the workers. False
    // when it is no archive libarchive can read.
    bool Open(const std::string& Path, const std::string& Password);
    // The entry named Name as it stands and, failing that, the first whose name matches ignoring
    // ASCII case; -1 when there is none.
    int Find(std::string_view Name) const;
    // Entry Index into Out: at most Limit bytes, or the whole entry when Limit is 0 (refused above
    // EntryCap). False when it cannot be read (a wrong password among the causes); Out is then untouched.
    bool Read(int Index, size_t Limit, std::vector<uint8_t>& Out);
    // The entries named (found as Find finds them) go to the front of the workers' queue, in the order
    // given and ahead of those named before; an entry held, being decoded, or missing is passed over.
    // It never waits, and it changes what the workers decode first, never what a Read gives.
    void Prefer(const std::vector<std::string>& Names);
    // Some entry can be read: the archive is not empty and the password opens it.
    bool Readable();
    int Count() const { return int(FEntries.size()); }
    // Entries decoded since Open, by the workers or for a Read.
    long Decodes() const { return FDecodes.load(); }
    // Until no worker has anything left to do: each has ended or waits for room in the store.
    void WaitForWorkers();
    // Decoded bytes in the store now, and the most it has held since Open.
    size_t HeldBytes();
    size_t PeakHeldBytes();
    // For tests: called on the worker's thread with each entry a worker takes, before it decodes it.
    // Set before Open.
    void SetTakeObserver(std::function<void(int)> Observer) { FTakeObserver = std::move(Observer); }

private:
    enum class TState { Unread, Decoding, Held, Oversize, Unreadable };
    struct TEntry {
        std::string Name;
        long Position;     // ordinal of its header in the archive
        int64_t Declared;  // size the header gives, -1 when none
        TState State;
        std::vector<uint8_t> Data;  // when Held
        long LastUse;               // when it was last stored or read
    };
    struct TReader;
    // The nearest kept reader that has not yet passed the header at Position, taken out of the kept
    // ones, else a new one; null when none can be opened. Called without the lock.
    std::unique_ptr<TReader> TakeReader(long Position);
    // Keeps Reader for later decodes, letting go of the one used longest ago when there are enough.
    void PutBackReader(std::unique_ptr<TReader> Reader);
    // With the lock held: the entry a worker takes next, -1 when none is left: the first preferred
    // entry still unread, else the next unread one in archive order; entries the store could never
    // hold are passed over.
    int NextForWorker();
    bool Takeable(size_t Index) const;
    // Decodes entry Index on the calling thread with a kept reader, stopped early once Stop is set; the
    // result is a TRead (archive.cpp). Called without the lock.
    int Decode(int Index, size_t Limit, bool Whole, std::vector<uint8_t>& Out, const std::atomic<bool>* Stop = nullptr);
    // Puts decoded Data of entry Index in the store (with the lock held), letting go of the entries used
    // longest ago to make room when Evict; false (Data untouched) when it cannot be held.
    bool Keep(int Index, std::vector<uint8_t>& Data, bool Evict);
    void Work();
    void StopWorkers();

    const size_t FStoreBound;
    const int FWorkerCount;
    std::string FPath, FPassword;
    std::vector<TEntry> FEntries;
    std::unordered_map<std::string, int> FExact, FFolded;
    std::atomic<long> FDecodes{0};

    // The workers and what they share with the caller: the entries' State, Data and LastUse, and the
    // counts below, all under FLock.
    std::mutex FLock;
    std::condition_variable FChanged;  // an entry decoded, room made, a worker idle, or the stop
    std::vector<std::thread> FWorkers;
    std::vector<std::unique_ptr<TReader>> FReaders;  // the kept readers not in use
    long FUses = 0;                                  // clock of the readers' LastUse
    std::atomic<bool> FStop{false};
    size_t FNext = 0;            // the next entry, in archive order, for a worker to take
    std::deque<int> FPreferred;  // entries named by Prefer, the first to be taken first
    long FPreferences = 0;       // Prefer calls that queued something
    size_t FHeld = 0;            // bytes held in the store
    size_t FReserved = 0;        // bytes set aside for entries being decoded by workers
    size_t FPeak = 0;
    int FBusy = 0;   // workers neither ended nor waiting for room
    long FTick = 0;  // clock of LastUse
    std::function<void(int)> FTakeObserver;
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
// The entries named are about to be read from the kept archive at ArchiveName (TArchive::Prefer).
// Nothing is opened for it: without that archive kept open with Password it does nothing.
void PreferArchiveEntries(const char* ArchiveName, const char* Password, const std::vector<std::string>& Names);
// The kept archive at ArchiveName opens with Password and holds something to read.
bool ArchiveReadable(const char* ArchiveName, const char* Password);
// Drops the kept archive (and the buffer of the last rar_get).
void CloseArchive();

// The archive password the game was built with.
const char* BuiltInArchivePassword();
