// The input-settings and about dialogs drawn inside the game window: their layout, and their clicks
// reported into the dialogs' handlers.
#pragma once
#include "platform/sdl/sdl_dialogs.h"

class TInputForm;
class TAboutForm;

class TDialogView {
public:
    // Loads the dialogs' fonts into the window's ImGui context and installs the about dialog's way of
    // opening a web address.
    TDialogView(struct SDL_Window* window, TInputForm& input, TAboutForm& about);
    ~TDialogView();
    TDialogView(const TDialogView&) = delete;
    TDialogView& operator=(const TDialogView&) = delete;

    // Draws the shown dialogs and handles their clicks; inside the window's ImGui frame.
    void Render();
    // A dialog had the keyboard focus in the last frame: typed keys are the dialog's, not the main window's.
    bool HasFocus() const { return FInputFocused || FAboutFocused; }

    // Where the dialogs' client areas were drawn last, in window pixels (the top-left of the area below
    // the title bar), and their windows' top-left corners.
    TSdlDialogKit::TPoint InputClient, InputCorner, AboutClient, AboutCorner;

private:
    TSdlDialogKit FKit;
    TInputForm& FInput;
    TAboutForm& FAbout;
    bool FInputFocused = false;
    bool FAboutFocused = false;

    void RenderInputForm();
    void RenderAboutForm();
};
