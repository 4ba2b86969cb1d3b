// The nests: the flash tint of a hit, lasting wrecks that score once and smoulder silently every 30
// frames, attacks only while the top-left corner is strictly inside the screen, the hive's
// dragonflies, the blob's volley, the drifting platform's drift and shots.
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/homing_fliers.h"
#include "enemies/nests.h"
#include "support/enemy_fixture.h"

namespace {

using namespace enemy_fixture;

// The boxes in HitBoxesOfTheKinds are computed from these sizes, so a changed size moves the
// expected right and bottom edges with it; the fixed offsets written in the other tests stay as
// they are.
constexpr int HiveW = 96, HiveH = 96;
constexpr int BlobW = 88, BlobH = 104;
constexpr int NaubotW = 128, NaubotH = 96;

// The tests call Process on the nests but not on the dragonflies or the weapon, so whatever a nest
// releases or fires can be read exactly where it was created.
class NestsTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The images have to be on disk before Make runs, because Make loads the sprites at once.
        WriteKind("hive", HiveW, HiveH, 4, 2);
        WriteKind("gblob", BlobW, BlobH, 4, 2);
        WriteKind("naubot", NaubotW, NaubotH, 4, 2);
        WriteKind("dfly", 32, 32, 2, 2);
        Dfly = Make<TDfly>();
        Hive = Make<THive>();
        // The hive gets only a raw pointer. Dfly is declared before Hive below, so it is destroyed
        // after it and the pointer stays valid for the hive's whole life.
        Hive->Dfly = Dfly.get();
        GBlob = Make<TGBlob>();
        Naubot = Make<TNaubot>();
    }
    template <class Kind>
    std::unique_ptr<Kind> Make() {
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        k->LoadSprites(Path);
        return k;
    }
    // The places of the small bursts (their first particle, animation 1) added since particle From.
    std::vector<std::pair<int, int>> SmallBurstsSince(int from) const {
        std::vector<std::pair<int, int>> at;
        // Callers pass the Count they noted before a frame. This relies on new particles being
        // appended, and the Delay test keeps one entry for each burst, so three bursts in a frame
        // give three places in the order they were added.
        for (int i = from; i < Explode->Count; ++i)
            if (Explode->Entries[i].Anim == 1 && Explode->Entries[i].Delay == 0)
                at.emplace_back(Explode->Entries[i].X, Explode->Entries[i].Y);
        return at;
    }

    std::unique_ptr<TDfly> Dfly;
    std::unique_ptr<THive> Hive;
    std::unique_ptr<TGBlob> GBlob;
    std::unique_ptr<TNaubot> Naubot;
};

TEST_F(NestsTest, SpawnConstantsAndPoolLimits) {
    Hive->Spawn(10, 20, 1);
    GBlob->Spawn(10, 20, 1);
    Naubot->Spawn(10, 20, 1);
    EXPECT_EQ(Hive->Slots[0].Points, 900);
    EXPECT_EQ(Hive->Slots[0].HitPoints, 300);
    EXPECT_EQ(Hive->Slots[0].Width, HiveW);
    EXPECT_EQ(Hive->Slots[0].MissileLock, -1);
    EXPECT_EQ(GBlob->Slots[0].Points, 400);
    EXPECT_EQ(GBlob->Slots[0].HitPoints, 100);
    EXPECT_EQ(Naubot->Slots[0].Points, 2000);
    EXPECT_EQ(Naubot->Slots[0].HitPoints, 500);
    EXPECT_TRUE(Naubot->Slots[0].MovingLeft);
    // With the first spawn this makes 41 requests for each kind. Those beyond the limit are
    // dropped without effect: the count stops at 16 or 32 and the next slot stays inactive.
    for (int i = 0; i < 40; ++i) {
        Hive->Spawn(0, 0, 1);
        GBlob->Spawn(0, 0, 1);
        Naubot->Spawn(0, 0, 1);
    }
    EXPECT_EQ(Hive->Count, 16);
    EXPECT_FALSE(Hive->Slots[16].Active);
    EXPECT_EQ(GBlob->Count, 32);
    EXPECT_FALSE(GBlob->Slots[32].Active);
    EXPECT_EQ(Naubot->Count, 16);
}

