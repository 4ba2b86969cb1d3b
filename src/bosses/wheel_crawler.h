// The wheel crawler boss of level 7: a body tied by four chains to two wheel pairs running on the
// roof and the floor of the tunnel. It rushes in from the left, then drifts about the screen firing
// two sweeping guns and pairs of homing missiles; when it dies its chains fly apart link by link.
#pragma once
#include <cstdint>
#include <string>

#include "bosses/boss_common.h"

class TDXDraw;
class TEHomingMissile;
class TExplode;
class TJewel;
class TWeapon;

// The boss module's health report, read by the level: set by the boss's Spawn (never cleared by its
// death), the live health copied in every frame; Reset gives false and 1.
namespace boss3 {
extern TBossReport Report;
// Frames since the last shot of the main gun and of the side guns (counting only while the gun's
// window is open), and each gun's place in the sweep table. 0 at program start, never reset, so a
// later fight goes on where the last one left them.
extern int32_t MainGunCount;
extern int32_t SideGunCount;
extern int32_t MainGunIndex;
extern int32_t SideGunIndex;
}  // namespace boss3

struct TWCrawlerSlot {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    int32_t MainGunTimer = 0;  // frame of the main gun's 500-frame cycle
    int32_t SideGunTimer = 0;  // frame of the side guns' 600-frame cycle
    int32_t SmokeTimer = 0;    // frames since the last puffs of smoke
    int32_t MissileTimer = 0;  // frames since the last missile pair
    int32_t AimTimer = 0;      // frames since the last choice of a drift target
    int32_t HitPoints = 0;
    int32_t Damage = 0;   // taken from the player's health every frame of contact
    int32_t Variant = 0;  // 0 normal, 1 flash-tinted
    int32_t FlashTimer = 0;
    int32_t EntryTimer = 0;  // frames left of the entry
    int32_t DX = 0, DY = 0;  // step of the current heading
    int32_t X = 0, Y = 0;    // map position of the body's top-left corner
    int32_t LeftWheelX = 0, RightWheelX = 0;
    int32_t LeftReach = 0, RightReach = 0;  // where each wheel pair sits relative to X
    int32_t Width = 0, Height = 0;          // of the body
    int32_t Frame = 0;                      // of the body, shared by the wheels
    int32_t Direction = 0, WantDirection = 0;
    int32_t NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
};

// "wheelcrawler.spr": image 0 the body, 1 a chain link, 2 a wheel. "wheelcrawlerd.spr": images 0 and
// 1 body pieces, 2 a chain link, 3 a wheel.
class TWCrawler : public TBossPool<TWCrawlerSlot> {
public:
    static constexpr int32_t StartPoints = 18000;
    static constexpr int32_t StartHitPoints = 6000;

    TWCrawler(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel);
    ~TWCrawler();
    TWCrawler(const TWCrawler&) = delete;
    TWCrawler& operator=(const TWCrawler&) = delete;

    // Stored by the level after construction.
    TEHomingMissile* EHomingMissile = nullptr;  // the missiles it launches

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Reset();
    void Spawn(int32_t X, int32_t Y, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);

private:
    // Ten links from (X1, Y1) toward (X2, Y2); a dead boss throws them as debris instead.
    void DrawChain(TWCrawlerSlot& S, int32_t X1, int32_t X2, int32_t Y1, int32_t Y2, int32_t ScrollX, int32_t ScrollY);
    void Die(TWCrawlerSlot& S);
    void Attack(TWCrawlerSlot& S);
};
