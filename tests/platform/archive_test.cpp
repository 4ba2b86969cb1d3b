// The archive reader: its index of names, bounded reads, the password, and rar_get / rar_free.
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// CloseArchive takes no argument, so the archive it closes lives outside the fixture. Closing it
// before and after each test stops one test from seeing what another left open. Dir must stay
// above Path: members are initialised in declaration order, and Path's initialiser calls Dir.File.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override { CloseArchive(); }
    void TearDown() override { CloseArchive(); }
    TempDir Dir;
    std::string Path = Dir.File("zarnock.dat");
};

// What each look-up finds: an exact name first, else the first entry in archive order whose name
// matches ignoring case; "" for none.
const TZipEntries NamedEntries = {
    {"MENU.SPR", Bytes("upper")},        {"menu.spr", Bytes("lower")},
    {"Font.BMP", Bytes("font")},         {"twice.map", Bytes("first")},
    {"TWICE.map", Bytes("second")},      {"twice.map", Bytes("third")},
    {"sub/level1.col", Bytes("in sub")}, {"empty.bin", {}},
    {"last.ogg", Bytes("last")},
};
const std::pair<const char*, const char*> Lookups[] = {
    {"menu.spr", "lower"},   {"MENU.SPR", "upper"},   {"Menu.Spr", "upper"},  {"font.bmp", "font"},
    {"twice.map", "first"},  {"TWICE.map", "second"}, {"Twice.MAP", "first"}, {"sub/LEVEL1.col", "in sub"},
    {"level1.col", nullptr}, {"empty.bin", ""},       {"last.ogg", "last"},   {"font.bm", nullptr},
    {"", nullptr},
};

TEST_F(ArchiveTest, LookUpFindsTheExactNameElseTheFirstInAnyCase) {
    WriteZip(Path, NamedEntries, "s3cret");
    // The reads in a mixed order (each one before the last, then after it, so that readers are opened
    // again and reused) find the same, each decoding its entry once: nothing is kept or decoded ahead.
    TArchive archive(0, 0);
    ASSERT_TRUE(archive.Open(Path, "s3cret"));
    long decodes = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < std::size(Lookups); ++i) {
            const auto [name, expected] = Lookups[pass ? i : std::size(Lookups) - 1 - i];
            SCOPED_TRACE(name);
            std::vector<uint8_t> data = Bytes("keep");
            const int index = archive.Find(name);
            if (!expected) {
                EXPECT_EQ(index, -1);
                continue;
            }
            ASSERT_GE(index, 0);
            EXPECT_TRUE(archive.Read(index, 0, data));
            EXPECT_EQ(data, Bytes(expected));
            EXPECT_EQ(archive.Decodes(), ++decodes);
        }
    }
}

// Without decoding ahead, opening indexes the entries without decoding any; a read decodes the one
// entry asked for, which is then held; an entry that cannot be read is decoded once, one too large for
// the cap never.
TEST_F(ArchiveTest, AnEntryIsDecodedOnlyWhenAskedFor) {
    std::vector<uint8_t> over(1024, 'x');
    WriteZip(Path,
             {{"a.bmp", Bytes("first")},
              {"over.bin", over, TArchive::EntryCap / 1024 + 1},
              {"b.bmp", Bytes("second")},
              {"c.ogg", Bytes("third")}},
             "s3cret");
    TArchive archive(TArchive::StoreCap, 0);
    ASSERT_TRUE(archive.Open(Path, "s3cret"));
    EXPECT_EQ(archive.Count(), 4);
    EXPECT_EQ(archive.Decodes(), 0);
    EXPECT_EQ(archive.Find("C.OGG"), 3);
    EXPECT_EQ(archive.Decodes(), 0);
    const std::tuple<const char*, const char*, long> reads[] = {
        {"c.ogg", "third", 1}, {"a.bmp", "first", 2}, {"c.ogg", "third", 2}, {"b.bmp", "second", 3}};
    long decodes = 0;
    for (const auto& [name, expected, decoded] : reads) {
        std::vector<uint8_t> data;
        ASSERT_TRUE(archive.Read(archive.Find(name), 0, data)) << name;
        EXPECT_EQ(data, Bytes(expected));
        EXPECT_EQ(archive.Decodes(), decodes = decoded) << name;
    }
    std::vector<uint8_t> data = Bytes("keep");
    EXPECT_FALSE(archive.Read(archive.Find("over.bin"), 0, data));
    EXPECT_EQ(archive.Decodes(), decodes);
    EXPECT_EQ(data, Bytes("keep"));

    TArchive wrong(TArchive::StoreCap, 0);
    ASSERT_TRUE(wrong.Open(Path, "wrong"));
    EXPECT_EQ(wrong.Decodes(), 0);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(wrong.Read(wrong.Find("b.bmp"), 0, data));
    EXPECT_EQ(wrong.Decodes(), 1);
    EXPECT_EQ(data, Bytes("keep"));
}

