// What every enemy kind shares: the core instance records, the slot rules of a kind's pool, the
// pieces of the per-frame body (contact, hits by shots and missiles, drawing, missile lock, hit flash,
// leaving, death with score and effects, the animations) and the common body that runs them in their
// order. Each kind calls the body or the pieces in its own order, so that its own steps and random
// draws fall where they belong.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "game/player.h"
#include "game/weapons.h"

class TDXDraw;
class TExplode;
class TJewel;

// The core fields of every instance record but Speed, which only the kinds that move at a speed of
// their own have. A kind's record derives from it (or from TEnemySlot) and adds its own fields.
struct TSlotCore {
    bool Active = false;
    int32_t MissileLock = 0;  // the player missile held by this instance; -1 none
    int32_t Points = 0;       // added to the score when destroyed
    int32_t HitPoints = 0;
    int32_t Damage = 0;   // taken from the player's health every frame of contact
    int32_t Variant = 0;  // 0 normal, 1 flash-tinted, 2 mirrored, 3 mirrored and tinted
    int32_t FlashTimer = 0;
    int32_t X = 0, Y = 0;  // map position of the top-left corner
    int32_t Width = 0, Height = 0;
    int32_t Frame = 0, NumFrames = 0, FrameTimer = 0, FrameDelay = 0;
};

// The core instance record.
struct TEnemySlot : TSlotCore {
    int32_t Speed = 0;
};

// A hit box in map pixels.
struct TBox {
    int32_t X = 0, Y = 0, W = 0, H = 0;
};

// (X + DX, Y + DY, W + DW, H + DH): the insets are added as written, so a box shrunk by 20 px in
// width is DW = -20.
inline TBox InsetBox(int32_t X, int32_t Y, int32_t W, int32_t H, int32_t DX, int32_t DY, int32_t DW, int32_t DH) {
    return {X + DX, Y + DY, W + DW, H + DH};
}
template <class Slot>
TBox InsetBox(const Slot& S, int32_t DX, int32_t DY, int32_t DW, int32_t DH) {
    return InsetBox(S.X, S.Y, S.Width, S.Height, DX, DY, DW, DH);
}

// One hit by a player shot or missile: its damage and the flash it starts.
struct THit {
    int32_t Damage = 0;
    int32_t Flash = 0;  // frames of flash: 4 after a shot, 16 after a missile
};
constexpr int32_t ShotFlash = 4;
constexpr int32_t MissileFlash = 16;

// Contact: while the box overlaps the player's, the player is hurt and loses Damage. True on contact.
bool TouchPlayer(const TBox& Box, int32_t Damage);

// A spark of a hit at (X, Y) less Random(50) in Y (drawn first) and less Random(50) in X.
void HitSpark(TExplode* Explode, int32_t X, int32_t Y);

// The hit shake: X += Random(4), Y += Random(4), X -= Random(4), Y -= Random(4), drawn in that order.
void HitShake(int32_t& X, int32_t& Y);

// The small burst a missile makes where it hits (the missile's corner less 25, 30).
void MissileBurst(TExplode* Explode, int32_t X, int32_t Y);

// Player shots against Box. Walks the entries 0 to the shot count it started with (one past the live
// ones), ending early once the count is 0. For each hit: the spark, OnHit(THit), then the shot is
// removed; the shot moved into its entry is not tested against this box in this call.
template <class OnHit>
void HitByShots(TWeapon* Weapon, TExplode* Explode, const TBox& Box, OnHit&& Hit) {
    if (!Weapon) return;
    int32_t Last = Weapon->ShotCount;
    if (Last > ShotEntries - 1) Last = ShotEntries - 1;
    for (int32_t t = 0; t <= Last; ++t) {
        if (Weapon->ShotCount == 0) break;
        const TShot& S = Weapon->Shots[t];
        if (!S.Active) continue;
        if (BoxHit(S.X + 4, S.Y + 4, S.Width - 8, S.Height - 8, Box.X, Box.Y, Box.W, Box.H) != 1) continue;
        HitSpark(Explode, S.X, S.Y);
        Hit(THit{S.Damage, ShotFlash});
        Weapon->RemoveShot(t);
    }
}

