/*
 * Tests the reading of game data by name, from loose files or, when ArchiveName is set, from a zip
 * archive that may be encrypted. LoadDataFile fills a vector and returns true on failure, whereas
 * LoadFileInto fills a fixed array and returns true on success. Both work through globals:
 * DataPath, ArchiveName and ArchivePassword, with the byte count of a successful read left in
 * DataFileSize. The fixture resets these around each test, and a test then calls UseDirectory or
 * UseArchive to pick the source before it loads anything. The later tests cover the size limits
 * and the check on file names.
 */
#include "engine/data_access.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "engine/sprite_set.h"
#include "platform/archive.h"
#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

class DataAccessTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // The globals outlive a test, so they are reset on both sides of it. In TearDown this also
    // closes the archive while Dir, which holds its file, still exists.
    static void Reset() {
        ArchiveName.clear();
        ArchivePassword.clear();
        DataPath.clear();
        DataFileSize = 0;
        LoadProgress = nullptr;
        CloseArchive();
    }
    // Loose files under <dir>/data/, DataPath pointing there.
    void UseDirectory() { DataPath = Dir.Path() + "/data/"; }
    // The archive is written with password and read with readWith, so a test can make the two
    // differ. DataPath is emptied because entries are looked up by their bare names.
    void UseArchive(const TZipEntries& entries, const std::string& password, const std::string& readWith) {
        WriteZip(Dir.File("zarnock.dat"), entries, password);
        ArchiveName = Dir.File("zarnock.dat");
        ArchivePassword = readWith;
        DataPath = "";
    }
    TempDir Dir;
};

// The second name differs from the file's only in letter case, which an exact lookup misses on a
// case-sensitive file system.
TEST_F(DataAccessTest, LooseFileIsFoundAsNamedOrInAnotherCase) {
    Dir.Write("data/menu.spr", "exact");
    Dir.Write("data/Level1.MAP", "folded");
    UseDirectory();
    std::vector<uint8_t> buffer;
    EXPECT_FALSE(LoadDataFile(DataPath + "menu.spr", buffer));
    EXPECT_EQ(buffer, Bytes("exact"));
    EXPECT_EQ(DataFileSize, 5);
    EXPECT_FALSE(LoadDataFile(DataPath + "level1.map", buffer));
    EXPECT_EQ(buffer, Bytes("folded"));
    EXPECT_EQ(DataFileSize, 6);
}

TEST_F(DataAccessTest, MissingLooseFileFailsAndLeavesTheBufferAlone) {
    Dir.Write("data/other.spr", "x");
    std::filesystem::create_directories(Dir.File("data/sub.spr"));
    UseDirectory();
    // The names stand for four ways to miss: no such file, a directory of that name, the data
    // directory itself, and a name that is only the beginning of an existing one. True means
    // failure here.
    for (const std::string name : {"menu.spr", "sub.spr", "", "other.sp"}) {
        std::vector<uint8_t> buffer = Bytes("keep");
        EXPECT_TRUE(LoadDataFile(DataPath + name, buffer)) << name;
        EXPECT_EQ(buffer, Bytes("keep")) << name;
    }
}

TEST_F(DataAccessTest, EmptyLooseFileIsASuccessOfSizeZero) {
    Dir.Write("data/empty.bin", "");
    UseDirectory();
    // A wrong value beforehand shows that the 0 checked below was written by the load.
    DataFileSize = 99;
    std::vector<uint8_t> buffer = Bytes("old");
    EXPECT_FALSE(LoadDataFile(DataPath + "empty.bin", buffer));
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(DataFileSize, 0);
}

// The third argument is an upper limit, not a demand: asking for 100 bytes of a 6-byte file
// succeeds with 6, and DataFileSize gives the bytes read, not those asked for. Without the
// argument the file is read whole.
TEST_F(DataAccessTest, GivenSizeReadsThatManyBytesAtMost) {
    Dir.Write("data/f.bin", "abcdef");
    UseDirectory();
    std::vector<uint8_t> buffer;
    EXPECT_FALSE(LoadDataFile(DataPath + "f.bin", buffer, 4));
    EXPECT_EQ(buffer, Bytes("abcd"));
    EXPECT_EQ(DataFileSize, 4);
    EXPECT_FALSE(LoadDataFile(DataPath + "f.bin", buffer, 100));
    EXPECT_EQ(buffer, Bytes("abcdef"));
    EXPECT_EQ(DataFileSize, 6);
}

TEST_F(DataAccessTest, EncryptedArchiveReadsWithTheRightPassword) {
    UseArchive({{"menu.spr", Bytes("sprite data")}, {"Font.BMP", Bytes("font")}, {"empty.bin", {}}}, "s3cret",
               "s3cret");
    // The archive really is encrypted: its bytes do not hold the text.
    const std::vector<uint8_t> raw = Dir.Read("zarnock.dat");
    const std::string text = "sprite data";
    // std::search returns the end of the range when the text does not occur.
    EXPECT_EQ(std::search(raw.begin(), raw.end(), text.begin(), text.end()), raw.end());
    std::vector<uint8_t> buffer;
    EXPECT_FALSE(LoadDataFile("menu.spr", buffer));
    EXPECT_EQ(buffer, Bytes("sprite data"));
    EXPECT_EQ(DataFileSize, 11);
    // The entry is stored as Font.BMP, so names in the archive are matched without regard to case
    // as well.
    EXPECT_FALSE(LoadDataFile("font.bmp", buffer));
    EXPECT_EQ(buffer, Bytes("font"));
    EXPECT_FALSE(LoadDataFile("empty.bin", buffer));
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(DataFileSize, 0);
}

