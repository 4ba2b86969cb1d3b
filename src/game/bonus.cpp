/*
 * Runs a carrier that appears in exchange for a full set of jewels, and the bonuses it leaves when
 * shot down. The carrier's Spawn spends the jewels, and its Process passes a random kind to the
 * bonus object when the hit points run out. A bonus then floats until the player touches it, or
 * until its life ends and it rises off the top of the view. In both classes LoadSprites ends in
 * Reset, which builds the wave table that Process needs for the sway.
 */
#include "game/bonus.h"

#include "enemies/enemy_common.h"
#include "engine/audio.h"
#include "engine/geometry.h"
#include "engine/sprite_set.h"
#include "game/explode.h"
#include "game/player.h"
#include "game/weapons.h"

namespace {

constexpr int32_t CarrierPoints = 500;
constexpr int32_t CarrierHitPoints = 100;
constexpr int32_t JewelsForCarrier = 5;

constexpr int32_t BonusPoints = 200;
constexpr int32_t BonusLife = 1000;
constexpr int32_t HitsPerKindChange = 5;
constexpr int32_t HealthBonus = 1200;
constexpr int32_t DroneBonus = 1000;
constexpr int32_t KindCount = 7;

// Each jewel count must be exactly five; a higher count does not pass either.
bool JewelsComplete() {
    for (int32_t n : Player.Jewels)
        if (n != JewelsForCarrier) return false;
    return true;
}

}  // namespace

// ---- the carrier ----

TDropBot::TDropBot(TDXDraw* DXDraw, TExplode* Explode) : DXDraw(DXDraw), Explode(Explode) {}

TDropBot::~TDropBot() { FreeSprites(); }

void TDropBot::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "dropbot.spr");
    DebrisSprite = std::make_unique<TVSprite>(DXDraw);
    DebrisSprite->LoadFromFile(DataPath, "dropbotd.spr");
    Reset();
}

void TDropBot::Reset() {
    Slot = TDropBotSlot{};
    for (int32_t& w : WaveTable) w = -1;
    WavePeriod = 0;
    WavePeriod = BuildWave(640, 20, WaveTable, 0.03, 800);
}

void TDropBot::FreeSprites() {
    Sprite.reset();
    DebrisSprite.reset();
}

void TDropBot::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    // A refused call leaves the jewels as they are, so a full set is kept while a carrier is still
    // out.
    if (Slot.Active || !JewelsComplete()) return;
    TDropBotSlot& s = Slot;
    s = TDropBotSlot{};
    s.Active = true;
    s.Points = CarrierPoints;
    s.HitPoints = CarrierHitPoints;
    s.X = X;
    s.Y = Y;
    s.Speed = Speed;
    s.Damage = Damage;
    const int32_t phase = Random(1000);
    s.Phase = phase;
    TakeImage(s, Sprite.get(), 0);
    // The full set of jewels is spent on it.
    for (int32_t& n : Player.Jewels) n = 0;
}

void TDropBot::Process(int32_t ScrollX, int32_t ScrollY) {
    TDropBotSlot& s = Slot;
    if (!s.Active) return;

    const int32_t sway = WaveValue(s.Phase, WavePeriod, WaveTable);
    // The touch and hit box follows the sway and is smaller than the image. For an image 100 wide
    // and 60 high it leaves out 8 pixels on the left, 24 on the right, 12 at the top and 10 at the
    // bottom.
    const TBox box{s.X + 8, s.Y + sway + 12, s.Width - 32, s.Height - 22};
    TouchPlayer(box, s.Damage);
    // Every hit shakes it; it takes no missile lock.
    TakeHits(Weapon, Explode, s, box, 1, true);
    DrawPattern(Sprite.get(), s.X - ScrollX, s.Y + sway - ScrollY, s.Variant, 0, s.Frame);
    RunFlash(s, 0);

    // Leaving the screen is tested first, so a carrier that is shot down on the frame it leaves
    // gives no points and no bonus.
    if (LeftScreen(s.X, s.Width, ScrollX, false)) {
        // Flown off to the left: the jewels spent on it are lost.
        s.Active = false;
    } else if (s.HitPoints <= 0) {
        s.Active = false;
        Player.Score += s.Points;
        FlingDebris(Explode, DebrisSprite.get(), s.X, s.Y + sway, -2, 6, 0);
        FlingDebris(Explode, DebrisSprite.get(), s.X, s.Y + sway, 2, 6, 1);
        BurstAt(Explode, s.X - 32, s.Y + sway - 32, 1);
        const int32_t kind = Random(KindCount);
        // The bonus starts from the height without the sway, since it has a sideways sway of its
        // own.
        if (Bonus) Bonus->Spawn(s.X, s.Y, kind);
    }

    // Phase and position change by the same amount, which ties the sway to the distance flown: a
    // faster carrier also bobs faster.
    s.Phase -= s.Speed;
    s.X -= s.Speed;
    Animate(s);
}

// ---- the bonuses ----

