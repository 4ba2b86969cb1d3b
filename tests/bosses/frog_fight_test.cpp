// The fight of level 6 played from the machine's spawn to the frog man's death: each phase's frames,
// positions, hit boxes (read off with one-pixel shots), part animations, shots, the pictures drawn,
// the health the module reports, the machine's death that releases the frog man, and his drop, walk,
// close strike, wait, turn and death.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bosses/frog_machine.h"
#include "engine/collision_map.h"
#include "fight_fixture_b.h"

namespace {

using namespace fight_fixture_b;

enum { Waiting = 0, Rising = 1, Patrolling = 2, Leaving = 3, Returning = 4, FlyingAcross = 5 };
enum { Walking = 0, Close = 1, Resting = 2 };

// "boss2.spr": 0 the machine, 1 flying across, 2 the top, 3 the bottom, 4 a drive, 5 the exhaust.
constexpr TImage MachineImages[6] = {{360, 200, 1, 1}, {360, 160, 1, 1}, {96, 96, 4, 1},
                                     {64, 48, 3, 1},   {80, 60, 2, 2},   {40, 40, 2, 2}};
constexpr int MachineW = 360, MachineH = 200;
constexpr int FrogW = 160, FrogH = 200;
constexpr int FrogBase = 60, FallBase = 200;
constexpr int FloorY = 900;
// The camera of the fight; the machine spawns at (12960, 720).
constexpr int SX = 12700, SY = 600;

class FrogFightTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        WriteBossSet("boss2", "bmach", {std::begin(MachineImages), std::end(MachineImages)});
        WriteBossSet("boss2d", "bmdeb", std::vector<TImage>(9, {24, 24, 2, 2}), 10);
        WriteBossSet("frogman", "frogm", {{FrogW, FrogH, 4, 1}, {FrogW, FrogH, 3, 1}, {FrogW, FrogH, 2, 1}}, FrogBase);
        WriteBossSet("frogmand", "frogd", {{120, 120, 3, 2}}, FallBase);
        std::memcpy(SavedMap, CollisionMap, sizeof SavedMap);
        std::memset(CollisionMap, 0, sizeof(TCollisionBox) * CollisionMapSize);
        CollisionMap[0] = {0, FloorY, 100000, 200, 1};
        Frog = std::make_unique<TFrogman>(&DXDraw, Explode.get(), Jewel.get());
        Frog->Weapon = Weapon.get();
        Frog->LoadSprites(Path);
        Machine = std::make_unique<TBoss2>(&DXDraw, Explode.get(), Jewel.get());
        Machine->Weapon = Weapon.get();
        Machine->Frogman = Frog.get();
        Machine->LoadSprites(Path);
        boss2::FrameCounter = 0;
    }
    void TearDown() override {
        std::memcpy(CollisionMap, SavedMap, sizeof SavedMap);
        boss2::FrameCounter = 0;
        Machine->Reset();
        FightTest::TearDown();
    }

    // The machine's probe: its record, the frame counter and the frog man's pool are put back.
    TProbe MachineProbe() {
        return {[this] { Machine->Process(SX, SY); }, [this] { return Machine->HitPoints; },
                [this] {
                    struct {
                        bool Active, Engaged, GoingRight;
                        int32_t Lock, HP, Variant, Flash, Phase, X, Y, State, Counter;
                        int32_t Frame[3], Timer[3];
                        int FrogCount;
                        TFrogmanSlot Slot;
                    } k{Machine->Active,
                        Machine->Engaged,
                        Machine->GoingRight,
                        Machine->MissileLock,
                        Machine->HitPoints,
                        Machine->Variant,
                        Machine->FlashTimer,
                        Machine->PhaseTimer,
                        Machine->X,
                        Machine->Y,
                        Machine->State,
                        boss2::FrameCounter,
                        {},
                        {},
                        Frog->Count,
                        Frog->Slots[0]};
                    std::memcpy(k.Frame, Machine->PartFrame, sizeof k.Frame);
                    std::memcpy(k.Timer, Machine->PartFrameTimer, sizeof k.Timer);
                    return std::function<void()>([this, k] {
                        Machine->Active = k.Active;
                        Machine->Engaged = k.Engaged;
                        Machine->GoingRight = k.GoingRight;
                        Machine->MissileLock = k.Lock;
                        Machine->HitPoints = k.HP;
                        Machine->Variant = k.Variant;
                        Machine->FlashTimer = k.Flash;
                        Machine->PhaseTimer = k.Phase;
                        Machine->X = k.X;
                        Machine->Y = k.Y;
                        Machine->State = k.State;
                        boss2::FrameCounter = k.Counter;
                        std::memcpy(Machine->PartFrame, k.Frame, sizeof k.Frame);
                        std::memcpy(Machine->PartFrameTimer, k.Timer, sizeof k.Timer);
                        Frog->Count = k.FrogCount;
                        Frog->Slots[0] = k.Slot;
                    });
                }};
    }
    TProbe FrogProbe() {
        return {[this] { Frog->Process(SX, SY); }, [this] { return F().HitPoints; },
                [this] {
                    const TFrogmanSlot k = F();
                    const int32_t health = boss2::Report.BossHealth;
                    return std::function<void()>([this, k, health] {
                        F() = k;
                        boss2::Report.BossHealth = health;
                    });
                }};
    }
    // The machine's box in a frame of counter T: its middle, on odd T its left drive, and when
    // T mod 3 is 1 its right drive.
    THitArea MachineBox(int t) const {
        const int x = Machine->X, y = Machine->Y;
        if (t % 3 == 1) return {x + 284, y + 56, 56, 42};
        if (t % 2 == 1) return {x + 12, y + 56, 56, 42};
        return {x + 80, y + 16, MachineW - 160, MachineH - 64};
    }
    // The box of the next frame, and of the five after it (every phase of the counter), each probe
    // frame undone and then the frame run for real.
    void ExpectMachineBoxes(const char* phase) {
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(std::string(phase) + " frame " + std::to_string(boss2::FrameCounter + 1));
            EXPECT_EQ(BoxMismatch(MachineProbe(), MachineBox(boss2::FrameCounter + 1)), "");
            Machine->Process(SX, SY);
        }
    }
    TFrogmanSlot& F() { return Frog->Slots[0]; }

    TCollisionBox SavedMap[CollisionMapSize];
    std::unique_ptr<TFrogman> Frog;
    std::unique_ptr<TBoss2> Machine;
};

