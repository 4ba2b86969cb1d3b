// The bonus carrier (its arrival on a full set of jewels, its flight, hits and fall) and the bonuses it
// drops (kinds, pickup, shooting them to another kind, floating and rising, the pool's limit).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/sprite_set.h"
#include "game/bonus.h"
#include "game/explode.h"
#include "game/weapons.h"
#include "support/pickups_fixture.h"

namespace {

using namespace pickups_fixture;

// dropbot.spr: image 0, 96 x 64, two frames of delay 3, with the flash-tinted list.
constexpr int BotW = 96, BotH = 64, BotFrames = 2, BotDelay = 3;
constexpr uint32_t BotColor[BotFrames] = {RGBColor(40, 120, 200), RGBColor(60, 160, 100)};
// bonus.spr: image k, (24 + 4k) x 24, two frames of delay 2.
constexpr int BonusFrames = 2, BonusDelay = 2, BonusH = 24;
constexpr int BonusW(int kind) { return 24 + 4 * kind; }
constexpr int BonusBase(int kind) { return 20 + 30 * kind; }

// The colour a palette entry takes in the flash-tinted list.
uint32_t Tinted(uint32_t c) {
    const int r = std::min(255, int(c & 255) + 120);
    const int g = std::min(255, int((c >> 8) & 255) + 30);
    const int b = std::max(0, int((c >> 16) & 255) - 50);
    return RGBColor(r, g, b);
}

// Advances the generator as N draws would.
void Skip(int n) {
    for (int i = 0; i < n; ++i) Random(1);
}

class BonusTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        // Palette index 0 is never tinted, so the frames use indices 1 and 2.
        std::vector<uint8_t> indices(size_t(BotW) * BotFrames * BotH);
        for (int y = 0; y < BotH; ++y)
            for (int x = 0; x < BotW * BotFrames; ++x)
                indices[size_t(y) * BotW * BotFrames + x] = uint8_t(1 + x / BotW);
        Dir.Write("bot.bmp", WriteBmp8(BotW * BotFrames, BotH, indices, {0, BotColor[0], BotColor[1]}));
        TSprDesc bot;
        bot.Flash = true;
        bot.Images = {Img("bot.bmp", BotW, BotH, BotFrames, BotDelay)};
        Dir.Write("dropbot.spr", WriteSpr(bot));

        WriteStrip("wing.bmp", 16, 12, 3, 200);
        WriteStrip("hull.bmp", 20, 10, 1, 220);
        WriteSet("dropbotd.spr", {Img("wing.bmp", 16, 12, 3, 2), Img("hull.bmp", 20, 10)});

        std::vector<TSprImageDesc> kinds;
        for (int k = 0; k < 7; ++k) {
            const std::string name = "bonus" + std::to_string(k) + ".bmp";
            WriteStrip(name, BonusW(k), BonusH, BonusFrames, BonusBase(k));
            kinds.push_back(Img(name, BonusW(k), BonusH, BonusFrames, BonusDelay));
        }
        WriteSet("bonus.spr", kinds);

