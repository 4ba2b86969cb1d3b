// The archive reader: its index of names, bounded reads, the password, and rar_get / rar_free.
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/temp_dir.h"
#include "support/zip_writer.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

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
    {"MENU.SPR", Bytes("upper")}, {"menu.spr", Bytes("lower")}, {"Font.BMP", Bytes("font")},
    {"twice.map", Bytes("first")}, {"TWICE.map", Bytes("second")}, {"twice.map", Bytes("third")},
    {"sub/level1.col", Bytes("in sub")}, {"empty.bin", {}}, {"last.ogg", Bytes("last")},
};
const std::pair<const char*, const char*> Lookups[] = {
    {"menu.spr", "lower"},   {"MENU.SPR", "upper"}, {"Menu.Spr", "upper"},     {"font.bmp", "font"},
    {"twice.map", "first"},  {"TWICE.map", "second"}, {"Twice.MAP", "first"}, {"sub/LEVEL1.col", "in sub"},
    {"level1.col", nullptr}, {"empty.bin", ""},    {"last.ogg", "last"},     {"font.bm", nullptr},
    {"", nullptr},
};

TEST_F(ArchiveTest, LookUpFindsTheExactNameElseTheFirstInAnyCase) {
    WriteZip(Path, NamedEntries, "s3cret");
    // The reads in a mixed order (each one before the last, then after it, so that readers are opened
    // again and reused) find the same, each decoding its entry once.
    TArchive archive;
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

// Opening indexes the entries without decoding any; each read decodes the one entry asked for, every
// time it is asked for; an entry that cannot be read is decoded once, one too large for the cap never.
TEST_F(ArchiveTest, AnEntryIsDecodedOnlyWhenAskedFor) {
    std::vector<uint8_t> over(1024, 'x');
    WriteZip(Path, {{"a.bmp", Bytes("first")}, {"over.bin", over, TArchive::EntryCap / 1024 + 1},
                    {"b.bmp", Bytes("second")}, {"c.ogg", Bytes("third")}},
             "s3cret");
    TArchive archive;
    ASSERT_TRUE(archive.Open(Path, "s3cret"));
    EXPECT_EQ(archive.Count(), 4);
    EXPECT_EQ(archive.Decodes(), 0);
    EXPECT_EQ(archive.Find("C.OGG"), 3);
    EXPECT_EQ(archive.Decodes(), 0);
    const std::pair<const char*, const char*> reads[] = {
        {"c.ogg", "third"}, {"a.bmp", "first"}, {"c.ogg", "third"}, {"b.bmp", "second"}};
    long decodes = 0;
    for (const auto& [name, expected] : reads) {
        std::vector<uint8_t> data;
        ASSERT_TRUE(archive.Read(archive.Find(name), 0, data)) << name;
        EXPECT_EQ(data, Bytes(expected));
        EXPECT_EQ(archive.Decodes(), ++decodes) << name;
    }
    std::vector<uint8_t> data = Bytes("keep");
    EXPECT_FALSE(archive.Read(archive.Find("over.bin"), 0, data));
    EXPECT_EQ(archive.Decodes(), decodes);
    EXPECT_EQ(data, Bytes("keep"));

    TArchive wrong;
    ASSERT_TRUE(wrong.Open(Path, "wrong"));
    EXPECT_EQ(wrong.Decodes(), 0);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(wrong.Read(wrong.Find("b.bmp"), 0, data));
    EXPECT_EQ(wrong.Decodes(), 1);
    EXPECT_EQ(data, Bytes("keep"));
}

TEST_F(ArchiveTest, ReadsStopAtTheLimitAndWholeReadsStopAtTheCap) {
    // One entry of exactly the cap, one just above it.
    const std::vector<uint8_t> block(64 * 1024, 'Z');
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
            EXPECT_EQ(data, Bytes("keep"));
        }
    }
    std::vector<uint8_t> small;
    ASSERT_TRUE(archive.Read(archive.Find("small.bin"), 4, small));
    EXPECT_EQ(small, Bytes("abcd"));
}

TEST_F(ArchiveTest, AnArchiveIsReadableOnlyWithItsPassword) {
    WriteZip(Path, {{"menu.spr", Bytes("data")}}, "s3cret");
    WriteZip(Dir.File("empty.dat"), {});
    Dir.Write("garbage.dat", "PK but no archive");
    const std::tuple<std::string, const char*, bool> cases[] = {
        {Path, "s3cret", true},         {Path, "wrong", false},
        {Path, "", false},              {Dir.File("empty.dat"), "", false},
        {Dir.File("garbage.dat"), "", false}, {Dir.File("missing.dat"), "", false},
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
    EXPECT_EQ(std::string(static_cast<const char*>(buffer), size_t(size)), "sprite data");
    rar_free(size);
    ASSERT_EQ(rar_get(&buffer, &size, "empty.bin", Path.c_str(), "s3cret"), 1);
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
    WriteZip(Path, {{"menu.spr", Bytes("new and longer")}, {"added.bmp", Bytes("added")}});
    ASSERT_TRUE(ReadArchiveEntry(Path.c_str(), "", "menu.spr", 0, data));
    EXPECT_EQ(data, Bytes("new and longer"));
    ASSERT_TRUE(ReadArchiveEntry(Path.c_str(), "", "added.bmp", 0, data));
    EXPECT_EQ(data, Bytes("added"));
}

}  // namespace
