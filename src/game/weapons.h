// The weapon object: the player's shots, the drone's homing missiles and the enemies' shots.
#pragma once
#include <cstdint>
#include <string>

class TDXDraw;
class TExplode;
class TVSprite;

// One player shot.
struct TShot {
    bool Active = false;
    int32_t Damage = 0;
    int32_t Image = 0;  // image of TWeapon::ShotSprite
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0, NumFrames = 0;
    int32_t FrameTimer = 0, FrameDelay = 0;
    int32_t DX = 0, DY = 0;
};

// One player homing missile.
struct TMissile {
    bool Active = false;
    int32_t Damage = 0;
    int32_t X = 0, Y = 0;
    int32_t SmokeTimer = 0;
    bool Launched = false;  // the launch flash is still to be made
    int32_t Width = 0, Height = 0;
    // The box last handed over by TargetMissile.
    int32_t TargetX = 0, TargetY = 0, TargetW = 0, TargetH = 0;
    int32_t Lock = 0;           // -1 free; otherwise the missile's own index, claimed by an enemy
    int32_t Direction = 0;      // heading, also the frame drawn
    int32_t WantDirection = 0;  // heading toward the target from the last aim; -1 before the first
    int32_t NumDirections = 0;
    int32_t Age = 0;       // locked frames counted toward the start of turning, up to 10
    int32_t AimTimer = 0;  // locked frames since the last aim
    int32_t StepX = 0, StepY = 0;
};

// One enemy shot.
struct TEnemyShot {
    bool Active = false;
    int32_t Damage = 0;  // Health taken from the player on a hit
    int32_t Image = 0;   // image of TWeapon::EnemyShotSprite
    int32_t X = 0, Y = 0;
    int32_t Width = 0, Height = 0;
    // Hit box = (X + InsetX, Y + InsetY, Width - InsetW, Height - InsetH).
    int32_t InsetX = 0, InsetY = 0, InsetW = 0, InsetH = 0;
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
    int32_t DX = 0, DY = 0;
};

constexpr int ShotEntries = 65;  // at most 64 live
constexpr int MaxShots = 64;
constexpr int MissileEntries = 17;  // at most 16 live
constexpr int MaxMissiles = 16;
constexpr int EnemyShotEntries = 65;  // at most 64 live
constexpr int MaxEnemyShots = 64;

// Images of "weapons.spr" beyond the five shot images (image n is weapon type n).
constexpr int MissileImage = 5;
constexpr int HurtSparkImage = 6;

// Player shots ever fired: every second one sounds. 0 at program start, never reset.
extern int32_t ShotCounter;

// The sound an enemy shot makes by its image; images past the table make none.
struct TEnemyShotSound {
    int32_t Sound;
    int32_t Adjust;
};
constexpr int EnemyShotSoundCount = 8;
extern const TEnemyShotSound EnemyShotSounds[EnemyShotSoundCount];

class TWeapon {
public:
    TWeapon(TDXDraw* DXDraw, TExplode* Explode);
    ~TWeapon();
    TWeapon(const TWeapon&) = delete;
    TWeapon& operator=(const TWeapon&) = delete;

    // Entries 0 to ShotCount - 1 are live and packed. Enemies read them directly.
    TShot Shots[ShotEntries];
    int32_t ShotCount = 0;
    // Any entry may be live. Enemies switch off a missile that hits them and decrement MissileCount.
    TMissile Missiles[MissileEntries];
    int32_t MissileCount = 0;
    // Entries 0 to EnemyShotCount - 1 are live and packed.
    TEnemyShot EnemyShots[EnemyShotEntries];
    int32_t EnemyShotCount = 0;

    // "weapons.spr": shot image n for weapon type n, the missile (5) and the hurt spark (6).
    TVSprite* ShotSprite = nullptr;
    // "enemyfire.spr".
    TVSprite* EnemyShotSprite = nullptr;
    TDXDraw* DXDraw;
    TExplode* Explode;

    // Loads both sprite sets, then Reset.
    void LoadSprites(const std::string& DataPath);
    // Empties all three pools.
    void Reset();
    void FreeSprites();

    // A full pool ignores the shot (no sound, ShotCounter unchanged).
    void AddShot(int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Image, int32_t Damage);
    // Moves the last live shot into entry Index. An index out of range or of a free entry does nothing.
    void RemoveShot(int32_t Index);
    void FireMissile(int32_t X, int32_t Y, int32_t Direction, int32_t Damage);

    // The first live missile nobody holds, now held; -1 when there is none.
    int32_t LockMissile();
    // Hands missile Index the target box. Index while the box is on screen; -1 (and the missile
    // let go) when it is off screen, and -1 when Index is not a live missile held as Index.
    int32_t TargetMissile(int32_t Index, int32_t X, int32_t Y, int32_t W, int32_t H);
    // Lets go of missile Index, when it is live and held as Index.
    void UnlockMissile(int32_t Index);

    void AddEnemyShot(int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Image, int32_t Damage, int32_t InsetX,
                      int32_t InsetY, int32_t InsetW, int32_t InsetH);
    void RemoveEnemyShot(int32_t Index);

    // Once per frame each: move, animate, draw, drop what left the screen.
    void ProcessShots(int32_t ScrollX, int32_t ScrollY);
    // Also hurts the player.
    void ProcessEnemyShots(int32_t ScrollX, int32_t ScrollY);
    void ProcessMissiles(int32_t ScrollX, int32_t ScrollY);
};