        Explode = std::make_unique<TExplode>(&DXDraw);
        Weapon = std::make_unique<TWeapon>(&DXDraw, Explode.get());
        Bonus = std::make_unique<TBonus>(&DXDraw, Explode.get());
        DropBot = std::make_unique<TDropBot>(&DXDraw, Explode.get());
        Bonus->Weapon = Weapon.get();
        DropBot->Weapon = Weapon.get();
        DropBot->Bonus = Bonus.get();
        Bonus->LoadSprites(Path);
        DropBot->LoadSprites(Path);
        StandAway();
    }
    void StandAway() {
        Player.PlayerX = -5000;
        Player.PlayerY = -5000;
        Player.PlayerW = 40;
        Player.PlayerH = 60;
    }
    void FullJewels() {
        for (int32_t& n : Player.Jewels) n = 5;
    }
    void SpawnCarrier(int x, int y, int speed = 1, int damage = 4) {
        FullJewels();
        DropBot->Spawn(x, y, speed, damage);
        ASSERT_TRUE(DropBot->Slot.Active);
    }
    int CarrierSway() const { return WaveValue(DropBot->Slot.Phase, DropBot->WavePeriod, DropBot->WaveTable); }
    int BonusSway(int i) const { return WaveValue(Bonus->Slots[i].Phase, Bonus->WavePeriod, Bonus->WaveTable); }
    // A player shot whose 4 px-shrunk box is the 16 x 16 square at (X + 4, Y + 4).
    void AddShot(int x, int y, int damage) {
        TShot& s = Weapon->Shots[Weapon->ShotCount++];
        s = TShot{};
        s.Active = true;
        s.Damage = damage;
        s.X = x;
        s.Y = y;
        s.Width = 24;
        s.Height = 24;
    }
    // A missile whose 12 px-shrunk box is the 16 x 16 square at (X + 12, Y + 12).
    TMissile& AddMissile(int j, int x, int y, int damage) {
        TMissile& m = Weapon->Missiles[j];
        m = TMissile{};
        m.Active = true;
        m.Damage = damage;
        m.X = x;
        m.Y = y;
        m.Width = 40;
        m.Height = 40;
        m.Lock = -1;
        ++Weapon->MissileCount;
        return m;
    }
    // A shot squarely over the carrier's hit box.
    void ShootCarrier(int damage) {
        const TDropBotSlot& s = DropBot->Slot;
        AddShot(s.X + 30, s.Y + CarrierSway() + 20, damage);
    }
    void ShootBonus(int i) {
        const TBonusSlot& s = Bonus->Slots[i];
        AddShot(s.X + BonusSway(i) + 2, s.Y + 2, 11);
    }
    void TouchBonus(int i) {
        const TBonusSlot& s = Bonus->Slots[i];
        Player.PlayerX = s.X + BonusSway(i) + 8;
        Player.PlayerY = s.Y + 8;
        Player.PlayerW = 10;
        Player.PlayerH = 10;
    }

    std::unique_ptr<TExplode> Explode;
    std::unique_ptr<TWeapon> Weapon;
    std::unique_ptr<TBonus> Bonus;
    std::unique_ptr<TDropBot> DropBot;
};

// ---- the carrier ----

TEST_F(BonusTest, TheCarrierComesOnlyOnAFullSetOfJewelsAndSpendsThem) {
    struct TCase {
        std::array<int32_t, 5> Jewels;
        bool Comes;
    };
    const TCase cases[] = {
        {{5, 5, 5, 5, 4}, false}, {{4, 5, 5, 5, 5}, false}, {{0, 0, 0, 0, 0}, false}, {{5, 5, 5, 5, 5}, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Jewels[0] << c.Jewels[1] << c.Jewels[2] << c.Jewels[3] << c.Jewels[4]);
        DropBot->Reset();
        std::copy(c.Jewels.begin(), c.Jewels.end(), Player.Jewels);
        RandomState = 99;
        DropBot->Spawn(1640, 400, 1, 4);
        EXPECT_EQ(DropBot->Slot.Active, c.Comes);
        if (!c.Comes) {
            EXPECT_EQ(RandomState, 99u) << "no draw";
            EXPECT_TRUE(std::equal(c.Jewels.begin(), c.Jewels.end(), Player.Jewels)) << "jewels kept";
            continue;
        }
        for (int32_t n : Player.Jewels) EXPECT_EQ(n, 0);
        RandomState = 99;
        const int phase = Random(1000);
        const TDropBotSlot& s = DropBot->Slot;
        EXPECT_EQ(s.Phase, phase);
        EXPECT_EQ(s.Points, 500);
        EXPECT_EQ(s.HitPoints, 100);
        EXPECT_EQ(s.X, 1640);
        EXPECT_EQ(s.Y, 400);
        EXPECT_EQ(s.Speed, 1);
        EXPECT_EQ(s.Damage, 4);
        EXPECT_EQ(s.Width, BotW);
        EXPECT_EQ(s.Height, BotH);
        EXPECT_EQ(s.NumFrames, BotFrames);
        EXPECT_EQ(s.FrameDelay, BotDelay);
    }

    // A second full set while one is flying is kept for later.
    FullJewels();
    DropBot->Spawn(3000, 100, 2, 9);
    EXPECT_EQ(DropBot->Slot.X, 1640);
    EXPECT_EQ(Player.Jewels[0], 5);
}

