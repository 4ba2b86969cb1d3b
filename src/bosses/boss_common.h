// What the bosses share: the per-state animation tables and the record of the state-machine bosses,
// the frame steps, the pool of a boss kind, the hit box that goes with the hit points, the turn of the
// bosses that walk both ways, the burning wreck a dead boss leaves and the start of a boss fight.
//
// Each boss module keeps its own health report for the level (a TBossReport named Report in a
// namespace of the boss's header), which a pool boss keeps as its Report: Reset gives (false, 1), the
// boss's Spawn sets the flag through StartBoss, its death never clears it, and its Process copies the
// live hit points in every frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "enemies/enemy_common.h"

class TDXDraw;
class TExplode;
class TVSprite;

// A pool boss keeps BossLimit + 1 records, at most BossLimit live.
constexpr int BossLimit = 10;
// Entries of the per-state tables of the state-machine bosses.
constexpr int BossStates = 13;
// Frames between the small bursts on a burning wreck.
constexpr int32_t BurnPeriod = 30;

// Per-state animation tables indexed by state (or part) s: the pattern size of the image drawn in s,
// its current frame, its frame count and delay from the sprite file, and the frames shown of the
// current frame. Each state keeps its own frame, so a state left and entered again resumes from the
// frame it is given on entry.
template <int N>
struct TAnimTables {
    static constexpr int Entries = N;
    int32_t Width[N] = {};
    int32_t Height[N] = {};
    int32_t Frame[N] = {};
    int32_t NumFrames[N] = {};
    int32_t FrameTimer[N] = {};
    int32_t FrameDelay[N] = {};
};

// Entry s from image Image of Sprite: its pattern size (0 by 0 where the image is missing), frame
// count and delay (read as 1 below 1), frame 0 and timer 0.
template <int N>
void FillAnim(TAnimTables<N>& A, int s, const TVSprite* Sprite, int Image) {
    if (s < 0 || s >= N) return;
    const TImageInfo info = ImageInfo(Sprite, Image);
    A.Width[s] = info.Width;
    A.Height[s] = info.Height;
    A.NumFrames[s] = info.NumFrames;
    A.FrameDelay[s] = info.FrameDelay;
    A.Frame[s] = 0;
    A.FrameTimer[s] = 0;
}

// The timer of entry s: counts one frame; true (and the timer back at 0) when it reaches the delay.
template <int N>
bool FrameTick(TAnimTables<N>& A, int s) {
    if (s < 0 || s >= N) return false;
    A.FrameTimer[s] += 1;
    if (A.FrameTimer[s] < A.FrameDelay[s]) return false;
    A.FrameTimer[s] = 0;
    return true;
}

// One frame of entry s stepping by Step (+1 forward, -1 backward, 0 holding) at each tick.
template <int N>
void StepBy(TAnimTables<N>& A, int s, int32_t Step) {
    if (FrameTick(A, s)) A.Frame[s] += Step;
}

// Forward, looping: the frame goes back to 0 when it reaches the count. True in that frame.
template <int N>
bool StepLoop(TAnimTables<N>& A, int s) {
    StepBy(A, s, 1);
    if (s < 0 || s >= N || A.Frame[s] < A.NumFrames[s]) return false;
    A.Frame[s] = 0;
    return true;
}

// Forward, holding the last frame: the frame is put back on the last one when it reaches the count.
// True in the frames it did.
template <int N>
bool StepHold(TAnimTables<N>& A, int s) {
    StepBy(A, s, 1);
    if (s < 0 || s >= N || A.Frame[s] < A.NumFrames[s]) return false;
    A.Frame[s] = A.NumFrames[s] - 1;
    return true;
}

// Backward: the frame goes down by one at each tick; the caller tests for its own end.
template <int N>
void StepBack(TAnimTables<N>& A, int s) {
    StepBy(A, s, -1);
}

// The record shared by the state-machine bosses; a boss with fields of its own derives its record
// from it. Reverse: moving right and drawn mirrored. Variant: 0 normal, 1 flash-tinted, 2 mirrored,
// 3 mirrored and tinted. BurnTimer: frames since the last burst on the wreck.
struct TBossSlot : TAnimTables<BossStates> {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held; -1 none
    int32_t Points = 0;
    bool Reverse = false;
    bool TurningRight = false;  // a turn toward the right is under way
    bool TurningLeft = false;   // a turn toward the left is under way
    int32_t HitPoints = 0;
    int32_t Damage = 0;  // taken from the player's health every frame of contact
    int32_t Variant = 0;
    int32_t State = 0;
    int32_t FlashTimer = 0;
    int32_t BurnTimer = 0;
    int32_t X = 0, Y = 0;  // map position of the top-left corner
    int32_t Speed = 0;
};

