/*
 * Runs the flying machine as a set of stages that Process steps once a frame: contact and hits
 * first, then drawing, missile lock, flash and death, and last the launches and movement of the
 * stage. Two clocks drive it: LifeTimer, cleared by Spawn, opens the machine, while BirdBreathTick
 * times the launches and alternates the hit box. LoadSprites has to come before Spawn, which reads
 * the image sizes that the hit box and the patrol rely on. At zero health Die scatters the debris
 * and hands the fight over through FBpilot.
 */
#include "bosses/final_boss.h"

#include "bosses/final_pilot.h"
#include "enemies/enemy_missile.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace boss8 {
TBossReport Report;
int32_t BirdBreathTick = 0;
}  // namespace boss8

namespace {

// The order matters: Process and Draw compare stages with <= and >=, so Waiting and Opening have
// to stay the lowest two.
enum : int32_t { Waiting = 0, Opening = 1, Rising = 2, Patrolling = 3 };
enum : int { BodyImage = 0, EngineImage = 2 };

constexpr int32_t OpenAt = 600, HoldSteps = 180, RiseTop = -20;
constexpr int32_t PatrolStep = 2, PatrolMargin = 250;
// Patrol frames 1 to 120 launch beaks and missiles; frames 121 to 421 drop volleys.
constexpr int32_t LaunchFrames = 120, CycleLast = 420;
constexpr int32_t WaitBeakPeriod = 60, PatrolBeakPeriod = 30, MissilePeriod = 40, VolleyPeriod = 20;
constexpr int32_t BeakDamage = 1, MissileDamage = 10;
constexpr int32_t VolleyDrop = 7, VolleyImage = 7, VolleyDamage = 8;
// The pilot drops from the wreck to the ground, walks at 3 px a frame and hurts 2 a frame.
constexpr int32_t PilotLandY = 250, PilotSpeed = 3, PilotDamage = 2;

// The twelve debris pieces: where each is flung from and the spread of its step across.
struct TPiece {
    int32_t DX, DY;
    int32_t Spread, Least;  // the step across is Random(Spread) + Least
};
constexpr TPiece Pieces[12] = {
    {250, 70, 2, 1}, {276, 85, 2, 1}, {285, 38, 2, 1},  {328, 141, 3, 3}, {406, 26, 3, 3}, {288, 26, 2, 1},
    {220, 8, 3, 3},  {337, 8, 3, 3},  {242, 145, 3, 3}, {33, 27, 3, 3},   {223, 69, 3, 3}, {358, 69, 3, 3},
};

}  // namespace

TBirdBreath::TBirdBreath(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBirdBreath::~TBirdBreath() { FreeSprites(); }

void TBirdBreath::LoadSprites(const std::string& DataPath) {
    Sprite = LoadBossSet(DXDraw, DataPath, "bbreath.spr");
    DebrisSprite = LoadBossSet(DXDraw, DataPath, "bbreathd.spr");
    Reset();
}

void TBirdBreath::FreeSprites() {
    Sprite.reset();
    DebrisSprite.reset();
}

void TBirdBreath::Reset() {
    boss8::Report = TBossReport{};
    // Assigning through the record base clears the fight state alone; the sprites and the pointers
    // stored by the level belong to the derived class and survive.
    static_cast<TBirdBreathRecord&>(*this) = TBirdBreathRecord{};
    ShakeX = ShakeY = 0;
}

void TBirdBreath::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    if (Active) return;
    StartBoss(boss8::Report);
    Active = true;
    Points = StartPoints;
    Variant = FlashTimer = CycleCounter = LifeTimer = HoldTimer = 0;
    MovingLeft = true;
    HitPoints = StartHitPoints;
    this->X = X;
    this->Y = Y;
    this->Damage = Damage;
    for (int Image = 0; Image <= EngineImage; ++Image) FillAnim(*this, Image, Sprite.get(), Image);
    Stage = Waiting;
    MissileLock = -1;
}

TBox TBirdBreath::HitBox(int32_t T) const {
    const int32_t W = Width[BodyImage], H = Height[BodyImage];
    if (Stage == Waiting) return {X + 220, Y + 120, W - 440, H - 90};
    // Odd ticks test a wide, shallow box and even ticks a narrow, tall one, so two frames together
    // cover the shape. The insets are symmetric: 60 px on both sides leaves W - 120, 250 px leaves
    // W - 500.
    if (T % 2 != 0) return {X + 60, Y + 100, W - 120, H - 240};
    return {X + 250, Y + 120, W - 500, H - 90};
}

