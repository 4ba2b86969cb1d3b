#include "enemies/nests.h"

#include "enemies/homing_fliers.h"
#include "game/explode.h"
#include "game/weapons.h"

namespace {

constexpr int32_t SmoulderPeriod = 30;

// The nests attack only while their top-left corner lies strictly inside the 640 x 480 screen.
bool CornerOnScreen(int32_t X, int32_t Y, int32_t ScrollX, int32_t ScrollY) {
    return ScrollX < X && X < ScrollX + 640 && ScrollY < Y && Y < ScrollY + 480;
}

// A silent small burst of a smouldering wreck.
void Smoulder(TExplode* Explode, int32_t X, int32_t Y) {
    if (Explode) Explode->Quiet = true;
    BurstAt(Explode, X, Y, 0);
}

// One frame of a nest, alive or wrecked. Destroyed(S) makes the burst of its destruction,
// Smoulders(S) the wreck's silent bursts, Alive(S) its animation and attack.
template <class Pool, class Slot, class Destroyed, class Smoulders, class Alive>
void NestFrame(Pool& P, Slot& S, int32_t ScrollX, int32_t ScrollY, const TBox& Box, TVSprite* Wreck,
               Destroyed&& Destroy, Smoulders&& Smoulder, Alive&& Live) {
    if (S.HitPoints > 0) {
        TouchPlayer(Box, S.Damage);
        TakeHits(P.Weapon, P.Explode, S, Box, 1, false);
    }
    // A nest killed in this frame already shows as its wreck, which no missile can lock on.
    if (S.HitPoints <= 0) {
        DrawPattern(Wreck, S.X - ScrollX, S.Y - ScrollY, 0, 0, 0);
    } else {
        DrawPattern(P.Sprite.get(), S.X - ScrollX, S.Y - ScrollY, S.Variant, 0, S.Frame);
        S.MissileLock = HoldMissile(P.Weapon, S.MissileLock, Box);
    }
    RunFlash(S, 0);
    if (S.HitPoints <= 0) {
        // The wreck keeps its slot (and its place in the count) until the level is reset.
        if (!S.Wrecked) {
            if (P.Weapon) P.Weapon->UnlockMissile(S.MissileLock);
            Player.Score += S.Points;
            Destroy(S);
            S.Wrecked = true;
        }
        if (S.WreckTimer >= SmoulderPeriod) {
            Smoulder(S);
            S.WreckTimer = 0;
        }
        S.WreckTimer += 1;
        return;
    }
    Animate(S);
    Live(S);
}

}  // namespace

// ---- hive ----

void THive::Spawn(int32_t X, int32_t Y, int32_t Damage) { SpawnSlot(X, Y, 0, Damage, 900, 300); }

void THive::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](THiveSlot& S) {
        NestFrame(
            *this, S, ScrollX, ScrollY, InsetBox(S, 20, 24, -40, -48), DebrisSprite.get(),
            [&](THiveSlot& W) { Burst(W.X - 4, W.Y, 1); }, [&](THiveSlot& W) { Smoulder(Explode, W.X - 8, W.Y - 24); },
            [&](THiveSlot& L) {
                L.ReleaseTimer += 1;
                if (L.ReleaseTimer >= 40) {
                    // A dragonfly with contact damage 1.
                    if (CornerOnScreen(L.X, L.Y, ScrollX, ScrollY) && Dfly) Dfly->Spawn(L.X + 28, L.Y + 24, 1);
                    L.ReleaseTimer = 0;
                }
            });
    });
}

// ---- blob ----

void TGBlob::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "gblob.spr");
    Reset();
}

void TGBlob::Spawn(int32_t X, int32_t Y, int32_t Damage) { SpawnSlot(X, Y, 0, Damage, 400, 100); }

void TGBlob::Process(int32_t ScrollX, int32_t ScrollY) {
    // Three shots each upward, downward, to the left and to the right: image 7, damage 5.
    auto Shoot = [&](int32_t X, int32_t Y, int32_t DX, int32_t DY) {
        if (Weapon) Weapon->AddEnemyShot(X, Y, DX, DY, 7, 5, 4, 4, 4, 4);
    };
    ForEachLive([&](TGBlobSlot& S) {
        NestFrame(
            *this, S, ScrollX, ScrollY, InsetBox(S, 20, 24, -40, -48), Sprite.get(),
            [&](TGBlobSlot& W) { Burst(W.X - 16, W.Y + 4, 1); },
            [&](TGBlobSlot& W) { Smoulder(Explode, W.X - 8, W.Y + 24); },
            [&](TGBlobSlot& L) {
                L.FireTimer += 1;
                if (L.FireTimer >= 60) {
                    if (CornerOnScreen(L.X, L.Y, ScrollX, ScrollY)) {
                        for (int32_t k = 0; k < 3; ++k) Shoot(L.X + 24 + 18 * k, L.Y + 48, 2 * k - 2, -4);
                        for (int32_t k = 0; k < 3; ++k) Shoot(L.X + 24 + 18 * k, L.Y + 80, 2 * k - 2, 4);
                        for (int32_t k = 0; k < 3; ++k) Shoot(L.X + 20, L.Y + 50 + 14 * k, -5, 3 * k - 3);
                        for (int32_t k = 0; k < 3; ++k) Shoot(L.X + 64, L.Y + 50 + 14 * k, 5, 3 * k - 3);
                    }
                    L.FireTimer = 0;
                }
            });
    });
}

// ---- drifting gun platform ----

void TNaubot::Spawn(int32_t X, int32_t Y, int32_t Damage) {
    TNaubotSlot* S = SpawnSlot(X, Y, 0, Damage, 2000, 500);
    if (!S) return;
    S->MovingLeft = true;
}

void TNaubot::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TNaubotSlot& S) {
        NestFrame(
            *this, S, ScrollX, ScrollY, InsetBox(S, 40, 30, -90, -60), DebrisSprite.get(),
            [&](TNaubotSlot& W) { Burst(W.X + 20, W.Y + 20, 2); },
            [&](TNaubotSlot& W) {
                Smoulder(Explode, W.X + 20, W.Y - 24);
                Smoulder(Explode, W.X + 80, W.Y);
                Smoulder(Explode, W.X + 50, W.Y + 50);
            },
            [&](TNaubotSlot& L) {
                // A shot up and to the left every 8 frames: image 4, damage 10.
                L.FireTimer += 1;
                if (L.FireTimer > 7) {
                    if (CornerOnScreen(L.X, L.Y, ScrollX, ScrollY) && Weapon)
                        Weapon->AddEnemyShot(L.X + 30, L.Y + 8, -6, -5, 4, 10, 4, 4, 4, 4);
                    L.FireTimer = 0;
                }
                // 299 pixels left, then 300 right, and so on.
                L.TurnTimer += 1;
                if (L.TurnTimer >= 300) {
                    L.TurnTimer = 0;
                    L.MovingLeft = !L.MovingLeft;
                }
                L.X += L.MovingLeft ? -1 : 1;
            });
    });
}
