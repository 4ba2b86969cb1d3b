// The bonus carrier and the bonuses it drops.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TDXDraw;
class TExplode;
class TWeapon;
class TBonus;
class TVSprite;

// The carrier's one instance record.
struct TDropBotSlot {
    bool Active = false;
    int32_t Points = 0;
    int32_t HitPoints = 0;
    int32_t Damage = 0;
    int32_t Variant = 0;  // 0 normal, 1 flash-tinted
    int32_t FlashTimer = 0;
    int32_t X = 0, Y = 0;  // map position of the unswayed carrier
    int32_t Width = 0, Height = 0;
    int32_t Phase = 0;  // index into the wave table
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
    int32_t Speed = 0;
};

// The carrier that flies in once all jewels are collected and drops a bonus when shot down.
class TDropBot {
public:
    TDropBot(TDXDraw* DXDraw, TExplode* Explode);
    ~TDropBot();
    TDropBot(const TDropBot&) = delete;
    TDropBot& operator=(const TDropBot&) = delete;

    int32_t WaveTable[801] = {};
    int32_t WavePeriod = 0;
    TDropBotSlot Slot;
    // "dropbot.spr" and its debris "dropbotd.spr".
    std::unique_ptr<TVSprite> Sprite;
    std::unique_ptr<TVSprite> DebrisSprite;
    TDXDraw* DXDraw;
    TExplode* Explode;
    // Stored by the level after construction.
    TBonus* Bonus = nullptr;
    TWeapon* Weapon = nullptr;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    // Comes only when every jewel counter is full and no carrier is flying; spends the jewels.
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};

// One floating bonus.
struct TBonusSlot {
    bool Active = false;
    int32_t Points = 0;
    int32_t Kind = 0;      // 0 health, 1 drone missiles, 2..6 weapons 0..4; also the image drawn
    int32_t HitCount = 0;  // shot hits since the last kind change
    int32_t Life = 0;      // frames left before it starts to rise
    int32_t X = 0, Y = 0;  // map position of the unswayed bonus
    int32_t Width = 0, Height = 0;
    int32_t Phase = 0;  // index into the wave table
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
};

// The floating bonuses: health, drone missiles or a weapon.
class TBonus {
public:
    static constexpr int MaxBonuses = 4;

    TBonus(TDXDraw* DXDraw, TExplode* Explode);
    ~TBonus();
    TBonus(const TBonus&) = delete;
    TBonus& operator=(const TBonus&) = delete;

    int32_t WaveTable[801] = {};
    int32_t WavePeriod = 0;
    TBonusSlot Slots[MaxBonuses + 1];
    int32_t Count = 0;
    // "bonus.spr": image n shows kind n.
    std::unique_ptr<TVSprite> Sprite;
    TDXDraw* DXDraw;
    TExplode* Explode;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Kind);
    // The kind to use: a weapon kind for the weapon already held moves on, kinds past 6 wrap to 0.
    int32_t AdjustKind(int32_t Kind, int32_t WeaponType) const;
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
