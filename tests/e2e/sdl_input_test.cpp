// The SDL side of the input component: the key table and the joystick reader, driven by
// SDL's virtual joystick (no device needed).
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/dx_input.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_keys.h"

namespace {

// The key tests call VirtualKeyFromScancode directly, while the joystick tests go the long way: a
// value set on a virtual SDL device has to come back out of TDXInput::Update(). The link between
// the two is the static TDXInput::ReadJoystick, shared by all TDXInput objects, so the tests that
// install the SDL reader set it back to nullptr. The fixture starts the subsystem, installs the
// reader and attaches a device, in that order, and takes them down device first.
TEST(SdlKeys, ScancodesGiveTheirVirtualKeyCodes) {
    const struct {
        int sc;
        int vk;
    } cases[] = {
        {SDL_SCANCODE_A, 'A'},           {SDL_SCANCODE_K, 'K'},         {SDL_SCANCODE_Z, 'Z'},
        {SDL_SCANCODE_0, '0'},           {SDL_SCANCODE_1, '1'},         {SDL_SCANCODE_9, '9'},
        {SDL_SCANCODE_F1, 112},          {SDL_SCANCODE_F12, 123},       {SDL_SCANCODE_F13, 124},
        {SDL_SCANCODE_F15, 126},         {SDL_SCANCODE_KP_0, 96},       {SDL_SCANCODE_KP_1, 97},
        {SDL_SCANCODE_KP_5, 101},        {SDL_SCANCODE_KP_9, 105},      {SDL_SCANCODE_KP_MULTIPLY, 106},
        {SDL_SCANCODE_KP_PLUS, 107},     {SDL_SCANCODE_KP_MINUS, 109},  {SDL_SCANCODE_KP_PERIOD, 110},
        {SDL_SCANCODE_KP_DIVIDE, 111},   {SDL_SCANCODE_KP_ENTER, 13},   {SDL_SCANCODE_RETURN, 13},
        {SDL_SCANCODE_ESCAPE, 27},       {SDL_SCANCODE_SPACE, 32},      {SDL_SCANCODE_BACKSPACE, 8},
        {SDL_SCANCODE_TAB, 9},           {SDL_SCANCODE_LEFT, 37},       {SDL_SCANCODE_UP, 38},
        {SDL_SCANCODE_RIGHT, 39},        {SDL_SCANCODE_DOWN, 40},       {SDL_SCANCODE_PAGEUP, 33},
        {SDL_SCANCODE_PAGEDOWN, 34},     {SDL_SCANCODE_END, 35},        {SDL_SCANCODE_HOME, 36},
        {SDL_SCANCODE_INSERT, 45},       {SDL_SCANCODE_DELETE, 46},     {SDL_SCANCODE_LSHIFT, 160},
        {SDL_SCANCODE_RSHIFT, 161},      {SDL_SCANCODE_LCTRL, 162},     {SDL_SCANCODE_RCTRL, 163},
        {SDL_SCANCODE_LALT, 164},        {SDL_SCANCODE_RALT, 165},      {SDL_SCANCODE_SEMICOLON, 186},
        {SDL_SCANCODE_EQUALS, 187},      {SDL_SCANCODE_COMMA, 188},     {SDL_SCANCODE_MINUS, 189},
        {SDL_SCANCODE_PERIOD, 190},      {SDL_SCANCODE_SLASH, 191},     {SDL_SCANCODE_GRAVE, 192},
        {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220}, {SDL_SCANCODE_RIGHTBRACKET, 221},
        {SDL_SCANCODE_APOSTROPHE, 222},  {SDL_SCANCODE_UNKNOWN, 0},     {-1, 0},
        {SDL_NUM_SCANCODES, 0},
    };
    // The table ends with -1 and SDL_NUM_SCANCODES, the values just outside the valid range, which
    // must give 0 like an unknown key.
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyFromScancode(c.sc), c.vk) << "scancode " << c.sc;
}

TEST(SdlKeys, EveryCodeFitsTheKeyTable) {
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        const int vk = VirtualKeyFromScancode(sc);
        EXPECT_TRUE(vk >= 0 && vk <= 254) << "scancode " << sc;
    }
}

class SdlJoystickTest : public ::testing::Test {
protected:
    TDXInput In;
    // An SDL device index, not an instance id; -1 means nothing is attached.
    int Device = -1;
    SDL_Joystick* Handle = nullptr;  // our own handle, to move the virtual device

    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        InstallSdlJoystick();
        Attach();
    }
    // Runs even if SetUp failed halfway, so Detach has to cope with a missing handle or device.
    void TearDown() override {
        Detach();
        CloseSdlJoystick();
        TDXInput::ReadJoystick = nullptr;
        // Balances SetUp's init; the last test requires the subsystem to be off.
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    void Attach() {
        // Two axes, twelve buttons and no hats, so the valid button numbers are 0 to 11.
        Device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 12, 0);
        ASSERT_GE(Device, 0) << SDL_GetError();
        Handle = SDL_JoystickOpen(Device);
        ASSERT_NE(Handle, nullptr) << SDL_GetError();
        In.JoystickID = Device;
    }
    // Resetting both members makes a second call harmless: TearDown calls this again after a test
    // has detached the device itself.
    void Detach() {
        if (Handle) SDL_JoystickClose(Handle);
        Handle = nullptr;
        if (Device >= 0) SDL_JoystickDetachVirtual(Device);
        Device = -1;
    }
};

