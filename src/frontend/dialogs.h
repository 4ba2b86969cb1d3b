// The input-settings and about dialogs (shown inside the game window, not modal). This is their state
// and behaviour; the window layer draws them and reports clicks into the handlers below.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/dx_input.h"

// The display name of a virtual-key code ("VK=" and the number for codes without a name).
std::string KeyName(int32_t Code);

// The address behind the about dialog's second button (a build setting).
extern const char* const WebAddress;

class TInputForm {
public:
    // Rows of the dialog: 0 up, 1 down, 2 left, 3 right, 4 jump, 5 fire.
    static constexpr int RowCount = 6;
    static constexpr uint64_t Timer1IntervalMicros = 50000;
    static constexpr int UpDownMin = 0, UpDownMax = 100;

    // The dialog's own input component.
    TDXInput DXInput;
    // The game's input component: a joystick number chosen here is handed to it as well, so the game
    // reads that joystick at once and the next save of the settings keeps it.
    TDXInput* GameInput = nullptr;
    bool Visible = false;
    // Set by Show: the window layer brings the dialog to the front and gives it the focus.
    bool ActivateRequested = false;

    // The row waiting for a binding, -1 none.
    int32_t BindingSlot = -1;
    bool Timer1Enabled = false;
    // UpDown1 and the edit tied to it.
    int32_t UpDownPosition = 0;
    std::string JoyIDText = "0";
    // Captions of JLabel1..6 and KLabel1..6, and whether each has the highlight background.
    std::string JLabel[RowCount];
    std::string KLabel[RowCount];
    bool JLabelLit[RowCount] = {};
    bool KLabelLit[RowCount] = {};

    // Shows the dialog (its show event runs when it was hidden) and activates it.
    void Show();
    // The close box: hides the dialog.
    void Close();

    void FormShow();
    void FormClose();
    // A click on the joypad or keyboard label of a row (0..5) selects the row.
    void JLabelClick(int Row);
    void KLabelClick(int Row);
    // One click on the up (Up true) or down arrow of UpDown1.
    void UpDown1Click(bool Up);
    void Timer1Timer();
    void HighLightButtons();

    // The message loop's idle step: fires Timer1 when it is on and its interval has passed since it was
    // switched on or last fired; at most once a call.
    void Idle(uint64_t NowMicros);

private:
    bool FTimerStarted = false;
    uint64_t FTimerLast = 0;
};

class TAboutForm {
public:
    std::string LabelText;
    bool Visible = false;
    // Set by Show: the window layer brings the dialog to the front and gives it the focus.
    bool ActivateRequested = false;
    // The caption of the second button.
    std::string Button2Caption = WebAddress;

    // Opens a web address in the user's browser; installed by the window layer.
    static inline std::function<void(const std::string& Address)> OpenURL;

    void Show() {
        Visible = true;
        ActivateRequested = true;
    }
    // "Close" and the close box.
    void Button1Click() { Visible = false; }
    // Opens the web address.
    void Button2Click();
};
