#include "enemies/patrollers.h"

#include <cstdlib>

#include "game/player.h"

namespace {

// The rhino man attacks while the player's centre is within 50 px in both axes and walks on once it
// is 60 px or more away in either.
constexpr int32_t AttackReach = 50;
constexpr int32_t AttackLetGo = 60;
// The walking frame at which a turn begins, and the one at which the walk resumes after it.
constexpr int32_t TurnAtFrame = 3;
constexpr int32_t ResumeAtFrame = 2;

// From the player's centre to the instance's, rounding toward zero.
template <class Slot>
int32_t CentreDX(const Slot& S) {
    return (S.X + S.Width / 2) - (Player.PlayerX + Player.PlayerW / 2);
}
template <class Slot>
int32_t CentreDY(const Slot& S) {
    return (S.Y + S.Height / 2) - (Player.PlayerY + Player.PlayerH / 2);
}

}  // namespace

// ---- patrolling rhino man ----

void TRhinoman2::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "rhinoman2.spr");
    DebrisSprite = std::make_unique<TVSprite>(DXDraw);
    DebrisSprite->LoadFromFile(DataPath, "rhinomand.spr");
    Reset();
}

void TRhinoman2::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Range, int32_t Damage, int32_t Reverse) {
    TRhinoman2Slot* S = SpawnSlot(X, Y, Speed, Damage, 320, 80, Reverse ? 2 : 0);
    if (!S) return;
    S->Reverse = Reverse != 0;
    S->Range = Range;
    S->State = Walking;
}

void TRhinoman2::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TRhinoman2Slot& S) {
        // Swinging its arms on the odd attack frames it is tall and wide.
        const TBox Box =
            S.State == Attacking && S.Frame % 2 != 0 ? InsetBox(S, 10, 48, -20, -96) : InsetBox(S, 30, 26, -60, -46);
        CommonBody(S, Box, ScrollX, ScrollY, {.Mirrored = S.Reverse, .Image = S.State});
        if (CommonDeath(S)) {
            Debris(S.X, S.Y, 0, 8, 0);
            Burst(S.X - 16, S.Y - 16, 1);
            DropJewel(S.X + 48, S.Y + 48);
        }
        // The state blocks in a fixed order: a state entered by one block runs its own block in
        // this same frame.
        if (S.State == Walking) {
            if (S.Steps < S.Range) {
                S.X += S.Reverse ? S.Speed : -S.Speed;
                S.Steps += 1;
            }
            Animate(S);
            if (S.Steps >= S.Range) {
                // At the end of its stretch it stands, still animating, until the turning frame.
                S.Steps = S.Range;
                if (S.Frame == TurnAtFrame) {
                    S.Steps = 0;
                    S.State = Turning;
                    S.FrameTimer = 0;
                    S.Frame = 0;
                }
            }
            // The player close by: an attack, which drops a turn begun just now.
            if (std::abs(CentreDX(S)) <= AttackReach && std::abs(CentreDY(S)) <= AttackReach) {
                S.State = Attacking;
                S.FrameTimer = 0;
                S.Frame = 0;
            }
        }
        if (S.State == Turning) {
            // A frame a frame, whatever the delay.
            S.Frame += 1;
            if (S.Frame >= S.NumFrames) {
                S.Frame = ResumeAtFrame;
                S.Reverse = !S.Reverse;
                S.State = Walking;
                S.Variant = S.Reverse ? 2 : 0;
            }
        }
        if (S.State == Attacking) {
            S.Frame += 1;
            if (S.Frame >= S.NumFrames) S.Frame = 0;
            if (std::abs(CentreDX(S)) >= AttackLetGo || std::abs(CentreDY(S)) >= AttackLetGo) {
                S.State = Walking;
                S.Frame = 0;
            }
        }
    });
}

// ---- sea crab ----

void TSeaCrab::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Range, int32_t Damage, int32_t Reverse) {
    TSeaCrabSlot* S = SpawnSlot(X, Y, Speed, Damage, 200, 50);
    if (!S) return;
    S->Reverse = Reverse != 0;
    S->Range = Range;
}

void TSeaCrab::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TSeaCrabSlot& S) {
        const TBox Box = InsetBox(S, 15, 10, -30, -20);
        CommonBody(S, Box, ScrollX, ScrollY);
        if (CommonDeath(S)) {
            FlingSideways(S.X, S.Y, 2, 2, 4, 6, 0);
            Burst(S.X - 20, S.Y - 48, 1);
            DropJewel(S.X + 24, S.Y + 16);
            DropJewel(S.X + 32, S.Y + 16);
            DropJewel(S.X + 40, S.Y + 16);
        }
        // It reverses at once at the end of its stretch, without turning.
        if (S.Steps < S.Range) {
            S.X += S.Reverse ? S.Speed : -S.Speed;
            S.Steps += 1;
        }
        Animate(S);
        if (S.Steps >= S.Range) {
            S.Steps = 0;
            S.Reverse = !S.Reverse;
        }
    });
}
