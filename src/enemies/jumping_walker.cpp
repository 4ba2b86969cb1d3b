#include "enemies/jumping_walker.h"

#include <algorithm>
#include <cstdlib>

#include "game/player.h"

namespace {

constexpr int32_t UsedStates = 4;
// Falling back to the ground: 3 px a frame outside a leap.
constexpr int32_t SinkStep = 3;
// It turns about once the player is this far behind its centre.
constexpr int32_t TurnBehind = 64;
// Close attack: the player within 30 px after more than 20 walking frames; it ends at 40 px or
// after 60 frames.
constexpr int32_t StrikeReach = 30;
constexpr int32_t StrikeAfterWalking = 20;
constexpr int32_t StrikeLetGo = 40;
constexpr int32_t StrikeFrames = 60;
// Leap: the player 150 to 180 px away horizontally and within 100 px vertically; it rises for at
// least 30 frames.
constexpr int32_t LeapNear = 150;
constexpr int32_t LeapFar = 180;
constexpr int32_t LeapHeight = 100;
constexpr int32_t LeapRise = 30;
// The walk resumes at this frame after a turn.
constexpr int32_t ResumeAtFrame = 6;

// Centre distances to the player, with the size of the image of the current state.
int32_t CentreX(const TMinionSlot& S) { return S.X + S.Width[S.State] / 2; }
int32_t PlayerCentreX() { return Player.PlayerX + Player.PlayerW / 2; }
int32_t CentreDX(const TMinionSlot& S) { return CentreX(S) - PlayerCentreX(); }
int32_t CentreDY(const TMinionSlot& S) { return (S.Y + S.Height[S.State] / 2) - (Player.PlayerY + Player.PlayerH / 2); }

void Sink(TMinionSlot& S) { S.Y = std::min(S.Y + SinkStep, S.GroundY); }

// Starts state K at the first frame of its image, the walk count cleared.
void Enter(TMinionSlot& S, int32_t K) {
    S.WalkTimer = 0;
    S.State = K;
    S.FrameTimer[K] = 0;
    S.Frame[K] = 0;
}

}  // namespace

void TMinion::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    TMinionSlot* S = TakeSlot();
    if (!S) return;
    *S = TMinionSlot{};
    FillCore(*S, X, Y, Speed, Damage, 120, 30);
    S->State = Walking;
    S->GroundY = Y;
    FillImages(*S, Sprite.get(), UsedStates);
}

void TMinion::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TMinionSlot& S) {
        const int32_t k = S.State;
        const TBox Box = InsetBox(S.X, S.Y, S.Width[k], S.Height[k], 30, 24, -60, -48);
        CommonHits(S, Box, {.Mirrored = S.Reverse});
        DrawPattern(Sprite.get(), S.X - ScrollX, S.Y - ScrollY, S.Variant, S.State, S.Frame[S.State]);
        Lock(S, Box);
        RunFlash(S, S.Reverse ? 2 : 0);
        if (CommonDeath(S)) {
            FlingSideways(S.X, S.Y, 6, 0, 8, 6, 0);
            Burst(S.X - 16, S.Y + 16, 1);
            DropJewel(S.X + 32, S.Y + 32);
            DropJewel(S.X + 32, S.Y + 48);
            DropJewel(S.X + 32, S.Y + 64);
        }
        // The state blocks in a fixed order: a state entered by one block runs its own block in
        // this same frame.
        if (S.State == Walking) Walk(S);
        if (S.State == Turning) Turn(S);
        if (S.State == Attacking) Attack(S);
        if (S.State == Jumping) Jump(S);
    });
}

void TMinion::Walk(TMinionSlot& S) {
    S.WalkTimer += 1;
    S.X += S.Reverse ? S.Speed : -S.Speed;
    Sink(S);
    AnimateImage(S, Walking);
    // Only at the start of a walking cycle does it look behind itself.
    if (S.Frame[S.State] == 0) {
        const bool behindRight = S.Reverse && CentreX(S) > PlayerCentreX() + TurnBehind;
        const bool behindLeft = !S.Reverse && CentreX(S) < PlayerCentreX() - TurnBehind;
        if (behindRight || behindLeft) Enter(S, Turning);
    }
    if (std::abs(CentreDX(S)) <= StrikeReach && std::abs(CentreDY(S)) <= StrikeReach &&
        S.WalkTimer > StrikeAfterWalking)
        Enter(S, Attacking);
    // A leap overrides a turn begun just now.
    const int32_t dx = std::abs(CentreDX(S));
    if (dx >= LeapNear && dx <= LeapFar && std::abs(CentreDY(S)) <= LeapHeight && S.JumpCounter == 0) Enter(S, Jumping);
}

void TMinion::Turn(TMinionSlot& S) {
    Sink(S);
    StepImage(S, Turning);
    if (S.Frame[Turning] >= S.NumFrames[Turning]) {
        // A completed turn allows the next leap.
        S.JumpCounter = 0;
        S.Frame[Turning] = 0;
        S.FrameTimer[Turning] = 0;
        S.Reverse = !S.Reverse;
        S.State = Walking;
        S.Frame[Walking] = ResumeAtFrame;
        S.Variant = S.Reverse ? 2 : 0;
    }
}

void TMinion::Attack(TMinionSlot& S) {
    S.AttackTimer += 1;
    Sink(S);
    AnimateImage(S, Attacking);
    // The strike hurts only by contact with the hit box; it ends when the player steps away or
    // after its time.
    if (std::abs(CentreDX(S)) >= StrikeLetGo || std::abs(CentreDY(S)) >= StrikeLetGo || S.AttackTimer >= StrikeFrames) {
        S.AttackTimer = 0;
        S.State = Walking;
        S.Frame[Walking] = 0;
        S.FrameTimer[Walking] = 0;
    }
}

void TMinion::Jump(TMinionSlot& S) {
    S.JumpCounter += 1;
    S.X += S.Reverse ? S.Speed + 2 : -(S.Speed + 2);
    S.FrameTimer[Jumping] += 1;
    if (S.FrameTimer[Jumping] >= S.FrameDelay[Jumping]) {
        S.FrameTimer[Jumping] = 0;
        if (!S.Falling) {
            // Up through the leap's frames; the last one holds until it has risen long enough.
            S.Frame[Jumping] += 1;
            if (S.Frame[Jumping] >= S.NumFrames[Jumping]) {
                S.Frame[Jumping] = S.NumFrames[Jumping] - 1;
                if (S.JumpCounter >= LeapRise) S.Falling = true;
            }
        } else {
            // Back down through them.
            S.Y += 1;
            S.Frame[Jumping] -= 1;
            if (S.Frame[Jumping] <= 0) S.Frame[Jumping] = 0;
        }
    }
    if (!S.Falling)
        S.Y -= 2;
    else
        S.Y = std::min(S.Y + 4, S.GroundY);
    if (S.Frame[Jumping] == 0 && S.Falling) {
        S.Falling = false;
        S.State = Walking;
        S.Frame[Walking] = 0;
        S.FrameTimer[Walking] = 0;
    }
}
