/*
 * Keeps the player's shots, the enemy shots and the missiles in fixed arrays, and draws, moves and
 * drops them once per Process call. Positions are level coordinates; the scroll is subtracted only
 * for drawing. Shots are packed at the front of their arrays, so removing one changes another's
 * index, while missiles stay in their entries because LockMissile hands out an index that the
 * holder keeps using. LoadSprites comes before any firing, as new entries read their image data
 * from the sprite sets. Enemy shots are tested against the player here; hits by the player's own
 * shots are not.
 */
#include "game/weapons.h"

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"
#include "platform/dx_draw.h"

// Counts the shots actually added, to sound every second one. Reset leaves it running.
int32_t ShotCounter = 0;

// Indexed by the Image of an enemy shot, so the order of entries matters: image 7 plays
// SoundEnemyLaser1 with an adjustment of -50.
const TEnemyShotSound EnemyShotSounds[EnemyShotSoundCount] = {
    {SoundEnemyLaser3, 0}, {SoundEnemyLaser4, 0}, {SoundEnemyLaser2, 0}, {SoundEnemyLaser5, 0},
    {SoundEnemyLaser1, 0}, {SoundEnemyLaser5, 0}, {SoundEnemyLaser6, 0}, {SoundEnemyLaser1, -50},
};

namespace {

// The screen test every shot and missile makes after its move.
bool OffScreen(int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t ScrollX, int32_t ScrollY) {
    // The comparisons are strict, so an object just touching an edge stays alive. With ScrollX 100
    // and Width 16 it goes at X 83, not at 84.
    return X > ScrollX + ScreenWidth || Y > ScrollY + ScreenHeight || X < ScrollX - Width || Y < ScrollY - Height;
}

void DrawImage(TVSprite* Sprite, int32_t X, int32_t Y, int32_t Image, int32_t Frame) {
    // Without a sprite set nothing is drawn, but the callers still move and remove their entries.
    if (!Sprite) return;
    Sprite->Place(X, Y, 0, Image, Frame);
    Sprite->Draw();
}

// Frame timer, move and frame wrap shared by player and enemy shots.
template <class Shot>
void Advance(Shot& S) {
    // With a FrameDelay of 3 the frame changes on every third call. The wrap at the end stands
    // outside the timer test, so a frame past the last one is put back to 0 in any call.
    S.FrameTimer += 1;
    if (S.FrameTimer >= S.FrameDelay) {
        S.FrameTimer = 0;
        S.Frame += 1;
    }
    S.X += S.DX;
    S.Y += S.DY;
    if (S.Frame >= S.NumFrames) S.Frame = 0;
}

// Moves the last live entry of a packed pool into entry Index.
template <class Entry>
void RemovePacked(Entry* Entries, int32_t& Count, int32_t Index) {
    // Mend (docs/fixes.md#range-checks): an index out of range or of a free entry removes nothing.
    if (Index < 0 || Index >= Count || !Entries[Index].Active) return;
    // With 5 entries, removing index 1 copies entry 4 into it and frees entry 4. Removing the last
    // entry copies it onto itself, so Active must be cleared after the copy.
    Count -= 1;
    Entries[Index] = Entries[Count];
    Entries[Count].Active = false;
}

}  // namespace

// Both pointers are borrowed: the destructor deletes the sprite sets and nothing else.
TWeapon::TWeapon(TDXDraw* DXDraw, TExplode* Explode) : DXDraw(DXDraw), Explode(Explode) {}

TWeapon::~TWeapon() { FreeSprites(); }

// Can be called again, since the old sets are freed first. The closing Reset drops live entries,
// which would otherwise keep sizes taken from the earlier images.
void TWeapon::LoadSprites(const std::string& DataPath) {
    FreeSprites();
    ShotSprite = new TVSprite(DXDraw);
    ShotSprite->LoadFromFile(DataPath, "weapons.spr");
    EnemyShotSprite = new TVSprite(DXDraw);
    EnemyShotSprite->LoadFromFile(DataPath, "enemyfire.spr");
    Reset();
}

// Entries and counts must be cleared together. With only the count set to 0, a still active first
// entry would make AddShot refuse every new shot.
void TWeapon::Reset() {
    for (TShot& S : Shots) S = TShot{};
    for (TMissile& M : Missiles) M = TMissile{};
    for (TEnemyShot& S : EnemyShots) S = TEnemyShot{};
    ShotCount = 0;
    MissileCount = 0;
    EnemyShotCount = 0;
}

void TWeapon::FreeSprites() {
    delete ShotSprite;
    ShotSprite = nullptr;
    delete EnemyShotSprite;
    EnemyShotSprite = nullptr;
}