TEST_F(BonusTest, TheCarrierFliesLeftOnItsWaveAndAnimates) {
    SpawnCarrier(1200, 300, 1, 4);
    const int phase0 = DropBot->Slot.Phase;
    for (int f = 0; f < 12; ++f) {
        SCOPED_TRACE(f);
        const int sway = CarrierSway();
        const int x = DropBot->Slot.X;
        Clear();
        DropBot->Process(1000, 100);
        // Drawn swayed at (X - ScrollX, Y + S - ScrollY), the frame changing every 3 frames.
        EXPECT_EQ(At(x - 1000 + 1, 300 + sway - 100 + 1), Pix(BotColor[(f / BotDelay) % BotFrames]));
        EXPECT_EQ(At(x - 1000 - 1, 300 + sway - 100 + 1), Background);
        EXPECT_EQ(DropBot->Slot.X, 1200 - (f + 1));
        EXPECT_EQ(DropBot->Slot.Y, 300);
        EXPECT_EQ(DropBot->Slot.Phase, phase0 - (f + 1));
    }
}

TEST_F(BonusTest, TheCarrierLeavingOnTheLeftGivesNothingBack) {
    SpawnCarrier(1000 - BotW, 300, 1, 4);
    Player.Score = 70;
    DropBot->Process(1000, 100);
    EXPECT_TRUE(DropBot->Slot.Active) << "X = ScrollX - Width is still on the screen's edge";
    // Shot to death in the frame it leaves: it counts as having left.
    DropBot->Slot.HitPoints = 0;
    DropBot->Process(1000, 100);
    EXPECT_FALSE(DropBot->Slot.Active);
    EXPECT_EQ(Player.Score, 70);
    EXPECT_EQ(Bonus->Count, 0);
    EXPECT_EQ(Explode->Count, 0);
    for (int32_t n : Player.Jewels) EXPECT_EQ(n, 0) << "the jewels are spent";
    // Gone: it moved on once in its last frame and is not processed again.
    Clear();
    DropBot->Process(1000, 100);
    EXPECT_EQ(DropBot->Slot.X, 1000 - BotW - 2);
}

TEST_F(BonusTest, ContactWithTheCarrierHurtsEveryFrameInsideItsInnerBox) {
    // The hit box is (X + 8, Y + S + 12, Width - 32, Height - 22).
    struct TCase {
        int DX, DY;  // the player's 10 x 10 box relative to (X, Y + S)
        bool Hurts;
    };
    const TCase cases[] = {{-2, 20, false}, {-1, 20, true}, {72, 20, false}, {71, 20, true},
                           {20, 2, false},  {20, 3, true},  {20, 54, false}, {20, 53, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.DX << "," << c.DY);
        DropBot->Reset();
        SpawnCarrier(1200, 300, 0, 7);
        Player.Health = 100;
        Player.Hurt = false;
        Player.PlayerX = 1200 + c.DX;
        Player.PlayerY = 300 + CarrierSway() + c.DY;
        Player.PlayerW = 10;
        Player.PlayerH = 10;
        for (int f = 0; f < 3; ++f) DropBot->Process(1000, 100);
        EXPECT_EQ(Player.Hurt, c.Hurts);
        EXPECT_EQ(Player.Health, c.Hurts ? 79 : 100);
        EXPECT_EQ(DropBot->Slot.HitPoints, 100) << "contact costs the carrier nothing";
    }
}