TBonus::TBonus(TDXDraw* DXDraw, TExplode* Explode) : DXDraw(DXDraw), Explode(Explode) {}

TBonus::~TBonus() { FreeSprites(); }

void TBonus::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "bonus.spr");
    Reset();
}

void TBonus::Reset() {
    for (TBonusSlot& s : Slots) s = TBonusSlot{};
    // Count must equal the number of active slots, so it is cleared together with them.
    Count = 0;
    for (int32_t& w : WaveTable) w = -1;
    WavePeriod = 0;
    WavePeriod = BuildWave(640, 15, WaveTable, 0.06, 800);
}

void TBonus::FreeSprites() { Sprite.reset(); }

// Keeps a bonus from offering the weapon already held. Kinds 2 to 6 stand for weapons 0 to 4, so
// kind 3 with weapon 1 held becomes 4. Kind 6 with weapon 4 held, or a kind past the last, becomes
// 0, the health bonus.
int32_t TBonus::AdjustKind(int32_t Kind, int32_t WeaponType) const {
    // Each test sees the kind as the earlier ones left it.
    if (Kind == 2 && WeaponType == 0) Kind = 3;
    if (Kind == 3 && WeaponType == 1) Kind = 4;
    if (Kind == 4 && WeaponType == 2) Kind = 5;
    if (Kind == 5 && WeaponType == 3) Kind = 6;
    if ((Kind == 6 && WeaponType == 4) || Kind >= KindCount) Kind = 0;
    return Kind;
}

void TBonus::Spawn(int32_t X, int32_t Y, int32_t Kind) {
    if (Count > MaxBonuses - 1) return;
    TBonusSlot* slot = nullptr;
    for (TBonusSlot& s : Slots)
        if (!s.Active) {
            slot = &s;
            break;
        }
    if (!slot) return;
    ++Count;
    TBonusSlot& s = *slot;
    s = TBonusSlot{};
    s.Active = true;
    s.HitCount = 0;
    s.Life = BonusLife;
    s.Points = BonusPoints;
    // The kind is matched to the weapon held at this moment and is not tested again until hits
    // change it.
    s.Kind = AdjustKind(Kind, Player.WeaponType);
    s.X = X;
    s.Y = Y;
    const int32_t phase = Random(1000);
    s.Phase = phase;
    TakeImage(s, Sprite.get(), s.Kind);
}

void TBonus::Process(int32_t ScrollX, int32_t ScrollY) {
    if (Count == 0) return;
    for (TBonusSlot& s : Slots) {
        if (!s.Active) continue;
        const int32_t sway = WaveValue(s.Phase, WavePeriod, WaveTable);
        const TBox box{s.X + sway + 6, s.Y + 6, s.Width - 12, s.Height - 12};

        if (BoxHit(Player.PlayerX, Player.PlayerY, Player.PlayerW, Player.PlayerH, box.X, box.Y, box.W, box.H) == 1) {
            const bool kid = Player.Character == 1;
            int sound = SoundWeapon;
            if (s.Kind == 0) {
                Player.Health += HealthBonus;
                sound = kid ? SoundKidLife : SoundLife;
            } else if (s.Kind == 1) {
                Player.DroneAmmo += DroneBonus;
                sound = kid ? SoundKidRocket : SoundRocket;
            } else if (s.Kind >= 2 && s.Kind < KindCount) {
                // Undoes the offset of the weapon kinds: kind 4 gives weapon 2.
                Player.WeaponType = s.Kind - 2;
            }
            s.Active = false;
            --Count;
            Player.Score += s.Points;
            PlaySound(sound, 0);
            // The rest of the bonuses wait for the next frame.
            return;
        }

        // Shots do no damage: every fifth hit walks it on to the next kind.
        HitByShots(Weapon, Explode, box, [&](const THit&) {
            HitShake(s.X, s.Y);
            // Hits add up across frames; the first four only shake the bonus.
            if (++s.HitCount < HitsPerKindChange) return;
            s.HitCount = 0;
            // With weapon 0 held, kind 1 moves on to 2 and is then pushed to 3; kind 6 moves on to
            // 7, which wraps to 0.
            s.Kind = AdjustKind(s.Kind + 1, Player.WeaponType);
            TakeImage(s, Sprite.get(), s.Kind);
            // The new kind starts its animation from the first frame, as the old frame number
            // belonged to another image.
            s.Frame = 0;
            s.FrameTimer = 0;
        });

        DrawPattern(Sprite.get(), s.X + sway - ScrollX, s.Y - ScrollY, 0, s.Kind, s.Frame);
        if (s.Life > 0) --s.Life;
        --s.Phase;
        // After 1000 frames the bonus climbs one pixel a frame. It can still be picked up or shot
        // on the way, and its slot is freed once it is wholly above the view.
        if (s.Life <= 0) {
            --s.Y;
            if (s.Y < ScrollY - s.Height) {
                s.Active = false;
                --Count;
            }
        }
        Animate(s);
    }
}