// Full scale is 1000: 16384 * 1000 / 32767 is just over 500 and must give 500, and -32768, one
// step beyond -32767, must still give -1000.
TEST_F(SdlJoystickTest, AxesAreScaledToTheRangeAndButtonsRead) {
    const struct {
        Sint16 x, y;
        int wantX, wantY;
    } cases[] = {
        {0, 0, 0, 0},
        {32767, -32768, 1000, -1000},
        {-32767, 32767, -1000, 1000},
        {16384, -16384, 500, -500},
    };
    for (const auto& c : cases) {
        SDL_JoystickSetVirtualAxis(Handle, 0, c.x);
        SDL_JoystickSetVirtualAxis(Handle, 1, c.y);
        In.Update();
        ASSERT_TRUE(In.Joystick.Present);
        EXPECT_EQ(In.Joystick.X, c.wantX) << c.x;
        EXPECT_EQ(In.Joystick.Y, c.wantY) << c.y;
    }
    SDL_JoystickSetVirtualButton(Handle, 0, 1);
    SDL_JoystickSetVirtualButton(Handle, 11, 1);
    In.Update();
    EXPECT_EQ(In.Joystick.Buttons, (1u << 0) | (1u << 11));
    // The joystick's buttons follow four other states, so button 11 is state 15.
    EXPECT_TRUE(In.StateDown(4 + 11));
}

TEST_F(SdlJoystickTest, FollowsTheNumberAndTheDeviceComingAndGoing) {
    SDL_JoystickSetVirtualButton(Handle, 2, 1);
    In.Update();
    EXPECT_TRUE(In.JoyButton(2));

    In.JoystickID = SDL_NumJoysticks();  // no device there
    In.Update();
    EXPECT_FALSE(In.Joystick.Present);
    In.JoystickID = -1;
    In.Update();
    EXPECT_FALSE(In.Joystick.Present);

    In.JoystickID = Device;
    In.Update();
    // Button 2 was never released on the device, so it reads as down again without a new press.
    EXPECT_TRUE(In.JoyButton(2));

    Detach();
    In.Update();
    EXPECT_FALSE(In.Joystick.Present);
    EXPECT_FALSE(In.JoyButton(2));

    Attach();  // a new device at the number
    SDL_JoystickSetVirtualButton(Handle, 5, 1);
    In.Update();
    EXPECT_TRUE(In.Joystick.Present);
    // Comparing the whole mask also proves that button 2 of the removed device has not lingered.
    EXPECT_EQ(In.Joystick.Buttons, 1u << 5);

    // Swapped between two readings: the new device is read, not the old handle.
    Detach();
    // No Update() runs between the two calls, so the reader gets no chance to see the number
    // empty.
    Attach();
    SDL_JoystickSetVirtualButton(Handle, 7, 1);
    In.Update();
    EXPECT_EQ(In.Joystick.Buttons, 1u << 7);
}

TEST_F(SdlJoystickTest, TwoComponentsReadTwoNumbers) {
    const int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
    ASSERT_GE(second, 0) << SDL_GetError();
    SDL_Joystick* other = SDL_JoystickOpen(second);
    ASSERT_NE(other, nullptr);
    SDL_JoystickSetVirtualButton(Handle, 1, 1);
    SDL_JoystickSetVirtualButton(other, 3, 1);
    TDXInput dialog;
    dialog.JoystickID = second;
    // Alternating for several rounds shows that reading one number does not disturb the other
    // through the shared reader.
    for (int round = 0; round < 3; ++round) {
        In.Update();
        dialog.Update();
        EXPECT_EQ(In.Joystick.Buttons, 1u << 1);
        EXPECT_EQ(dialog.Joystick.Buttons, 1u << 3);
    }
    SDL_JoystickClose(other);
    // TearDown knows only Device, so the second one is removed here, before the first one's
    // removal can shift its index.
    SDL_JoystickDetachVirtual(second);
}

TEST(SdlJoystick, WithoutTheJoystickSubsystemThereIsNoJoystick) {
    // A plain TEST without the fixture, so nothing here starts the subsystem; a leftover init from
    // an earlier test would make the check below meaningless.
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_JOYSTICK));
    InstallSdlJoystick();
    TDXInput in;
    in.Update();
    EXPECT_FALSE(in.Joystick.Present);
    TDXInput::ReadJoystick = nullptr;
}

}  // namespace