TEST_F(DataAccessTest, EncryptedArchiveFailsWithAWrongPassword) {
    // An empty password is tried as well as a wrong one; either must fail the load and leave the
    // buffer as it was.
    for (const std::string wrong : {"wrong", ""}) {
        UseArchive({{"menu.spr", Bytes("sprite data")}}, "s3cret", wrong);
        std::vector<uint8_t> buffer = Bytes("keep");
        EXPECT_TRUE(LoadDataFile("menu.spr", buffer)) << wrong;
        EXPECT_EQ(buffer, Bytes("keep"));
    }
}

// The upper-case entry is stored first, so a search that took the first match in any case would
// return "upper" for menu.spr.
TEST_F(DataAccessTest, ExactArchiveEntryIsPreferredOverOneInAnotherCase) {
    UseArchive({{"MENU.SPR", Bytes("upper")}, {"menu.spr", Bytes("lower")}}, "", "");
    std::vector<uint8_t> buffer;
    EXPECT_FALSE(LoadDataFile("menu.spr", buffer));
    EXPECT_EQ(buffer, Bytes("lower"));
    EXPECT_FALSE(LoadDataFile("MENU.SPR", buffer));
    EXPECT_EQ(buffer, Bytes("upper"));
}

TEST_F(DataAccessTest, ArchiveModeNeverFallsBackToTheDirectory) {
    UseArchive({{"menu.spr", Bytes("in archive")}}, "s3cret", "s3cret");
    // The same name as a loose file, both as the archive entry is named and under data/.
    Dir.Write("level1.map", "loose");
    Dir.Write("data/level1.map", "loose");
    const auto oldCwd = std::filesystem::current_path();
    // A bare name is resolved against the working directory, so from here level1.map could be
    // opened as a loose file. The load must fail all the same.
    std::filesystem::current_path(Dir.Path());
    std::vector<uint8_t> buffer;
    EXPECT_TRUE(LoadDataFile("level1.map", buffer));
    EXPECT_TRUE(buffer.empty());
    // The working directory belongs to the whole process, so it is put back before later tests run
    // and before Dir goes away.
    std::filesystem::current_path(oldCwd);
    // menu.spr was present in the archive used until now, so this failure shows that a changed
    // ArchiveName is noticed.
    ArchiveName = Dir.File("missing.dat");
    EXPECT_TRUE(LoadDataFile("menu.spr", buffer));
}

TEST_F(DataAccessTest, LoadFileIntoReportsProgressOnlyOnSuccess) {
    Dir.Write("data/a.col", "0123456789");
    UseDirectory();
    std::vector<int32_t> reports;
    LoadProgress = [&](int32_t n) { reports.push_back(n); };
    // The zeroed array is longer than the file's 10 bytes, which leaves a terminator for the
    // string comparison.
    char dest[16] = {};
    EXPECT_TRUE(LoadFileInto(DataPath + "a.col", dest));
    EXPECT_EQ(std::string(dest), "0123456789");
    EXPECT_FALSE(LoadFileInto(DataPath + "missing.col", dest));
    // A single report of 10 bytes: the missing file added none.
    EXPECT_EQ(reports, std::vector<int32_t>{10});

    // Loading works with no callback set. Clearing it also drops the lambda's reference to
    // reports, a local variable.
    LoadProgress = nullptr;
    EXPECT_TRUE(LoadFileInto(DataPath + "a.col", dest));
}

TEST_F(DataAccessTest, LoadFileIntoNeverCopiesPastTheDestination) {
    Dir.Write("data/long.bin", "ABCDEFGHIJ");
    Dir.Write("data/short.bin", "xy");
    UseDirectory();
    // Guard lies directly behind Dest, so a copy that ran past the 4 bytes of Dest would overwrite
    // its dots.
    struct {
        char Dest[4];
        char Guard[4];
    } block;
    std::memset(&block, '.', sizeof block);
    EXPECT_TRUE(LoadFileInto(DataPath + "long.bin", block.Dest));
    EXPECT_EQ(std::string(block.Dest, 4), "ABCD");
    EXPECT_EQ(std::string(block.Guard, 4), "....");
    EXPECT_EQ(DataFileSize, 4);  // the read stops there
    // A short file fills only what it has.
    EXPECT_TRUE(LoadFileInto(DataPath + "short.bin", block.Dest));
    // The two bytes left from the earlier load stay: the rest of the destination is not cleared.
    EXPECT_EQ(std::string(block.Dest, 4), "xyCD");
}