// The machine from its spawn to its death, phase by phase.
TEST_F(FrogFightTest, TheMachinesFightFromSpawnToDeath) {
    Machine->Spawn(12960, 720, 5);
    EXPECT_EQ(Music, std::vector<int>{6});
    EXPECT_TRUE(boss2::Report.BossActive);
    EXPECT_EQ(boss2::Report.BossHealth, 1);
    Player.Health = 100;
    // Its centre is at 13140; the player's 321 to the right: out of reach.
    PlacePlayer(13140 + 321 - 10, 800, 20, 40);

    // Waiting: standing low, the drives turning (2 frames of 2), its box by the counter.
    ExpectMachineBoxes("waiting");
    const int DriveAfter[8] = {0, 1, 1, 0, 0, 1, 1, 0};
    boss2::FrameCounter = 0;
    Machine->PartFrame[2] = Machine->PartFrameTimer[2] = 0;
    for (int n = 0; n < 8; ++n) {
        Clear();
        Machine->Process(SX, SY);
        EXPECT_EQ(Machine->PartFrame[2], DriveAfter[n]) << n;
        EXPECT_TRUE(Shows(260 + 5, 120 + 5, 0, 0)) << "the machine, plain, at its place";
        EXPECT_TRUE(Shows(260 + 132 + 5, 120 - 85 + 5, 2, 0)) << "the top 85 above";
        EXPECT_TRUE(Shows(260 + 147 + 5, 120 + 100 + 5, 3, 0)) << "the bottom 100 below its top";
    }
    EXPECT_EQ(Machine->State, Waiting);
    EXPECT_EQ(Machine->Y, 720);
    EXPECT_EQ(TakeShots().size(), 0u);

    // Within 320: it rises one pixel a frame to 60 below the top of the screen (the top part
    // playing and holding its last of 4 frames), overshoots by one and settles into its patrol.
    PlacePlayer(13140 - 320 - 10, 800, 20, 40);
    const int TopDrawn[5] = {0, 1, 2, 3, 3};
    for (int n = 0; n < 62; ++n) {
        const int y = Machine->Y;
        Clear();
        Machine->Process(SX, SY);
        if (n == 0) PlacePlayer(13600, 900, 20, 40);
        if (n < 5) { EXPECT_TRUE(Shows(260 + 132 + 5, y - SY - 85 + 5, 2, TopDrawn[n])) << n; }
        if (n < 61) {
            EXPECT_EQ(Machine->State, Rising) << n;
            EXPECT_EQ(Machine->Y, 719 - n);
        }
    }
    EXPECT_TRUE(Machine->Engaged);
    EXPECT_EQ(Machine->State, Patrolling);
    EXPECT_EQ(Machine->Y, 660);
    EXPECT_EQ(Machine->X, 12957) << "the patrol's first step in the frame it settles";
    EXPECT_EQ(Machine->PartFrame[0], 3);
    EXPECT_EQ(Machine->PhaseTimer, 1);

    // Patrolling 1200 frames: 3 px a frame, turning at 60 left of the screen and where its right
    // side reaches 700 on it; bombs going left on counter 1 mod 8, shots going right on 1 mod 6.
    ExpectMachineBoxes("patrolling");
    struct TTurn {
        int Frame, X;
        bool Right;
    };
    const TTurn Turns[] = {{107, 12639, true},  {241, 13041, false},  {375, 12639, true},
                           {509, 13041, false}, {643, 12639, true},   {777, 13041, false},
                           {911, 12639, true},  {1045, 13041, false}, {1179, 12639, true}};
    int bombs = 0, sprays = 0;
    size_t turn = 0;
    std::vector<int> bottom;
    const int bottom0 = Machine->PartFrame[1];
    for (int k = Machine->PhaseTimer + 1; k <= 1200; ++k) {
        const int x = Machine->X, y = Machine->Y, t = boss2::FrameCounter + 1;
        const bool right = Machine->GoingRight;
        const uint32_t before = RandomState;
        Machine->Process(SX, SY);
        if (bottom.size() < 7) bottom.push_back(Machine->PartFrame[1]);
        const std::vector<TShotLog> shots = TakeShots();
        const bool due = right ? t % 6 == 1 : t % 8 == 1;
        ASSERT_EQ(shots.size(), due ? 1u : 0u) << "patrol frame " << k;
        if (due) {
            const uint32_t after = RandomState;
            RandomState = before;
            const int s = Random(2) == 1 ? -1 : 1;
            const TShotLog want = right ? TShotLog{x + 162, y - 35, s * Random(8), Random(4) + 3, 5, 15, 4, 4, 8, 8}
                                        : TShotLog{x + 166, y + 112, s * Random(3), Random(2) + 2, 7, 8, 4, 4, 4, 4};
            EXPECT_EQ(shots[0], want) << "patrol frame " << k;
            RandomState = after;
            (right ? sprays : bombs) += 1;
        }
        if (turn < std::size(Turns) && k == Turns[turn].Frame) {
            EXPECT_EQ(Machine->X, Turns[turn].X) << k;
            EXPECT_EQ(Machine->GoingRight, Turns[turn].Right) << k;
            ++turn;
        } else if (k < 1200) {
            ASSERT_EQ(Machine->GoingRight, right) << "patrol frame " << k;
            ASSERT_EQ(Machine->X, x + (right ? 3 : -3)) << "patrol frame " << k;
        }
    }
    EXPECT_EQ(turn, std::size(Turns));
    for (size_t n = 0; n < bottom.size(); ++n)
        EXPECT_EQ(bottom[n], (bottom0 + 1 + int(n)) % 3) << "the bottom plays its 3 frames, looping";
    EXPECT_GT(bombs, 60);
    EXPECT_GT(sprays, 80);
    EXPECT_EQ(Player.Health, 100);
    // Its 1200th frame already leaves: one pixel up.
    EXPECT_EQ(Machine->State, Leaving);
    EXPECT_EQ(Machine->X, 12702);
    EXPECT_EQ(Machine->Y, 659);

    // Leaving upward until its bottom is more than 32 above the screen, then across from the
    // right at the player's height.
    ExpectMachineBoxes("leaving");
    while (Machine->Y > 368) {
        Machine->Process(SX, SY);
        ASSERT_EQ(Machine->State, Leaving);
    }
    EXPECT_EQ(Machine->Y, 368);
    const uint32_t before = RandomState;
    const int t = boss2::FrameCounter + 1;
    Machine->Process(SX, SY);
    ASSERT_EQ(Machine->State, FlyingAcross);
    RandomState = before;
    const int acrossY = 900 - 64 - Random(64);
    EXPECT_EQ(Machine->Y, acrossY);
    EXPECT_EQ(Machine->X, SX + 640 - 4) << "the flight's first step in the frame it starts";
    EXPECT_EQ(TakeShots().size(), 0u) << "the frame it leaves in fires nothing (counter " << t << ")";

    // Flying across 4 px a frame: no box; a shot left from its nose on counter 1 mod 24; drawn
    // from image 1, the machine's image gone.
    const TProbe probe = MachineProbe();
    for (int n = 0; n < 3; ++n) {
        const int x = Machine->X, y = Machine->Y;
        EXPECT_EQ(NoBoxAt(probe, {{x + 100, y + 60}, {x + 180, y + 80}, {x + 20, y + 70}, {x + 300, y + 70}}), "");
        Machine->Process(SX, SY);
    }
    int frames = 3 + 1;
    std::vector<TShotLog> across;
    std::vector<TShotLog> wantAcross;
    while (Machine->State == FlyingAcross && frames < 400) {
        const int x = Machine->X, y = Machine->Y;
        if ((boss2::FrameCounter + 1) % 24 == 1) wantAcross.push_back({x + 200, y + 116, -10, 0, 6, 12, 0, 0, 0, 0});
        Clear();
        Machine->Process(SX, SY);
        ++frames;
        for (const TShotLog& s : TakeShots()) across.push_back(s);
        if (Machine->State == FlyingAcross && x - SX + 5 >= 0 && x - SX + 5 < 640) {
            ASSERT_TRUE(Shows(x - SX + 5, y - SY + 150, 1, 0)) << "flying frame " << frames;
        }
    }
    EXPECT_EQ(across, wantAcross);
    EXPECT_EQ(wantAcross.size(), 11u);
    // From X 13336 to below 12280: 266 frames.
    EXPECT_EQ(frames, 266);
    ASSERT_EQ(Machine->State, Returning);
    EXPECT_EQ(Machine->X, SX + 150);
    EXPECT_EQ(Machine->Y, SY - MachineH - 60);

    // Returning from above the screen, 1 px a frame, to its patrol height.
    ExpectMachineBoxes("returning");
    for (int n = 6; n < 320; ++n) {
        Machine->Process(SX, SY);
        ASSERT_EQ(Machine->State, n < 319 ? Returning : Patrolling) << n;
    }
    EXPECT_EQ(Machine->Y, 660);
    EXPECT_EQ(Machine->X, SX + 150);
    EXPECT_EQ(Machine->PhaseTimer, 0);
    EXPECT_EQ(Player.Health, 100);

    // Contact costs 5 a frame; a missile hit flashes it 16 frames in image 0's tint.
    const THitArea box = MachineBox(boss2::FrameCounter + 1);
    PlacePlayer(box.X, box.Y, 2, 2);
    Machine->Process(SX, SY);
    EXPECT_EQ(Player.Health, 95);
    PlacePlayer(13600, 900, 20, 40);
    const THitArea next = MachineBox(boss2::FrameCounter + 1);
    PutMissile(0, next.X + next.W / 2 - 16, next.Y + next.H / 2 - 16, 20);
    for (int n = 0; n < 18; ++n) {
        const int x = Machine->X, y = Machine->Y;
        Clear();
        Machine->Process(SX, SY);
        if (n == 0) { EXPECT_EQ(Machine->HitPoints, 5980); }
        EXPECT_TRUE(Shows(x - SX + 5, y - SY + 5, 0, 0, n < 16)) << n;
        EXPECT_EQ(Machine->Variant, n < 15 ? 1 : 0) << n;
    }

    // Its death: 9 pieces, 3 bursts, the score, the frog man released 50 above its top.
    Player.Score = 0;
    Machine->HitPoints = 10;
    const THitArea last = MachineBox(boss2::FrameCounter + 1);
    PutShot(last.X + last.W / 2 - 8, last.Y + last.H / 2 - 8, 10);
    Explode->Reset();
    RefExplode->Reset();
    const uint32_t start = RandomState;
    const int x0 = Machine->X, y0 = Machine->Y, step = Machine->GoingRight ? 3 : -3;
    Machine->Process(SX, SY);
    RandomState = start;
    int sx = 0, sy = 0;
    RefHit(last.X + last.W / 2 - 8, last.Y + last.H / 2 - 8, sx, sy);
    // Where the shake left it; the patrol still steps after the death.
    const int x = x0 + sx, y = y0 + sy;
    EXPECT_EQ(Machine->X, x + step);
    struct TPiece {
        int DX, DY, Side;  // Side: -1 always left, +1 always right, 0 a random side
    };
    const TPiece Pieces[9] = {{108, 8, 0}, {60, 32, -1},  {200, 32, 1}, {147, 100, 0}, {132, -50, 0},
                              {108, 0, 0}, {140, 120, 0}, {0, 0, -1},   {200, 0, 1}};
    for (int k = 0; k < 9; ++k) {
        int dx;
        if (Pieces[k].Side != 0) {
            dx = Pieces[k].Side * Random(5);
        } else {
            const int s = Random(2) == 0 ? -1 : 1;
            dx = s * Random(5);
        }
        const int dy = Random(5) + 6;
        RefExplode->AddExplosion(x + Pieces[k].DX, y + Pieces[k].DY, dx, dy, -1, 0, Machine->DebrisSprite.get(), k);
    }
    RefExplode->Burst(x + 110, y + 16, 2);
    RefExplode->Burst(x, y + 32, 1);
    RefExplode->Burst(x + 220, y + 32, 1);
    ExpectSameEffects();
    EXPECT_FALSE(Machine->Active);
    EXPECT_EQ(Machine->HitPoints, 0);
    EXPECT_EQ(Player.Score, 18000);
    EXPECT_TRUE(boss2::Report.BossActive);
    EXPECT_EQ(boss2::Report.BossHealth, 1);
    ASSERT_EQ(Frog->Count, 1);
    EXPECT_EQ(F().X, x + 120);
    EXPECT_EQ(F().Y, 700);
    EXPECT_EQ(F().DropY, y - 50);
    EXPECT_EQ(F().DropEndY, 800);
    EXPECT_EQ(F().Speed, 3);
    EXPECT_EQ(F().Damage, 2);
    EXPECT_EQ(F().HitPoints, 2000);
    EXPECT_EQ(F().RestTime, 100);
    EXPECT_EQ(Music, std::vector<int>{6}) << "the second form plays no music";
    // Gone: nothing of it runs any more, not even its counter.
    const int counter = boss2::FrameCounter;
    Machine->Process(SX, SY);
    EXPECT_EQ(boss2::FrameCounter, counter);
}

