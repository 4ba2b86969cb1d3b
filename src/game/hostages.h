// The captive penguins: touching one frees it; one left behind stops the player walking right.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TDXDraw;
class TVSprite;
class TExplode;

struct TPenguinSlot {
    bool Active = false;
    int32_t Points = 0;
    int32_t Freed = 0;  // 0 captive, 1 freed; also the image drawn
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
};

class TPenguin {
public:
    static constexpr int MaxHostages = 32;

    TPenguin(TDXDraw* DXDraw, TExplode* Explode);
    ~TPenguin();
    TPenguin(const TPenguin&) = delete;
    TPenguin& operator=(const TPenguin&) = delete;

    TPenguinSlot Slots[MaxHostages + 1];
    int32_t Count = 0;
    // "penguin.spr": image 0 captive, image 1 freed.
    std::unique_ptr<TVSprite> Sprite;
    TExplode* Explode;
    TDXDraw* DXDraw;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void FreeSprites();
    void Spawn(int32_t X, int32_t Y);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
