/*
 * Drives the binding dialog and the about box without a player or a device: a test sets keys in
 * the form's key array and buttons in a fake joystick reading, calls the click handlers and runs
 * the timer tick by hand. A label click marks a row as waiting in BindingSlot; a later tick looks
 * for a key or button, stores it in the global binding tables and refreshes the labels. Those
 * tables outlive a form, so the fixture resets them around its tests. The joystick number tests
 * follow a choice into the settings file.
 */
#include "frontend/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "engine/input_actions.h"
#include "frontend/game_files.h"
#include "frontend/game_menu.h"
#include "platform/dx_draw.h"
#include "support/temp_dir.h"

namespace {

// The codes sit on both sides of the runs of named keys, where an off-by-one would show: 47 and 58
// frame the digits, 64 and 91 the letters, 127 ends F1 to F15. A code without a name comes out as
// its decimal number.
TEST(KeyName, NamesEveryCodeAndNumbersTheRest) {
    const struct {
        int32_t Code;
        const char* Name;
    } cases[] = {
        {0, "(None)"},   {9, "TAB"},        {13, "Enter"},
        {16, "Shift"},   {27, "Esc"},       {32, "Space"},
        {33, "Page Up"}, {34, "Page Down"}, {37, "Left"},
        {38, "Up"},      {39, "Right"},     {40, "Down"},
        {47, "VK=47"},   {48, "0"},         {57, "9"},
        {58, "VK=58"},   {64, "VK=64"},     {65, "A"},
        {90, "Z"},       {91, "VK=91"},     {95, "VK=95"},
        {96, "Num 0"},   {105, "Num 9"},    {106, "Num *"},
        {107, "Num +"},  {108, "VK=108"},   {109, "Num -"},
        {110, "Num ."},  {111, "Num /"},    {112, "F1"},
        {126, "F15"},    {127, "VK=127"},   {186, "VK=186"},
        {255, "VK=255"}, {256, "VK=256"},   {8, "VK=8"},
        {-1, "VK=-1"},   {1, "VK=1"},       {INT32_MIN, "VK=-2147483648"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeyName(c.Code), c.Name) << c.Code;
}

class InputFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetInput();
        // The hook reads Joy at the time of the call, so a later Press shows at the next read. It
        // notes the id it was asked for and ignores its second argument.
        TDXInput::ReadJoystick = [this](int id, int) {
            JoystickReads.push_back(id);
            return Joy;
        };
        Joy.Present = true;
    }
    void TearDown() override {
        // The hook points into this fixture, which is destroyed after TearDown, so it must not
        // outlive it.
        TDXInput::ReadJoystick = nullptr;
        ResetInput();
    }
    void Hold(int vk, bool down = true) { Form.DXInput.Keys[vk] = down; }
    void Press(int button, bool down = true) {
        if (down)
            Joy.Buttons |= 1u << button;
        else
            Joy.Buttons &= ~(1u << button);
    }
    // The form opened and one tick of its timer run, so its labels are set.
    void Open() {
        Form.Show();
        Form.Timer1Timer();
    }
    void ExpectDefaultBindings() {
        for (int i = 0; i < BindingCount; ++i) {
            EXPECT_EQ(KeyBindings[i], DefaultKeyBindings[i]) << i;
            EXPECT_EQ(JoyBindings[i], DefaultJoyBindings[i]) << i;
        }
    }

    TInputForm Form;
    TJoystickReading Joy;
    std::vector<int> JoystickReads;
};