// The frog man from the machine's death to his own: the drop, the walk, the close strike, the wait,
// the turn, a hit and the death.
TEST_F(FrogFightTest, TheFrogMansFightFromHisDropToHisDeath) {
    // As the machine at (12960, 720) releases him.
    Frog->Spawn(12960 + 120, 700, 720 - 50, 800, 3, 2);
    EXPECT_EQ(Music, std::vector<int>{}) << "no music, no flag";
    EXPECT_FALSE(boss2::Report.BossActive);
    const int X = 13080;
    Player.Health = 100;

    // Falling 2 px a frame from 670 to 800, its picture the second set's image 0 (3 frames of 2,
    // looping): no contact, no hits, no report.
    PlacePlayer(X + 40, 700, 40, 40);
    const int Fall[8] = {0, 0, 1, 1, 2, 2, 0, 0};
    int frames = 0;
    while (F().Dropping && frames < 100) {
        const int dropY = F().DropY;
        if (frames < 8) PutShot(X + 40, dropY + 40, 10);
        Clear();
        Frog->Process(SX, SY);
        if (frames < 8) { EXPECT_TRUE(Shows(X - SX + 5, dropY - SY + 5, 0, Fall[frames], false, FallBase)) << frames; }
        ++frames;
        ASSERT_EQ(boss2::Report.BossHealth, 1);
    }
    EXPECT_EQ(frames, 65);
    EXPECT_EQ(Weapon->ShotCount, 8) << "no shot was used up";
    Weapon->ShotCount = 0;
    for (TShot& shot : Weapon->Shots) shot = TShot{};
    EXPECT_EQ(F().DropY, 800);
    EXPECT_EQ(F().Frame[0], 0);
    EXPECT_EQ(F().FrameTimer[0], 0);
    EXPECT_EQ(F().HitPoints, 2000);
    EXPECT_EQ(Player.Health, 100);
    EXPECT_EQ(F().X, X);
    EXPECT_EQ(F().Y, 700);

    // On the ground: snapped onto the floor, reporting, walking left at the player 3 px a frame
    // through his 4 walk frames; the body box, then within 30 the close state and box.
    PlacePlayer(X - 1000, 700, 20, 40);
    auto Body = [&](bool right) { return THitArea{F().X + (right ? 26 : 54), F().Y + 12, FrogW - 80, FrogH - 32}; };
    auto Reach = [&](bool right) { return THitArea{F().X + (right ? 28 : 4), F().Y + 40, FrogW - 32, FrogH - 128}; };
    EXPECT_EQ(BoxMismatch(FrogProbe(), Body(false)), "") << "from the height he landed at";
    const int Walk[6] = {0, 1, 2, 3, 0, 1};
    for (int n = 0; n < 6; ++n) {
        const int x = F().X;
        Clear();
        Frog->Process(SX, SY);
        EXPECT_TRUE(Shows(x - SX + 80, F().Y - SY + 100, 0, Walk[n], false, FrogBase)) << n;
        EXPECT_EQ(F().X, x - 3);
        EXPECT_EQ(F().Y, FloorY - (FrogH - 16));
        EXPECT_EQ(F().State, Walking);
        EXPECT_EQ(boss2::Report.BossHealth, 2000);
        if (n == 0) { EXPECT_EQ(BoxMismatch(FrogProbe(), Body(false)), "") << "on the ground"; }
    }

    // His centre after the next step is X + 80 - 3; the player's 30 to its left.
    const int cx = F().X + 80 - 3;
    PlacePlayer(cx - 30 - 10, 600, 20, 40);
    uint32_t before = RandomState;
    Frog->Process(SX, SY);
    ASSERT_EQ(F().State, Close);
    RandomState = before;
    EXPECT_EQ(F().RestTime, 30 + Random(210));
    EXPECT_EQ(F().Frame[Close], 1) << "the close block runs in the frame it starts";
    EXPECT_EQ(BoxMismatch(FrogProbe(), Reach(false)), "");
    // Standing close: the close frames loop; the player on the close box loses 2 a frame.
    const THitArea reach = Reach(false);
    PlacePlayer(reach.X + 30, reach.Y + 10, 2, 2);
    const int CloseAfter[4] = {2, 0, 1, 2};
    for (int n = 0; n < 4; ++n) {
        Frog->Process(SX, SY);
        EXPECT_EQ(F().State, Close);
        EXPECT_EQ(F().Frame[Close], CloseAfter[n]) << n;
    }
    EXPECT_EQ(Player.Health, 92);

    // More than 50 away: the wait, in the body box, its 2 frames looping, until its time is up.
    PlacePlayer(cx - 51 - 10, 600, 20, 40);
    F().RestTime = 6;
    const int WaitAfter[6] = {1, 0, 1, 0, 1, 0};
    const int x = F().X;
    for (int n = 0; n < 6; ++n) {
        if (n == 1) { EXPECT_EQ(BoxMismatch(FrogProbe(), Body(false)), "") << "waiting"; }
        Frog->Process(SX, SY);
        EXPECT_EQ(F().Frame[Resting], WaitAfter[n]) << n;
        EXPECT_EQ(F().State, n < 5 ? Resting : Walking) << n;
        EXPECT_EQ(F().RestTimer, n < 5 ? n + 1 : 0) << n;
    }
    EXPECT_EQ(F().X, x);
    Frog->Process(SX, SY);
    EXPECT_EQ(F().X, x - 3) << "walking again";

    // The player on his right: the picture shifts 16 right, mirrored, and he walks right; the boxes
    // sit 26 and 28 into it.
    PlacePlayer(F().X + 400, 600, 20, 40);
    const int xt = F().X;
    Frog->Process(SX, SY);
    EXPECT_TRUE(F().Reverse);
    EXPECT_EQ(F().Variant, 2);
    EXPECT_EQ(F().X, xt + 16 + 3);
    EXPECT_EQ(BoxMismatch(FrogProbe(), Body(true)), "");
    F().State = Close;
    EXPECT_EQ(BoxMismatch(FrogProbe(), Reach(true)), "") << "close, facing right";
    F().State = Walking;

    // A shot facing right: the mirrored flash for 4 frames, the shake, the wait ended.
    const THitArea body = Body(true);
    PutShot(body.X + 20, body.Y + 20, 10);
    for (int n = 0; n < 5; ++n) {
        Frog->Process(SX, SY);
        EXPECT_EQ(F().Variant, n < 3 ? 3 : 2) << n;
    }
    EXPECT_EQ(F().HitPoints, 1990);
    EXPECT_EQ(F().RestTime, 0);

    // His death: one piece of the second set, a large burst, his points; the level's reading 0.
    Player.Score = 0;
    F().HitPoints = 10;
    const THitArea last = Body(true);
    PutShot(last.X + 20, last.Y + 20, 10);
    Explode->Reset();
    RefExplode->Reset();
    const int x0 = F().X, y0 = F().Y;
    before = RandomState;
    Frog->Process(SX, SY);
    RandomState = before;
    int sx = 0, sy = 0;
    RefHit(last.X + 20, last.Y + 20, sx, sy);
    int gx = x0 + sx, gy = y0 + sy;
    SnapToGround(gx, gy, FrogW - 32, FrogH - 16);
    const int s = Random(2) == 0 ? -1 : 1;
    const int dx = s * Random(3);
    const int dy = Random(5) + 7;
    RefExplode->AddExplosion(gx + 8, gy - 8, dx, dy, -1, 0, Frog->DebrisSprite.get(), 0);
    RefExplode->Burst(gx, gy + 16, 2);
    ExpectSameEffects();
    EXPECT_FALSE(F().Active);
    EXPECT_EQ(Frog->Count, 0);
    EXPECT_EQ(Player.Score, 6000);
    EXPECT_EQ(boss2::Report.BossHealth, 0);
    EXPECT_EQ(F().X, gx + 3) << "his walk still runs in the frame he dies";
}

}  // namespace
