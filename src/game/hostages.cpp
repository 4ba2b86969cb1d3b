/*
 * Keeps the captives of a level in a slot table, frees one when the player's box touches it, and
 * decides each frame whether the player may walk on. Spawn fills a free slot as a captive; Process
 * tests, draws and animates each active slot and writes Player.CanAdvance and Player.Score. A
 * freed penguin keeps its slot and goes on animating with the second image until Reset empties the
 * table. LoadSprites comes before Spawn, since it ends in a Reset.
 */
#include "game/hostages.h"

#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "game/explode.h"
#include "game/player.h"

namespace {

constexpr int32_t HostagePoints = 1000;
constexpr int SlotCount = TPenguin::MaxHostages + 1;

}  // namespace

TPenguin::TPenguin(TDXDraw* DXDraw, TExplode* Explode) : Explode(Explode), DXDraw(DXDraw) {}

TPenguin::~TPenguin() { FreeSprites(); }

void TPenguin::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "penguin.spr");
    Reset();
}

void TPenguin::Reset() {
    for (TPenguinSlot& s : Slots) s = TPenguinSlot{};
    Count = 0;
    // Every level starts free to advance: a captive left behind on the previous level must not
    // block a level that has none.
    Player.CanAdvance = true;
}

void TPenguin::FreeSprites() { Sprite.reset(); }

void TPenguin::Spawn(int32_t X, int32_t Y) {
    // The table has one slot more than this limit, so the search below always finds a free one.
    // Count is not lowered when a penguin is freed, which makes 32 the limit per level.
    if (Count >= MaxHostages) return;
    for (TPenguinSlot& s : Slots) {
        if (s.Active) continue;
        ++Count;
        s = TPenguinSlot{};
        s.Active = true;
        s.Points = HostagePoints;
        s.Freed = 0;
        s.X = X;
        s.Y = Y;
        TakeImage(s, Sprite.get(), 0);
        return;
    }
}

void TPenguin::Process(int32_t ScrollX, int32_t ScrollY) {
    if (Count == 0) return;
    // Opened afresh each frame; one captive behind the left edge is enough to close it again
    // below.
    Player.CanAdvance = true;
    for (TPenguinSlot& s : Slots) {
        if (!s.Active) continue;
        // The touch box is 8 pixels inside the image on each side, so a 48 pixel wide image is
        // touched over its middle 32. Testing Freed first gives the points and puffs once.
        if (s.Freed == 0 && BoxHit(Player.PlayerX, Player.PlayerY, Player.PlayerW, Player.PlayerH, s.X + 8, s.Y + 8,
                                   s.Width - 16, s.Height - 16) == 1) {
            s.Freed = 1;
            TakeImage(s, Sprite.get(), 1);
            // The freed image has its own frame count, so an index left from the captive animation
            // might lie past its end.
            s.Frame = 0;
            s.FrameTimer = 0;
            Player.Score += s.Points;
            // The puffs' delays are drawn one before each puff.
            auto puff = [this](int32_t X, int32_t Y, int32_t DX, int32_t DY, int32_t Anim, int32_t Delay) {
                if (Explode) Explode->AddExplosion(X, Y, DX, DY, Anim, Delay, nullptr, 0);
            };
            puff(s.X - 4, s.Y + 8, 0, 0, 3, 0);
            const int32_t d1 = Random(5);
            puff(s.X, s.Y + 32, 0, -1, 4, d1);
            const int32_t d2 = Random(5);
            puff(s.X + 8, s.Y + 32, 0, -2, 4, d2);
            const int32_t d3 = Random(5);
            puff(s.X + 16, s.Y + 32, 0, -1, 4, d3);
            PlaySound(SoundPenguin, 0);
        }
        if (Sprite) {
            Sprite->Place(s.X - ScrollX, s.Y - ScrollY, 0, s.Freed, s.Frame);
            Sprite->Draw();
        }
        // Tested after the touch above, so a penguin freed in this frame no longer blocks. With
        // ScrollX at 1000, a captive at X 990 blocks and one at 1000 does not.
        if (s.Freed == 0 && s.X < ScrollX) Player.CanAdvance = false;
        ++s.FrameTimer;
        if (s.FrameTimer >= s.FrameDelay) {
            s.FrameTimer = 0;
            ++s.Frame;
            if (s.Frame >= s.NumFrames) s.Frame = 0;
        }
    }
}