TEST_F(NestsTest, AHitNestShowsTheFlashTintForFourFrames) {
    // A shot in each kind's box, hit in the first frame: that frame and the next three are drawn in
    // the tint (red + 120, green + 30, blue - 50), then the picture is plain again.
    auto check = [&](auto& k) {
        // The shot's point (240, 140) must lie in all three boxes. The platform's is the tightest
        // fit, since its box starts 40 px in, exactly at x 240. The colour is read at (220, 120),
        // inside the picture but outside the boxes.
        k.Spawn(200, 100, 1);
        ExpectFlashForFourFrames(k, 200 + 40, 100 + 40, 200 + 20, 100 + 20);
    };
    {
        SCOPED_TRACE("hive");
        check(*Hive);
    }
    {
        SCOPED_TRACE("blob");
        check(*GBlob);
    }
    {
        SCOPED_TRACE("drifting platform");
        check(*Naubot);
    }
}

TEST_F(NestsTest, WrecksKeepTheirSlotsUntilReset) {
    for (int i = 0; i < 32; ++i) GBlob->Spawn(100 * i, 100, 1);
    // Hit points set to zero by hand count as a kill at the next Process, even for nests far right
    // of the screen: the last one stands at x 3100 and still scores.
    for (int i = 0; i < 32; ++i) GBlob->Slots[i].HitPoints = 0;
    GBlob->Process(0, 0);
    EXPECT_EQ(GBlob->Count, 32);
    EXPECT_EQ(Player.Score, 32 * 400);
    // Wrecks still count against the limit, so a pool full of them refuses a new nest; only Reset
    // makes room.
    GBlob->Spawn(5, 5, 1);
    EXPECT_FALSE(GBlob->Slots[32].Active);
    for (int i = 0; i < 32; ++i) EXPECT_TRUE(GBlob->Slots[i].Active && GBlob->Slots[i].Wrecked) << i;
    GBlob->Reset();
    GBlob->Spawn(5, 5, 1);
    EXPECT_EQ(GBlob->Count, 1);
    EXPECT_EQ(GBlob->Slots[0].HitPoints, 100);
    EXPECT_FALSE(GBlob->Slots[0].Wrecked);
}

TEST_F(NestsTest, HitBoxesOfTheKinds) {
    struct TCase {
        const char* Kind;
        int BX, BY, BW, BH;  // the box of a nest at (100, 100)
    };
    const TCase cases[] = {
        {"hive", 120, 124, HiveW - 40, HiveH - 48},
        {"gblob", 120, 124, BlobW - 40, BlobH - 48},
        {"naubot", 140, 130, NaubotW - 90, NaubotH - 60},
    };
    // All three pools are emptied on each call because all three are processed, and just one may
    // hold a nest. The nest is spawned with damage 4, so a health of exactly 46 means one contact
    // in the frame.
    auto touches = [&](const std::string& kind, int x, int y) {
        Hive->Reset();
        GBlob->Reset();
        Naubot->Reset();
        if (kind == "hive") Hive->Spawn(100, 100, 4);
        if (kind == "gblob") GBlob->Spawn(100, 100, 4);
        if (kind == "naubot") Naubot->Spawn(100, 100, 4);
        PlacePlayer(x, y, 2, 2);
        Player.Health = 50;
        Hive->Process(0, 0);
        GBlob->Process(0, 0);
        Naubot->Process(0, 0);
        return Player.Health == 46;
    };
    for (const TCase& c : cases) {
        // The player is 2 px wide, so it touches from one pixel before the box. For the hive, x
        // 119 covers 119 and 120 and just touches, 118 just misses, 175 is the last column and 176
        // is past it. The platform passes only if contact is tested before its drift of 1 px.
        const int inX[2] = {c.BX - 1, c.BX + c.BW - 1}, outX[2] = {c.BX - 2, c.BX + c.BW};
        const int inY[2] = {c.BY - 1, c.BY + c.BH - 1}, outY[2] = {c.BY - 2, c.BY + c.BH};
        for (int corner = 0; corner < 4; ++corner) {
            // Corners 0 to 3 are top left, top right, bottom left and bottom right. Each miss
            // moves only one axis outside, so every edge is tested by itself.
            const int h = corner % 2, v = corner / 2;
            EXPECT_TRUE(touches(c.Kind, inX[h], inY[v])) << c.Kind << " corner " << corner;
            EXPECT_FALSE(touches(c.Kind, outX[h], inY[v])) << c.Kind << " corner " << corner;
            EXPECT_FALSE(touches(c.Kind, inX[h], outY[v])) << c.Kind << " corner " << corner;
        }
    }
}