// Player missiles against Box, all entries, ending early once the missile count is 0. For each hit:
// the spark, a small burst, OnHit(THit), then the missile is switched off.
template <class OnHit>
void HitByMissiles(TWeapon* Weapon, TExplode* Explode, const TBox& Box, OnHit&& Hit) {
    if (!Weapon) return;
    for (int32_t j = 0; j < MissileEntries; ++j) {
        if (Weapon->MissileCount == 0) break;
        TMissile& M = Weapon->Missiles[j];
        if (!M.Active) continue;
        if (BoxHit(M.X + 12, M.Y + 12, M.Width - 24, M.Height - 24, Box.X, Box.Y, Box.W, Box.H) != 1) continue;
        HitSpark(Explode, M.X, M.Y);
        MissileBurst(Explode, M.X, M.Y);
        Hit(THit{M.Damage, MissileFlash});
        M.Active = false;
        Weapon->MissileCount -= 1;
    }
}

// What a hit does to an instance: the flash (FlashVariant, the flash time set, not added), the damage
// and, for the kinds that have it, the hit shake of the instance's position.
template <class Slot>
void TakeHit(Slot& S, const THit& Hit, int32_t FlashVariant, bool Shake) {
    S.Variant = FlashVariant;
    S.FlashTimer = Hit.Flash;
    S.HitPoints -= Hit.Damage;
    if (Shake) HitShake(S.X, S.Y);
}

// Shots, then missiles, against Box, each hit taken by the slot as TakeHit does.
template <class Slot>
void TakeHits(TWeapon* Weapon, TExplode* Explode, Slot& S, const TBox& Box, int32_t FlashVariant, bool Shake) {
    auto Take = [&](const THit& Hit) { TakeHit(S, Hit, FlashVariant, Shake); };
    HitByShots(Weapon, Explode, Box, Take);
    HitByMissiles(Weapon, Explode, Box, Take);
}

// Places and draws one pattern of a set at screen position (X, Y); nothing without a set.
void DrawPattern(TVSprite* Sprite, int32_t X, int32_t Y, int32_t Variant, int32_t Image, int32_t Frame);

// The missile lock of one frame: takes a free missile when none is held, then hands the held one
// the box. Returns the lock to keep (-1 when none is held or the box is off the screen).
int32_t HoldMissile(TWeapon* Weapon, int32_t Lock, const TBox& Box);

// The hit flash of one frame: counts down, and while it is 0 the variant is RestVariant.
void RunFlash(int32_t& FlashTimer, int32_t& Variant, int32_t RestVariant);
template <class Slot>
void RunFlash(Slot& S, int32_t RestVariant) {
    RunFlash(S.FlashTimer, S.Variant, RestVariant);
}

// Leaving: moving left, gone once X < ScrollX - Width; moving right, once X > ScrollX + ScreenWidth.
bool LeftScreen(int32_t X, int32_t Width, int32_t ScrollX, bool MovingRight);

// Frees a slot that left or died: its missile let go, the slot free, the live count less one.
template <class Slot>
void FreeSlot(TWeapon* Weapon, Slot& S, int32_t& Count) {
    if (Weapon) Weapon->UnlockMissile(S.MissileLock);
    S.Active = false;
    Count -= 1;
}
// A slot that died: freed as FreeSlot does, and its points scored.
template <class Slot>
void KillSlot(TWeapon* Weapon, Slot& S, int32_t& Count) {
    FreeSlot(Weapon, S, Count);
    Player.Score += S.Points;
}

// The random sign of a debris piece: +1, or -1 when Random(2) gives 0.
int32_t RandomSign();
// Flings image Image of the debris set from (X, Y) with the step (DX, DY).
void FlingDebris(TExplode* Explode, TVSprite* DebrisSprite, int32_t X, int32_t Y, int32_t DX, int32_t DY,
                 int32_t Image);
// A debris piece of image Image flung from (X, Y) with the sign Sign: the step across is
// Sign x (Random(SpreadX) + AddX), drawn before the step down, Random(SpreadY) + AddY.
void FlingSigned(TExplode* Explode, TVSprite* DebrisSprite, int32_t X, int32_t Y, int32_t Sign, int32_t SpreadX,
                 int32_t AddX, int32_t SpreadY, int32_t AddY, int32_t Image);
// The same with a random sign of its own, drawn first (RandomSign).
void FlingSideways(TExplode* Explode, TVSprite* DebrisSprite, int32_t X, int32_t Y, int32_t SpreadX, int32_t AddX,
                   int32_t SpreadY, int32_t AddY, int32_t Image);