void TWeapon::AddShot(int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Image, int32_t Damage) {
    // A full pool drops the shot silently, before the sound and the counter.
    if (ShotCount > MaxShots - 1 || Shots[ShotCount].Active) return;
    TShot& S = Shots[ShotCount];
    S.Active = true;
    S.Image = Image;
    S.X = X;
    S.Y = Y;
    S.Damage = Damage;
    S.DX = DX;
    S.DY = DY;
    TakeImage(S, ShotSprite, Image);
    S.Frame = 0;
    S.FrameTimer = 0;
    ShotCount += 1;

    ShotCounter += 1;
    // The first shot counted is silent, the second sounds, and so on.
    if (ShotCounter % 2 == 0) PlaySound(SoundLaser, -60);
}

void TWeapon::RemoveShot(int32_t Index) { RemovePacked(Shots, ShotCount, Index); }

void TWeapon::RemoveEnemyShot(int32_t Index) { RemovePacked(EnemyShots, EnemyShotCount, Index); }

void TWeapon::ProcessShots(int32_t ScrollX, int32_t ScrollY) {
    if (ShotCount == 0) return;
    int32_t i = 0;
    while (i < ShotCount) {
        TShot& S = Shots[i];
        if (!S.Active) {
            i += 1;
            continue;
        }
        // Drawn before the move, so a shot appears at its starting position first.
        DrawImage(ShotSprite, S.X - ScrollX, S.Y - ScrollY, S.Image, S.Frame);
        Advance(S);
        if (OffScreen(S.X, S.Y, S.Width, S.Height, ScrollX, ScrollY))
            RemoveShot(i);  // the last shot now stands at i and is processed next
        else
            i += 1;
    }
}

void TWeapon::AddEnemyShot(int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Image, int32_t Damage, int32_t InsetX,
                           int32_t InsetY, int32_t InsetW, int32_t InsetH) {
    if (EnemyShotCount > MaxEnemyShots - 1 || EnemyShots[EnemyShotCount].Active) return;
    TEnemyShot& S = EnemyShots[EnemyShotCount];
    S.Active = true;
    S.X = X;
    S.Y = Y;
    S.DX = DX;
    S.DY = DY;
    S.Image = Image;
    S.Damage = Damage;
    S.InsetX = InsetX;
    S.InsetY = InsetY;
    S.InsetW = InsetW;
    S.InsetH = InsetH;
    TakeImage(S, EnemyShotSprite, Image);
    S.Frame = 0;
    S.FrameTimer = 0;
    EnemyShotCount += 1;

    // Images outside the sound table still fire, but without a sound.
    if (Image >= 0 && Image < EnemyShotSoundCount)
        PlaySound(EnemyShotSounds[Image].Sound, EnemyShotSounds[Image].Adjust);
}

void TWeapon::ProcessEnemyShots(int32_t ScrollX, int32_t ScrollY) {
    if (EnemyShotCount == 0) return;
    int32_t i = 0;
    while (i < EnemyShotCount) {
        TEnemyShot& S = EnemyShots[i];
        if (!S.Active) {
            i += 1;
            continue;
        }
        bool gone = false;
        // InsetX and InsetY shift the hit box, while InsetW and InsetH shrink it. Trimming 4 from
        // both sides of a shot 20 wide takes InsetX 4 and InsetW 8, leaving 12.
        if (BoxHit(Player.PlayerX, Player.PlayerY, Player.PlayerW, Player.PlayerH, S.X + S.InsetX, S.Y + S.InsetY,
                   S.Width - S.InsetW, S.Height - S.InsetH) == 1) {
            Player.Hurt = true;
            Player.Health -= S.Damage;
            gone = true;
        }
        // Drawn also in the frame it hits.
        DrawImage(EnemyShotSprite, S.X - ScrollX, S.Y - ScrollY, S.Image, S.Frame);
        Advance(S);
        if (OffScreen(S.X, S.Y, S.Width, S.Height, ScrollX, ScrollY)) gone = true;
        // Removal waits until the end because it copies another shot into the entry S refers to.
        // The flag also ensures that a shot that hits and leaves the screen in one pass is removed
        // once.
        if (gone)
            RemoveEnemyShot(i);
        else
            i += 1;
    }
}

void TWeapon::FireMissile(int32_t X, int32_t Y, int32_t Direction, int32_t Damage) {
    if (MissileCount > MaxMissiles - 1) return;
    MissileCount += 1;
    for (TMissile& M : Missiles) {
        if (M.Active) continue;
        M.Active = true;
        M.X = X;
        M.Y = Y;
        M.Direction = Direction;
        M.Damage = Damage;
        M.SmokeTimer = 0;
        M.Launched = true;
        // A Lock of -1 marks the missile as free to be claimed, and a WantDirection of -1 means no
        // aim has been taken yet.
        M.Lock = -1;
        M.WantDirection = -1;
        const TImageInfo info = ImageInfo(ShotSprite, MissileImage);
        M.Width = info.Width;
        M.Height = info.Height;
        M.NumDirections = info.NumFrames;
        M.Age = 0;
        M.AimTimer = 0;
        PlaySound(SoundMissile, -20);
        return;
    }
}

