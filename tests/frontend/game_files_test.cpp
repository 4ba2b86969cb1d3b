/*
 * Checks how settings and high scores travel between memory and their two files. Expected bytes
 * are built by hand, value by value, so a change of layout shows even where saving and loading
 * still agree with each other. Loading writes a file of defaults where there is none, fills in
 * what a short settings file lacks and mends values out of range; saving goes through a temporary
 * file and treats links, pipes and read-only files specially. The binding tables, Settings,
 * HiScores and SettingsSaveFailed are globals, so the fixture zeroes the records before each test
 * and puts the tables back after it.
 */
#include "frontend/game_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/input_actions.h"
#include "frontend/game_menu.h"
#include "platform/dx_draw.h"
#include "platform/dx_input.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Writes the low byte first, so 1000 comes out as E8 03 00 00. The cast to unsigned makes the
// shift well defined for negative values: -1 gives four FF bytes.
void PutInt32(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

// A full record is 4 + 11 + 11 = 26 values of 4 bytes, 104 bytes in all, with the joystick table
// at offset 16 and the key table at 60. The array references take tables of exactly 11 entries, so
// a wrong size does not compile.
std::vector<uint8_t> SettingsBytes(int32_t difficulty, int32_t music, int32_t sound, int32_t joystick,
                                   const int32_t (&joy)[11], const int32_t (&keys)[11]) {
    std::vector<uint8_t> out;
    for (int32_t v : {difficulty, music, sound, joystick}) PutInt32(out, v);
    for (int32_t v : joy) PutInt32(out, v);
    for (int32_t v : keys) PutInt32(out, v);
    return out;
}

class GameFilesTest : public ::testing::Test {
protected:
    GameFilesTest() : Dir(true), Menu(&Draw, &Input) {}
    void SetUp() override {
        // The tables are copied as they stand before the test, which then uses the copies as the
        // defaults; TearDown writes them back.
        std::memcpy(SavedJoy, JoyBindings, sizeof SavedJoy);
        std::memcpy(SavedKeys, KeyBindings, sizeof SavedKeys);
        // As at program start.
        std::memset(&Settings, 0, sizeof Settings);
        std::memset(&HiScores, 0, sizeof HiScores);
        SettingsSaveFailed = false;
    }
    void TearDown() override {
        std::memcpy(JoyBindings, SavedJoy, sizeof SavedJoy);
        std::memcpy(KeyBindings, SavedKeys, sizeof SavedKeys);
        std::memset(&Settings, 0, sizeof Settings);
        std::memset(&HiScores, 0, sizeof HiScores);
        SettingsSaveFailed = false;
    }
    int32_t SavedJoy[11], SavedKeys[11];
    TempDir Dir;
    TDXDraw Draw;
    TDXInput Input;
    TGameMenu Menu;
};

TEST_F(GameFilesTest, FirstStartWritesTheDefaultSettings) {
    Input.JoystickID = 2;
    Menu.LoadSettings();
    EXPECT_EQ(Dir.Read("zarnock.cnf"), SettingsBytes(0, 50, 12, 2, JoyBindings, KeyBindings));
    EXPECT_EQ(int32_t(Settings.Difficulty), 0);
    EXPECT_EQ(int32_t(Settings.MusicVolume), 50);
    EXPECT_EQ(int32_t(Settings.SoundVolume), 12);
    EXPECT_EQ(Input.JoystickID, 2);
    EXPECT_EQ(std::memcmp(JoyBindings, SavedJoy, sizeof SavedJoy), 0);
    EXPECT_EQ(std::memcmp(KeyBindings, SavedKeys, sizeof SavedKeys), 0);
}

TEST_F(GameFilesTest, FirstStartWritesTheDefaultHighScores) {
    Menu.LoadHiScores();
    std::vector<uint8_t> expected;
    // A name slot is 33 bytes: a length, then 32 characters. The default name has 11 of them, so
    // 21 zeros follow. Ten slots and ten 4-byte scores make 330 + 40 = 370 bytes.
    for (int i = 0; i < 10; ++i) {
        expected.push_back(11);
        for (char c : std::string("Rex Vantero")) expected.push_back(uint8_t(c));
        expected.insert(expected.end(), 21, 0);
    }
    for (int i = 0; i < 10; ++i) PutInt32(expected, 1000);
    EXPECT_EQ(Dir.Read("zarnock.hof"), expected);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(HiScoreName(HiScores.Names[i]), "Rex Vantero");
        EXPECT_EQ(int32_t(HiScores.Scores[i]), 1000);
    }
}

