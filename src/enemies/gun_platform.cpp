#include "enemies/gun_platform.h"

#include "enemies/heading.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/weapons.h"

namespace {

constexpr int32_t WanderPeriod = 15;
constexpr int32_t CycleLength = 400;               // the counter runs 0 to 400
constexpr int32_t SweepFrom = 200, SweepTo = 400;  // the sweep fires between these counter values
constexpr int32_t SweepShotFrames = 4;
constexpr int32_t BurnPeriod = 30;
constexpr int32_t FallSpeed = 2;

}  // namespace

void TGunpod::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "gunpod.spr");
    Reset();
}

void TGunpod::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TGunpodSlot* S = SpawnSlot(X, Y, 0, Damage, 2000, 500);
    if (!S) return;
    S->AimPeriod = WanderPeriod;
}

void TGunpod::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TGunpodSlot& S) {
        // A wreck's box is the empty box at the map origin.
        TBox Box{};
        if (S.HitPoints > 0) Box = S.Tick % 2 != 0 ? InsetBox(S, 16, 64, -32, -128) : InsetBox(S, 100, 48, -200, -96);
        S.Tick += 1;
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true});

        if (S.HitPoints <= 0) {
            S.Y += FallSpeed;
            // Mend (docs/fixes.md#gun-platform-wreck): Leave lets go of the wreck's missile as the slot is freed.
            // Gone once its top edge is below the screen; the rest of this frame still runs. The
            // missile it may hold is let go with the slot.
            if (S.Y > ScrollY + ScreenHeight) Leave(S);
            if (!S.Wrecked) {
                if (Weapon) Weapon->UnlockMissile(S.MissileLock);
                Player.Score += S.Points;
                Burst(S.X + 30, S.Y + 60, 1);
                Burst(S.X + 160, S.Y + 60, 1);
                Burst(S.X + 80, S.Y + 120, 2);
                S.Wrecked = true;
            }
            S.BurnTimer += 1;
            if (S.BurnTimer >= BurnPeriod) {
                DropJewel(S.X + 130, S.Y + 40);
                // The first burst plays the burning sound in place of its own, the others are silent.
                if (Explode) Explode->Burning = true;
                Burst(S.X + 50, S.Y + 100, 0);
                if (Explode) Explode->Quiet = true;
                Burst(S.X + 110, S.Y + 140, 0);
                if (Explode) Explode->Quiet = true;
                Burst(S.X + 160, S.Y + 100, 0);
                S.BurnTimer = 0;
            }
        }

        AnimateBackAndForth(S);

        // A new wander target every 15 frames. A wreck goes on choosing and turning, but does not move.
        WanderTurn(S, ScrollX, ScrollY, 100);
        DirVector(S.Direction, S.DX, S.DY);

        if (S.HitPoints <= 0) return;
        S.X += S.DX / 3;
        S.Y += S.DY / 3;
        S.CycleCounter += 1;
        if (S.CycleCounter > CycleLength) S.CycleCounter = 0;
        if (S.CycleCounter > SweepFrom && S.CycleCounter < SweepTo) {
            // The timer carries over from one window to the next.
            S.ShotTimer += 1;
            if (S.ShotTimer >= SweepShotFrames) {
                const TSweepStep& Step = SweepTable[S.SweepIndex];
                if (Weapon) Weapon->AddEnemyShot(S.X + 140, S.Y + 140, Step.DX, Step.DY, 4, 10, 4, 4, 8, 8);
                S.ShotTimer = 0;
                S.SweepIndex = NextSweep(S.SweepIndex);
            }
        } else {
            S.SweepIndex = 0;
        }
    });
}
