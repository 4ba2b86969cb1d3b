/*
 * Paints the status display from the shared Player record. LoadSprites has to run first, since the
 * font is cut from the loaded picture set; without them Draw still copies the values but paints
 * nothing. Draw also writes back, to Player.Health and PlayerAlive.
 */
#include "game/panel.h"

#include "engine/bitmap_font.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "game/player.h"

namespace {

constexpr int FontImage = 4;
constexpr int SignImage = 8;

}  // namespace

TZKPanel::TZKPanel(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TZKPanel::~TZKPanel() { FreeSprites(); }

void TZKPanel::LoadSprites(const std::string& DataPath) {
    // The old font goes before the next line destroys the set it points into.
    Font.reset();
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "panel.spr");
    Font = std::make_unique<TBitmapFont>(Sprite->Item(FontImage));
    // This also puts the placeholder back in StageName, which Draw never refreshes, so set the
    // name after loading.
    Reset();
}

void TZKPanel::Reset() {
    BlinkTimer = 0;
    Health = 0;
    DroneAmmo = 0;
    Score = 0;
    Character = 0;
    Lives = 0;
    StageName = "Stage Name Here!";
    for (int32_t& j : Jewels) j = 0;
}

void TZKPanel::FreeSprites() {
    // The font points into the set's pictures: it goes first.
    Font.reset();
    Sprite.reset();
}

void TZKPanel::Draw() {
    Health = Player.Health;
    PlayerAlive = Health > 0;
    if (Health < 0) {
        Health = 0;
        Player.Health = 0;
    }
    DroneAmmo = Player.DroneAmmo;
    Score = Player.Score;
    Lives = Player.Lives;
    Character = Player.Character;
    for (int c = 0; c < 5; ++c) Jewels[c] = Player.Jewels[c];

    auto image = [this](int Image, int X, int Y, int Frame = 0) {
        if (!Sprite) return;
        Sprite->Place(X, Y, 0, Image, Frame);
        Sprite->Draw();
    };
    auto text = [this](int X, int Y, const std::string& Text) {
        if (Font && DXDraw) Font->TextOut(*DXDraw, X, Y, Text);
    };

    image(0, 10, 10);
    image(2, 78, 2);
    text(130, 6, std::to_string(Health));
    image(3, 83, 34);
    text(130, 38, std::to_string(DroneAmmo));
    // Pips stack upward, 6 pixels apart: three of colour 0 sit at y 42, 36 and 30.
    for (int c = 0; c < 5; ++c)
        for (int i = 1; i <= Jewels[c]; ++i) image(1, 21 + 8 * c, 48 - 6 * i, c);
    image(5, 210, 6);
    text(272, 9, std::to_string(Score));
    text(190, 36, StageName);
    image(Character == 0 ? 6 : 7, 450, 6);
    text(506, 20, "x " + std::to_string(Lives));

    // The sign stays hidden while the timer runs 0 to 16 and shows from 17 to 49. It then restarts
    // at 1, so later gaps last 16 frames.
    if (!Player.CanAdvance) {
        if (BlinkTimer <= 16) {
            ++BlinkTimer;
        } else {
            image(SignImage, 266, 190);
            if (BlinkTimer > 48) BlinkTimer = 0;
            ++BlinkTimer;
        }
    }
}