TEST_F(GameFilesTest, SettingsRoundTrip) {
    Menu.LoadSettings();
    Settings.Difficulty = 2;
    Settings.MusicVolume = 77;
    Settings.SoundVolume = 0;
    JoyBindings[3] = 12;
    KeyBindings[0] = 65;
    Input.JoystickID = 1;
    Menu.SaveSettings();
    EXPECT_FALSE(Dir.Exists("zarnock.cnf.tmp"));

    // Another run: memory as at start, the live tables at their defaults.
    std::memset(&Settings, 0, sizeof Settings);
    std::memcpy(JoyBindings, SavedJoy, sizeof SavedJoy);
    std::memcpy(KeyBindings, SavedKeys, sizeof SavedKeys);
    Input.JoystickID = 0;
    Menu.LoadSettings();
    EXPECT_EQ(int32_t(Settings.Difficulty), 2);
    EXPECT_EQ(int32_t(Settings.MusicVolume), 77);
    EXPECT_EQ(int32_t(Settings.SoundVolume), 0);
    EXPECT_EQ(JoyBindings[3], 12);
    EXPECT_EQ(KeyBindings[0], 65);
    EXPECT_EQ(Input.JoystickID, 1);
    EXPECT_EQ(int32_t(Settings.JoystickID), 1);
}

TEST_F(GameFilesTest, HighScoresRoundTrip) {
    Menu.LoadHiScores();
    SetHiScoreName(HiScores.Names[0], std::string(32, 'W'));
    SetHiScoreName(HiScores.Names[1], "Ann");
    HiScores.Scores[0] = 123456789;
    HiScores.Scores[9] = -1;
    Menu.SaveHiScores();
    const std::vector<uint8_t> file = Dir.Read("zarnock.hof");
    ASSERT_EQ(file.size(), 370u);
    // Slot 1 starts at byte 33 with its length 3; the letters fill 34 to 36 and the 29 bytes from
    // 37 to 65 must be zero, so nothing of the longer default name is left in the file.
    EXPECT_EQ(file[33], 3);
    EXPECT_EQ(std::vector<uint8_t>(file.begin() + 37, file.begin() + 66), std::vector<uint8_t>(29, 0));

    std::memset(&HiScores, 0, sizeof HiScores);
    Menu.LoadHiScores();
    EXPECT_EQ(HiScoreName(HiScores.Names[0]), std::string(32, 'W'));
    EXPECT_EQ(HiScoreName(HiScores.Names[1]), "Ann");
    EXPECT_EQ(HiScoreName(HiScores.Names[2]), "Rex Vantero");
    EXPECT_EQ(int32_t(HiScores.Scores[0]), 123456789);
    EXPECT_EQ(int32_t(HiScores.Scores[9]), -1);
}

TEST_F(GameFilesTest, ShortSettingsFileKeepsTheDefaultsForTheRest) {
    std::vector<uint8_t> bytes;
    PutInt32(bytes, 2);
    PutInt32(bytes, 80);
    PutInt32(bytes, 7);  // half of the sound volume field
    bytes.resize(10);
    Dir.Write("zarnock.cnf", bytes);
    Input.JoystickID = 3;
    Menu.LoadSettings();
    EXPECT_EQ(int32_t(Settings.Difficulty), 2);
    EXPECT_EQ(int32_t(Settings.MusicVolume), 80);
    EXPECT_EQ(int32_t(Settings.SoundVolume), 7);  // low bytes from the file over the default 12's zero high bytes
    EXPECT_EQ(Input.JoystickID, 3);
    EXPECT_EQ(std::memcmp(KeyBindings, SavedKeys, sizeof SavedKeys), 0);
    EXPECT_EQ(Dir.Read("zarnock.cnf"), bytes);  // an existing file is only read
}

TEST_F(GameFilesTest, OverlongSettingsFileReadsItsFirstRecord) {
    int32_t joy[11] = {9, 8, 7, 6, 5, 4, 35, 12, 11, 10, 0};
    int32_t keys[11] = {65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 0};
    std::vector<uint8_t> bytes = SettingsBytes(1, 60, 40, 1, joy, keys);
    bytes.insert(bytes.end(), 50, 0xAB);
    Dir.Write("zarnock.cnf", bytes);
    Menu.LoadSettings();
    EXPECT_EQ(int32_t(Settings.MusicVolume), 60);
    EXPECT_EQ(int32_t(Settings.SoundVolume), 40);
    EXPECT_EQ(std::memcmp(JoyBindings, joy, sizeof joy), 0);
    EXPECT_EQ(std::memcmp(KeyBindings, keys, sizeof keys), 0);
    EXPECT_EQ(Input.JoystickID, 1);
}