// The sign shared by the pieces of one death: it starts at +1 with the caller, and a draw of
// Random(2) that gives 0 before a piece turns it to -1 for that piece and the ones after.
inline void StickySign(int32_t& Sign) {
    if (Random(2) == 0) Sign = -1;
}
// One burst of size 0 (small), 1 (medium) or 2 (large).
void BurstAt(TExplode* Explode, int32_t X, int32_t Y, int32_t Size);
// One jewel of colour Random(5), drawn just before the jewel is dropped.
void DropJewel(TJewel* Jewel, int32_t X, int32_t Y);

// The timer half of the plain animation: every FrameDelay frames the frame steps on by one.
// True in the frame in which it stepped (kinds that fire on reaching a frame test it here, before
// the wrap).
template <class Slot>
bool StepFrame(Slot& S) {
    S.FrameTimer += 1;
    if (S.FrameTimer < S.FrameDelay) return false;
    S.FrameTimer = 0;
    S.Frame += 1;
    return true;
}

// The plain animation: the frame advances every FrameDelay frames and wraps at NumFrames.
// True in the frame in which it wrapped to 0.
template <class Slot>
bool Animate(Slot& S) {
    StepFrame(S);
    if (S.Frame >= S.NumFrames) {
        S.Frame = 0;
        return true;
    }
    return false;
}

// The animation fields of image K of a record that keeps them per image.
struct TImageAnimation {
    int32_t& Frame;
    int32_t& NumFrames;
    int32_t& FrameTimer;
    int32_t& FrameDelay;
};
template <class Slot>
TImageAnimation ImageAnimation(Slot& S, int K) {
    return {S.Frame[K], S.NumFrames[K], S.FrameTimer[K], S.FrameDelay[K]};
}
// StepFrame and Animate of image K.
template <class Slot>
bool StepImage(Slot& S, int K) {
    TImageAnimation A = ImageAnimation(S, K);
    return StepFrame(A);
}
template <class Slot>
bool AnimateImage(Slot& S, int K) {
    TImageAnimation A = ImageAnimation(S, K);
    return Animate(A);
}

// The back-and-forth animation: every FrameDelay frames the frame steps on, back while AnimBackward;
// past the last frame it turns there, and at frame 0 it runs forward again, so the last frame shows
// for two steps and frame 0 for one.
template <class Slot>
void AnimateBackAndForth(Slot& S) {
    S.FrameTimer += 1;
    if (S.FrameTimer >= S.FrameDelay) {
        S.FrameTimer = 0;
        S.Frame += S.AnimBackward ? -1 : 1;
    }
    if (S.Frame >= S.NumFrames) {
        S.Frame = S.NumFrames - 1;
        S.AnimBackward = true;
    }
    if (S.Frame <= 0) {
        S.Frame = 0;
        S.AnimBackward = false;
    }
}

// Fills the core fields of a slot being spawned but its size and animation: live, the kind's points
// and hit points, the position, speed (where the record has one) and damage given, no flash, no
// missile. Fields of the kind's own are left.
template <class Slot>
void FillCore(Slot& S, int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Points, int32_t HitPoints,
              int32_t Variant = 0) {
    S.Active = true;
    S.Points = Points;
    S.HitPoints = HitPoints;
    S.Variant = Variant;
    S.FlashTimer = 0;
    S.X = X;
    S.Y = Y;
    S.Damage = Damage;
    if constexpr (requires { S.Speed; }) S.Speed = Speed;
    S.MissileLock = -1;
}

// FillCore, with the size and animation from image 0 of Sprite (0 by 0 and one frame of delay 1
// when the set has no such image).
template <class Slot>
void FillSlot(Slot& S, const TVSprite* Sprite, int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Points,
              int32_t HitPoints, int32_t Variant = 0) {
    FillCore(S, X, Y, Speed, Damage, Points, HitPoints, Variant);
    TakeImage(S, Sprite, 0);
    S.Frame = 0;
    S.FrameTimer = 0;
}

// For a record that keeps a size and an animation per image: those of images 0 to Count - 1 of
// Sprite, as FillSlot takes image 0's, each at its first frame.
template <class Slot>
void FillImages(Slot& S, const TVSprite* Sprite, int Count) {
    for (int j = 0; j < Count; ++j) {
        const TImageInfo info = ImageInfo(Sprite, j);
        S.Width[j] = info.Width;
        S.Height[j] = info.Height;
        S.NumFrames[j] = info.NumFrames;
        S.FrameDelay[j] = info.FrameDelay;
        S.Frame[j] = 0;
        S.FrameTimer[j] = 0;
    }
}