TEST_F(NestsTest, ADestroyedHiveScoresOnceAndSmouldersSilentlyEvery30Frames) {
    Hive->Spawn(300, 200, 5);
    THiveSlot& s = Hive->Slots[0];
    // The release is due in the very frame of the kill, which shows that a hive destroyed in that
    // frame no longer releases.
    s.ReleaseTimer = 39;  // would release in this frame
    s.HitPoints = 4;
    PutShot(330, 240, 10);
    Clear();
    Hive->Process(0, 0);
    // Killed by the shot: drawn as its wreck already, scored, one audible burst, no dragonfly.
    EXPECT_TRUE(s.Active);
    EXPECT_TRUE(s.Wrecked);
    EXPECT_EQ(Hive->Count, 1);
    EXPECT_EQ(Player.Score, 900);
    EXPECT_EQ(At(310, 210), Pix(StripColor(DebrisBase, 0)));
    EXPECT_EQ(Dfly->Count, 0);
    EXPECT_EQ(std::count(Sounds.begin(), Sounds.end(), std::make_pair(4, -20)), 1);
    EXPECT_EQ(SmallBurstsSince(0), (std::vector<std::pair<int, int>>{}));

    // The wreck: no contact, shots and missiles pass through, no lock.
    PlacePlayer(340, 250, 4, 4);
    Player.Health = 100;
    PutShot(330, 240, 10);
    PutMissile(2, 320, 230);
    const size_t sounds = Sounds.size();
    std::vector<int> smoulders;
    // Frames are counted from the one after the kill. Each smoulder appears at the wreck's X - 8,
    // Y - 24, here (292, 176).
    for (int n = 1; n <= 95; ++n) {
        const int before = Explode->Count;
        Hive->Process(0, 0);
        const auto bursts = SmallBurstsSince(before);
        if (!bursts.empty()) {
            smoulders.push_back(n);
            EXPECT_EQ(bursts, (std::vector<std::pair<int, int>>{{292, 176}}));
        }
    }
    EXPECT_EQ(smoulders, (std::vector<int>{30, 60, 90}));
    EXPECT_EQ(Sounds.size(), sounds);
    EXPECT_EQ(Player.Score, 900);
    EXPECT_EQ(Player.Health, 100);
    EXPECT_EQ(Weapon->ShotCount, 1);
    EXPECT_TRUE(Weapon->Missiles[2].Active);
    EXPECT_EQ(Weapon->Missiles[2].Lock, -1);
    EXPECT_EQ(Dfly->Count, 0);
    EXPECT_EQ(s.X, 300);
}

TEST_F(NestsTest, TheDestructionLetsGoOfTheMissileItHeld) {
    Hive->Spawn(300, 200, 1);
    // The missile is far from the hive, so it is locked on without hitting. Both sides record the
    // lock, and the destruction has to clear the missile's side too.
    PutMissile(4, 1000, 1000);
    Hive->Process(0, 0);
    ASSERT_EQ(Hive->Slots[0].MissileLock, 4);
    ASSERT_EQ(Weapon->Missiles[4].Lock, 4);
    Hive->Slots[0].HitPoints = 0;
    Hive->Process(0, 0);
    EXPECT_EQ(Weapon->Missiles[4].Lock, -1);
}