void TWeapon::ProcessMissiles(int32_t ScrollX, int32_t ScrollY) {
    if (MissileCount == 0) return;
    for (TMissile& M : Missiles) {
        if (!M.Active) continue;
        DrawImage(ShotSprite, M.X - ScrollX, M.Y - ScrollY, MissileImage, M.Direction);
        M.SmokeTimer += 1;

        if (M.Launched) {
            if (Explode) Explode->AddExplosion(M.X - 8, M.Y - 6, 0, 0, 0, 0, nullptr, 0);
            if (Explode) Explode->Quiet = true;
            // The two draws are separate statements because C++ does not fix the order in which
            // call arguments are evaluated.
            const int32_t a = Random(26);
            const int32_t b = Random(26);
            if (Explode) Explode->AddExplosion(M.X - b, M.Y - a, 0, 0, 5, 0, nullptr, 0);
            M.Launched = false;
        }
        // The timer has already been raised in this pass, so a puff comes on every third one.
        if (M.SmokeTimer > 2) {
            if (Explode) Explode->AddExplosion(M.X + 6, M.Y + 7, 0, 0, 6, 0, nullptr, 0);
            M.SmokeTimer = 0;
        }

        // Only a claimed missile steers. It aims on every fifth locked pass, and turns only after
        // Age has reached 10, so the earliest turn is on the eleventh. Without a lock it flies
        // straight on.
        if (M.Lock >= 0) {
            if (M.AimTimer < 4) {
                M.AimTimer += 1;
            } else {
                M.WantDirection =
                    AimDirection(M.X + M.Width / 2, M.Y + M.Height / 2, M.TargetX, M.TargetY, M.TargetW, M.TargetH);
                M.AimTimer = 0;
            }
            if (M.Age < 10 || M.WantDirection < 0)
                M.Age += 1;
            else
                M.Direction = TurnToward(M.Direction, M.WantDirection, M.NumDirections);
        }

        // Wraps the heading both ways before it is used: with 32 directions, 32 becomes 0 and -1
        // becomes 31.
        if (M.Direction >= M.NumDirections) M.Direction = 0;
        if (M.Direction < 0) M.Direction = M.NumDirections - 1;

        DirVector(M.Direction, M.StepX, M.StepY);  // an odd heading keeps the last step
        M.X += M.StepX;
        M.Y += M.StepY;

        if (OffScreen(M.X, M.Y, M.Width, M.Height, ScrollX, ScrollY)) {
            // The entry is freed in place, with no other missile moved into it, so indexes held
            // for the others stay valid.
            M.Active = false;
            MissileCount -= 1;
        }
    }
}

// Claims the first active missile nobody holds and returns its index, or -1 if there is none. The
// claim lasts until TargetMissile or UnlockMissile gives it up, or the entry is fired anew.
int32_t TWeapon::LockMissile() {
    if (MissileCount <= 0) return -1;
    for (int32_t i = 0; i < MissileEntries; ++i) {
        if (Missiles[i].Active && Missiles[i].Lock == -1) {
            Missiles[i].Lock = i;
            return i;
        }
    }
    return -1;
}

// Stores the target box that ProcessMissiles aims at, so the holder has to call this again as the
// target moves. A result of -1 means the hold is over.
int32_t TWeapon::TargetMissile(int32_t Index, int32_t X, int32_t Y, int32_t W, int32_t H) {
    if (Index < 0 || Index >= MissileEntries) return -1;
    TMissile& M = Missiles[Index];
    // The caller's hold is only its index: a missile fired anew into a held entry is steered on by that holder.
    if (!M.Active) return -1;
    M.TargetX = X;
    M.TargetY = Y;
    M.TargetW = W;
    M.TargetH = H;
    const int32_t width = DXDraw ? DXDraw->Surface.Width() : TDXDraw::SurfaceWidth;
    const int32_t height = DXDraw ? DXDraw->Surface.Height() : TDXDraw::SurfaceHeight;
    // Touching an edge counts as visible: with scroll 1000 and width 640, a target 40 wide passes
    // from X 960 to 1640. Outside that the lock is released and another caller may claim the
    // missile.
    if (MapScrollX + width >= X && X + W >= MapScrollX && MapScrollY + height >= Y && Y + H >= MapScrollY) return Index;
    M.Lock = -1;
    return -1;
}

void TWeapon::UnlockMissile(int32_t Index) {
    if (Index < 0 || Index >= MissileEntries) return;
    TMissile& M = Missiles[Index];
    // The missile keeps its present heading and can be claimed again.
    if (M.Active) M.Lock = -1;
}
