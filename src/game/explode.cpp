/*
 * Runs a fixed pool of short-lived particles: flash, spark and smoke animations that end after one
 * pass, and debris pieces that are thrown up and tumble until they leave the view. Burst turns a
 * size into a table of rows and feeds each row to AddExplosion, which appends at the end of the
 * pool; Process then draws, moves and repacks the pool once a frame. Count and the Active flags
 * must agree, because AddExplosion writes at Count while Process walks to the first inactive
 * entry. LoadSprites has to run before animation particles are added.
 */
#include "game/explode.h"

#include <iterator>

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"

namespace {

constexpr int SparkAnim = 5;

// The animation of the image a particle plays and the pattern size written in its record.
void TakeRecordImage(TParticle& p, const TVSprite* Set, int32_t Image) {
    const TImageInfo info = ImageInfo(Set, Image);
    p.NumFrames = info.NumFrames;
    p.FrameDelay = info.FrameDelay;
    p.Width = info.RecordWidth;
    p.Height = info.RecordHeight;
}

// One particle of a preset: offset from the burst's point, animation, delay (plus R20 when RandomDelay),
// and step.
struct TPresetRow {
    int32_t OffX, OffY;
    int32_t Anim;
    // Counted in calls of Process. The timer is raised before it is compared, so 0 and 1 both
    // start on the first call and 5 starts on the fifth.
    int32_t Delay;
    bool RandomDelay;
    int32_t DX, DY;
};

// Size 1, medium.
constexpr TPresetRow Medium[] = {
    {0, 0, 2, 0, false, 0, 0},    {-30, 20, 0, 0, false, -3, -1}, {0, 20, 0, 0, false, -2, -3},
    {30, 20, 0, 0, false, 0, -4}, {60, 20, 0, 0, false, 2, -3},   {90, 20, 0, 0, false, 3, -1},
    {0, 0, 4, 0, true, -1, -1},   {0, 0, 3, 0, true, 0, -1},      {45, 0, 4, 0, true, 0, -2},
    {60, 0, 3, 0, true, 0, -1},   {90, 0, 4, 0, true, 1, -1},     {0, 80, 3, 0, true, -1, -2},
    {30, 80, 3, 0, true, 0, -3},  {60, 80, 3, 0, true, 1, -2},
};

// Size 2, large.
constexpr TPresetRow Large[] = {
    {-30, 40, 1, 0, false, 0, -1},  {60, 40, 1, 0, false, 0, -1},  {0, 0, 2, 5, false, 0, 0},
    {-30, 20, 0, 4, false, -7, -2}, {0, 20, 0, 4, false, -4, -5},  {30, 20, 0, 4, false, 0, -6},
    {60, 20, 0, 4, false, 4, -5},   {90, 20, 0, 4, false, 7, -2},  {-15, 0, 4, 0, true, -1, -1},
    {0, 0, 3, 0, true, -1, -2},     {30, 0, 3, 0, true, 0, -3},    {60, 0, 3, 0, true, 1, -2},
    {105, 0, 4, 0, true, 1, -1},    {-15, 80, 4, 0, true, -1, -1}, {0, 80, 3, 0, true, -1, -2},
    {30, 80, 3, 0, true, 0, -3},    {60, 80, 3, 0, true, 1, -2},   {105, 80, 4, 0, true, 1, -1},
};

// Size 0 after its three scattered puffs: the smoke rising below the centre.
constexpr TPresetRow SmallSmoke[] = {
    {15, 30, 4, 0, true, -1, -2}, {15, 30, 3, 0, true, -1, -2}, {15, 30, 3, 0, true, 0, -2},
    {15, 30, 3, 0, true, 1, -2},  {45, 30, 4, 0, true, 1, -2},  {0, 40, 4, 20, true, -1, -1},
    {30, 45, 4, 20, true, 0, -1}, {60, 40, 4, 20, true, 1, -1},
};

}  // namespace

TExplode::TExplode(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TExplode::~TExplode() { FreeSprites(); }

void TExplode::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "explode.spr");
    Reset();
}

// Clears the spare last entry too, and drops the borrowed DebrisSprite pointers, so no particle
// can refer to a sprite set from before the reset.
void TExplode::Reset() {
    for (TParticle& p : Entries) p = TParticle{};
    Count = 0;
}

// Leaves the particles in place: without the set, Process still ages and moves them but draws none
// of the animation ones.
void TExplode::FreeSprites() { Sprite.reset(); }

