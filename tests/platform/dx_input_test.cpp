/*
 * Checks how one update turns key flags and a joystick reading into direction and button states.
 * The tests fill Keys or the fake reading Joy, call Update, then look at the states. The joystick
 * source is a static hook, which the fixture points at itself to hand out Joy and record which
 * joystick and range were asked for.
 */
#include "platform/dx_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class DXInputTest : public ::testing::Test {
protected:
    TDXInput In;
    TJoystickReading Joy;
    int AskedId = -1, AskedRange = -1;

    void SetUp() override {
        // The hook is static but captures this fixture, so TearDown has to clear it or it would
        // outlive the object it points to.
        TDXInput::ReadJoystick = [this](int id, int range) {
            AskedId = id;
            AskedRange = range;
            return Joy;
        };
    }
    void TearDown() override { TDXInput::ReadJoystick = nullptr; }

    void Stick(int x, int y, uint32_t buttons = 0) { Joy = TJoystickReading{true, x, y, buttons}; }
    // "UDLR" letters of the direction states after an update.
    std::string Directions() {
        In.Update();
        std::string s;
        for (int i = 0; i < 4; ++i)
            if (In.States[i]) s += "UDLR"[i];
        return s;
    }
};

TEST_F(DXInputTest, HalfOfEachAxisIsDead) {
    // With a range of 1000 the limit is 500, itself still dead: 500 gives nothing, 501 gives R.
    // Positive y is down.
    const struct {
        int x, y;
        const char* dirs;
    } cases[] = {
        {0, 0, ""},     {500, 0, ""},  {-500, 0, ""},  {0, 500, ""},        {0, -500, ""},       {501, 0, "R"},
        {-501, 0, "L"}, {0, 501, "D"}, {0, -501, "U"}, {1000, -1000, "UR"}, {-1000, 1000, "DL"},
    };
    for (const auto& c : cases) {
        Stick(c.x, c.y);
        EXPECT_EQ(Directions(), c.dirs) << c.x << "," << c.y;
    }
}

TEST_F(DXInputTest, DeadZoneIsAShareOfTheRange) {
    // A quarter of 200 is 50, so x = 50 is dead while y = -51 counts as up.
    In.Range = 200;
    In.DeadZone = 25;
    Stick(50, -51);
    EXPECT_EQ(Directions(), "U");
    EXPECT_EQ(AskedRange, 200);
    In.DeadZone = 0;
    Stick(1, 0);
    EXPECT_EQ(Directions(), "R");
}

TEST_F(DXInputTest, ReadsTheJoystickByItsNumber) {
    In.JoystickID = 2;
    In.Update();
    EXPECT_EQ(AskedId, 2);
    EXPECT_EQ(AskedRange, 1000);
}

TEST_F(DXInputTest, NoJoystickGivesNothingWhateverTheReadingHolds) {
    Joy = TJoystickReading{false, -1000, 1000, 0xFFFFFFFFu};
    EXPECT_EQ(Directions(), "");
    EXPECT_FALSE(In.JoyButton(0));
    for (int s = 4; s < TDXInput::StateCount; ++s) EXPECT_FALSE(In.States[s]) << s;
    TDXInput::ReadJoystick = nullptr;
    EXPECT_EQ(Directions(), "");
}

TEST_F(DXInputTest, ButtonsAreMergedAsStatesFourOnward) {
    Stick(0, 0, 0xFFFFFFFFu);
    In.Update();
    // Button n becomes state n + 4: bit 0 sets state 4, bit 31 sets state 35, and the centred
    // stick leaves states 0 to 3 off.
    for (int s = 0; s < TDXInput::StateCount; ++s) EXPECT_EQ(In.StateDown(s), s >= 4 && s <= 35) << s;
    EXPECT_TRUE(In.JoyButton(31));
    EXPECT_FALSE(In.JoyButton(32));
    EXPECT_FALSE(In.JoyButton(-1));
    EXPECT_FALSE(In.StateDown(-1));
    EXPECT_FALSE(In.StateDown(TDXInput::StateCount));
    Stick(0, 0, 1u << 3);
    In.Update();
    EXPECT_TRUE(In.StateDown(7));
    EXPECT_FALSE(In.StateDown(4));  // an earlier reading leaves nothing behind
}

TEST_F(DXInputTest, FixedKeysAndJoystickMergeIntoTheDirections) {
    const struct {
        int vk;
        const char* dirs;
    } cases[] = {
        {'K', "U"}, {38, "U"},  {104, "U"}, {'J', "D"}, {40, "D"}, {98, "D"}, {'H', "L"}, {37, "L"},
        {100, "L"}, {'L', "R"}, {39, "R"},  {102, "R"}, {'W', ""}, {103, ""}, {13, ""},
    };
    for (const auto& c : cases) {
        In.ClearKeys();
        In.Keys[c.vk] = true;
        EXPECT_EQ(Directions(), c.dirs) << "key " << c.vk;
    }
    In.ClearKeys();
    In.Keys['K'] = true;
    // The key gives up and the stick gives left in the same update; letters come out in UDLR
    // order.
    Stick(-1000, 0);
    EXPECT_EQ(Directions(), "UL");
}

TEST_F(DXInputTest, SharedModifierCodesFollowEitherSide) {
    const struct { int side, shared; } cases[] = {{160, 16}, {161, 16}, {162, 17}, {163, 17}, {164, 18}, {165, 18}};
    for (const auto& c : cases) {
        In.ClearKeys();
        In.Keys[c.side] = true;
        In.Update();
        EXPECT_TRUE(In.KeyDown(c.shared)) << c.side;
        In.Keys[c.side] = false;
        In.Update();
        EXPECT_FALSE(In.KeyDown(c.shared)) << c.side;
    }
    In.Keys[160] = In.Keys[161] = true;
    In.Keys[160] = false;  // one side let go, the other still held
    In.Update();
    EXPECT_TRUE(In.KeyDown(16));
}

TEST_F(DXInputTest, KeyDownOnlyForCodesOneTo255) {
    // Slot 0 is set too, so KeyDown(0) is refused for its code and not for an empty slot.
    In.Keys[0] = In.Keys[255] = true;
    EXPECT_FALSE(In.KeyDown(0));
    EXPECT_TRUE(In.KeyDown(255));
    EXPECT_FALSE(In.KeyDown(256));
    EXPECT_FALSE(In.KeyDown(-1));
    In.ClearKeys();
    EXPECT_FALSE(In.KeyDown(255));
}

}  // namespace