// Entries of different sizes and contents, and one larger than the small store bound below.
TZipEntries NumberedEntries(size_t Count) {
    TZipEntries entries;
    for (size_t i = 0; i < Count; ++i) {
        std::vector<uint8_t> data(500 + 97 * i);
        for (size_t j = 0; j < data.size(); ++j) data[j] = uint8_t(i * 31 + j * 7 + j / 13);
        entries.push_back({"entry" + std::to_string(i) + ".bin", data});
    }
    entries.push_back({"large.bin", std::vector<uint8_t>(9000, 'L')});
    return entries;
}

// With workers decoding ahead, every entry is decoded once and stays held when the store can hold it
// all; with a small store the workers stop at its bound, and an entry not held is decoded by the read
// that asks for it and held from then on (but for one larger than the bound). Reads in any order give
// the entries' bytes.
TEST_F(ArchiveTest, DecodingAheadDecodesEachEntryOnceWithinTheStoreBound) {
    const TZipEntries entries = NumberedEntries(24);
    WriteZip(Path, entries, "s3cret");
    size_t total = 0;
    for (const auto& e : entries) total += e.Data.size();
    // Entries in an order unrelated to the archive's (7 and 25 have no common factor).
    ASSERT_EQ(entries.size(), 25u);
    std::vector<size_t> order;
    for (size_t k = 0; k < entries.size(); ++k) order.push_back((k * 7 + 3) % entries.size());

    for (const size_t bound : {TArchive::StoreCap, size_t(6000)}) {
        SCOPED_TRACE(bound);
        const bool small = bound < total;
        TArchive archive(bound, 3);
        ASSERT_TRUE(archive.Open(Path, "s3cret"));
        archive.WaitForWorkers();
        if (!small) {
            EXPECT_EQ(archive.Decodes(), archive.Count());
            EXPECT_EQ(archive.HeldBytes(), total);
        }
        EXPECT_LE(archive.Decodes(), archive.Count());
        for (const size_t i : order) {
            SCOPED_TRACE(entries[i].Name);
            const int index = archive.Find(entries[i].Name);
            ASSERT_GE(index, 0);
            const long before = archive.Decodes();
            std::vector<uint8_t> data;
            ASSERT_TRUE(archive.Read(index, 0, data));
            EXPECT_EQ(data, entries[i].Data);
            if (!small) { EXPECT_EQ(archive.Decodes(), before); }
            // Read again, and in part: held, unless larger than the store. (The first read may have
            // made room for the workers, which are let finish first.)
            archive.WaitForWorkers();
            const long first = archive.Decodes();
            ASSERT_TRUE(archive.Read(index, 0, data));
            EXPECT_EQ(data, entries[i].Data);
            ASSERT_TRUE(archive.Read(index, 100, data));
            EXPECT_EQ(data, std::vector<uint8_t>(entries[i].Data.begin(), entries[i].Data.begin() + 100));
            EXPECT_EQ(archive.Decodes(), first + (entries[i].Data.size() > bound ? 2 : 0));
            EXPECT_LE(archive.HeldBytes(), bound);
        }
        EXPECT_LE(archive.PeakHeldBytes(), bound);
        if (small) {
            EXPECT_GT(archive.PeakHeldBytes(), bound / 2);
        } else {
            EXPECT_EQ(archive.Decodes(), archive.Count());
        }
    }
}

