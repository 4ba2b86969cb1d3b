// A whole bug-man fight from its spawn at the right screen edge until it is shot down: hovering, the
// rain of bombs, the volley of missiles, the dive onto the player's height and back, the next round of
// bombs, and the killing shot, each frame held against what the screen shows. Its drift follows a new
// random point of the upper screen every 30 frames, so the expected flight is worked out frame by frame
// from the steering rules and the shared heading tables.
#include <gtest/gtest.h>

#include "bosses/bugman.h"
#include "enemies/enemy_missile.h"
#include "engine/geometry.h"
#include "fight_fixture_a.h"

namespace {

using namespace fight_fixture_a;

constexpr int ScrollX = 700, ScrollY = 0;
// One size for the four images (0 hover, 1 bombs, 2 missiles, 3 dive); the animation is image 0's.
constexpr TBossImage Bug{256, 160, 4, 2};

class BugmanFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WriteBossSet("bugman.spr", {Bug, Bug, Bug, Bug});
        WriteDebrisSet("bugmand.spr");
        MapScrollX = ScrollX;
        Missiles = std::make_unique<TEHomingMissile>(&DXDraw, Explode.get());
        Missiles->Weapon = Weapon.get();
        Missiles->LoadSprites(Path);
        Boss = Make<TBugman>();
        Boss->EHomingMissile = Missiles.get();
        Player.Health = 100000;
        Player.Score = 0;
    }
    void TearDown() override {
        boss2b::Report.BossActive = false;
        boss2b::Report.BossHealth = 1;
        BossTest::TearDown();
    }
    TBugmanSlot& S() { return Boss->Slots[0]; }
    std::unique_ptr<TEHomingMissile> Missiles;
    std::unique_ptr<TBugman> Boss;
};

// The boss as the player should see it, stepped one frame at a time.
struct TModel {
    int X, Y, State = 0, Hover = 0, Bombs = 0, Launches = 0, AttackNo = 0, Aim = 0;
    int Direction = 0, Want = 0, DX = 0, DY = 0, Frame = 0, Timer = 0, DiveStartY = 0;
    bool Rising = false;
};