TEST_F(NestsTest, TheHiveReleasesOnlyWhileItsCornerIsStrictlyInsideTheScreen) {
    // The screen covers 1000..1639 by 500..979.
    struct TCase {
        int X, Y;
        bool Releases;
    };
    const TCase cases[] = {
        {1001, 501, true},  {1000, 700, false}, {1639, 700, true},  {1640, 700, false},
        {1200, 500, false}, {1200, 979, true},  {1200, 980, false}, {960, 700, false},  // mostly visible
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.X) + ", " + std::to_string(c.Y));
        Hive->Reset();
        Dfly->Reset();
        Hive->Spawn(c.X, c.Y, 1);
        // The timer runs whether or not the hive may release: it restarts at the 40th frame in
        // every case, so a hive outside the screen saves up no release for later.
        for (int n = 0; n < 39; ++n) Hive->Process(1000, 500);
        EXPECT_EQ(Dfly->Count, 0);
        Hive->Process(1000, 500);
        EXPECT_EQ(Hive->Slots[0].ReleaseTimer, 0);
        EXPECT_EQ(Dfly->Count, c.Releases ? 1 : 0);
        // A hive at x 960 still shows 56 of its 96 px, yet releases nothing, because only the
        // corner counts.
        if (c.Releases) {
            EXPECT_EQ(Dfly->Slots[0].X, c.X + 28);
            EXPECT_EQ(Dfly->Slots[0].Y, c.Y + 24);
            EXPECT_EQ(Dfly->Slots[0].Damage, 1);
        }
        for (int n = 0; n < 40; ++n) Hive->Process(1000, 500);
        EXPECT_EQ(Dfly->Count, c.Releases ? 2 : 0);
    }
}

TEST_F(NestsTest, TheBlobSpraysTwelveShotsEvery60Frames) {
    GBlob->Spawn(300, 200, 1);
    for (int n = 0; n < 59; ++n) GBlob->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);
    GBlob->Process(0, 0);
    struct TShotDesc {
        int X, Y, DX, DY;
    };
    const TShotDesc expected[12] = {
        {324, 248, -2, -4}, {342, 248, 0, -4}, {360, 248, 2, -4},  // up
        {324, 280, -2, 4},  {342, 280, 0, 4},  {360, 280, 2, 4},   // down
        {320, 250, -5, -3}, {320, 264, -5, 0}, {320, 278, -5, 3},  // left
        {364, 250, 5, -3},  {364, 264, 5, 0},  {364, 278, 5, 3},   // right
    };
    ASSERT_EQ(Weapon->EnemyShotCount, 12);
    // The shots are compared by index, so the order up, down, left, right is part of what is
    // checked.
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const TEnemyShot& e = Weapon->EnemyShots[i];
        EXPECT_EQ(e.X, expected[i].X);
        EXPECT_EQ(e.Y, expected[i].Y);
        EXPECT_EQ(e.DX, expected[i].DX);
        EXPECT_EQ(e.DY, expected[i].DY);
        EXPECT_EQ(e.Image, 7);
        EXPECT_EQ(e.Damage, 5);
        EXPECT_EQ(e.InsetX, 4);
        EXPECT_EQ(e.InsetW, 4);
    }
    Weapon->Reset();
    for (int n = 0; n < 60; ++n) GBlob->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 12);
    // Off the screen's corner test it does not fire, but its timer still restarts.
    Weapon->Reset();
    // With the screen at 0, a corner at x 0 lies on the edge and not strictly inside.
    GBlob->Slots[0].X = 0;
    for (int n = 0; n < 60; ++n) GBlob->Process(0, 0);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);
    EXPECT_EQ(GBlob->Slots[0].FireTimer, 0);
}

