/*
 * Keeps the dropped jewels in a packed array and gives out their reward. Process sways each one by
 * a shared wave table, tests it against the player, draws it and ages it; when its life runs out
 * it rises 2 pixels a frame until it is above the view. Remove fills a gap with the last jewel, so
 * the order of the entries is not kept.
 */
#include "game/jewels.h"

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "game/player.h"

namespace {

constexpr int32_t JewelLife = 360;
constexpr int32_t JewelValue = 50;
constexpr int32_t MaxPerColour = 5;

}  // namespace

TJewel::TJewel(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TJewel::~TJewel() { FreeSprites(); }

void TJewel::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "jewels.spr");
    Reset();
}

void TJewel::Reset() {
    for (TJewelEntry& e : Entries) e = TJewelEntry{};
    Count = 0;
    for (int32_t& w : WaveTable) w = -1;
    WavePeriod = 0;
    // Process divides no work with Spawn over this table: Reset must have built it before the
    // first jewel sways.
    WavePeriod = BuildWave(640, 20, WaveTable, 0.05, 800);
}

void TJewel::FreeSprites() { Sprite.reset(); }

void TJewel::Spawn(int32_t X, int32_t Y, int32_t Type) {
    // The colour also indexes the player's counters.
    // Mend (docs/fixes.md#range-checks): a colour outside the table drops nothing.
    if (Type < 0 || Type >= JewelColours) return;
    if (Count > MaxJewels - 1 || Entries[Count].Active) return;
    TJewelEntry& e = Entries[Count];
    e = TJewelEntry{};
    e.Active = true;
    const int32_t phase = Random(1000);
    e.Phase = phase;
    e.Value = JewelValue;
    e.Life = JewelLife;
    e.Type = Type;
    e.X = X;
    e.Y = Y;
    TakeImage(e, Sprite.get(), Type);
    // Drawn after TakeImage, which supplies the frame count of this colour.
    const int32_t frame = Random(e.NumFrames);
    e.Frame = frame;
    e.FrameTimer = 0;
    ++Count;
}

void TJewel::Process(int32_t ScrollX, int32_t ScrollY) {
    if (Count == 0) return;
    int32_t i = 0;
    while (i < Count) {
        TJewelEntry& e = Entries[i];
        if (!e.Active) {
            ++i;
            continue;
        }
        bool remove = false;
        const int32_t sway = WaveValue(e.Phase, WavePeriod, WaveTable);
        // The same sway shifts the box and the picture, so the jewel is caught where it is seen.
        if (BoxHit(Player.PlayerX, Player.PlayerY, Player.PlayerW, Player.PlayerH, e.X + sway, e.Y, e.Width,
                   e.Height) == 1) {
            Player.Score += e.Value;
            Player.Jewels[e.Type] += 1;
            // A sixth jewel of one colour still scores its 50 points, but its counter stays at 5.
            for (int32_t& n : Player.Jewels)
                if (n > MaxPerColour) n = MaxPerColour;
            PlaySound(SoundJewel, 0);
            remove = true;
        }
        if (Sprite) {
            Sprite->Place(e.X + sway - ScrollX, e.Y - ScrollY, 0, e.Type, e.Frame);
            Sprite->Draw();
        }
        if (e.Life > 0) --e.Life;
        e.Phase -= 2;
        // A new jewel starts to rise on its 360th call, the one that brings Life from 1 to 0.
        if (e.Life < 1) {
            e.Y -= 2;
            if (e.Y < ScrollY - e.Height) remove = true;
        }
        ++e.FrameTimer;
        if (e.FrameTimer >= e.FrameDelay) {
            e.FrameTimer = 0;
            ++e.Frame;
            if (e.Frame >= e.NumFrames) e.Frame = 0;
        }
        // After a removal, i stays put because the last jewel now sits there and has not been
        // processed yet.
        if (remove)
            Remove(i);
        else
            ++i;
    }
}

void TJewel::Remove(int32_t Index) {
    if (Index < 0 || Index > MaxJewels || !Entries[Index].Active) return;
    --Count;
    // When Index is the last jewel this copies it onto itself, and the next line then switches it
    // off.
    Entries[Index] = Entries[Count];
    Entries[Count].Active = false;
}