void TBirdBreath::Process(int32_t ScrollX, int32_t ScrollY) {
    if (!Active) return;
    boss8::BirdBreathTick += 1;
    const int32_t T = boss8::BirdBreathTick;
    const TBox Box = HitBox(T);
    TouchPlayer(Box, Damage);
    // Every hit shakes the drawing.
    auto Take = [&](const THit& Hit) {
        Variant = 1;
        // Counted down after drawing, so a Flash of 3 tints three drawn frames: the one of the hit
        // and the next two.
        FlashTimer = Hit.Flash;
        HitPoints -= Hit.Damage;
        const int32_t sx = Random(3);
        ShakeX = sx;
        const int32_t sy = Random(3);
        ShakeY = sy;
    };
    HitByShots(Weapon, Explode, Box, Take);
    HitByMissiles(Weapon, Explode, Box, Take);
    Draw(ScrollX, ScrollY);
    MissileLock = HoldMissile(Weapon, MissileLock, Box);
    if (FlashTimer > 0) FlashTimer -= 1;
    if (FlashTimer == 0) Variant = ShakeX = ShakeY = 0;
    if (HitPoints <= 0) Die();

    // The rest of the frame runs on the frame it dies too.
    if (Stage <= Opening) {
        if (T % WaitBeakPeriod == 1) LaunchBeak();
        if (T % MissilePeriod == 1) LaunchMissiles();
    }
    LifeTimer += 1;
    // The equality fires once, on the 600th Process call after Spawn, so a later stage is not
    // thrown back to Opening.
    if (LifeTimer == OpenAt) Stage = Opening;
    // Each stage is tested afresh: the frame that ends a stage already runs the next.
    if (Stage == Opening && StepHold(*this, BodyImage)) {
        HoldTimer += 1;
        if (HoldTimer >= HoldSteps) Stage = Rising;
    }
    if (Stage == Rising) {
        // The climb ends at Y = -21. From Y = 100 it takes 121 frames, and the last of them
        // already patrols.
        if (Y >= RiseTop) Y -= 1;
        if (Y < RiseTop) Stage = Patrolling;
    }
    if (Stage == Patrolling) Patrol(ScrollX, T);
}

void TBirdBreath::Draw(int32_t ScrollX, int32_t ScrollY) {
    const int32_t sx = X + ShakeX - ScrollX, sy = Y + ShakeY - ScrollY;
    if (Stage >= Opening) {
        DrawPattern(Sprite.get(), sx + 220, sy + 185, Variant, EngineImage, Frame[EngineImage]);
        DrawPattern(Sprite.get(), sx + 355, sy + 185, Variant, EngineImage, Frame[EngineImage]);
        // The engine animation advances here, so Draw has to run exactly once a frame.
        StepLoop(*this, EngineImage);
    }
    DrawPattern(Sprite.get(), sx, sy + 64, Variant, BodyImage, Frame[BodyImage]);
}

void TBirdBreath::Die() {
    // The lock is released now because Process returns at once when Active is false and would not
    // reach HoldMissile again.
    if (Weapon) Weapon->UnlockMissile(MissileLock);
    Active = false;
    Player.Score += Points;
    for (int32_t k = 0; k < 12; ++k) {
        const TPiece& P = Pieces[k];
        // Named locals fix the order of the random draws, which C++ leaves open between function
        // arguments. Spread 2 with Least 1 gives a step of 1 or 2, 3 with 3 gives 3 to 5; Down is
        // 4 to 7.
        const int32_t Sign = RandomSign();
        const int32_t Across = Random(P.Spread) + P.Least;
        const int32_t Down = Random(4) + 4;
        FlingDebris(Explode, DebrisSprite.get(), X + P.DX, Y + P.DY, Sign * Across, Down, k);
    }
    BurstAt(Explode, X + 260, Y + 200, 2);
    BurstAt(Explode, X + 150, Y + 64, 1);
    BurstAt(Explode, X + 260, Y + 120, 1);
    BurstAt(Explode, X + 370, Y + 64, 1);
    // Killed at the patrol height of Y = -21, the machine releases the pilot at 9, to land at 250.
    if (FBpilot) FBpilot->Spawn(X + 255, Y + 30, PilotLandY, PilotSpeed, PilotDamage);
}

void TBirdBreath::LaunchBeak() {
    if (Laserbeak) Laserbeak->Spawn(X + 260, Y + 20, BeakDamage);
}

void TBirdBreath::LaunchMissiles() {
    if (!EHomingMissile) return;
    EHomingMissile->Spawn(X + 260, Y + 45, 0, MissileDamage);
    EHomingMissile->Spawn(X + 340, Y + 45, 0, MissileDamage);
}

void TBirdBreath::Patrol(int32_t ScrollX, int32_t T) {
    // The turning points follow the camera.
    if (MovingLeft) {
        X -= PatrolStep;
        if (X < ScrollX - PatrolMargin) MovingLeft = false;
    } else {
        X += PatrolStep;
        if (X + Width[BodyImage] > ScrollX + ScreenWidth + PatrolMargin) MovingLeft = true;
    }
    CycleCounter += 1;
    if (CycleCounter <= LaunchFrames) {
        if (T % PatrolBeakPeriod == 1) LaunchBeak();
        if (T % MissilePeriod == 1) LaunchMissiles();
    } else if (T % VolleyPeriod == 1) {
        Volley();
    }
    if (CycleCounter > CycleLast) CycleCounter = 0;
}

void TBirdBreath::Volley() {
    // One side for the whole volley; each shot falls straight or drifts one pixel that way.
    const int32_t Sign = RandomSign();
    const int32_t W = Width[BodyImage];
    struct TGun {
        int32_t X, Y;
    };
    // The right four guns are placed from the right edge, so they follow the width of the body
    // image.
    const TGun Guns[8] = {{70, 100},      {120, 100},     {170, 105},     {210, 115},
                          {W - 225, 115}, {W - 185, 105}, {W - 135, 100}, {W - 85, 100}};
    for (const TGun& G : Guns) {
        const int32_t DX = Random(2) * Sign;
        if (Weapon) Weapon->AddEnemyShot(X + G.X, Y + G.Y, DX, VolleyDrop, VolleyImage, VolleyDamage, 4, 4, 4, 4);
    }
}