TEST_F(GameFilesTest, OutOfRangeSettingsAreMendedOnLoad) {
    struct Case {
        int32_t Difficulty, Music, Sound, ExpectedDifficulty, ExpectedMusic, ExpectedSound;
    };
    // A volume is held to 0 to 100, so -5 gives 0 and 150 gives 100. A difficulty outside 0 to 2
    // is not moved to the nearest end but becomes 1: both -1 and 1000 give 1, unlike the 0 of a
    // first start.
    const Case cases[] = {
        {0, 0, 100, 0, 0, 100},   {2, 100, 0, 2, 100, 0},    {3, -5, 101, 1, 0, 100},
        {-1, 150, -1, 1, 100, 0}, {1000, 50, 12, 1, 50, 12},
    };
    for (const Case& c : cases) {
        Dir.Write("zarnock.cnf", SettingsBytes(c.Difficulty, c.Music, c.Sound, 0, SavedJoy, SavedKeys));
        Menu.LoadSettings();
        EXPECT_EQ(int32_t(Settings.Difficulty), c.ExpectedDifficulty) << c.Difficulty;
        EXPECT_EQ(int32_t(Settings.MusicVolume), c.ExpectedMusic) << c.Music;
        EXPECT_EQ(int32_t(Settings.SoundVolume), c.ExpectedSound) << c.Sound;
    }
}

// A settings file from elsewhere may hold bindings that no key or button can give; each of those reads as
// its default and the rest of the file holds.
TEST_F(GameFilesTest, BindingsNothingCanPressReadAsTheirDefaults) {
    struct Case {
        int Entry;
        int32_t Joy, Key, ExpectedJoy, ExpectedKey;
    };
    // Keys hold from 8 to 254 and joystick codes up to 35, which is button 31 plus 4. Entry 4
    // turns down code 3 yet takes 4, so a direction code does not pass as a button there. Entry 2
    // with 1 << 30 and key 0 falls back to 2 and 37.
    const Case cases[] = {
        {0, 35, 8, 35, 8},   {0, 36, 7, 0, 38},          {1, -1, 255, 1, 40},    {2, 1 << 30, 0, 2, 37},
        {3, 4, 254, 4, 254}, {3, INT32_MIN, -38, 3, 39}, {4, 4, 65, 4, 65},      {4, 3, 256, 5, 32},
        {5, 35, 13, 35, 13}, {5, 36, 1, 7, 13},          {9, 0, 0x4141, 9, 101}, {10, 35, 200, 35, 200},
        {10, 40, 300, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.Entry << ", joy " << c.Joy << ", key " << c.Key);
        int32_t joy[11], keys[11];
        std::memcpy(joy, DefaultJoyBindings, sizeof joy);
        std::memcpy(keys, DefaultKeyBindings, sizeof keys);
        joy[c.Entry] = c.Joy;
        keys[c.Entry] = c.Key;
        // Entry 5, or 4 when 5 is the one under test, gets 70 to show that one mended entry does
        // not throw out the whole file.
        keys[c.Entry == 5 ? 4 : 5] = 70;  // another binding of the file, which holds
        Dir.Write("zarnock.cnf", SettingsBytes(2, 30, 40, 0, joy, keys));
        Menu.LoadSettings();
        EXPECT_EQ(JoyBindings[c.Entry], c.ExpectedJoy);
        EXPECT_EQ(KeyBindings[c.Entry], c.ExpectedKey);
        EXPECT_EQ(int32_t(Settings.JoyBindings[c.Entry]), c.ExpectedJoy);
        EXPECT_EQ(int32_t(Settings.KeyBindings[c.Entry]), c.ExpectedKey);
        EXPECT_EQ(KeyBindings[c.Entry == 5 ? 4 : 5], 70);
        EXPECT_EQ(int32_t(Settings.MusicVolume), 30);
    }
}

