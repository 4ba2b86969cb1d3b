// The input-settings and about dialogs as Dear ImGui windows inside the game window.
#pragma once

class TInputForm;
class TAboutForm;
struct ImFont;

class TSdlDialogs {
public:
    // Loads the dialogs' fonts into the window's ImGui context (made by TSdlWindow::Open) and installs
    // the about dialog's way of opening a web address.
    TSdlDialogs(struct SDL_Window* window, TInputForm& input, TAboutForm& about);
    ~TSdlDialogs();
    TSdlDialogs(const TSdlDialogs&) = delete;
    TSdlDialogs& operator=(const TSdlDialogs&) = delete;

    // Draws the shown dialogs and handles their clicks; inside the window's ImGui frame.
    void Render();
    // A dialog had the keyboard focus in the last frame: typed keys are the dialog's, not the main window's.
    bool HasFocus() const { return FInputFocused || FAboutFocused; }

    // Where the dialogs' client areas were drawn last, in window pixels (the top-left of the area below
    // the title bar), and their windows' top-left corners.
    struct TPoint {
        float X = 0, Y = 0;
    };
    TPoint InputClient, InputCorner, AboutClient, AboutCorner;

private:
    struct SDL_Window* FWindow;
    TInputForm& FInput;
    TAboutForm& FAbout;
    ImFont* FRegular = nullptr;
    ImFont* FBold = nullptr;
    bool FInputFocused = false;
    bool FAboutFocused = false;

    void RenderInputForm();
    void RenderAboutForm();
    // Opens a dialog window of the given client size, centred in the game window; false when ImGui
    // skips its contents. Moves the pointer onto the window's corner each time it gains the focus.
    bool BeginDialog(const char* caption, float width, float height, bool& activate, bool& open, bool& focused,
                     TPoint& client, TPoint& corner);
    void EndDialog();
};