// The centre of the image drawn in the current state (division toward zero).
int32_t CentreX(const TBossSlot& S);
int32_t CentreY(const TBossSlot& S);
// The centre of the player's box.
int32_t PlayerCentreX();
int32_t PlayerCentreY();

// Box while the boss has hit points left; (0, 0, 0, 0) once they are 0 or below.
TBox LiveBox(const TBossSlot& S, const TBox& Box);

// The flash variant of the current facing, and the variant the flash returns to.
inline int32_t FlashVariant(const TBossSlot& S) { return S.Reverse ? 3 : 1; }
inline int32_t RestVariant(const TBossSlot& S) { return S.Reverse ? 2 : 0; }

// The turn of the bosses that walk both ways, one frame of state TurnState. At each tick of its
// timer: the image plays forward in the old facing; at its end the facing flips (Variant 2 or 0)
// and the frame goes back from the count less 2, so the second half plays the image mirrored and
// backward; below frame 1 the turn ends: its flag is cleared and the boss goes on in WalkState at
// frame RightFrame after a turn to the right, LeftFrame after one to the left. True in that frame.
bool TurnStep(TBossSlot& S, int TurnState, int WalkState, int32_t RightFrame, int32_t LeftFrame);

// One frame of a burning wreck: BurnTimer counts; when it reaches BurnPeriod, the next burst plays
// the burning sound, a small burst goes off at (X, Y) and the timer restarts. True in that frame, so
// a boss can add its further (quiet) bursts.
bool BurnWreck(TExplode* Explode, int32_t& BurnTimer, int32_t X, int32_t Y);

// Count links from (X1, Y1) toward (X2, Y2): Link(x, y) at each link's place. The step is the
// distance divided by the count, worked out again after each link from what is left to go and the
// links still to come, so the rounding is spread along the chain.
template <class OnLink>
void ChainLinks(int32_t Count, int32_t X1, int32_t X2, int32_t Y1, int32_t Y2, OnLink&& Link) {
    if (Count <= 0) return;
    int32_t x = X1, y = Y1;
    int32_t StepX = (X2 - X1) / Count, StepY = (Y2 - Y1) / Count;
    for (int32_t n = 0; n < Count; ++n) {
        Link(x, y);
        x += StepX;
        y += StepY;
        const int32_t Left = Count - 1 - n;
        if (Left > 0) {
            StepX = (X2 - x) / Left;
            StepY = (Y2 - y) / Left;
        }
    }
}

// What a boss module tells the level's boss bar.
struct TBossReport {
    bool BossActive = false;
    int32_t BossHealth = 1;
};

// The start of a boss fight: the boss music, and the module's report active.
void StartBoss(TBossReport& Report);

// Loads DataPath + FileName into a new sprite set (a missing file leaves the set empty).
std::unique_ptr<TVSprite> LoadBossSet(TDXDraw* DXDraw, const std::string& DataPath, const std::string& FileName);

// A pool boss: the enemy pool's slot rules (at most Limit live, the lowest free record taken, the
// live count raised first) and shared pieces, with the per-state pieces of the bosses.
template <class Slot, int Limit = BossLimit>
class TBossPool : public TEnemyPool<Slot, Limit> {
public:
    TBossPool(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel, TBossReport& Report)
        : TEnemyPool<Slot, Limit>(DXDraw, Explode, Jewel), Report(Report) {}

protected:
    ~TBossPool() = default;

    // The boss module's report, which the level reads for the boss bar.
    TBossReport& Report;
    void ResetReport() { Report = TBossReport{}; }

    std::unique_ptr<TVSprite> LoadSet(const std::string& DataPath, const std::string& FileName) {
        return LoadBossSet(this->DXDraw, DataPath, FileName);
    }
    // Contact with the player's box: hurt and Damage taken, every frame of contact.
    void Contact(const Slot& S, const TBox& Box) { TouchPlayer(Box, S.Damage); }
    // Image Image of Set at the current state's frame, in the record's variant.
    void DrawState(TVSprite* Set, const Slot& S, int Image, int32_t ScrollX, int32_t ScrollY) {
        const int32_t Frame = S.State >= 0 && S.State < Slot::Entries ? S.Frame[S.State] : 0;
        DrawPattern(Set, S.X - ScrollX, S.Y - ScrollY, S.Variant, Image, Frame);
    }
    // The held player missile let go (every frame a dead boss stays live).
    void LetGo(const Slot& S) {
        if (this->Weapon) this->Weapon->UnlockMissile(S.MissileLock);
    }
    bool Burn(Slot& S, int32_t X, int32_t Y) { return BurnWreck(this->Explode, S.BurnTimer, X, Y); }
};