TEST_F(NestsTest, TheDestroyedBlobIsDrawnFromItsOwnSet) {
    GBlob->Spawn(300, 200, 1);
    // Starting from frame 2 shows that the wreck is drawn with frame 0, whatever frame the living
    // blob had reached.
    GBlob->Slots[0].Frame = 2;
    GBlob->Slots[0].HitPoints = 0;
    Clear();
    GBlob->Process(0, 0);
    EXPECT_EQ(At(340, 250), Pix(StripColor(KindBase, 0)));
    // Its burst, then a smoulder 30 frames on.
    EXPECT_EQ(Explode->Entries[0].Anim, 2);
    EXPECT_EQ(Explode->Entries[0].X, 284);
    EXPECT_EQ(Explode->Entries[0].Y, 204);
    const int before = Explode->Count;
    for (int n = 0; n < 30; ++n) GBlob->Process(0, 0);
    EXPECT_EQ(SmallBurstsSince(before), (std::vector<std::pair<int, int>>{{292, 224}}));
}

TEST_F(NestsTest, TheDriftingPlatformDriftsAndFires) {
    Naubot->Spawn(1000, 200, 1);
    TNaubotSlot& s = Naubot->Slots[0];
    std::vector<int> xs, fired;
    for (int n = 1; n <= 601; ++n) {
        // With the screen's left edge at 600, the corner stays strictly inside for the whole
        // drift, so no shot is held back.
        Naubot->Process(600, 0);
        if (Weapon->EnemyShotCount > 0 && n <= 32) fired.push_back(n);
        if (n == 8) {
            ASSERT_EQ(Weapon->EnemyShotCount, 1);
            const TEnemyShot& e = Weapon->EnemyShots[0];
            EXPECT_EQ(e.X, 993 + 30);  // fired before the frame's drift
            EXPECT_EQ(e.Y, 208);
            EXPECT_EQ(e.DX, -6);
            EXPECT_EQ(e.DY, -5);
            EXPECT_EQ(e.Image, 4);
            EXPECT_EQ(e.Damage, 10);
        }
        // Clearing the shots after every frame makes the count above mean shots fired in this
        // frame alone.
        Weapon->Reset();
        if (n == 299 || n == 300 || n == 599 || n == 600 || n == 601) xs.push_back(s.X);
    }
    EXPECT_EQ(fired, (std::vector<int>{8, 16, 24, 32}));
    // 299 pixels left, 300 right, then left again.
    EXPECT_EQ(xs, (std::vector<int>{701, 702, 1001, 1000, 999}));
}

TEST_F(NestsTest, TheDriftingPlatformsWreckStaysWhereItDiedAndSmouldersThreeTimes) {
    Naubot->Spawn(1000, 200, 1);
    for (int n = 0; n < 50; ++n) Naubot->Process(600, 0);
    TNaubotSlot& s = Naubot->Slots[0];
    ASSERT_EQ(s.X, 950);
    s.HitPoints = 0;
    Naubot->Process(600, 0);
    EXPECT_EQ(Player.Score, 2000);
    EXPECT_EQ(std::count(Sounds.begin(), Sounds.end(), std::make_pair(5, -20)), 1);
    // The living platform has fired by now, so its shots are cleared to let the final count show
    // that the wreck fires none.
    Weapon->Reset();
    int before = 0;
    for (int n = 0; n < 30; ++n) {
        // Overwritten on each pass, this ends as the count before the 30th frame, so only that
        // frame's bursts are compared. They lie at (20, -24), (80, 0) and (50, 50) from the
        // wreck's corner.
        before = Explode->Count;
        Naubot->Process(600, 0);
    }
    EXPECT_EQ(SmallBurstsSince(before), (std::vector<std::pair<int, int>>{{970, 176}, {1030, 200}, {1000, 250}}));
    EXPECT_EQ(s.X, 950);
    EXPECT_EQ(Weapon->EnemyShotCount, 0);
}

}  // namespace
