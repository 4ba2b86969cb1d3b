// The input-settings and about dialogs (shown inside the game window, not modal).
#pragma once
#include <string>

#include "platform/dx_input.h"

class TInputForm {
public:
    // The dialog's own input component.
    TDXInput DXInput;
    bool Visible = false;
    void Show() { Visible = true; }
};

class TAboutForm {
public:
    std::string LabelText;
    bool Visible = false;
    void Show() { Visible = true; }
};
