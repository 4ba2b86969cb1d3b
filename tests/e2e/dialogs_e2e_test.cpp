// The input-settings and about dialogs in the running game: opened from the menu, drawn over the game,
// typed into through SDL events, and their bindings saved as the program ends.
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "e2e_fixture.h"
#include "engine/input_actions.h"
#include "frontend/dialogs.h"
#include "frontend/game_files.h"
#include "frontend/game_menu.h"

namespace {

class DialogsE2E : public GameE2E {
protected:
    void SetUp() override {
        ResetInput();
        GameE2E::SetUp();
    }
    void TearDown() override {
        GameE2E::TearDown();
        ResetInput();
    }
    // Frames for a while of real time, so the dialog's 50 ms timer fires between them.
    void FramesFor(int millis) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
        while (std::chrono::steady_clock::now() < end && Frame())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The colour drawn at a window point in the last picture, as 0xRRGGBB.
    uint32_t PixelAt(float x, float y) {
        SDL_Renderer* r = SDL_GetRenderer(App->Window().Handle());
        int ow = 0, oh = 0, ww = 0, wh = 0;
        SDL_GetRendererOutputSize(r, &ow, &oh);
        SDL_GetWindowSize(App->Window().Handle(), &ww, &wh);
        SDL_Rect at{int(x * ow / ww), int(y * oh / wh), 1, 1};
        uint8_t px[4] = {};
        if (SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGB888, px, 4) != 0) return 0xFFFFFFFFu;
        return uint32_t(px[2]) << 16 | uint32_t(px[1]) << 8 | px[0];
    }
};

TEST_F(DialogsE2E, InputSettingsRebindAKeyThatTheGameThenSaves) {
    Frames(5);
    App->Form().ConfigureInput1.OnClick();
    ASSERT_TRUE(InputForm && InputForm->Visible);
    FramesFor(120);
    const TDialogView& d = App->Dialogs();
    EXPECT_TRUE(d.HasFocus());
    // Opening it put the pointer on its top-left corner; it is drawn with its labels.
    int mx = -1, my = -1;
    SDL_GetMouseState(&mx, &my);
    EXPECT_EQ(mx, int(d.InputCorner.X));
    EXPECT_EQ(my, int(d.InputCorner.Y));
    EXPECT_EQ(InputForm->KLabel[4], "Space");
    const float litX = d.InputClient.X + 250 + 78, litY = d.InputClient.Y + 148 + 1;
    EXPECT_EQ(PixelAt(litX, litY), 0xF0F0F0u);

    // The keyboard label of JUMP (SDL's dummy driver gives ImGui no pointer, so the click is the
    // handler's): the row is lit lime from the next tick.
    InputForm->KLabelClick(4);
    FramesFor(120);
    EXPECT_EQ(PixelAt(litX, litY), 0x00FF00u);

    // Esc binds, and being the dialog's key it never reaches the main window's key handlers.
    LastKey = 0;
    Key(SDL_SCANCODE_ESCAPE, true);
    FramesFor(120);
    Key(SDL_SCANCODE_ESCAPE, false);
    FramesFor(120);
    EXPECT_EQ(KeyBindings[4], 27);
    EXPECT_EQ(InputForm->KLabel[4], "Esc");
    EXPECT_EQ(InputForm->BindingSlot, -1);
    EXPECT_EQ(LastKey, 0);
    EXPECT_FALSE(EscPressed);
    EXPECT_EQ(PixelAt(litX, litY), 0xF0F0F0u);

    // A joystick number chosen in the dialog is the game's at once.
    InputForm->UpDown1Click(true);
    EXPECT_EQ(App->Form().DXInput1.JoystickID, 1);

    // Closed, the dialog is no longer drawn and typed keys are the main window's again.
    InputForm->Close();
    Frame();
    EXPECT_FALSE(d.HasFocus());
    EXPECT_NE(PixelAt(litX, litY), 0xF0F0F0u);
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(LastKey, 27);

    // The program's end writes the settings with the new binding and joystick.
    App->Finalize();
    const std::vector<uint8_t> cnf = Dir->Read("zarnock.cnf");
    ASSERT_EQ(cnf.size(), sizeof(TSettings));
    TSettings saved;
    std::memcpy(&saved, cnf.data(), sizeof saved);
    EXPECT_EQ(saved.KeyBindings[4], 27);
    EXPECT_EQ(saved.JoystickID, 1);
}

TEST_F(DialogsE2E, AboutShowsOverTheGameWithThePointerOnIt) {
    Frames(5);
    App->Form().About1.OnClick();
    Frames(3);
    ASSERT_TRUE(AboutForm && AboutForm->Visible);
    const TDialogView& d = App->Dialogs();
    EXPECT_TRUE(d.HasFocus());
    int mx = -1, my = -1;
    SDL_GetMouseState(&mx, &my);
    EXPECT_EQ(mx, int(d.AboutCorner.X));
    EXPECT_EQ(my, int(d.AboutCorner.Y));
    EXPECT_EQ(AboutForm->LabelText, "Zarnock V1.02");
    // Centred in the window.
    int w = 0, h = 0;
    SDL_GetWindowSize(App->Window().Handle(), &w, &h);
    EXPECT_NEAR(d.AboutCorner.X + 266 / 2.0f, w / 2.0f, 1.0f);
    EXPECT_EQ(PixelAt(d.AboutClient.X + 2, d.AboutClient.Y + 2), 0xF0F0F0u);

    AboutForm->Button1Click();
    Frame();
    EXPECT_FALSE(d.HasFocus());
}

}  // namespace