// Entries named to Prefer are taken by the workers before the rest, in the order named, a later call's
// ahead of an earlier one's; names missing, repeated, held or being decoded add nothing. The one worker
// is held at its first entry (entry0.bin) until the names are given, so the order is the same on every run.
TEST_F(ArchiveTest, PreferredEntriesAreDecodedFirstInTheOrderNamed) {
    const TZipEntries entries = NumberedEntries(9);  // entry0.bin .. entry8.bin, large.bin: 0 .. 9
    WriteZip(Path, entries, "s3cret");
    TArchive archive(TArchive::StoreCap, 1);
    std::mutex lock;
    std::vector<int> taken;
    std::promise<void> took, named;
    std::future<void> started = took.get_future();
    std::shared_future<void> go = named.get_future().share();
    archive.SetTakeObserver([&](int index) {
        bool first;
        {
            std::lock_guard<std::mutex> guard(lock);
            first = taken.empty();
            taken.push_back(index);
        }
        if (first) {
            took.set_value();
            go.wait();
        }
    });
    ASSERT_TRUE(archive.Open(Path, "s3cret"));
    started.wait();
    std::vector<uint8_t> data;
    ASSERT_TRUE(archive.Read(archive.Find("entry1.bin"), 0, data));  // held by the caller
    archive.Prefer({"entry6.bin", "ENTRY3.BIN", "missing.bin", "entry6.bin", "entry1.bin"});
    archive.Prefer({"large.bin", "entry0.bin", "entry3.bin"});  // entry0.bin is being decoded
    named.set_value();
    archive.WaitForWorkers();
    EXPECT_EQ(taken, (std::vector<int>{0, 9, 3, 6, 2, 4, 5, 7, 8}));
    EXPECT_EQ(archive.Decodes(), archive.Count());
    for (const auto& e : entries) {
        ASSERT_TRUE(archive.Read(archive.Find(e.Name), 0, data)) << e.Name;
        EXPECT_EQ(data, e.Data) << e.Name;
    }
    EXPECT_EQ(archive.Decodes(), archive.Count());
}

// A preference changes nothing where nobody decodes ahead: before any opening, after a failed one,
// without workers, or once everything is held; nor through the kept archive when none is kept.
TEST_F(ArchiveTest, PreferringWithNothingToDecodeAheadIsHarmless) {
    const TZipEntries entries = NumberedEntries(3);
    WriteZip(Path, entries, "s3cret");
    TArchive never;
    never.Prefer({"entry0.bin"});
    EXPECT_EQ(never.Decodes(), 0);
    TArchive failed;
    EXPECT_FALSE(failed.Open(Dir.File("none.dat"), "s3cret"));
    failed.Prefer({"entry0.bin"});
    EXPECT_EQ(failed.Decodes(), 0);
    TArchive idle(TArchive::StoreCap, 0);
    ASSERT_TRUE(idle.Open(Path, "s3cret"));
    idle.Prefer({"entry2.bin", "entry0.bin"});
    EXPECT_EQ(idle.Decodes(), 0);
    TArchive done(TArchive::StoreCap, 2);
    ASSERT_TRUE(done.Open(Path, "s3cret"));
    done.WaitForWorkers();
    done.Prefer({"entry2.bin", "entry0.bin", "missing.bin"});
    done.WaitForWorkers();
    EXPECT_EQ(done.Decodes(), done.Count());
    PreferArchiveEntries(Path.c_str(), "s3cret", {"entry0.bin"});
    PreferArchiveEntries(nullptr, nullptr, {"entry0.bin"});
    std::vector<uint8_t> data;
    EXPECT_TRUE(ReadArchiveEntry(Path.c_str(), "s3cret", "entry1.bin", 0, data));
    EXPECT_EQ(data, entries[1].Data);
}

// A full store lets go of the entry read longest ago: with room for two, a, b, a again, then c leaves
// a and c held, and b decoded again when asked for.
TEST_F(ArchiveTest, AFullStoreLetsGoOfTheEntryReadLongestAgo) {
    const std::vector<uint8_t> block(1000, 'x');
    WriteZip(Path, {{"a.bin", block}, {"b.bin", block}, {"c.bin", block}}, "s3cret");
    TArchive archive(2000, 0);
    ASSERT_TRUE(archive.Open(Path, "s3cret"));
    const std::pair<const char*, long> reads[] = {{"a.bin", 1}, {"b.bin", 2}, {"a.bin", 2}, {"c.bin", 3},
                                                  {"a.bin", 3}, {"c.bin", 3}, {"b.bin", 4}};
    for (const auto& [name, decodes] : reads) {
        std::vector<uint8_t> data;
        ASSERT_TRUE(archive.Read(archive.Find(name), 0, data)) << name;
        EXPECT_EQ(data, block) << name;
        EXPECT_EQ(archive.Decodes(), decodes) << name;
        EXPECT_LE(archive.HeldBytes(), 2000u);
    }
}