TEST_F(InputFormTest, LabelsShowTheLiveBindings) {
    Open();
    const std::vector<std::string> joypad(std::begin(Form.JLabel), std::end(Form.JLabel));
    const std::vector<std::string> keys(std::begin(Form.KLabel), std::end(Form.KLabel));
    EXPECT_EQ(joypad, (std::vector<std::string>{"Up", "Down", "Left", "Right", "Button 2", "Button 4"}));
    EXPECT_EQ(keys, (std::vector<std::string>{"Up", "Down", "Left", "Right", "Space", "Enter"}));

    // Bindings read from a damaged file show as they are.
    JoyBindings[4] = INT32_MIN;
    // A button code is the button's number from 0 plus 4, and the label counts from 1, so it shows
    // the code less 3: 5 gives "Button 2". INT32_MIN less 3 does not fit 32 bits, so the expected
    // -2147483651 needs a wider subtraction.
    JoyBindings[5] = 0;
    KeyBindings[0] = -1;
    KeyBindings[5] = 186;
    Form.Timer1Timer();
    EXPECT_EQ(Form.JLabel[4], "Button -2147483651");
    EXPECT_EQ(Form.JLabel[5], "Button -3");
    EXPECT_EQ(Form.KLabel[0], "VK=-1");
    EXPECT_EQ(Form.KLabel[5], "VK=186");
}

TEST_F(InputFormTest, AKeyHeldAsTheDialogOpensBindsNothing) {
    Hold('Q');
    Open();
    ExpectDefaultBindings();
    EXPECT_EQ(Form.BindingSlot, -1);
}

TEST_F(InputFormTest, ASelectedRowTakesTheNextKey) {
    // Every row through its keyboard label; the direction rows through their joypad labels as well.
    struct Case {
        bool Joypad;
        int Row;
    };
    std::vector<Case> cases;
    for (int row = 0; row < 6; ++row) cases.push_back({false, row});
    for (int row = 0; row < 4; ++row) cases.push_back({true, row});
    for (const Case& c : cases) {
        ResetInput();
        Open();
        if (c.Joypad)
            Form.JLabelClick(c.Row);
        else
            Form.KLabelClick(c.Row);
        EXPECT_EQ(Form.BindingSlot, c.Row);
        Form.Timer1Timer();  // nothing down yet
        EXPECT_EQ(Form.BindingSlot, c.Row);
        Hold('W');
        Form.Timer1Timer();
        EXPECT_EQ(Form.BindingSlot, -1);
        EXPECT_EQ(KeyBindings[c.Row], 'W') << c.Row;
        EXPECT_EQ(Form.KLabel[c.Row], "W");
        for (int i = 0; i < BindingCount; ++i) {
            if (i != c.Row) { EXPECT_EQ(KeyBindings[i], DefaultKeyBindings[i]) << c.Row << " " << i; }
            EXPECT_EQ(JoyBindings[i], DefaultJoyBindings[i]) << c.Row << " " << i;
        }
        // Still held at the next tick: the row was released, so nothing more changes.
        KeyBindings[c.Row] = 0;
        Form.Timer1Timer();
        EXPECT_EQ(KeyBindings[c.Row], 0);
        Hold('W', false);
    }
}

TEST_F(InputFormTest, TheLowestKeyDownWinsAndMouseButtonsAnd255NeverBind) {
    Open();
    Form.KLabelClick(1);
    // Codes 1 to 7 and 255 are passed over, so the row goes on waiting. They stay down for the
    // rest of the test: 'B' (66) then wins over 'Z' (90), and 8 later wins over both.
    for (int vk = 1; vk < 8; ++vk) Hold(vk);
    Hold(255);
    Form.Timer1Timer();
    EXPECT_EQ(Form.BindingSlot, 1);
    ExpectDefaultBindings();

    Hold('Z');
    Hold('B');
    Form.Timer1Timer();
    EXPECT_EQ(KeyBindings[1], 'B');

    // Backspace is the lowest code taken.
    Form.KLabelClick(2);
    Hold(8);
    Form.Timer1Timer();
    EXPECT_EQ(KeyBindings[2], 8);
    EXPECT_EQ(Form.KLabel[2], "VK=8");
}

TEST_F(InputFormTest, EitherShiftKeyBindsAsShift) {
    Open();
    Form.KLabelClick(4);
    Hold(VK::RShift);
    Form.Timer1Timer();
    EXPECT_EQ(KeyBindings[4], VK::Shift);
    EXPECT_EQ(Form.KLabel[4], "Shift");
}

