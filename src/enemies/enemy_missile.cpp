/*
 * Runs a pool of homing missiles. LoadSprites comes first, since Spawn takes each missile's size
 * from the loaded set and Reset frees every slot. Process then takes each live one through hits,
 * drawing, smoke, lock, flash, death and, last, steering.
 */
#include "enemies/enemy_missile.h"

#include "engine/audio.h"
#include "game/explode.h"

namespace {

constexpr int32_t MissilePoints = 60;
constexpr int32_t MissileHitPoints = 15;
constexpr int32_t LaunchFlashAnim = 0;
constexpr int32_t SmokeAnim = 6;
constexpr int32_t SmokeEvery = 5;

}  // namespace

void TEHomingMissile::LoadSprites(const std::string& DataPath) {
    // No debris set: a missile only bursts.
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "enemyhm.spr");
    Reset();
}

void TEHomingMissile::Spawn(int32_t X, int32_t Y, int32_t Direction, int32_t Damage) {
    THomingMissileSlot* S = SpawnSlot(X, Y, 0, Damage, MissilePoints, MissileHitPoints);
    if (!S) return;
    S->Direction = Direction;
    S->WantDirection = Direction;
    if (Explode) Explode->AddExplosion(X - 12, Y - 8, 0, 0, LaunchFlashAnim, 0, nullptr, 0);
    PlaySound(SoundEnemyMissile, 0);
}

void TEHomingMissile::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](THomingMissileSlot& S) {
        // Measured before the hit shake moves S, so Lock below still gets the unshaken box.
        const TBox Box = InsetBox(S, 8, 8, -16, -16);
        // It bursts on the player: its hit points go, and it still scores.
        CommonHits(S, Box, {.Shake = true, .DiesOnContact = true});
        Draw(S, S.X - ScrollX, S.Y - ScrollY);
        S.SmokeTimer += 1;
        if (S.SmokeTimer >= SmokeEvery) {
            if (Explode) Explode->AddExplosion(S.X + 3, S.Y + 3, 0, 0, SmokeAnim, 0, nullptr, 0);
            S.SmokeTimer = 0;
        }
        Lock(S, Box);
        RunFlash(S, 0);
        // CommonDeath only marks the slot free, so S keeps its position for the burst.
        if (CommonDeath(S)) Burst(S.X - 32, S.Y - 32, 0);
        SteerAsMissile(S);
    });
}