// Opening again, or letting go of the archive, while the workers are busy stops them: no data of the
// first archive reaches the second, and the second's entries are each decoded once.
TEST_F(ArchiveTest, OpeningAgainStopsTheWorkersOfTheLastOpening) {
    const std::vector<uint8_t> block(256 * 1024, 'B');
    TZipEntries big;
    for (int i = 0; i < 12; ++i) big.push_back({"entry" + std::to_string(i) + ".bin", block, 8});
    WriteZip(Dir.File("big.dat"), big, "s3cret");
    const TZipEntries entries = NumberedEntries(6);
    WriteZip(Path, entries, "other");
    {
        TArchive dropped(TArchive::StoreCap, 4);
        ASSERT_TRUE(dropped.Open(Dir.File("big.dat"), "s3cret"));
    }
    TArchive archive(TArchive::StoreCap, 4);
    ASSERT_TRUE(archive.Open(Dir.File("big.dat"), "s3cret"));
    ASSERT_TRUE(archive.Open(Path, "other"));
    EXPECT_EQ(archive.Count(), int(entries.size()));
    for (const auto& e : entries) {
        std::vector<uint8_t> data;
        ASSERT_TRUE(archive.Read(archive.Find(e.Name), 0, data)) << e.Name;
        EXPECT_EQ(data, e.Data) << e.Name;
    }
    archive.WaitForWorkers();
    EXPECT_EQ(archive.Decodes(), archive.Count());
    size_t total = 0;
    for (const auto& e : entries) total += e.Data.size();
    EXPECT_EQ(archive.HeldBytes(), total);
}

// With a wrong password the workers mark every entry unreadable; no read decodes it again.
TEST_F(ArchiveTest, AWrongPasswordFailsEachEntryOnceWithDecodingAhead) {
    const TZipEntries entries = NumberedEntries(5);
    WriteZip(Path, entries, "s3cret");
    TArchive archive(TArchive::StoreCap, 2);
    ASSERT_TRUE(archive.Open(Path, "wrong"));
    EXPECT_FALSE(archive.Readable());
    std::vector<uint8_t> data = Bytes("keep");
    for (const auto& e : entries) EXPECT_FALSE(archive.Read(archive.Find(e.Name), 0, data)) << e.Name;
    archive.WaitForWorkers();
    const long decodes = archive.Decodes();
    EXPECT_LE(decodes, archive.Count() + 1);  // the probe of Readable may come before a worker's
    for (const auto& e : entries) EXPECT_FALSE(archive.Read(archive.Find(e.Name), 0, data)) << e.Name;
    EXPECT_FALSE(archive.Readable());
    EXPECT_EQ(archive.Decodes(), decodes);
    EXPECT_EQ(data, Bytes("keep"));
    EXPECT_EQ(archive.HeldBytes(), 0u);
}

TEST_F(ArchiveTest, ReadsStopAtTheLimitAndWholeReadsStopAtTheCap) {
    // One entry of exactly the cap, one just above it.
    const std::vector<uint8_t> block(64 * 1024, 'Z');
    // The third field of an entry repeats its block, so at.bin comes to exactly EntryCap bytes.
    // over.bin has one extra byte in each block and so passes the cap by capBlocks bytes.
    const uint64_t capBlocks = TArchive::EntryCap / block.size();
    std::vector<uint8_t> longer = block;
    longer.push_back('!');
    WriteZip(Path, {{"over.bin", longer, capBlocks}, {"at.bin", block, capBlocks}, {"small.bin", Bytes("abcdef")}});
    TArchive archive;
    ASSERT_TRUE(archive.Open(Path, ""));
    struct Case {
        const char* Name;
        size_t Limit;
        bool Read;
        size_t Size;
    };
    // A limit of 0 asks for the whole entry. A limit within the cap works even on over.bin,
    // because only the bytes asked for count, and a limit past the end gives what there is: 100 on
    // small.bin gives 6.
    const Case cases[] = {
        {"over.bin", 0, false, 0},
        {"over.bin", 1293, true, 1293},
        {"over.bin", TArchive::EntryCap + 1, false, 0},  // a limit above the cap is a whole read
        {"at.bin", 0, true, TArchive::EntryCap},
        {"at.bin", 10, true, 10},
        {"small.bin", 4, true, 4},
        {"small.bin", 100, true, 6},
        {"small.bin", 0, true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Limit));
        std::vector<uint8_t> data = Bytes("keep");
        EXPECT_EQ(archive.Read(archive.Find(c.Name), c.Limit, data), c.Read);
        if (c.Read) {
            EXPECT_EQ(data.size(), c.Size);
        } else {
            // A refused read must leave the caller's data as it was.
            EXPECT_EQ(data, Bytes("keep"));
        }
    }
    // The table compares sizes only; this shows that a bounded read takes the first bytes of the
    // entry.
    std::vector<uint8_t> small;
    ASSERT_TRUE(archive.Read(archive.Find("small.bin"), 4, small));
    EXPECT_EQ(small, Bytes("abcd"));
}

