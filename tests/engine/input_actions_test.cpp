/*
 * Feeds the per-frame input update from a hand-filled key array, a stubbed joystick reader and the
 * global mouse variables, then checks the global action arrays it leaves behind. Bindings, hold
 * counts and steering state are globals, so the fixture resets them around every test. A test sets
 * its inputs, calls Frame for one update, and reads single entries or the letter string from Down.
 * In and Joy keep their contents between frames, so an input stays held until the test clears it.
 */
#include "engine/input_actions.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/dx_input.h"

namespace {

// The values index the action arrays, and 0 to 3 are the directions. Inside the fixture and its
// tests the member function Down hides the enumerator Down, so InputPressed[Down] would not
// compile there.
enum { Up, Down, Left, Right, Jump, Fire };

class InputActionsTest : public ::testing::Test {
protected:
    TDXInput In;
    TJoystickReading Joy;

    void SetUp() override {
        ResetInput();
        // The stub reads Joy at the moment of the call, so a test can change Joy between frames.
        // It captures this, which is why TearDown removes it before the fixture is destroyed.
        TDXInput::ReadJoystick = [this](int, int) { return Joy; };
    }
    void TearDown() override {
        TDXInput::ReadJoystick = nullptr;
        ResetInput();
    }

    void Frame() { UpdateInput(In); }
    // Adds to the buttons already held and releases none; a test that wants this button alone
    // clears Joy first. b must be 0 to 31, the width of the mask: button 3 sets the value 8.
    void PressButton(int b) {
        Joy.Present = true;
        Joy.Buttons |= 1u << b;
    }
    // "UDLRJF6789" letters of the actions down this frame.
    std::string Down() const {
        // Letters are indexed by action number, so ActionCount must not exceed the ten given here.
        static const char names[] = "UDLRJF6789";
        std::string s;
        for (int a = 0; a < ActionCount; ++a)
            if (InputPressed[a]) s += names[a];
        return s;
    }
    void SteerAround(int x, int y, int w, int h) { SteerBox = TSteerBox{x, y, w, h}; }
};

TEST_F(InputActionsTest, JustPressedOnlyInTheFirstFrameAndAgainAfterAOneFrameRelease) {
    const int expectJust[] = {1, 0, 0};
    for (int f = 0; f < 3; ++f) {
        In.Keys[13] = true;
        Frame();
        EXPECT_EQ(InputPressed[Fire], 1) << f;
        EXPECT_EQ(InputHoldFrames[Fire], f + 1) << f;
        EXPECT_EQ(InputJustPressed[Fire], expectJust[f]) << f;
    }
    // A single frame with the key up takes the hold count back to 0, which makes the next frame
    // with it down a first frame again.
    In.Keys[13] = false;
    Frame();
    EXPECT_EQ(InputPressed[Fire], 0);
    EXPECT_EQ(InputHoldFrames[Fire], 0);
    EXPECT_EQ(InputJustPressed[Fire], 0);
    In.Keys[13] = true;
    Frame();
    EXPECT_EQ(InputJustPressed[Fire], 1);
    EXPECT_EQ(InputHoldFrames[Fire], 1);
}

TEST_F(InputActionsTest, AConsumerClearingJustPressedDoesNotStopItsCount) {
    In.Keys[32] = true;
    Frame();
    // Plays the part of game code that uses up the press. The next frame must neither raise the
    // flag again nor restart the count, which goes from 1 to 2.
    InputJustPressed[Jump] = 0;
    Frame();
    EXPECT_EQ(InputJustPressed[Jump], 0);
    EXPECT_EQ(InputHoldFrames[Jump], 2);
}

TEST_F(InputActionsTest, DefaultBindings) {
    const struct {
        int vk;
        const char* down;
    } cases[] = {
        {38, "U"},
        {40, "D"},
        {37, "L"},
        {39, "R"},
        {32, "J"},
        {13, "F"},
        // Numeric-pad 2 is both a fixed down key and the default key of action 6.
        {98, "D6"},
        {99, "7"},
        {100, "L8"},
        {101, "9"},
        {'A', ""},
    };
    for (const auto& c : cases) {
        ResetInput();
        In.ClearKeys();
        In.Keys[c.vk] = true;
        Frame();
        EXPECT_EQ(Down(), c.down) << "key " << c.vk;
    }
    ResetInput();
    In.ClearKeys();
    const struct {
        int button;
        const char* down;
    } buttons[] = {
        {0, "6"}, {1, "J"}, {2, "7"}, {3, "F"}, {4, "8"}, {5, "9"}, {6, ""},
    };
    for (const auto& c : buttons) {
        Joy = {};
        PressButton(c.button);
        Frame();
        EXPECT_EQ(Down(), c.down) << "button " << c.button;
    }
}

TEST_F(InputActionsTest, FixedDirectionKeysActWhateverTheKeyBindings) {
    // The direction bindings alone are replaced, so keys 98 and 100 still show actions 6 and 8
    // beside their fixed direction.
    for (int a = 0; a < 4; ++a) KeyBindings[a] = 'W' + a;  // W X Y Z
    const struct {
        int vk;
        const char* down;
    } cases[] = {
        {'K', "U"},  {38, "U"},  {104, "U"}, {'J', "D"}, {40, "D"},  {98, "D6"}, {'H', "L"}, {37, "L"},
        {100, "L8"}, {'L', "R"}, {39, "R"},  {102, "R"}, {'W', "U"}, {'X', "D"}, {'Y', "L"}, {'Z', "R"},
    };
    for (const auto& c : cases) {
        In.ClearKeys();
        In.Keys[c.vk] = true;
        Frame();
        EXPECT_EQ(Down(), c.down) << "key " << c.vk;
    }
}

// For a direction, the joystick binding indexes one set of states: 0 to 3 are directions and 4 to
// 35 are buttons 0 to 31. Values outside that range must read as not pressed instead of indexing
// past the set.
TEST_F(InputActionsTest, ADirectionBindingNamesAStateOfTheMergedSet) {
    const struct {
        int32_t binding;
        bool down;
    } cases[] = {
        {5, true},    // state of button 1
        {35, false},  // button 31, not pressed
        {36, false}, {39, false}, {40, false}, {-1, false}, {INT32_MAX, false}, {INT32_MIN, false},
    };
    PressButton(1);
    for (const auto& c : cases) {
        JoyBindings[Up] = c.binding;
        Frame();
        EXPECT_EQ(InputPressed[Up], c.down) << "binding " << c.binding;
    }
    // Pushing the stick left now gives two actions: Left itself, and Up through its binding to
    // state 2.
    JoyBindings[Up] = 2;  // the left state
    Joy = {};
    Joy.Present = true;
    Joy.X = -1000;
    Frame();
    EXPECT_EQ(Down(), "UL");
}

// The range has to be tested before 4 is subtracted, since INT32_MIN - 4 overflows. Binding 3
// would mean button -1, and its row holds button 31, the one a shift masked to five bits would
// read.
TEST_F(InputActionsTest, ButtonBindingsReadTheDeviceButtonAtBindingMinusFour) {
    const struct {
        int32_t binding;
        int button;
        bool down;
    } cases[] = {
        {4, 0, true},   {14, 10, true}, {35, 31, true}, {36, 31, false},  // button 32 does not exist
        {3, 31, false}, {0, 0, false},  {-4, 0, false}, {INT32_MIN, 0, false}, {INT32_MAX, 31, false},
    };
    for (const auto& c : cases) {
        Joy = {};
        PressButton(c.button);
        JoyBindings[Jump] = c.binding;
        Frame();
        EXPECT_EQ(InputPressed[Jump], c.down) << "binding " << c.binding;
    }
}

TEST_F(InputActionsTest, ButtonActionsNeverReadTheMergedDirectionStates) {
    JoyBindings[Fire] = 0;  // below the button range: state 0 (up) must not fire
    In.Keys['K'] = true;
    Frame();
    EXPECT_EQ(Down(), "U");
}

TEST_F(InputActionsTest, KeyCodesOutsideOneTo255NeverCountAsDown) {
    // Entry 0 is set on purpose: code 0 must count as no key even when the array says it is down.
    In.Keys[0] = true;
    In.Keys[255] = true;
    const struct {
        int32_t code;
        bool down;
    } cases[] = {
        {0, false}, {255, true}, {256, false}, {-1, false}, {INT32_MAX, false}, {INT32_MIN, false},
    };
    for (const auto& c : cases) {
        KeyBindings[Fire] = c.code;
        // Fire and Left are both bound, because the button actions and the directions must apply
        // the same limits.
        KeyBindings[Left] = c.code;
        Frame();
        EXPECT_EQ(InputPressed[Fire], c.down) << "code " << c.code;
        EXPECT_EQ(InputPressed[Left], c.down) << "code " << c.code;
    }
}

TEST_F(InputActionsTest, SteeringFollowsThePointerOutsideTheBoxOnly) {
    // The neutral area includes its edges: x from 100 to 150 and y from 200 to 240. So 150 gives
    // nothing and 151 gives right.
    SteerAround(100, 200, 50, 40);
    const struct {
        int x, y;
        const char* down;
    } cases[] = {
        {120, 220, ""},
        // On the edges: no direction.
        {100, 220, ""},
        {150, 220, ""},
        {120, 200, ""},
        {120, 240, ""},
        {100, 200, ""},
        {150, 240, ""},
        {99, 220, "L"},
        {151, 220, "R"},
        {120, 199, "U"},
        {120, 241, "D"},
        {0, 0, "UL"},
        {639, 479, "DR"},
        {-5, 300, "DL"},
    };
    for (const auto& c : cases) {
        SteerMouseX = c.x;
        SteerMouseY = c.y;
        Frame();
        EXPECT_EQ(Down(), c.down) << c.x << "," << c.y;
    }
}

TEST_F(InputActionsTest, SteeringBoxEdgesDoNotOverflow) {
    // The right edge is 2147483637 + 2147483647, which would wrap to -12 in 32 bits and make the
    // pointer look right of and below the box. The true edge lies beyond the pointer, so there is
    // no direction.
    SteerAround(INT32_MAX - 10, INT32_MAX - 10, INT32_MAX, INT32_MAX);
    SteerMouseX = SteerMouseY = INT32_MAX;
    Frame();
    EXPECT_EQ(Down(), "");
}

TEST_F(InputActionsTest, MouseButtonsSwitchSteeringOnAndFireAndJump) {
    SteerAround(100, 100, 50, 50);
    SteerMouseX = SteerMouseY = 120;
    // Switched off first, so that the left button has to turn steering on. The pointer is inside
    // the box and adds no direction to the F.
    MouseSteerActive = false;
    MouseLeftDown = true;
    Frame();
    EXPECT_TRUE(MouseSteerActive);
    EXPECT_EQ(Down(), "F");
    EXPECT_EQ(InputJustPressed[Fire], 1);
    MouseLeftDown = false;
    MouseRightDown = true;
    Frame();
    EXPECT_EQ(Down(), "J");
    // Released, steering stays on and the pointer still steers.
    MouseRightDown = false;
    SteerMouseX = 300;
    Frame();
    EXPECT_TRUE(MouseSteerActive);
    EXPECT_EQ(Down(), "R");
}

TEST_F(InputActionsTest, WithoutSteeringEnabledTheMouseGivesNoAction) {
    SteerAround(100, 100, 50, 50);
    SteerMouseX = SteerMouseY = 0;
    MouseSteerEnabled = false;
    MouseLeftDown = MouseRightDown = true;
    Frame();
    EXPECT_TRUE(MouseSteerActive);
    EXPECT_EQ(Down(), "");
    MouseSteerEnabled = true;
    Frame();
    EXPECT_EQ(Down(), "ULJF");
}

TEST_F(InputActionsTest, ADirectionEndsSteeringEvenWithAButtonHeldUntilReleased) {
    SteerAround(100, 100, 50, 50);
    SteerMouseX = 300;  // right of the box
    SteerMouseY = 120;
    MouseLeftDown = true;
    In.Keys[38] = true;
    Frame();
    EXPECT_FALSE(MouseSteerActive);
    EXPECT_EQ(Down(), "U");  // neither the pointer nor the button count
    Frame();
    EXPECT_EQ(Down(), "U");
    In.Keys[38] = false;
    Frame();
    EXPECT_TRUE(MouseSteerActive);
    EXPECT_EQ(Down(), "RF");
    // The button was held all along, but it did not count while the key suspended steering. The
    // frame that counts it again is therefore a first press.
    EXPECT_EQ(InputJustPressed[Fire], 1);
}

TEST_F(InputActionsTest, AJoystickDirectionAlsoEndsSteering) {
    SteerAround(100, 100, 50, 50);
    SteerMouseX = SteerMouseY = 120;
    Joy.Present = true;
    Joy.X = 1000;
    Frame();
    EXPECT_FALSE(MouseSteerActive);
    EXPECT_EQ(Down(), "R");
    // A fire key or a button binding is no direction and leaves steering on.
    Joy = {};
    // Set by hand, as no mouse button is down here to switch steering back on.
    MouseSteerActive = true;
    In.Keys[13] = true;
    PressButton(1);
    Frame();
    EXPECT_TRUE(MouseSteerActive);
}

TEST_F(InputActionsTest, IsActionDownOutsideTheActionsIsFalse) {
    In.Keys[13] = In.Keys[32] = In.Keys[38] = true;
    // IsActionDown is given In, not the action arrays, so In is updated directly in place of
    // calling Frame.
    In.Update();
    EXPECT_TRUE(IsActionDown(In, Up));
    EXPECT_FALSE(IsActionDown(In, -1));
    EXPECT_FALSE(IsActionDown(In, ActionCount));
}

}  // namespace