void TExplode::AddExplosion(int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Anim, int32_t Delay,
                            TVSprite* DebrisSprite, int32_t DebrisImage) {
    // A full pool drops the new particle and keeps the old ones. Index 2000 is never filled, so
    // the walk in Process always meets an inactive entry.
    if (Count > MaxParticles - 1 || Entries[Count].Active) return;
    TParticle& p = Entries[Count];
    p = TParticle{};
    p.Active = true;
    p.X = X;
    p.Y = Y;
    p.Anim = Anim;
    p.DX = DX;
    p.DY = DY;
    p.Delay = Delay;
    if (Anim == -1) {
        const int32_t lift = Random(4);
        // Process subtracts Lift from Y and then lowers it by 1, so a Lift of 16 raises the piece
        // 16 + 15 + ... + 1 = 136 pixels over 16 frames, with DY added on top of that.
        p.Lift = lift + 16;
        p.DebrisSprite = DebrisSprite;
        p.DebrisImage = DebrisImage;
        TakeRecordImage(p, DebrisSprite, DebrisImage);
        // Pieces flung from the same image start at different frames. The record is read first
        // because NumFrames is the range of the draw.
        const int32_t frame = Random(p.NumFrames);
        p.Frame = frame;
    } else {
        p.Lift = 0;
        TakeRecordImage(p, Sprite.get(), Anim);
    }
    ++Count;
    // A spark uses up Quiet whether or not it was set, so one request silences one spark.
    if (Anim == SparkAnim) {
        if (!Quiet) PlaySound(SoundHit, -20);
        Quiet = false;
    }
}

void TExplode::Burst(int32_t X, int32_t Y, int32_t Size) {
    // The burning sound takes the place of the size's own sound: Quiet is raised here and then
    // blocks the PlaySound in the switch below.
    if (Burning) {
        Quiet = true;
        Burning = false;
        PlaySound(SoundBurn, 0);
    }
    auto addRows = [&](const TPresetRow* rows, int n) {
        for (int i = 0; i < n; ++i) {
            const TPresetRow& r = rows[i];
            int32_t delay = r.Delay;
            if (r.RandomDelay) {
                const int32_t r20 = Random(20);
                delay += r20;
            }
            AddExplosion(X + r.OffX, Y + r.OffY, r.DX, r.DY, r.Anim, delay, nullptr, 0);
        }
    };
    switch (Size) {
        case 0: {
            AddExplosion(X, Y, 0, 0, 1, 0, nullptr, 0);
            constexpr int32_t puffDelays[3] = {10, 15, 20};
            for (int32_t delay : puffDelays) {
                // The two draws are separate statements because the order in which call arguments
                // are evaluated is not fixed. The first goes to Y and the second to X: a = 30 and
                // b = 0 around (100, 200) puts the puff at (90, 220).
                const int32_t a = Random(50);
                const int32_t b = Random(50);
                AddExplosion(X + b - 10, Y + a - 10, 0, 0, 0, delay, nullptr, 0);
            }
            addRows(SmallSmoke, int(std::size(SmallSmoke)));
            if (!Quiet) PlaySound(SoundExplodeSmall, -20);
            break;
        }
        case 1:
            addRows(Medium, int(std::size(Medium)));
            if (!Quiet) PlaySound(SoundExplodeMedium, -20);
            break;
        case 2:
            addRows(Large, int(std::size(Large)));
            if (!Quiet) PlaySound(SoundExplodeLarge, -20);
            break;
        default: break;
    }
    // Cleared for an unknown size as well. No preset row uses the spark animation, so AddExplosion
    // cannot clear the flag before the sound test above.
    Quiet = false;
}

void TExplode::Process(int32_t ScrollX, int32_t ScrollY) {
    if (Count == 0) return;
    // One walk draws, moves and packs: survivors are copied down over the finished ones.
    int32_t kept = 0;
    int32_t walked = 0;
    while (walked <= MaxParticles && Entries[walked].Active) {
        TParticle& p = Entries[walked];
        ++walked;
        bool finished = false;
        ++p.DelayTimer;
        if (p.DelayTimer >= p.Delay) {
            const bool debris = p.Anim == -1;
            TVSprite* set = debris ? p.DebrisSprite : Sprite.get();
            if (set) {
                set->Place(p.X - ScrollX, p.Y - ScrollY, 0, debris ? p.DebrisImage : p.Anim, p.Frame);
                set->Draw();
            }
            ++p.FrameTimer;
            if (p.FrameTimer >= p.FrameDelay) {
                p.FrameTimer = 0;
                // Debris flying left plays its frames backwards, so it turns the other way from a
                // piece flying right.
                p.Frame += (debris && p.DX < 0) ? -1 : 1;
            }
            p.X += p.DX;
            p.Y += p.DY;
            if (debris) {
                p.Y -= p.Lift;
                if (p.Lift > 0) --p.Lift;
                if (p.Frame < 0) p.Frame = p.NumFrames - 1;
                if (p.Frame >= p.NumFrames) p.Frame = 0;
                // The top edge is not tested, so a piece thrown above the view stays alive and can
                // fall back into it.
                finished = p.X > ScrollX + ScreenWidth || p.Y > ScrollY + ScreenHeight || p.X < ScrollX - p.Width;
            } else {
                finished = p.Frame >= p.NumFrames;
            }
        }
        if (finished) continue;
        // With three particles and the middle one finished, kept is 1 when walked is 3, so entry 2
        // is copied to entry 1. A particle already in its place is not copied.
        if (kept != walked - 1) Entries[kept] = p;
        ++kept;
    }
    // The old copies past the survivors must be switched off, or the next walk would run them a
    // second time and AddExplosion would find its entry taken.
    for (int32_t i = kept; i < walked; ++i) Entries[i].Active = false;
    Count = kept;
}