// How a kind runs the common body: drawn mirrored (flash variant 3, rest variant 2) while Mirrored,
// with the hit shake, losing its hit points on touching the player, the image it draws, and how far
// below its position it is drawn (a wave kind's height on its wave).
struct TBodyStyle {
    bool Mirrored = false;
    bool Shake = false;
    bool DiesOnContact = false;
    int32_t Image = 0;
    int32_t Lift = 0;
};

// The common body of one frame, in two halves: contact and the hits by shots and missiles, then the
// picture at the position the hits left, the missile lock and the flash.
template <class Pool, class Slot>
void RunBodyHits(Pool& P, Slot& S, const TBox& Box, const TBodyStyle& Style) {
    if (TouchPlayer(Box, S.Damage) && Style.DiesOnContact) S.HitPoints = 0;
    TakeHits(P.Weapon, P.Explode, S, Box, Style.Mirrored ? 3 : 1, Style.Shake);
}
template <class Pool, class Slot>
void RunBodyShow(Pool& P, Slot& S, const TBox& Box, int32_t ScrollX, int32_t ScrollY, const TBodyStyle& Style) {
    DrawPattern(P.Sprite.get(), S.X - ScrollX, S.Y + Style.Lift - ScrollY, S.Variant, Style.Image, S.Frame);
    S.MissileLock = HoldMissile(P.Weapon, S.MissileLock, Box);
    RunFlash(S, Style.Mirrored ? 2 : 0);
}
template <class Pool, class Slot>
void RunBody(Pool& P, Slot& S, const TBox& Box, int32_t ScrollX, int32_t ScrollY, const TBodyStyle& Style) {
    RunBodyHits(P, S, Box, Style);
    RunBodyShow(P, S, Box, ScrollX, ScrollY, Style);
}

// The steps of a gun that sweeps its shots around itself: speed 6 along the sides of a square,
// clockwise on the screen from straight down. The gun steps its index by one after each shot.
struct TSweepStep {
    int32_t DX, DY;
};
constexpr int SweepSteps = 16;
inline constexpr TSweepStep SweepTable[SweepSteps] = {
    {0, 6},  {-3, 6}, {-6, 6}, {-6, 3}, {-6, 0}, {-6, -3}, {-6, -6}, {-3, -6},
    {0, -6}, {3, -6}, {6, -6}, {6, -3}, {6, 0},  {6, 3},   {6, 6},   {3, 6},
};
// The index after Index: one on, back to 0 after the last step.
constexpr int32_t NextSweep(int32_t Index) { return Index >= SweepSteps - 1 ? 0 : Index + 1; }

// A kind's pool of Limit + 1 slots, at most Limit live, with its two sprite sets and the shared
// objects it works with. The kinds derive from it and add their own Spawn and Process.
template <class Slot, int Limit>
class TEnemyPool {
public:
    static constexpr int LiveLimit = Limit;
    static constexpr int SlotCount = Limit + 1;

    TEnemyPool(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
    // A kind whose sets are "<SetName>.spr" and "<SetName>d.spr" names them here, and LoadSprites loads them.
    TEnemyPool(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel, const char* SetName)
        : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel), SetName(SetName) {}
    TEnemyPool(const TEnemyPool&) = delete;
    TEnemyPool& operator=(const TEnemyPool&) = delete;

    Slot Slots[SlotCount] = {};
    int32_t Count = 0;
    // "<name>.spr" and the debris set "<name>d.spr".
    std::unique_ptr<TVSprite> Sprite;
    std::unique_ptr<TVSprite> DebrisSprite;
    TDXDraw* DXDraw;
    TExplode* Explode;
    TJewel* Jewel;
    // Stored by the level after construction.
    TWeapon* Weapon = nullptr;

    // Loads the sets named at construction, then resets the pool. A pool with a Reset of its own, or
    // with other sprite files, has a LoadSprites of its own.
    void LoadSprites(const std::string& DataPath) {
        LoadSpriteSets(DataPath, SetName);
        Reset();
    }
    // Every slot free.
    void Reset() {
        for (Slot& S : Slots) S = Slot{};
        Count = 0;
    }
    void FreeSprites() {
        Sprite.reset();
        DebrisSprite.reset();
    }

protected:
    ~TEnemyPool() = default;

    const char* SetName = "";

