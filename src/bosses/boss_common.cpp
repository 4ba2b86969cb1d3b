/*
 * Helpers shared by the bosses: box centres, the two-way turn, the burning wreck, the fight's
 * start and sprite loading. They keep no state of their own; the turn and the wreck advance
 * counters in the caller's record, so each expects one call per frame.
 */
#include "bosses/boss_common.h"

#include "engine/audio.h"
#include "engine/sprite_set.h"
#include "game/explode.h"
#include "game/player.h"

int32_t CentreX(const TBossSlot& S) {
    // A state outside the tables is measured with entry 0 instead of reading past the arrays.
    const int32_t s = S.State >= 0 && S.State < BossStates ? S.State : 0;
    return S.X + S.Width[s] / 2;
}
int32_t CentreY(const TBossSlot& S) {
    const int32_t s = S.State >= 0 && S.State < BossStates ? S.State : 0;
    return S.Y + S.Height[s] / 2;
}
int32_t PlayerCentreX() { return Player.PlayerX + Player.PlayerW / 2; }
int32_t PlayerCentreY() { return Player.PlayerY + Player.PlayerH / 2; }

TBox LiveBox(const TBossSlot& S, const TBox& Box) { return S.HitPoints <= 0 ? TBox{} : Box; }

bool TurnStep(TBossSlot& S, int TurnState, int WalkState, int32_t RightFrame, int32_t LeftFrame) {
    if (TurnState < 0 || TurnState >= BossStates || WalkState < 0 || WalkState >= BossStates) return false;
    if (!FrameTick(S, TurnState)) return false;
    const bool Right = S.TurningRight;
    if (!Right && !S.TurningLeft) return false;
    int32_t& Frame = S.Frame[TurnState];
    const int32_t Count = S.NumFrames[TurnState];
    // Forward while the image is still drawn in the old facing, backward once it has flipped.
    const bool OldFacing = Right ? S.Variant == 0 || S.Variant == 1 : S.Variant == 2 || S.Variant == 3;
    // The tinted variants 1 and 3 count with their facing, so a flash does not reverse the
    // playback.
    Frame += OldFacing ? 1 : -1;
    if (Frame >= Count) {
        // With 8 frames, reaching 8 flips the image and resumes at 6; with 1 or 2 frames, the test
        // below ends the turn in this same tick.
        Frame = Count - 2;
        S.Reverse = Right;
        S.Variant = Right ? 2 : 0;
    }
    if (Frame < 1) {
        Frame = 0;
        (Right ? S.TurningRight : S.TurningLeft) = false;
        S.State = WalkState;
        S.Frame[WalkState] = Right ? RightFrame : LeftFrame;
        return true;
    }
    return false;
}

bool BurnWreck(TExplode* Explode, int32_t& BurnTimer, int32_t X, int32_t Y) {
    BurnTimer += 1;
    if (BurnTimer < BurnPeriod) return false;
    if (Explode) {
        Explode->Burning = true;
        Explode->Burst(X, Y, 0);
    }
    // Restarts even without Explode, so a caller adding bursts on true must check that pointer
    // itself.
    BurnTimer = 0;
    return true;
}

void StartBoss(TBossReport& Report) {
    PlayMusic(MusicBoss);
    Report.BossActive = true;
}

std::unique_ptr<TVSprite> LoadBossSet(TDXDraw* DXDraw, const std::string& DataPath, const std::string& FileName) {
    auto Set = std::make_unique<TVSprite>(DXDraw);
    Set->LoadFromFile(DataPath, FileName);
    return Set;
}
