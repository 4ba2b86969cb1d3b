// Dialog windows drawn with Dear ImGui inside the game window: their fonts, the window of each dialog,
// and the few controls the game's dialogs are made of. What a dialog shows is its owner's (app/).
#pragma once
#include <cstdint>
#include <string>

struct ImFont;

class TSdlDialogKit {
public:
    struct TPoint {
        float X = 0, Y = 0;
    };
    struct TRgb {
        uint8_t R = 0, G = 0, B = 0;
    };
    enum class TFace { Regular, Bold };

    // Loads the dialogs' fonts into the window's ImGui context (made by TSdlWindow::Open).
    explicit TSdlDialogKit(struct SDL_Window* window);
    TSdlDialogKit(const TSdlDialogKit&) = delete;
    TSdlDialogKit& operator=(const TSdlDialogKit&) = delete;

    // Opens a web address in the user's browser.
    static void OpenURL(const std::string& address);

    // Opens a dialog window of the given client size, centred in the game window; false when ImGui
    // skips its contents (EndDialog is called either way). Inside the window's ImGui frame. Moves the
    // pointer onto the window's corner each time it gains the focus (Focused keeps whether it had it).
    // Activate brings it to the front and is cleared; Open is cleared by its close box. Client and
    // Corner are set to where the client area (below the title bar) and the window's top-left corner
    // are drawn, in window pixels.
    bool BeginDialog(const char* caption, float width, float height, bool& activate, bool& open, bool& focused,
                     TPoint& client, TPoint& corner);
    void EndDialog();

    // Controls of the dialog begun last, placed in its client area.
    void Text(TFace face, float x, float y, TRgb colour, const std::string& text, bool underline = false);
    // A fixed-size label that can be clicked: its background (lime when lit), its caption cut at its
    // right edge. True when clicked.
    bool ClickLabel(const char* id, TFace face, float x, float y, TRgb colour, const std::string& text, bool lit);
    // One half of an up-down control. True when clicked.
    bool ArrowButton(const char* id, float x, float y, float w, float h, bool up);
    // A push button; Id keeps its identity apart from its caption. True when clicked.
    bool Button(TFace face, const std::string& caption, const char* id, float x, float y, float w, float h);
    // A lowered bevel of the given outer size.
    void Bevel(float x, float y, float w, float h);
    // A read-only one-line edit showing Text.
    void Edit(float x, float y, float w, float h, const std::string& text);

private:
    struct SDL_Window* FWindow;
    ImFont* FRegular = nullptr;
    ImFont* FBold = nullptr;
    TPoint FOrigin;

    ImFont* Face(TFace face) const { return face == TFace::Bold ? FBold : FRegular; }
};
