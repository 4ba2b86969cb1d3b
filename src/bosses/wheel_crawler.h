// The wheel crawler boss of level 7.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss3 {
extern bool BossActive;
extern int32_t BossHealth;
}  // namespace boss3

class TWCrawler {
public:
    TWCrawler(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TWCrawler();
    TWCrawler(const TWCrawler&) = delete;
    TWCrawler& operator=(const TWCrawler&) = delete;

    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
    void FreeSprites();
};
