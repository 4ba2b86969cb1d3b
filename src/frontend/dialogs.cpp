/*
 * Lets the player rebind keys and joypad buttons and choose the joystick, and opens the about
 * dialog's web address. A click on a label stores its row in BindingSlot; Idle then runs
 * Timer1Timer at intervals, which writes the first held key or button into the shared binding
 * tables and clears the slot. Captions are rebuilt from those tables on each tick, so a new
 * binding shows without further calls. FormShow switches the timer on, and until then Idle does
 * nothing.
 */
#include "frontend/dialogs.h"

#include <algorithm>

#include "engine/input_actions.h"

#ifndef ZARNOCK_WEB_ADDRESS
#define ZARNOCK_WEB_ADDRESS "https://zarnock.example.org/"
#endif

const char* const WebAddress = ZARNOCK_WEB_ADDRESS;

// Digits and letters have codes equal to their characters. Number-pad and function keys are
// computed: 96 gives "Num 0", 112 gives "F1" and 126 gives "F15".
std::string KeyName(int32_t Code) {
    switch (Code) {
        case 0: return "(None)";
        case 9: return "TAB";
        case 13: return "Enter";
        case 16: return "Shift";
        case 27: return "Esc";
        case 32: return "Space";
        case 33: return "Page Up";
        case 34: return "Page Down";
        case 37: return "Left";
        case 38: return "Up";
        case 39: return "Right";
        case 40: return "Down";
        case 106: return "Num *";
        case 107: return "Num +";
        case 109: return "Num -";
        case 110: return "Num .";
        case 111: return "Num /";
        default: break;
    }
    if ((Code >= '0' && Code <= '9') || (Code >= 'A' && Code <= 'Z')) return std::string(1, char(Code));
    if (Code >= 96 && Code <= 105) return "Num " + std::to_string(Code - 96);
    if (Code >= 112 && Code <= 126) return "F" + std::to_string(Code - 111);
    return "VK=" + std::to_string(Code);
}

namespace {

// Keys the scan looks at; lower codes are the mouse buttons.
constexpr int FirstScannedKey = 8, LastScannedKey = 254;
// Buttons the scan looks at, and the binding of button 0.
constexpr int ScannedButtons = 11;
// Button b is stored as b + 4, so button 0 is binding 4 and appears as "Button 1".
constexpr int FirstButtonBinding = 4;
constexpr int JumpRow = 4, FireRow = 5;

bool ValidRow(int Row) { return Row >= 0 && Row < TInputForm::RowCount; }

// "Button n" with the button counted from 1 (a binding read from the file may be anything).
std::string ButtonLabel(int32_t Binding) {
    // Widened to 64 bits because subtracting 3 from a very low 32-bit value would overflow.
    return "Button " + std::to_string(int64_t(Binding) - (FirstButtonBinding - 1));
}

}  // namespace

// On a dialog already open this just asks for the focus; a row waiting for a binding keeps
// waiting.
void TInputForm::Show() {
    if (!Visible) {
        Visible = true;
        FormShow();
    }
    ActivateRequested = true;
}

void TInputForm::Close() {
    if (!Visible) return;
    Visible = false;
    FormClose();
}

void TInputForm::FormShow() {
    Timer1Enabled = true;
    // Makes the first Idle call record its time as the start of the interval.
    FTimerStarted = false;
    BindingSlot = -1;
    UpDownPosition = std::clamp<int32_t>(DXInput.JoystickID, UpDownMin, UpDownMax);
    JoyIDText = std::to_string(UpDownPosition);
}

void TInputForm::FormClose() { Timer1Enabled = false; }

// Both kinds of label select the same slot; whether a key or a button is pressed next decides
// which table changes.
void TInputForm::JLabelClick(int Row) {
    if (ValidRow(Row)) BindingSlot = Row;
}

void TInputForm::KLabelClick(int Row) {
    if (ValidRow(Row)) BindingSlot = Row;
}

void TInputForm::UpDown1Click(bool Up) {
    UpDownPosition = std::clamp<int32_t>(UpDownPosition + (Up ? 1 : -1), UpDownMin, UpDownMax);
    JoyIDText = std::to_string(UpDownPosition);
    DXInput.JoystickID = UpDownPosition;
    // Mend (docs/fixes.md#joystick-number): the chosen number is the game's joystick at once and is saved.
    if (GameInput) GameInput->JoystickID = UpDownPosition;
}

void TInputForm::HighLightButtons() {
    for (int row = 0; row < RowCount; ++row) {
        KLabelLit[row] = BindingSlot == row;
        // The joypad labels of the directions name fixed states and are never lit.
        JLabelLit[row] = row >= JumpRow && BindingSlot == row;
    }
}

// Highlights are set before input is read, so a row bound in this tick stays lit until the next.
void TInputForm::Timer1Timer() {
    HighLightButtons();
    DXInput.Update();
    // The lowest held code wins: with Shift (16) and A (65) down, 16 is bound.
    for (int code = FirstScannedKey; code <= LastScannedKey; ++code) {
        if (!DXInput.KeyDown(code)) continue;
        if (BindingSlot != -1) {
            KeyBindings[BindingSlot] = code;
            BindingSlot = -1;
        }
        break;
    }
    // A key bound above has already set the slot to -1, so one tick never binds both. Direction
    // rows take no joypad button.
    if (BindingSlot == JumpRow || BindingSlot == FireRow) {
        for (int b = 0; b < ScannedButtons; ++b) {
            if (!DXInput.JoyButton(b)) continue;
            JoyBindings[BindingSlot] = b + FirstButtonBinding;
            BindingSlot = -1;
            break;
        }
    }
    static const char* const Directions[4] = {"Up", "Down", "Left", "Right"};
    for (int row = 0; row < 4; ++row) JLabel[row] = Directions[row];
    JLabel[JumpRow] = ButtonLabel(JoyBindings[JumpRow]);
    JLabel[FireRow] = ButtonLabel(JoyBindings[FireRow]);
    for (int row = 0; row < RowCount; ++row) KLabel[row] = KeyName(KeyBindings[row]);
}

// A late call fires once and the interval restarts from now: after a gap of 120000 microseconds
// there is one tick, not two.
void TInputForm::Idle(uint64_t NowMicros) {
    if (!Timer1Enabled) return;
    if (!FTimerStarted) {
        FTimerStarted = true;
        FTimerLast = NowMicros;
        return;
    }
    if (NowMicros - FTimerLast < Timer1IntervalMicros) return;
    FTimerLast = NowMicros;
    Timer1Timer();
}

void TAboutForm::Button2Click() {
    // OpenURL is empty until the window layer installs it, and calling an empty std::function
    // would throw.
    if (OpenURL) OpenURL(Button2Caption);
}