TEST_F(BonusTest, AShotHitSparksFlashesShakesAndCostsHitPoints) {
    SpawnCarrier(1200, 300, 1, 4);
    const int sway = CarrierSway();
    ShootCarrier(11);
    AddShot(5000, 5000, 11);  // far off: moved into entry 0 and kept
    const int shotX = Weapon->Shots[0].X, shotY = Weapon->Shots[0].Y;
    RandomState = 4321;
    Clear();
    DropBot->Process(1000, 100);

    RandomState = 4321;
    const int a = Random(50);
    const int b = Random(50);
    Skip(2);  // the hit sound
    const int shake[4] = {Random(4), Random(4), Random(4), Random(4)};
    const uint32_t after = RandomState;

    const TDropBotSlot& s = DropBot->Slot;
    EXPECT_EQ(s.HitPoints, 89);
    EXPECT_EQ(s.X, 1200 + shake[0] - shake[2] - 1);
    EXPECT_EQ(s.Y, 300 + shake[1] - shake[3]);
    EXPECT_EQ(s.FlashTimer, 3);
    EXPECT_EQ(s.Variant, 1);
    ASSERT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Weapon->Shots[0].X, 5000);
    ASSERT_EQ(Explode->Count, 1);
    EXPECT_EQ(Explode->Entries[0].Anim, 5);
    EXPECT_EQ(Explode->Entries[0].X, shotX - b);
    EXPECT_EQ(Explode->Entries[0].Y, shotY - a);
    EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{2, -20}}));
    // Drawn tinted in the frame of the hit, at its shaken place.
    const int drawnX = 1200 + shake[0] - shake[2] - 1000, drawnY = 300 + shake[1] - shake[3] + sway - 100;
    EXPECT_EQ(At(drawnX + 2, drawnY + 2), Pix(Tinted(BotColor[0])));
    // The rest of the frame draws nothing more.
    EXPECT_EQ(RandomState, after);

    // The flash lasts 4 frames in all.
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(DropBot->Slot.Variant, 1) << f;
        DropBot->Process(1000, 100);
    }
    EXPECT_EQ(DropBot->Slot.Variant, 0);
    EXPECT_EQ(DropBot->Slot.FlashTimer, 0);
}

TEST_F(BonusTest, AShotMovedIntoARemovedShotsPlaceIsNotTestedAgainstTheCarrier) {
    SpawnCarrier(1200, 300, 0, 4);
    ShootCarrier(11);
    AddShot(5000, 5000, 11);
    ShootCarrier(13);
    DropBot->Process(1000, 100);
    // Shot 0 hit and shot 2 took its place, past the loop's reach for this frame.
    EXPECT_EQ(DropBot->Slot.HitPoints, 89);
    ASSERT_EQ(Weapon->ShotCount, 2);
    EXPECT_EQ(Weapon->Shots[0].Damage, 13);
    // It hits in the next frame, if it still overlaps after the shake.
    Weapon->Shots[0].X = DropBot->Slot.X + 30;
    Weapon->Shots[0].Y = DropBot->Slot.Y + CarrierSway() + 20;
    DropBot->Process(1000, 100);
    EXPECT_EQ(DropBot->Slot.HitPoints, 76);
    EXPECT_EQ(Weapon->ShotCount, 1);
}