TEST_F(InputFormTest, JumpAndFireTakeAJoystickButton) {
    Open();
    Form.KLabelClick(4);
    // Button 2 is stored as 2 + 4 = 6 and shown as 6 - 3 = 3; the row's key stays as it was.
    Press(2);
    Form.Timer1Timer();
    EXPECT_EQ(JoyBindings[4], 6);
    EXPECT_EQ(Form.JLabel[4], "Button 3");
    EXPECT_EQ(Form.BindingSlot, -1);
    EXPECT_EQ(KeyBindings[4], DefaultKeyBindings[4]);
    // Button 2 is lower than 10 and 11 and would be taken first by the next row.
    Press(2, false);

    // Through the joypad label; the lowest button down wins, button 10 is the last one looked at.
    Form.JLabelClick(5);
    Press(11);
    Form.Timer1Timer();
    EXPECT_EQ(Form.BindingSlot, 5);
    EXPECT_EQ(JoyBindings[5], DefaultJoyBindings[5]);
    Press(10);
    Form.Timer1Timer();
    EXPECT_EQ(JoyBindings[5], 14);
    EXPECT_EQ(Form.JLabel[5], "Button 11");
}

TEST_F(InputFormTest, AKeyWinsOverAButtonAndDirectionsTakeNoButton) {
    Open();
    Form.KLabelClick(5);
    Hold('F');
    Press(0);
    Form.Timer1Timer();
    EXPECT_EQ(KeyBindings[5], 'F');
    EXPECT_EQ(JoyBindings[5], DefaultJoyBindings[5]);
    Hold('F', false);

    // Button 0 is still down from above, which gives this loop its point: rows 0 to 3 leave it
    // alone and go on waiting, and each click moves the waiting slot on.
    for (int row = 0; row < 4; ++row) {
        Form.JLabelClick(row);
        Form.Timer1Timer();
        EXPECT_EQ(Form.BindingSlot, row);
    }
    KeyBindings[5] = DefaultKeyBindings[5];
    ExpectDefaultBindings();
}

TEST_F(InputFormTest, TheDialogReadsItsOwnJoystick) {
    Form.DXInput.JoystickID = 3;
    Open();
    ASSERT_FALSE(JoystickReads.empty());
    EXPECT_EQ(JoystickReads.back(), 3);
}

TEST_F(InputFormTest, TheWaitingRowIsLitFromTheNextTick) {
    // Rows 0 to 3 take no joystick button and light just their keyboard label; rows 4 and 5 accept
    // either device and light both.
    const struct {
        int Slot;
        std::vector<int> J, K;  // lit labels
    } cases[] = {
        {-1, {}, {}}, {0, {}, {0}}, {3, {}, {3}}, {4, {4}, {4}}, {5, {5}, {5}},
    };
    for (const auto& c : cases) {
        Open();
        if (c.Slot >= 0) Form.KLabelClick(c.Slot);
        Form.Timer1Timer();
        for (int row = 0; row < 6; ++row) {
            const bool j = std::find(c.J.begin(), c.J.end(), row) != c.J.end();
            const bool k = std::find(c.K.begin(), c.K.end(), row) != c.K.end();
            EXPECT_EQ(Form.JLabelLit[row], j) << c.Slot << " " << row;
            EXPECT_EQ(Form.KLabelLit[row], k) << c.Slot << " " << row;
        }
        // Closing makes the next Open a real show, which sets the slot back to -1; a shown form
        // would keep its waiting row.
        Form.Close();
    }

    // The tick that binds still shows the row lit; the one after clears it.
    Open();
    Form.KLabelClick(4);
    Hold('J');
    Form.Timer1Timer();
    EXPECT_EQ(KeyBindings[4], 'J');
    // The tick sets the lights before it looks for a key, so they tell the state at its start,
    // while the label text is already new after the same tick.
    EXPECT_TRUE(Form.KLabelLit[4]);
    Form.Timer1Timer();
    EXPECT_FALSE(Form.KLabelLit[4]);
}