TEST_F(BugmanFightTest, AWholeFightFromTheScreenEdgeUntilItIsShotDown) {
    PlacePlayer(ScrollX + 10, 350, 20, 40);
    EXPECT_FALSE(boss2b::Report.BossActive);
    EXPECT_EQ(boss2b::Report.BossHealth, 1);
    Boss->Spawn(ScrollX + 640, ScrollY + 200, 10);
    EXPECT_TRUE(boss2b::Report.BossActive);
    EXPECT_EQ(Music, std::vector<int>{6});

    TModel m{ScrollX + 640, ScrollY + 200};
    m.DiveStartY = m.Y;
    std::vector<TShotSeen> bombs, wantBombs;
    struct TLaunch {
        int Frame, X, Y, Heading, Damage;
        bool operator==(const TLaunch&) const = default;
    };
    std::vector<TLaunch> launches, wantLaunches;
    std::vector<std::pair<int, int>> changes;  // (frame, state entered)
    constexpr int Kill = 1500;
    int killX = 0, killY = 0, killFrom = 0;
    uint32_t beforeKill = 0;
    for (int p = 1; p <= Kill + 3; ++p) {
        SCOPED_TRACE("frame " + std::to_string(p));
        // What this frame draws: image State at the frame and place the last frame left.
        const int drawnImage = m.State, drawnFrame = m.Frame, drawnX = m.X, drawnY = m.Y;
        if (p == Kill - 10) S().HitPoints = 3;
        if (p == Kill) {
            killX = m.X, killY = m.Y, killFrom = Explode->Count, beforeKill = RandomState;
            // Inside both of its boxes.
            PutShot(m.X + 120, m.Y + 50, 10);
        }
        // The frame by the rules, drawing from a copy of the generator.
        const uint32_t start = RandomState;
        if (p == Kill) {
            HitSpark(RefExplode.get(), killX + 120, killY + 50);
            const int sign = Random(2) == 0 ? -1 : 1;
            const int dx = Random(4);
            const int dy = Random(5);
            RefExplode->AddExplosion(m.X + 8, m.Y, sign * dx, dy + 5, -1, 0, Boss->DebrisSprite.get(), 0);
            RefExplode->Burst(m.X + 32, m.Y + 32, 2);
            RefExplode->Burst(m.X + 32, m.Y + 64, 1);
            RefExplode->Burst(m.X + 128, m.Y + 64, 1);
        }
        auto animate = [&] {
            if (++m.Timer >= Bug.Delay) m.Timer = 0, m.Frame += 1;
            if (m.Frame >= Bug.Frames) m.Frame = 0;
        };
        const int before = m.State;
        if (m.State == 0) {
            m.Hover += 1;
            animate();
            if (m.Hover > 179) {
                m.AttackNo += 1;
                if (m.AttackNo == 1)
                    m.State = 1, m.Bombs = 0;
                else if (m.AttackNo == 2)
                    m.State = 2, m.Launches = 0;
                else if (m.AttackNo == 3)
                    m.State = 3, m.Rising = false, m.DiveStartY = m.Y;
                else
                    m.AttackNo = 0;
            }
        }
        if (m.State == 1) {
            if (++m.Bombs % 24 == 1) {
                wantBombs.push_back({p, m.X + 81, m.Y + 128, 0, 8, 7, 5, 4, 4, 4, 4});
                Random(2), Random(2);  // the shot's sound
            }
            animate();
            if (m.Bombs > 179) m.State = 0, m.Hover = 0;
        }
        if (m.State == 2) {
            if (++m.Launches % 32 == 1) {
                wantLaunches.push_back({p, m.X + 114, m.Y + 116, 16, 10});
                Random(2), Random(2);  // the launch sound
            }
            animate();
            if (m.Launches > 179) m.State = 0, m.Hover = 0;
        }
        if (m.State == 3) {
            if (++m.Timer >= Bug.Delay) m.Timer = 0, m.Frame += m.Rising ? -1 : 1;
            m.Frame = std::clamp(m.Frame, 0, Bug.Frames - 1);
            m.Y += m.Rising ? -6 : 8;
            if (m.Y >= Player.PlayerY) m.Rising = true;
            if (m.Y < m.DiveStartY) m.Y = m.DiveStartY, m.State = 0, m.Hover = 0;
        }
        if (++m.Aim >= 30) {
            m.Aim = 0;
            const int ry = Random(60);
            const int rx = Random(600);
            m.Want = AimDirection(m.X + Bug.W / 2, m.Y + Bug.H / 2, ScrollX + 40 + rx, ScrollY + 60 + ry, 32, 32);
        }
        m.Direction = (TurnToward(m.Direction, m.Want, 32) + 32) % 32;
        DirVector(m.Direction, m.DX, m.DY);
        if (m.State != 3) m.X += m.DX / 2, m.Y += m.DY / 3;
        if (m.State != before) changes.emplace_back(p, m.State);
        const uint32_t end = RandomState;

        RandomState = start;
        Clear();
        Boss->Process(ScrollX, ScrollY);
        ASSERT_EQ(RandomState, end);
        TakeShots(p, bombs);
        for (auto& l : Missiles->Slots)
            if (l.Active) {
                launches.push_back({p, l.X, l.Y, l.Direction, l.Damage});
                l.Active = false;
                Missiles->Count -= 1;
            }
        // The picture: on the killing frame once more, in the flash tint; then nothing.
        if (p <= Kill) {
            const TSeen want =
                Expected(LookOf(drawnImage, Bug), drawnFrame, false, p == Kill, drawnX - ScrollX, drawnY - ScrollY);
            ASSERT_EQ(ExtentOf(DXDraw.Surface, want.Pixel), want.Extent) << "image " << drawnImage;
            ASSERT_EQ(S().X, m.X);
            ASSERT_EQ(S().Y, m.Y);
        } else {
            ASSERT_EQ(ExtentOf(DXDraw.Surface, Background).Count, 640 * 480);
        }
        ASSERT_EQ(boss2b::Report.BossHealth, p < Kill - 10 ? 6000 : p < Kill ? 3 : -7);
        ASSERT_EQ(Player.Score, p < Kill ? 0 : 18000);
        EXPECT_TRUE(boss2b::Report.BossActive);
    }
    EXPECT_FALSE(S().Active);
    EXPECT_EQ(Boss->Count, 0);

    // Hover 180 frames, bombs 180, hover 180, missiles 180, hover 180, the dive down to the player's height
    // and back to where it began, hover 181 (the count wraps), bombs again.
    ASSERT_GE(changes.size(), 7u);
    const std::vector<std::pair<int, int>> first{{180, 1}, {359, 0}, {539, 2}, {718, 0}, {898, 3}};
    const std::vector<std::pair<int, int>> seen(changes.begin(), changes.begin() + 5);
    EXPECT_EQ(seen, first);
    EXPECT_EQ(changes[5].second, 0);
    EXPECT_EQ(changes[6], std::make_pair(changes[5].first + 181, 1));
    // 8 bombs a rain, every 24 frames from its first; 6 missiles every 32, straight down.
    ASSERT_GE(wantBombs.size(), 9u);
    for (int j = 0; j < 8; ++j) EXPECT_EQ(wantBombs[j].Frame, 180 + 24 * j);
    EXPECT_EQ(wantBombs[8].Frame, changes[6].first);
    ASSERT_EQ(wantLaunches.size(), 6u);
    for (int j = 0; j < 6; ++j) EXPECT_EQ(wantLaunches[j].Frame, 539 + 32 * j);
    EXPECT_EQ(bombs, wantBombs);
    EXPECT_EQ(launches, wantLaunches);

    // The spark, one debris piece and three bursts on the killing frame.
    ASSERT_EQ(Explode->Count - killFrom, RefExplode->Count);
    for (int i = 0; i < RefExplode->Count; ++i) {
        const TParticle &a = Explode->Entries[killFrom + i], &b = RefExplode->Entries[i];
        EXPECT_EQ(std::vector<int>({a.X, a.Y, a.DX, a.DY, a.Anim, a.Delay, a.DebrisImage}),
                  std::vector<int>({b.X, b.Y, b.DX, b.DY, b.Anim, b.Delay, b.DebrisImage}))
            << "particle " << i;
    }
    (void)beforeKill;
}

}  // namespace