TEST_F(ArchiveTest, AnArchiveIsReadableOnlyWithItsPassword) {
    WriteZip(Path, {{"menu.spr", Bytes("data")}}, "s3cret");
    WriteZip(Dir.File("empty.dat"), {});
    Dir.Write("garbage.dat", "PK but no archive");
    const std::tuple<std::string, const char*, bool> cases[] = {
        {Path, "s3cret", true},
        {Path, "wrong", false},
        {Path, "", false},
        {Dir.File("empty.dat"), "", false},
        {Dir.File("garbage.dat"), "", false},
        {Dir.File("missing.dat"), "", false},
        {Dir.Path(), "", false},
    };
    for (const auto& [path, password, readable] : cases) {
        SCOPED_TRACE(path + " " + password);
        EXPECT_EQ(ArchiveReadable(path.c_str(), password), readable);
        std::vector<uint8_t> data;
        EXPECT_EQ(ReadArchiveEntry(path.c_str(), password, "menu.spr", 0, data), readable);
    }
}

TEST_F(ArchiveTest, RarGetHandsOutTheEntryUntilRarFree) {
    WriteZip(Path, {{"menu.spr", Bytes("sprite data")}, {"empty.bin", {}}}, "s3cret");
    void* buffer = nullptr;
    int32_t size = -1;
    ASSERT_EQ(rar_get(&buffer, &size, "MENU.spr", Path.c_str(), "s3cret"), 1);
    // The length comes from size, so the buffer needs no terminating zero.
    EXPECT_EQ(std::string(static_cast<const char*>(buffer), size_t(size)), "sprite data");
    rar_free(size);
    ASSERT_EQ(rar_get(&buffer, &size, "empty.bin", Path.c_str(), "s3cret"), 1);
    // An empty entry is a success with a usable pointer and size 0, which keeps it distinct from a
    // failure.
    EXPECT_NE(buffer, nullptr);
    EXPECT_EQ(size, 0);
    rar_free(size);

    // Failures leave both outputs alone.
    int marker = 0;
    for (const auto& [name, password] : {std::pair{"missing.spr", "s3cret"}, std::pair{"menu.spr", "wrong"}}) {
        buffer = &marker;
        size = 77;
        EXPECT_NE(rar_get(&buffer, &size, name, Path.c_str(), password), 1) << name << " " << password;
        EXPECT_EQ(buffer, &marker);
        EXPECT_EQ(size, 77);
    }
    EXPECT_NE(rar_get(&buffer, &size, "menu.spr", Dir.File("missing.dat").c_str(), "s3cret"), 1);
}

TEST_F(ArchiveTest, AnArchiveReplacedOnDiskIsReadAgain) {
    WriteZip(Path, {{"menu.spr", Bytes("old")}});
    std::vector<uint8_t> data;
    ASSERT_TRUE(ReadArchiveEntry(Path.c_str(), "", "menu.spr", 0, data));
    EXPECT_EQ(data, Bytes("old"));
    // There is no CloseArchive between the two writes, so the read itself has to notice the
    // change. Both the data and the index differ: menu.spr grows from 3 to 14 bytes, and added.bmp
    // was not there before.
    WriteZip(Path, {{"menu.spr", Bytes("new and longer")}, {"added.bmp", Bytes("added")}});
    ASSERT_TRUE(ReadArchiveEntry(Path.c_str(), "", "menu.spr", 0, data));
    EXPECT_EQ(data, Bytes("new and longer"));
    ASSERT_TRUE(ReadArchiveEntry(Path.c_str(), "", "added.bmp", 0, data));
    EXPECT_EQ(data, Bytes("added"));
}

}  // namespace