TEST_F(BonusTest, AMissileHitBurstsAndFlashesLonger) {
    SpawnCarrier(1200, 300, 0, 4);
    const int sway = CarrierSway();
    ShootCarrier(11);
    TMissile& m = AddMissile(3, 1200 + 20, 300 + sway + 10, 30);
    AddMissile(5, 5000, 5000, 30);
    RandomState = 8;
    DropBot->Process(1000, 100);
    const uint32_t after = RandomState;

    const TDropBotSlot& s = DropBot->Slot;
    EXPECT_EQ(s.HitPoints, 100 - 11 - 30);
    EXPECT_EQ(s.FlashTimer, 15) << "16 after the missile, less this frame's countdown";
    EXPECT_FALSE(m.Active);
    EXPECT_EQ(Weapon->MissileCount, 1);
    EXPECT_TRUE(Weapon->Missiles[5].Active);
    // The shot's spark, the missile's spark, then a small burst at (missile X - 25, missile Y - 30).
    ASSERT_EQ(Explode->Count, 2 + 12);
    EXPECT_EQ(Explode->Entries[1].Anim, 5);
    EXPECT_EQ(Explode->Entries[2].Anim, 1);
    EXPECT_EQ(Explode->Entries[2].X, 1200 + 20 - 25);
    EXPECT_EQ(Explode->Entries[2].Y, 300 + sway + 10 - 30);
    EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{2, -20}, {2, -20}, {3, -20}}));

    // The draws: the shot's spark, sound and shake, then the missile's spark and sound, the small burst's
    // three puffs, eight delays and sound, and the missile's shake.
    RandomState = 8;
    Skip(2 + 2 + 4);
    Skip(2 + 2);
    Skip(3 * 2 + 8 + 2);
    Skip(4);
    EXPECT_EQ(RandomState, after);
}

TEST_F(BonusTest, ShotDownTheCarrierScoresBurstsAndDropsABonusDrawnLast) {
    SpawnCarrier(1200, 300, 1, 4);
    DropBot->Slot.HitPoints = 5;
    const int sway = CarrierSway();
    Player.Score = 1000;
    Player.WeaponType = 3;
    ShootCarrier(11);
    RandomState = 2024;
    DropBot->Process(1000, 100);
    const uint32_t after = RandomState;

    RandomState = 2024;
    Skip(2 + 2);  // spark and its sound
    const int shake[4] = {Random(4), Random(4), Random(4), Random(4)};
    Skip(2 + 2);  // two debris pieces: lift, then frame
    Skip(8 + 2);  // the medium burst's delays and its sound
    const int kind = Random(7);
    const int phase = Random(1000);
    const uint32_t replayed = RandomState;
    // This seed tells the orders apart: a kind drawn before the debris would be another one.
    RandomState = 2024;
    Skip(8);
    ASSERT_NE(Bonus->AdjustKind(Random(7), 3), Bonus->AdjustKind(kind, 3));

    const int x = 1200 + shake[0] - shake[2], y = 300 + shake[1] - shake[3];
    EXPECT_FALSE(DropBot->Slot.Active);
    EXPECT_EQ(Player.Score, 1500);
    // Spark, two debris pieces from (X, Y + S), then the burst from (X - 32, Y + S - 32).
    ASSERT_EQ(Explode->Count, 1 + 2 + 14);
    const TParticle& left = Explode->Entries[1];
    const TParticle& right = Explode->Entries[2];
    EXPECT_EQ(left.Anim, -1);
    EXPECT_EQ(left.DebrisSprite, DropBot->DebrisSprite.get());
    EXPECT_EQ(left.DebrisImage, 0);
    EXPECT_EQ(left.X, x);
    EXPECT_EQ(left.Y, y + sway);
    EXPECT_EQ(left.DX, -2);
    EXPECT_EQ(left.DY, 6);
    EXPECT_EQ(right.DebrisImage, 1);
    EXPECT_EQ(right.DX, 2);
    EXPECT_EQ(right.DY, 6);
    EXPECT_EQ(Explode->Entries[3].Anim, 2);
    EXPECT_EQ(Explode->Entries[3].X, x - 32);
    EXPECT_EQ(Explode->Entries[3].Y, y + sway - 32);
    EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{2, -20}, {4, -20}}));

    // The bonus falls at the unswayed (X, Y), its kind drawn after everything else of the death.
    ASSERT_EQ(Bonus->Count, 1);
    const TBonusSlot& b = Bonus->Slots[0];
    EXPECT_EQ(b.X, x);
    EXPECT_EQ(b.Y, y);
    EXPECT_EQ(b.Kind, Bonus->AdjustKind(kind, 3));
    EXPECT_EQ(b.Phase, phase);
    EXPECT_EQ(after, replayed) << "nothing else drawn";
}

