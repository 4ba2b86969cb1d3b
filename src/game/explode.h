// The explosion pool: animations, sparks, smoke puffs and flung debris, drawn while they play.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TDXDraw;
class TVSprite;

struct TParticle {
    bool Active = false;
    int32_t X = 0, Y = 0;           // map position
    int32_t Width = 0, Height = 0;  // pattern size written in the record of the image played
    int32_t Anim = 0;               // image of the explosion set, or -1 for a debris piece
    int32_t Frame = 0, NumFrames = 0;
    int32_t FrameTimer = 0, FrameDelay = 0;
    int32_t Lift = 0;  // debris: upward drift, fading by 1 a frame
    int32_t DX = 0, DY = 0;
    int32_t DelayTimer = 0, Delay = 0;
    TVSprite* DebrisSprite = nullptr;  // debris: the set flung from (not owned)
    int32_t DebrisImage = 0;
};

class TExplode {
public:
    static constexpr int MaxParticles = 2000;

    explicit TExplode(TDXDraw* DXDraw);
    ~TExplode();
    TExplode(const TExplode&) = delete;
    TExplode& operator=(const TExplode&) = delete;

    // Live particles are packed at 0 .. Count - 1 in the order they were added.
    TParticle Entries[MaxParticles + 1];
    int32_t Count = 0;
    // "explode.spr": 0-4 the preset animations (0 also a launch flash), 5 the spark of a hit, 6 smoke.
    std::unique_ptr<TVSprite> Sprite;
    TDXDraw* DXDraw;
    // Silences the next spark or burst.
    bool Quiet = false;
    // The next burst plays the burning sound instead of its own.
    bool Burning = false;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void FreeSprites();

    // One particle. Anim -1 flings image DebrisImage of DebrisSprite; Anim 5 is a spark with the hit sound.
    void AddExplosion(int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Anim, int32_t Delay,
                      TVSprite* DebrisSprite = nullptr, int32_t DebrisImage = 0);
    // The preset explosion of size 0 (small), 1 (medium) or 2 (large) with its sound.
    void Burst(int32_t X, int32_t Y, int32_t Size);
    // Draws, animates and moves every particle and drops the finished ones, keeping the order.
    void Process(int32_t ScrollX, int32_t ScrollY);
};