TEST_F(InputFormTest, TheTimerFiresEvery50msWhileShown) {
    Form.Idle(0);
    Form.Idle(1'000'000);
    EXPECT_EQ(Form.KLabel[0], "");  // hidden: no tick
    Form.Show();
    // Times are in microseconds. The first Idle after Show starts the count and fires nothing, so
    // the first tick comes at t0 + 50'000 and not a microsecond earlier.
    const uint64_t t0 = 2'000'000;
    Form.Idle(t0);
    Form.Idle(t0 + 49'999);
    EXPECT_EQ(Form.KLabel[0], "");
    Form.Idle(t0 + 50'000);
    EXPECT_EQ(Form.KLabel[0], "Up");

    // One tick per call however late, counted from the tick.
    Form.KLabelClick(0);
    Hold('A');
    // The tick was due 400 ms before this call and still runs once; if missed ticks were made up
    // later, the held 'A' would bind row 1 before t0 + 550'000.
    Form.Idle(t0 + 500'000);
    EXPECT_EQ(KeyBindings[0], 'A');
    Form.KLabelClick(1);
    Form.Idle(t0 + 549'999);
    EXPECT_EQ(Form.BindingSlot, 1);
    Form.Idle(t0 + 550'000);
    EXPECT_EQ(KeyBindings[1], 'A');

    // Closed: no more ticks, and a half-made selection has no effect.
    Form.KLabelClick(2);
    Form.Close();
    EXPECT_FALSE(Form.Visible);
    EXPECT_FALSE(Form.Timer1Enabled);
    Form.Idle(t0 + 700'000);
    Form.Idle(t0 + 800'000);
    EXPECT_EQ(KeyBindings[2], DefaultKeyBindings[2]);
    Form.Show();
    EXPECT_EQ(Form.BindingSlot, -1);
    Form.Idle(t0 + 900'000);
    Form.Idle(t0 + 950'000);
    EXPECT_EQ(KeyBindings[2], DefaultKeyBindings[2]);
}

TEST_F(InputFormTest, ShowingAShownDialogOnlyActivatesIt) {
    Form.Show();
    EXPECT_TRUE(Form.Visible);
    EXPECT_TRUE(Form.ActivateRequested);
    Form.ActivateRequested = false;
    Form.KLabelClick(3);
    Form.Show();
    EXPECT_TRUE(Form.ActivateRequested);
    EXPECT_EQ(Form.BindingSlot, 3);  // its show event did not run again
}

// Joins the dialog to a game menu and the game's own input, so that the form's number, the game's
// number and the file can be compared. Menu is given pointers to Draw and GameInput, so both are
// declared before it and outlive it.
class JoystickNumberTest : public InputFormTest {
protected:
    JoystickNumberTest() : Dir(true), Menu(&Draw, &GameInput) {}
    void SetUp() override {
        InputFormTest::SetUp();
        std::memset(&Settings, 0, sizeof Settings);
        SettingsSaveFailed = false;
        Form.GameInput = &GameInput;
    }
    void TearDown() override {
        std::memset(&Settings, 0, sizeof Settings);
        SettingsSaveFailed = false;
        InputFormTest::TearDown();
    }
    // The joystick number is the fourth 32-bit field, after difficulty, music and sound volume,
    // hence bytes 12 to 15. A file too short to hold it reads as 0.
    int32_t SavedJoystick() const {
        const std::vector<uint8_t> bytes = Dir.Read(SettingsFileName);
        int32_t v = 0;
        if (bytes.size() >= 16) std::memcpy(&v, bytes.data() + 12, 4);
        return v;
    }

    TempDir Dir;
    TDXDraw Draw;
    TDXInput GameInput;
    TGameMenu Menu;
};

TEST_F(JoystickNumberTest, TheUpDownStartsAtTheDialogsNumber) {
    // The position is the number held to 0 to 100: -1 gives 0 and 5000 gives 100. The number
    // itself stays out of range until a click.
    const struct {
        int32_t Number;
        int32_t Position;
    } cases[] = {{0, 0}, {2, 2}, {-1, 0}, {INT32_MIN, 0}, {100, 100}, {5000, 100}};
    for (const auto& c : cases) {
        Form.DXInput.JoystickID = c.Number;
        Form.Show();
        EXPECT_EQ(Form.UpDownPosition, c.Position) << c.Number;
        EXPECT_EQ(Form.JoyIDText, std::to_string(c.Position));
        EXPECT_EQ(Form.DXInput.JoystickID, c.Number);  // unchanged until a click
        Form.Close();
    }
}

TEST_F(JoystickNumberTest, AClickSetsTheNumberForTheDialogTheGameAndTheFile) {
    Menu.LoadSettings();
    EXPECT_EQ(SavedJoystick(), 0);
    Form.Show();
    Form.UpDown1Click(false);  // no wrap below 0
    EXPECT_EQ(Form.UpDownPosition, 0);
    EXPECT_EQ(Form.JoyIDText, "0");
    Form.UpDown1Click(true);
    Form.UpDown1Click(true);
    EXPECT_EQ(Form.JoyIDText, "2");
    EXPECT_EQ(Form.DXInput.JoystickID, 2);
    EXPECT_EQ(GameInput.JoystickID, 2);

    // The game's input reads the new joystick at once.
    JoystickReads.clear();
    GameInput.Update();
    EXPECT_EQ(JoystickReads, std::vector<int>{2});

    // Opening the dialog again saves and reloads the settings: the number is kept, and written.
    Menu.SaveSettings();
    Menu.LoadSettings();
    EXPECT_EQ(SavedJoystick(), 2);
    EXPECT_EQ(GameInput.JoystickID, 2);

    // No wrap above the top either.
    for (int i = 0; i < 150; ++i) Form.UpDown1Click(true);
    EXPECT_EQ(Form.UpDownPosition, TInputForm::UpDownMax);
    EXPECT_EQ(GameInput.JoystickID, TInputForm::UpDownMax);
}

TEST_F(JoystickNumberTest, BindingsMadeInTheDialogReachTheFileAtTheNextSave) {
    Menu.LoadSettings();
    Open();
    Form.KLabelClick(4);
    Hold('X');
    Form.Timer1Timer();
    // A held key wins over a button, so 'X' would go into row 5 in place of button 1.
    Hold('X', false);
    Form.JLabelClick(5);
    Press(1);
    Form.Timer1Timer();
    Menu.SaveSettings();
    const std::vector<uint8_t> bytes = Dir.Read(SettingsFileName);
    ASSERT_EQ(bytes.size(), sizeof(TSettings));
    TSettings saved;
    std::memcpy(&saved, bytes.data(), sizeof saved);
    EXPECT_EQ(saved.KeyBindings[4], 'X');
    EXPECT_EQ(saved.JoyBindings[5], 5);
}

TEST(AboutForm, TheSecondButtonOpensTheWebAddress) {
    TAboutForm about;
    std::vector<std::string> opened;
    // OpenURL is shared by all about forms and this hook refers to a local vector, so it is
    // cleared before the test ends.
    TAboutForm::OpenURL = [&](const std::string& a) { opened.push_back(a); };
    about.LabelText = "Zarnock V1.02";
    about.Show();
    EXPECT_TRUE(about.Visible);
    EXPECT_TRUE(about.ActivateRequested);
    EXPECT_EQ(about.Button2Caption, WebAddress);
    about.Button2Click();
    EXPECT_EQ(opened, std::vector<std::string>{WebAddress});
    about.Button1Click();
    EXPECT_FALSE(about.Visible);
    TAboutForm::OpenURL = nullptr;
    about.Button2Click();  // no browser hook: nothing happens
}

}  // namespace
