#include "game/scenery.h"

#include <algorithm>

#include "engine/audio.h"
#include "engine/sprite_set.h"
#include "game/weapons.h"

namespace {

// Draws frame 0 of Image, variant 0, at (X, Y).
void DrawTile(TVSprite& Sprite, int32_t X, int32_t Y, int32_t Image) {
    Sprite.Place(X, Y, 0, Image, 0);
    Sprite.Draw();
}

// Moves a layer left by Speed and starts it again once it has passed Limit.
void Slide(int32_t& Pos, int32_t Speed, int32_t Limit) {
    Pos -= Speed;
    if (Pos < Limit) Pos = 0;
}

constexpr int32_t SubwayRisePeriod = 120;
constexpr int32_t SubwayTopSpeed = 12;

}  // namespace

// The tunnel.

TSubway::TSubway(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TSubway::~TSubway() { FreeSprites(); }

void TSubway::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "subway.spr");
    Reset();
}

void TSubway::Reset() {
    Ticks = 0;
    Speed0 = 6;
    Speed1 = 2;
    Speed3 = 4;
    Speed4 = 6;
    Pos0 = Pos1 = Pos3 = Pos4 = 0;
}

void TSubway::Process(int32_t, int32_t ScrollY) {
    if (Sprite) {
        // Back wall first, then the roof, the platform edge and the train floor over it.
        for (int k = 0; k < 6; ++k) DrawTile(*Sprite, Pos1 + 160 * k, 40 - ScrollY, 1 + k % 2);
        for (int k = 0; k < 5; ++k) DrawTile(*Sprite, Pos0 + 200 * k, -ScrollY, 0);
        for (int k = 0; k < 5; ++k) DrawTile(*Sprite, Pos3 + 200 * k, 340 - ScrollY, 3);
        for (int k = 0; k < 5; ++k) DrawTile(*Sprite, Pos4 + 200 * k, 410 - ScrollY, 4);
    }
    Slide(Pos1, Speed1, -319);
    Slide(Pos0, Speed0, -199);
    Slide(Pos3, Speed3, -199);
    Slide(Pos4, Speed4, -199);

    // The train speeds up every two seconds until the roof runs at 12 px a frame.
    ++Ticks;
    if (Ticks >= SubwayRisePeriod) {
        Ticks = 0;
        if (Speed0 != SubwayTopSpeed) {
            ++Speed0;
            ++Speed1;
            ++Speed3;
            ++Speed4;
        }
    }
}

void TSubway::FreeSprites() { Sprite.reset(); }

// The sea.

TScrollingSea::TScrollingSea(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TScrollingSea::~TScrollingSea() { FreeSprites(); }

void TScrollingSea::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "sea.spr");
    Reset();
}

void TScrollingSea::Reset() {
    for (int i = 0; i < MaxRows; ++i) {
        RowPos[i] = 0;
        RowSpeed[i] = 0;
    }
    // Band i moves 0.2 (i + 1) px a frame; the last band stands still.
    for (int i = 0; i < MaxRows - 1; ++i) RowSpeed[i] = 200 * (i + 1);
}

void TScrollingSea::Process() {
    if (!Sprite) return;
    const TSpriteImage& Record = Sprite->Images[0];
    const int32_t PW = Record.PatternWidth;
    const int32_t PH = Record.PatternHeight;
    // Mend (docs/fixes.md#range-checks): the sea's bands are checked against the table.
    // Bands past the table are not drawn.
    const int32_t Rows = std::min<int32_t>(Sprite->FrameCountOf(0), MaxRows);
    // Two image widths in thousandths of a pixel; in 64 bits, as the width comes from the file.
    const int64_t Wrap = int64_t(2000) * PW;
    int32_t Y = 160;
    for (int i = 0; i < Rows; ++i) {
        const int32_t X = -(RowPos[i] / 1000);
        Sprite->Place(X, Y, 0, 0, i);
        Sprite->Draw();
        Sprite->Place(X + PW, Y, 2, 0, i);
        Sprite->Draw();
        Sprite->Place(X + 2 * PW, Y, 0, 0, i);
        Sprite->Draw();
        RowPos[i] += RowSpeed[i];
        if (RowPos[i] >= Wrap) RowPos[i] = 0;
        Y += PH;
    }
}

void TScrollingSea::FreeSprites() { Sprite.reset(); }

// The helicopters.

TApache::TApache(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TApache::~TApache() { FreeSprites(); }

void TApache::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "apache.spr");
    Reset();
}

void TApache::Reset() {
    for (TApacheSlot& s : Slots) s = TApacheSlot{};
    Count = 0;
}

void TApache::Spawn(int32_t X, int32_t Y, int32_t Speed) {
    if (Count >= MaxHelicopters) return;
    for (TApacheSlot& s : Slots) {
        if (s.Active) continue;
        ++Count;
        s = TApacheSlot{};
        s.Active = true;
        s.Variant = 0;
        s.X = X;
        s.Y = Y;
        s.Speed = Speed;
        TakeImage(s, Sprite.get(), 0);
        PlaySound(SoundChopper, 0);
        return;
    }
}

void TApache::Process(int32_t ScrollX, int32_t ScrollY) {
    if (Count == 0) return;
    for (TApacheSlot& s : Slots) {
        if (!s.Active) continue;
        if (Sprite) {
            Sprite->Place(s.X - ScrollX, s.Y - ScrollY, s.Variant, 0, s.Frame);
            Sprite->Draw();
        }
        s.X -= s.Speed;
        ++s.FrameTimer;
        if (s.FrameTimer >= s.FrameDelay) {
            s.FrameTimer = 0;
            ++s.Frame;
            if (s.Frame >= s.NumFrames) s.Frame = 0;
        }
        // The gun under the cabin fires down and back toward the player.
        ++s.FireTimer;
        if (s.FireTimer >= 12) {
            if (Weapon) Weapon->AddEnemyShot(s.X + 200, s.Y + 440, -16, 10, 7, 10, 4, 4, 4, 4);
            s.FireTimer = 0;
        }
        if (s.X < ScrollX - s.Width) {
            s.Active = false;
            --Count;
        }
    }
}

void TApache::FreeSprites() { Sprite.reset(); }
