/*
 * Draws both dialogs anew on each Render from the forms' current fields and passes clicks straight
 * to the forms' handlers, so no widget state is kept here. BeginDialog is handed the focus flags
 * that HasFocus reports, and TApplication withholds typed keys from the main window while either
 * is set. The constructor and destructor also install and remove the about form's static OpenURL
 * hook.
 */
#include "app/dialog_view.h"

#include <string>

#include "frontend/dialogs.h"

namespace {

using TFace = TSdlDialogKit::TFace;
using TRgb = TSdlDialogKit::TRgb;

constexpr TRgb Black{0, 0, 0};
constexpr TRgb Maroon{128, 0, 0};
constexpr TRgb Purple{128, 0, 128};

}  // namespace

TDialogView::TDialogView(SDL_Window* window, TInputForm& input, TAboutForm& about)
    : FKit(window), FInput(input), FAbout(about) {
    TAboutForm::OpenURL = [](const std::string& address) { TSdlDialogKit::OpenURL(address); };
}

TDialogView::~TDialogView() { TAboutForm::OpenURL = nullptr; }

void TDialogView::Render() {
    // A hidden dialog never reaches BeginDialog, so its flag must be cleared here, or the main
    // window would go on missing keys.
    if (FInput.Visible)
        RenderInputForm();
    else
        FInputFocused = false;
    if (FAbout.Visible)
        RenderAboutForm();
    else
        FAboutFocused = false;
}

void TDialogView::RenderInputForm() {
    bool open = true;
    if (FKit.BeginDialog("Configure Input", 362, 231, FInput.ActivateRequested, open, FInputFocused, InputClient,
                         InputCorner)) {
        FKit.Text(TFace::Bold, 36, 6, Black, "Select Colored Items then press a button/key.");
        FKit.Text(TFace::Bold, 24, 30, Black, "Controls", true);
        FKit.Text(TFace::Bold, 133, 30, Black, "Joypad", true);
        FKit.Text(TFace::Bold, 252, 29, Black, "Keyboard", true);
        FKit.Bevel(4, 47, 353, 149);

        static const char* const Rows[TInputForm::RowCount] = {"UP", "DOWN", "LEFT", "RIGHT", "JUMP", "FIRE"};
        static const float RowY[TInputForm::RowCount] = {55, 78, 102, 126, 150, 173};
        static const float LabelY[TInputForm::RowCount] = {53, 76, 100, 124, 148, 171};
        for (int row = 0; row < TInputForm::RowCount; ++row) {
            FKit.Text(TFace::Bold, 23, RowY[row], Black, Rows[row]);
            // In ImGui the text after ## is identity only and is not shown; the row number keeps
            // labels with equal captions apart, as in ##J0 and ##J1.
            const std::string j = "##J" + std::to_string(row), k = "##K" + std::to_string(row);
            if (FKit.ClickLabel(j.c_str(), TFace::Bold, 130, LabelY[row], row < 4 ? Black : Maroon, FInput.JLabel[row],
                                FInput.JLabelLit[row]))
                FInput.JLabelClick(row);
            if (FKit.ClickLabel(k.c_str(), TFace::Bold, 250, LabelY[row], Purple, FInput.KLabel[row],
                                FInput.KLabelLit[row]))
                FInput.KLabelClick(row);
        }

        // JoyIDEdit (read-only) and UpDown1 beside it.
        FKit.Edit(4, 202, 32, 21, FInput.JoyIDText);
        // The two arrows stack to the edit's height: 202 + 11 = 213, and 213 + 10 = 223 = 202 +
        // 21.
        if (FKit.ArrowButton("##UpDownUp", 36, 202, 17, 11, true)) FInput.UpDown1Click(true);
        if (FKit.ArrowButton("##UpDownDown", 36, 213, 17, 10, false)) FInput.UpDown1Click(false);
        FKit.Text(TFace::Bold, 55, 206, Black, "Joypad ID (0=First JoyPad, 1=Second JoyPad, etc...)");
    }
    // Called even when BeginDialog returned false, as ImGui pairs its Begin and End.
    FKit.EndDialog();
    if (!open) {
        FInput.Close();
        // Cleared now, so that keys arriving before the next Render already reach the main window.
        FInputFocused = false;
    }
}

void TDialogView::RenderAboutForm() {
    bool open = true;
    if (FKit.BeginDialog("AboutForm", 266, 103, FAbout.ActivateRequested, open, FAboutFocused, AboutClient,
                         AboutCorner)) {
        FKit.Text(TFace::Bold, 5, 11, Black, FAbout.LabelText);
        // The address may hold '#', so the button's identity is given apart from its caption.
        const bool web = FKit.Button(TFace::Bold, FAbout.Button2Caption, "Button2", 41, 48, 182, 21);
        const bool close = FKit.Button(TFace::Regular, "Close", "Button1", 105, 74, 55, 24);
        if (web) FAbout.Button2Click();
        // The button joins the path of the window's own closing, so Button1Click runs once, after
        // EndDialog.
        if (close) open = false;
    }
    FKit.EndDialog();
    if (!open) {
        FAbout.Button1Click();
        FAboutFocused = false;
    }
}