    // Loads "<Name>.spr" and "<Name>d.spr" (a missing file leaves its set empty).
    void LoadSpriteSets(const std::string& DataPath, const std::string& Name) {
        Sprite = std::make_unique<TVSprite>(DXDraw);
        Sprite->LoadFromFile(DataPath, Name + ".spr");
        DebrisSprite = std::make_unique<TVSprite>(DXDraw);
        DebrisSprite->LoadFromFile(DataPath, Name + "d.spr");
    }

    // The slot rule of Spawn: nullptr while Limit instances are live (the spawn is ignored);
    // otherwise the live count goes up and the lowest free slot is returned for filling.
    Slot* TakeSlot() {
        if (Count >= Limit) return nullptr;
        for (Slot& S : Slots) {
            if (S.Active) continue;
            Count += 1;
            return &S;
        }
        return nullptr;
    }

    // The spawn of most kinds: the slot rule of TakeSlot, then the record cleared (the kind's own
    // fields 0) and filled as FillSlot does. nullptr while the pool is full.
    Slot* SpawnSlot(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Points, int32_t HitPoints,
                    int32_t Variant = 0) {
        Slot* S = TakeSlot();
        if (!S) return nullptr;
        *S = Slot{};
        FillSlot(*S, Sprite.get(), X, Y, Speed, Damage, Points, HitPoints, Variant);
        return S;
    }

    // Runs Body(slot) for every live slot in index order; nothing at all while none is live.
    template <class Body>
    void ForEachLive(Body&& Run) {
        if (Count == 0) return;
        for (Slot& S : Slots)
            if (S.Active) Run(S);
    }

    // The common pieces bound to this pool's objects.
    void Hits(Slot& S, const TBox& Box, int32_t FlashVariant, bool Shake) {
        TakeHits(Weapon, Explode, S, Box, FlashVariant, Shake);
    }
    void Draw(const Slot& S, int32_t ScreenX, int32_t ScreenY, int32_t Image = 0) {
        DrawPattern(Sprite.get(), ScreenX, ScreenY, S.Variant, Image, S.Frame);
    }
    void Lock(Slot& S, const TBox& Box) { S.MissileLock = HoldMissile(Weapon, S.MissileLock, Box); }
    void CommonBody(Slot& S, const TBox& Box, int32_t ScrollX, int32_t ScrollY, const TBodyStyle& Style = {}) {
        RunBody(*this, S, Box, ScrollX, ScrollY, Style);
    }
    void CommonHits(Slot& S, const TBox& Box, const TBodyStyle& Style = {}) { RunBodyHits(*this, S, Box, Style); }
    void CommonShow(Slot& S, const TBox& Box, int32_t ScrollX, int32_t ScrollY, const TBodyStyle& Style = {}) {
        RunBodyShow(*this, S, Box, ScrollX, ScrollY, Style);
    }
    void Leave(Slot& S) { FreeSlot(Weapon, S, Count); }
    void Kill(Slot& S) { KillSlot(Weapon, S, Count); }
    // With its hit points gone the instance is freed and scored, and true is returned: the caller
    // then makes its death effects.
    bool CommonDeath(Slot& S) {
        if (S.HitPoints > 0) return false;
        Kill(S);
        return true;
    }
    // The same for a kind that leaves the screen, after the test for leaving (an instance that has
    // left is freed without score, and false is returned).
    bool CommonLeaveOrDeath(Slot& S, int32_t ScrollX, bool MovingRight) {
        if (LeftScreen(S.X, S.Width, ScrollX, MovingRight)) {
            Leave(S);
            return false;
        }
        return CommonDeath(S);
    }
    void Debris(int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Image) {
        FlingDebris(Explode, DebrisSprite.get(), X, Y, DX, DY, Image);
    }
    void Fling(int32_t X, int32_t Y, int32_t Sign, int32_t SpreadX, int32_t AddX, int32_t SpreadY, int32_t AddY,
               int32_t Image) {
        FlingSigned(Explode, DebrisSprite.get(), X, Y, Sign, SpreadX, AddX, SpreadY, AddY, Image);
    }
    void FlingSideways(int32_t X, int32_t Y, int32_t SpreadX, int32_t AddX, int32_t SpreadY, int32_t AddY,
                       int32_t Image) {
        ::FlingSideways(Explode, DebrisSprite.get(), X, Y, SpreadX, AddX, SpreadY, AddY, Image);
    }
    void Burst(int32_t X, int32_t Y, int32_t Size) { BurstAt(Explode, X, Y, Size); }
    void DropJewel(int32_t X, int32_t Y) { ::DropJewel(Jewel, X, Y); }
};