// ---- the bonuses ----

TEST_F(BonusTest, AdjustKindSkipsTheWeaponHeldAndWrapsPastTheLastKind) {
    // Rows: Kind 0..8; columns: WeaponType 0..4.
    const int want[9][5] = {
        {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {3, 2, 2, 2, 2}, {3, 4, 3, 3, 3}, {4, 4, 5, 4, 4},
        {5, 5, 5, 6, 5}, {6, 6, 6, 6, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
    };
    for (int kind = 0; kind < 9; ++kind)
        for (int weapon = 0; weapon < 5; ++weapon)
            EXPECT_EQ(Bonus->AdjustKind(kind, weapon), want[kind][weapon]) << kind << " with " << weapon;
}

TEST_F(BonusTest, ABonusTakesItsKindsImageAndOneDraw) {
    Player.WeaponType = 3;
    RandomState = 31;
    Bonus->Spawn(700, 250, 5);
    const uint32_t after = RandomState;
    ASSERT_EQ(Bonus->Count, 1);
    const TBonusSlot& s = Bonus->Slots[0];
    RandomState = 31;
    EXPECT_EQ(s.Phase, Random(1000));
    EXPECT_EQ(RandomState, after) << "the phase is its only draw";
    EXPECT_TRUE(s.Active);
    EXPECT_EQ(s.Kind, 6) << "weapon 3 is held";
    EXPECT_EQ(s.Width, BonusW(6));
    EXPECT_EQ(s.Height, BonusH);
    EXPECT_EQ(s.NumFrames, BonusFrames);
    EXPECT_EQ(s.FrameDelay, BonusDelay);
    EXPECT_EQ(s.Life, 1000);
    EXPECT_EQ(s.Points, 200);
    EXPECT_EQ(s.HitCount, 0);
}

TEST_F(BonusTest, AFifthBonusIsNotMadeAndAFreedSlotIsReusedFirst) {
    for (int i = 0; i < 5; ++i) Bonus->Spawn(100 * i, 200, 0);
    EXPECT_EQ(Bonus->Count, 4);
    EXPECT_FALSE(Bonus->Slots[4].Active);
    const uint32_t before = RandomState;
    Bonus->Spawn(0, 0, 1);
    EXPECT_EQ(RandomState, before) << "no draw for a bonus not made";

    TouchBonus(1);
    Bonus->Process(0, 0);
    ASSERT_EQ(Bonus->Count, 3);
    StandAway();
    Bonus->Spawn(900, 200, 1);
    EXPECT_EQ(Bonus->Slots[1].X, 900);
    EXPECT_EQ(Bonus->Slots[1].Kind, 1);
}

TEST_F(BonusTest, PickingUpABonusGivesItsEffectScoreAndSound) {
    struct TCase {
        int Kind, Character;
        int Health, DroneAmmo, WeaponType, Sound;
    };
    // From health 500, ammunition 10, weapon 3.
    const TCase cases[] = {
        {0, 0, 1700, 10, 3, 9}, {0, 1, 1700, 10, 3, 13}, {1, 0, 500, 1010, 3, 8}, {1, 1, 500, 1010, 3, 12},
        {2, 0, 500, 10, 0, 14}, {3, 1, 500, 10, 1, 14},  {4, 0, 500, 10, 2, 14},  {6, 1, 500, 10, 4, 14},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " character " << c.Character);
        Bonus->Reset();
        Player.Health = 500;
        Player.DroneAmmo = 10;
        Player.WeaponType = 3;
        Player.Character = c.Character;
        Player.Score = 40;
        Bonus->Spawn(300, 200, c.Kind);
        ASSERT_EQ(Bonus->Slots[0].Kind, c.Kind);
        TouchBonus(0);
        Sounds.clear();
        Bonus->Process(100, 100);
        EXPECT_EQ(Player.Health, c.Health);
        EXPECT_EQ(Player.DroneAmmo, c.DroneAmmo);
        EXPECT_EQ(Player.WeaponType, c.WeaponType);
        EXPECT_EQ(Player.Score, 240);
        EXPECT_EQ(Sounds, (std::vector<std::pair<int, int>>{{c.Sound, 0}}));
        EXPECT_FALSE(Bonus->Slots[0].Active);
        EXPECT_EQ(Bonus->Count, 0);
    }
}

TEST_F(BonusTest, ThePickupBoxIsThePictureLessSixPixelsASide) {
    // A 1x1 player box on each edge of the box, just inside and just outside.
    struct TCase {
        int DX, DY;
        bool Takes;
    };
    const TBonusSlot& s0 = Bonus->Slots[0];
    Bonus->Spawn(300, 200, 0);
    const int W = s0.Width, H = s0.Height;
    const TCase cases[] = {
        {6, H / 2, true}, {5, H / 2, false}, {W - 7, H / 2, true}, {W - 6, H / 2, false},
        {W / 2, 6, true}, {W / 2, 5, false}, {W / 2, H - 7, true}, {W / 2, H - 6, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.DX << "," << c.DY);
        Bonus->Reset();
        Bonus->Spawn(300, 200, 0);
        const TBonusSlot& s = Bonus->Slots[0];
        Player.PlayerX = s.X + BonusSway(0) + c.DX;
        Player.PlayerY = s.Y + c.DY;
        Player.PlayerW = 1;
        Player.PlayerH = 1;
        Bonus->Process(0, 0);
        EXPECT_EQ(!s.Active, c.Takes);
    }
}

TEST_F(BonusTest, APickupLeavesTheLaterBonusesUntouchedForThatFrameOnly) {
    Bonus->Spawn(300, 200, 0);
    Bonus->Spawn(400, 200, 1);
    Bonus->Spawn(500, 200, 2);
    Bonus->Process(0, 0);  // all three once: slot 0 moves off its spawn values too
    const TBonusSlot before1 = Bonus->Slots[1], before2 = Bonus->Slots[2];
    TouchBonus(0);
    Clear();
    Bonus->Process(0, 0);
    EXPECT_FALSE(Bonus->Slots[0].Active);
    for (int i : {1, 2}) {
        const TBonusSlot& was = i == 1 ? before1 : before2;
        EXPECT_EQ(Bonus->Slots[i].Phase, was.Phase) << i;
        EXPECT_EQ(Bonus->Slots[i].Life, was.Life) << i;
        EXPECT_EQ(Bonus->Slots[i].FrameTimer, was.FrameTimer) << i;
    }
    EXPECT_EQ(At(400 + BonusSway(1) + 1, 201), Background) << "not drawn in the pickup frame";

    StandAway();
    const int sway1 = BonusSway(1);
    Bonus->Process(0, 0);
    EXPECT_EQ(Bonus->Slots[1].Phase, before1.Phase - 1);
    EXPECT_EQ(Bonus->Slots[2].Life, before2.Life - 1);
    EXPECT_EQ(At(400 + sway1 + 1, 201), Pix(StripColor(BonusBase(1), 0)));
}

TEST_F(BonusTest, FiveShotHitsWalkABonusToTheNextKind) {
    Player.WeaponType = 0;
    Bonus->Spawn(300, 200, 0);
    TBonusSlot& s = Bonus->Slots[0];
    for (int hit = 1; hit <= 4; ++hit) {
        ShootBonus(0);
        Bonus->Process(0, 0);
        EXPECT_EQ(s.Kind, 0);
        EXPECT_EQ(s.HitCount, hit);
        EXPECT_EQ(Weapon->ShotCount, 0) << "the shot is used up";
    }
    EXPECT_EQ(Explode->Count, 4) << "a spark a hit";
    // A missile and the shake do nothing more to it.
    AddMissile(0, s.X + BonusSway(0), s.Y, 30);
    ShootBonus(0);
    Bonus->Process(0, 0);
    EXPECT_EQ(s.Kind, 1) << "health became drone ammunition";
    EXPECT_EQ(s.HitCount, 0);
    EXPECT_EQ(s.Width, BonusW(1));
    EXPECT_EQ(s.Frame, 0);
    EXPECT_EQ(s.FrameTimer, 1) << "restarted, then animated once this frame";
    EXPECT_TRUE(Weapon->Missiles[0].Active);
    EXPECT_TRUE(s.Active);

    // With weapon 0 held, the next change skips its weapon kind.
    for (int hit = 0; hit < 5; ++hit) {
        ShootBonus(0);
        Bonus->Process(0, 0);
    }
    EXPECT_EQ(s.Kind, 3);
    EXPECT_EQ(s.Width, BonusW(3));
}

TEST_F(BonusTest, ABonusFloatsAThousandFramesThenRisesAway) {
    Player.WeaponType = 3;
    Bonus->Spawn(300, 200, 2);
    const TBonusSlot& s = Bonus->Slots[0];
    for (int f = 0; f < 999; ++f) {
        const int sway = BonusSway(0);
        Clear();
        Bonus->Process(100, 50);
        if (f % 250 == 0) {
            EXPECT_EQ(At(300 + sway - 100, 200 - 50), Pix(StripColor(BonusBase(2), (f / BonusDelay) % 2))) << f;
        }
        ASSERT_EQ(s.Y, 200) << f;
    }
    EXPECT_EQ(s.Life, 1);
    // The thousandth frame ends its float and starts the rise.
    Bonus->Process(100, 50);
    EXPECT_EQ(s.Life, 0);
    EXPECT_EQ(s.Y, 199);
    // Removed once above the screen: Y < ScrollY - Height.
    int frames = 1;
    while (s.Active && frames < 1000) {
        Bonus->Process(100, 50);
        ++frames;
    }
    EXPECT_EQ(s.Y, 50 - BonusH - 1);
    EXPECT_EQ(Bonus->Count, 0);
}

TEST_F(BonusTest, EveryLoadClearsTheCarrierAndTheBonusesButNotTheJewels) {
    SpawnCarrier(1200, 300);
    Bonus->Spawn(300, 200, 1);
    Player.Jewels[2] = 3;
    DropBot->LoadSprites(Path);
    Bonus->LoadSprites(Path);
    EXPECT_FALSE(DropBot->Slot.Active);
    EXPECT_EQ(Bonus->Count, 0);
    EXPECT_FALSE(Bonus->Slots[0].Active);
    EXPECT_EQ(Player.Jewels[2], 3);
}

TEST_F(BonusTest, WithoutItsSpritesNothingIsDrawnAndNothingBreaks) {
    DropBot->FreeSprites();
    Bonus->FreeSprites();
    SpawnCarrier(1200, 300);
    EXPECT_EQ(DropBot->Slot.Width, 0);
    EXPECT_EQ(DropBot->Slot.NumFrames, 1);
    Bonus->Spawn(300, 200, 4);
    EXPECT_EQ(Bonus->Slots[0].Width, 0);
    Clear();
    for (int f = 0; f < 5; ++f) {
        DropBot->Process(1000, 100);
        Bonus->Process(100, 100);
    }
    EXPECT_EQ(At(200, 200), Background);
}

}  // namespace