// Random bytes for every binding: the cursor keys and the first joystick buttons still play.
TEST_F(GameFilesTest, ASettingsFileOfRandomBindingsStillPlaysByKeysAndJoystick) {
    int32_t joy[11], keys[11];
    uint32_t state = 12345;
    for (int i = 0; i < 11; ++i) {
        joy[i] = int32_t(state = state * 134775813 + 1);
        keys[i] = int32_t(state = state * 134775813 + 1);
    }
    Dir.Write("zarnock.cnf", SettingsBytes(1, 50, 12, 0, joy, keys));
    Menu.LoadSettings();
    struct Press {
        int Key;
        uint32_t Buttons;
        int Action;
    };
    // Each row is a default binding: button 1 has code 1 + 4 = 5, the default of action 4, and
    // button 3 has code 7, that of action 5. Key 0 means that no key is pressed.
    for (const Press& p : {Press{38, 0, 0}, Press{40, 0, 1}, Press{37, 0, 2}, Press{39, 0, 3}, Press{32, 0, 4},
                           Press{13, 0, 5}, Press{0, 1u << 1, 4}, Press{0, 1u << 3, 5}}) {
        SCOPED_TRACE(testing::Message() << "key " << p.Key << ", buttons " << p.Buttons);
        Input.ClearKeys();
        UpdateInput(Input);
        if (p.Key) Input.Keys[p.Key] = true;
        TDXInput::ReadJoystick = [&](int, int) { return TJoystickReading{true, 0, 0, p.Buttons}; };
        UpdateInput(Input);
        EXPECT_EQ(InputPressed[p.Action], 1);
        TDXInput::ReadJoystick = nullptr;
    }
}

TEST_F(GameFilesTest, ShortAndOverlongHighScoreFiles) {
    // One name slot only: the rest keeps what memory held (zero at start).
    std::vector<uint8_t> bytes = {4, 'A', 'B', 'C', 'D'};
    // Exactly one slot. Unlike the settings, a short score file is not filled up with defaults.
    bytes.resize(33, 0);
    Dir.Write("zarnock.hof", bytes);
    Menu.LoadHiScores();
    EXPECT_EQ(HiScoreName(HiScores.Names[0]), "ABCD");
    EXPECT_EQ(int32_t(HiScores.Names[1].Length), 0);
    EXPECT_EQ(int32_t(HiScores.Scores[0]), 0);

    // Each byte is 0x77, which is 'w' or 119: as a length it is past 32 and is cut like the 200,
    // as a score four of them give 0x77777777. The 20 bytes past 370 have no effect.
    bytes.assign(370 + 20, 0x77);
    bytes[0] = 200;  // a length past the slot reads as 32
    Dir.Write("zarnock.hof", bytes);
    Menu.LoadHiScores();
    EXPECT_EQ(int32_t(HiScores.Names[0].Length), 32);
    EXPECT_EQ(HiScoreName(HiScores.Names[0]), std::string(32, 'w'));
    EXPECT_EQ(int32_t(HiScores.Names[1].Length), 32);
    EXPECT_EQ(int32_t(HiScores.Scores[9]), 0x77777777);
}

TEST_F(GameFilesTest, UnwritableTargetsKeepTheDefaultsInMemory) {
    // A directory under the file's name makes reading and writing fail whatever rights the test
    // runs with.
    fs::create_directory("zarnock.cnf");
    fs::create_directory("zarnock.hof");
    Input.JoystickID = 1;
    Menu.LoadSettings();
    Menu.LoadHiScores();
    EXPECT_EQ(int32_t(Settings.MusicVolume), 50);
    EXPECT_EQ(int32_t(Settings.SoundVolume), 12);
    EXPECT_EQ(Input.JoystickID, 1);
    EXPECT_EQ(HiScoreName(HiScores.Names[9]), "Rex Vantero");
    EXPECT_EQ(int32_t(HiScores.Scores[9]), 1000);

    Settings.Difficulty = 2;
    Menu.SaveHiScores();
    Menu.SaveSettings();
    // A failed save sets SettingsSaveFailed, and the next load then leaves memory as it is and
    // clears the flag, so the player's changes are not replaced by the file's values or the
    // defaults.
    EXPECT_TRUE(SettingsSaveFailed);
    // The input dialog saves and reloads: after the failed save the settings in memory stay.
    Menu.LoadSettings();
    EXPECT_EQ(int32_t(Settings.Difficulty), 2);
    EXPECT_FALSE(SettingsSaveFailed);
    EXPECT_TRUE(fs::is_directory("zarnock.cnf"));
    EXPECT_TRUE(fs::is_directory("zarnock.hof"));
    EXPECT_FALSE(Dir.Exists("zarnock.cnf.tmp"));
    EXPECT_FALSE(Dir.Exists("zarnock.hof.tmp"));
}

// lstat looks at a link itself and not at its target. The type bits stay in the result, so a
// regular file with mode 0 gives S_IFREG and is told apart from a missing one, which gives 0.
mode_t ModeOf(const char* name) {
    struct stat st;
    return lstat(name, &st) == 0 ? st.st_mode : 0;
}

