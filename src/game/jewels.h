// The jewels left behind by destroyed enemies: they float, sway, then rise off the screen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TDXDraw;
class TVSprite;

struct TJewelEntry {
    bool Active = false;
    int32_t Life = 0;   // frames left before the jewel starts to rise
    int32_t Value = 0;  // points on pickup
    int32_t Type = 0;   // colour 0 to 4: the image drawn and the counter raised
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
    int32_t Phase = 0;  // index into the sway table
};

class TJewel {
public:
    static constexpr int MaxJewels = 100;
    static constexpr int JewelColours = 5;

    explicit TJewel(TDXDraw* DXDraw);
    ~TJewel();
    TJewel(const TJewel&) = delete;
    TJewel& operator=(const TJewel&) = delete;

    // Live jewels are packed at 0 .. Count - 1.
    TJewelEntry Entries[MaxJewels + 1];
    int32_t Count = 0;
    // "jewels.spr": image n is the jewel of colour n.
    std::unique_ptr<TVSprite> Sprite;
    TDXDraw* DXDraw;
    int32_t WaveTable[801] = {};
    int32_t WavePeriod = 0;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void FreeSprites();

    // Drops one jewel of colour Type at (X, Y); a colour outside 0..4 drops nothing.
    void Spawn(int32_t X, int32_t Y, int32_t Type);
    void Process(int32_t ScrollX, int32_t ScrollY);
    // Moves the last live jewel into place Index.
    void Remove(int32_t Index);
};