// Loose files grown (sparse) past the cap: a whole read fails as for a missing file, before anything is
// allocated or read; a read of a given size still takes its head, as from the archive.
TEST_F(DataAccessTest, ALooseFileOverTheCapIsRefusedBeforeItIsRead) {
    // Size is the limit passed to LoadDataFile, 0 for a whole read; Read says whether success is
    // expected and Got how many bytes then arrive. The cap itself is allowed and one byte more is
    // not. A limit does not help if it is too large: over.col asks for INT32_MAX bytes and is
    // refused like a whole read. The length of beyond.ogg does not even fit in 32 bits.
    const struct {
        const char* Name;
        uintmax_t Length;
        int32_t Size;
        bool Read;
        size_t Got;
    } cases[] = {
        {"over.mo3", DataFileCap + 1, 0, false, 0},
        {"huge.bmp", uintmax_t(INT32_MAX), 0, false, 0},
        {"beyond.ogg", uintmax_t(INT32_MAX) + 10, 0, false, 0},
        {"over.spr", DataFileCap + 1, 1293, true, 1293},
        {"over.col", DataFileCap + 1, INT32_MAX, false, 0},
        {"at.mo3", DataFileCap, 0, true, DataFileCap},
    };
    UseDirectory();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Dir.Write(std::string("data/") + c.Name, "head");
        std::filesystem::resize_file(Dir.File(std::string("data/") + c.Name), c.Length);
        DataFileSize = 77;
        std::vector<uint8_t> buffer = Bytes("keep");
        // The expectation is negated because LoadDataFile returns true on failure.
        EXPECT_EQ(LoadDataFile(DataPath + c.Name, buffer, c.Size), !c.Read);
        if (!c.Read) {
            EXPECT_EQ(buffer, Bytes("keep"));
            EXPECT_EQ(DataFileSize, 77);
            continue;
        }
        EXPECT_EQ(buffer.size(), c.Got);
        EXPECT_EQ(DataFileSize, int32_t(c.Got));
        EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 4), "head");
    }
    // A fixed-size caller reads the head of a file over the cap.
    char dest[8] = {};
    EXPECT_TRUE(LoadFileInto(DataPath + "huge.bmp", dest));
    EXPECT_EQ(std::string(dest, 4), "head");
}

// A crafted archive: a sprite file whose entry inflates far beyond anything the game can hold, with
// its true size in the headers and with a small one stated instead.
TEST_F(DataAccessTest, AHugeArchiveEntryIsReadOnlyAsFarAsTheCallerHolds) {
    TSprDesc desc;
    desc.Images = {{"pic.bmp"}};
    const std::vector<uint8_t> spr = WriteSpr(desc);
    ASSERT_EQ(spr.size(), 1293u);
    // The division rounds down, losing less than one copy, and the extra 1000 copies then put the
    // unpacked entry more than a million bytes over EntryCap.
    const uint64_t copies = TArchive::EntryCap / spr.size() + 1000;
    for (const bool understated : {false, true}) {
        SCOPED_TRACE(understated);
        // Both rounds write their archive to the same path, so the first one is closed before its
        // file is replaced.
        CloseArchive();
        UseArchive({{"huge.spr", spr, copies}, {"pic.bmp", WriteBmp24(2, 2, std::vector<uint32_t>(4, 0xFF))}}, "s3cret",
                   "s3cret");
        // With 1293 stated in the headers, a check of the stated size alone would let the whole
        // entry through; the read below must fail in this round too.
        if (understated) SetZipDeclaredSize(ArchiveName, "huge.spr", 1293);

        // A sprite set reads its 1293 bytes and loads its picture.
        TDXDraw dx;
        dx.Initialize();
        TVSprite set(&dx);
        std::vector<int32_t> reports;
        LoadProgress = [&](int32_t n) { reports.push_back(n); };
        EXPECT_TRUE(set.LoadFromFile("", "huge.spr"));
        LoadProgress = nullptr;
        // First the sprite file, then its picture: 54 bytes of bitmap headers plus two rows of 6
        // bytes, each padded to 8, make 70.
        EXPECT_EQ(reports, (std::vector<int32_t>{1293, 70}));
        ASSERT_NE(set.Item(0), nullptr);
        EXPECT_EQ(set.Item(0)->Width(), 2);
        EXPECT_EQ(set.Item(1), nullptr);

        // Read whole, the entry is refused.
        std::vector<uint8_t> buffer = Bytes("keep");
        EXPECT_TRUE(LoadDataFile("huge.spr", buffer));
        EXPECT_EQ(buffer, Bytes("keep"));
    }
}

// Two dots in a row are refused even inside a name, as in x..y, and so are both kinds of slash.
// Single dots are accepted anywhere in these names.
TEST(SafeDataNameTest, RefusesNamesThatLeaveTheDataDirectory) {
    const std::pair<const char*, bool> cases[] = {
        {"menu.bmp", true}, {"Tiles_01.BMP", true}, {"a.b.c", true},         {"../zarnock.cnf", false}, {"..", false},
        {"x..y", false},    {"sub/pic.bmp", false}, {"sub\\pic.bmp", false}, {"/etc/passwd", false},
    };
    for (auto [name, safe] : cases) EXPECT_EQ(SafeDataName(name), safe) << name;
}

}  // namespace