// A save replaces a writable file with its mode kept; a file the player made read-only keeps its bytes
// and mode, and the settings stay as they are in memory.
TEST_F(GameFilesTest, SavesKeepTheModeAndLeaveReadOnlyFilesAlone) {
    // The owner's write bit decides: 0200 is written although it grants no reading, while 0444,
    // 0400 and 0 are left alone.
    const struct {
        mode_t Mode;
        bool Written;
    } cases[] = {{0600, true}, {0640, true}, {0666, true}, {0200, true}, {0444, false}, {0400, false}, {0, false}};
    // A file newly made with 0666 would end as 0644 under this mask, so keeping 0666 takes more
    // than creating the new file with the old mode.
    const mode_t oldMask = umask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mode);
        Dir.Write("zarnock.hof", "old high scores");
        Dir.Write("zarnock.cnf", "old settings");
        ASSERT_EQ(chmod("zarnock.hof", c.Mode), 0);
        ASSERT_EQ(chmod("zarnock.cnf", c.Mode), 0);
        DefaultHiScores(HiScores);
        Settings.MusicVolume = 77;
        Menu.SaveHiScores();
        Menu.SaveSettings();
        EXPECT_EQ(ModeOf("zarnock.hof"), S_IFREG | c.Mode);
        EXPECT_EQ(ModeOf("zarnock.cnf"), S_IFREG | c.Mode);
        EXPECT_EQ(SettingsSaveFailed, !c.Written);
        EXPECT_FALSE(Dir.Exists("zarnock.hof.tmp"));
        // Modes 0200 and 0 would keep an ordinary user from reading the files back, and the
        // read-only ones from writing the next case's.
        chmod("zarnock.hof", 0600);
        chmod("zarnock.cnf", 0600);
        if (!c.Written) {
            EXPECT_EQ(Dir.Read("zarnock.hof"),
                      std::vector<uint8_t>(std::begin("old high scores"), std::end("old high scores") - 1));
            // After the failed save this load keeps the 77 in memory and does not take the bytes
            // of "old settings"; it also clears the flag for the next case.
            Menu.LoadSettings();
            EXPECT_EQ(int32_t(Settings.MusicVolume), 77);
            continue;
        }
        EXPECT_EQ(Dir.Read("zarnock.hof").size(), sizeof HiScores);
        Menu.LoadSettings();
        EXPECT_EQ(int32_t(Settings.MusicVolume), 77);
        EXPECT_EQ(Dir.Read("zarnock.cnf").size(), sizeof Settings);
    }
    umask(oldMask);
}

// A FIFO and a link in place of the files: the FIFO stays a FIFO and is never opened (a reader waits on
// it, so a write into it would show); the link stays and the file it names is written.
TEST_F(GameFilesTest, SavesLeaveAFifoAndFollowALink) {
    ASSERT_EQ(mkfifo("zarnock.hof", 0644), 0);
    // A non-blocking open for reading succeeds at once with no writer there; a blocking one would
    // wait for a writer.
    const int reader = open("zarnock.hof", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    Dir.Write("real.cnf", "old settings");
    fs::create_symlink("real.cnf", "zarnock.cnf");

    Menu.LoadHiScores();
    Menu.SaveHiScores();
    Settings.MusicVolume = 33;
    Menu.SaveSettings();
    EXPECT_FALSE(SettingsSaveFailed);

    EXPECT_TRUE(S_ISFIFO(ModeOf("zarnock.hof")));
    char byte;
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
    EXPECT_EQ(HiScoreName(HiScores.Names[0]), "Rex Vantero");
    EXPECT_TRUE(fs::is_symlink("zarnock.cnf"));
    EXPECT_EQ(Dir.Read("real.cnf").size(), sizeof Settings);
    EXPECT_FALSE(Dir.Exists("zarnock.cnf.tmp"));
    EXPECT_FALSE(Dir.Exists("real.cnf.tmp"));
}

TEST_F(GameFilesTest, FailedWriteKeepsTheOldFile) {
    Menu.LoadHiScores();
    const std::vector<uint8_t> before = Dir.Read("zarnock.hof");
    // The temporary file cannot be created: a directory stands in its place.
    fs::create_directory("zarnock.hof.tmp");
    HiScores.Scores[0] = 5;
    Menu.SaveHiScores();
    EXPECT_EQ(Dir.Read("zarnock.hof"), before);
}

}  // namespace
