#include "game/characters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/audio.h"
#include "engine/collision_map.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/player.h"
#include "platform/dx_draw.h"
#include "platform/surface.h"
#include "support/bmp_writer.h"
#include "support/col_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace {

using namespace CharacterInput;

constexpr uint32_t BodyColor = RGBColor(30, 90, 220);
constexpr uint32_t FlameColor = RGBColor(250, 150, 0);
constexpr uint32_t Key = RGBColor(255, 0, 255);

// Body frames: the top half solid, the bottom half colour key, so a flame drawn behind shows below.
std::vector<uint8_t> BodyBmp(int w, int h, int frames) {
    std::vector<uint8_t> px(size_t(w) * frames * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w * frames; ++x) px[size_t(y) * w * frames + x] = y < h / 2 ? 1 : 0;
    return WriteBmp8(w * frames, h, px, {Key, BodyColor});
}

std::vector<uint8_t> SolidBmp(int w, int h, uint32_t color) {
    return WriteBmp8(w, h, std::vector<uint8_t>(size_t(w) * h, 0), {color});
}

template <class C>
struct Traits;

// Chip: 128 x 128 frames; the jump plays 3 frames, the hurt pose 3 frames of 3, the death pose 13
// 2 frames of 4.
template <>
struct Traits<TChip> {
    static constexpr int PW = 128, PH = 128;
    static constexpr int InsetRight = 32, InsetLeft = 48, Narrow = 80;
    static constexpr int HurtFrames = 3, HurtDelay = 3, DeathFrames = 2, DeathDelay = 4;
    static void Write(const TempDir& dir) {
        dir.Write("chip.bmp", BodyBmp(PW, PH, 4));
        TSprDesc spr;
        spr.Mirrored = true;
        for (int i = 0; i < 16; ++i) {
            TSprImageDesc im{"chip.bmp", PW, PH, 4, 2, false, true, Key};
            if (i == 3) im.FrameCount = 3;
            if (i == 12) im.FrameCount = HurtFrames, im.FrameDelay = HurtDelay;
            if (i == 13) im.FrameCount = DeathFrames, im.FrameDelay = DeathDelay;
            spr.Images.push_back(im);
        }
        dir.Write("chip.spr", WriteSpr(spr));
    }
};

// The kid: 160 x 140 frames and a 2-frame hover flame (image 10) of delay 3.
template <>
struct Traits<TMainKid> {
    static constexpr int PW = 160, PH = 140;
    static constexpr int InsetRight = 58, InsetLeft = 62, Narrow = 120;
    static constexpr int FlameFrames = 2, FlameDelay = 3;
    static void Write(const TempDir& dir) {
        dir.Write("kid.bmp", BodyBmp(PW, PH, 4));
        dir.Write("flame.bmp", SolidBmp(PW * FlameFrames, PH, FlameColor));
        TSprDesc spr;
        spr.Mirrored = true;
        for (int i = 0; i < 11; ++i) spr.Images.push_back({"kid.bmp", PW, PH, 4, 2, false, true, Key});
        spr.Images[10] = {"flame.bmp", PW, PH, FlameFrames, FlameDelay, false, true, Key};
        dir.Write("mk3000.spr", WriteSpr(spr));
    }
};

// A character on its own: sprites in a scratch directory, the shared state it touches reset.
template <class C>
class CharacterTest : public ::testing::Test {
public:
    using T = Traits<C>;
    TempDir Dir;
    TDXDraw Draw;
    C Body{&Draw};
    std::vector<int> Sounds;
    int32_t ScrollX = 0, ScrollY = 0, RightLimit = 100000;

    CharacterTest() {
        T::Write(Dir);
        ResetInput();
        RandomState = 0;
        Player = TPlayerState{};
        Player.Health = 3000;
        Player.CanAdvance = true;
        ScrollLocked = false;
        ScrollLockX = 0;
        SetCollisionMap({});
        SetAudioObserver([this](const char* what, int index, int) {
            if (std::strcmp(what, "sound") == 0) Sounds.push_back(index);
        });
        Body.LoadSprites(Dir.Path() + "/");
    }
    ~CharacterTest() override {
        SetAudioObserver(nullptr);
        ResetInput();
        SetCollisionMap({});
        ScrollLocked = false;
        ScrollLockX = 0;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Body.Process(ScrollX, ScrollY, RightLimit, 0);
    }
    // Puts the feet at map (FeetX, FeetY) and lets the first frame land it.
    void StandAt(int32_t FeetX, int32_t FeetY) {
        Body.X = FeetX - T::PW / 2;
        Body.Y = FeetY;
        Step();
        ASSERT_TRUE(Body.OnGround);
    }
    int32_t FeetX() const { return Body.X + T::PW / 2; }
    void Hold(int action, bool down = true) { InputPressed[action] = down ? 1 : 0; }
    void PressJump() {
        InputPressed[Jump] = 1;
        InputJustPressed[Jump] = 1;
    }
    // The kid's jump with a second press in the rise: 45 frames on, it hovers at the top.
    void TakeOffAndHover() {
        PressJump();
        Step(5);
        InputJustPressed[Jump] = 1;
        Step(40);
    }
};

using Characters = ::testing::Types<TChip, TMainKid>;
class CharacterNames {
public:
    template <class C>
    static std::string GetName(int) {
        return std::is_same_v<C, TChip> ? "Chip" : "MainKid";
    }
};
TYPED_TEST_SUITE(CharacterTest, Characters, CharacterNames);

constexpr int Floor = 500;

TYPED_TEST(CharacterTest, JumpRisesThirtyNineFramesAndLandsInFrameSixtySix) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    this->StandAt(300, Floor);
    this->PressJump();
    int topFrame = 0, landFrame = 0, highest = 0;
    for (int frame = 1; frame <= 100 && !landFrame; ++frame) {
        this->Step();
        if (frame == 1) { EXPECT_EQ(InputJustPressed[Jump], 0) << "the jump uses the press"; }
        if (!topFrame && this->Body.Falling) topFrame = frame;
        highest = std::min(highest, this->Body.JumpOffset);
        if (this->Body.OnGround) landFrame = frame;
    }
    EXPECT_EQ(topFrame, 39);
    EXPECT_EQ(highest, -129);
    EXPECT_EQ(landFrame, 66);
    EXPECT_EQ(this->Body.Y, Floor);
    EXPECT_EQ(this->Body.JumpOffset, 0);

    // Jump still held: no second jump.
    this->Step(30);
    EXPECT_TRUE(this->Body.OnGround);
    EXPECT_EQ(this->Body.JumpOffset, 0);
}

TYPED_TEST(CharacterTest, ADyingCharacterCannotJump) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    this->StandAt(300, Floor);
    Player.Health = 0;
    this->Step();
    ASSERT_TRUE(this->Body.Dying);
    this->PressJump();
    this->Step(5);
    EXPECT_TRUE(this->Body.OnGround);
    EXPECT_EQ(this->Body.JumpOffset, 0);
    EXPECT_EQ(InputJustPressed[Jump], 1) << "the press is not used";
}

// Standing and walking loop their 4 frames of 2 (from landing, or from the first step of the walk).
TYPED_TEST(CharacterTest, GroundPosesLoop) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    for (const bool walk : {false, true}) {
        SCOPED_TRACE(walk ? "walking" : "standing");
        this->Body.LoadSprites(this->Dir.Path() + "/");
        this->StandAt(1000, Floor);
        this->Hold(Right, walk);
        std::vector<int32_t> frames;
        for (int i = 0; i < 16; ++i) {
            this->Step();
            frames.push_back(this->Body.Frame);
        }
        EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3, 0}));
    }
    this->Hold(Right, false);
}

TYPED_TEST(CharacterTest, WalkingOffAPlatformEdgeFallsFromRest) {
    // A platform ending at x 400 over a floor at 700.
    SetCollisionMap({{0, Floor, 400, 20, 2}, {0, 700, 2000, 100, 1}});
    this->StandAt(380, Floor);
    this->Hold(Right);
    int frames = 0;
    while (this->Body.OnGround && frames < 50) this->Step(), ++frames;
    ASSERT_FALSE(this->Body.OnGround);
    EXPECT_GT(this->FeetX(), 400);
    EXPECT_TRUE(this->Body.Falling);
    EXPECT_EQ(this->Body.VSpeed, 0);
    EXPECT_EQ(this->Body.JumpOffset, 0);
    EXPECT_EQ(this->Body.JumpTicks, 0);

    this->Hold(Right, false);
    this->Step();
    EXPECT_EQ(this->Body.JumpOffset, 0) << "the fall starts at rest";
    for (int i = 0; i < 100 && !this->Body.OnGround; ++i) this->Step();
    EXPECT_TRUE(this->Body.OnGround);
    EXPECT_EQ(this->Body.Y, 700);
    EXPECT_EQ(this->Body.JumpOffset, 0);
}

TYPED_TEST(CharacterTest, JumpPassesUpThroughAPlatformAndLandsOnIt) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}, {200, 420, 300, 20, 2}});
    this->StandAt(300, Floor);
    this->PressJump();
    for (int i = 0; i < 100 && !(this->Body.OnGround && this->Body.Y == 420); ++i) this->Step();
    EXPECT_TRUE(this->Body.OnGround);
    EXPECT_EQ(this->Body.Y, 420);
    EXPECT_EQ(this->FeetX(), 300);
}

// Slopes between two platforms, walked both ways; the feet follow the surface 1 px inside it. The
// low platform reaches 16 px under the slope's low end, which the feet dip past on the way.
struct SlopeCase {
    const char* Name;
    int32_t Kind;
    int32_t StartFeetX, StartY;
    int Direction;  // Left or Right
    int32_t EndY;
};

TYPED_TEST(CharacterTest, SlopesAreClimbedAndDescended) {
    const SlopeCase cases[] = {
        {"up a rising slope", 4, 960, 500, Right, 400},
        {"down a rising slope", 4, 1140, 400, Left, 500},
        {"down a falling slope", 3, 960, 400, Right, 500},
        {"up a falling slope", 3, 1140, 500, Left, 400},
    };
    for (const SlopeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The slope from x 1000 to 1100 between y 400 and 500.
        const TCollisionBox slope{1000, 400, 100, 100, c.Kind};
        if (c.Kind == 4)
            SetCollisionMap({{0, 500, 1016, 20, 2}, slope, {1100, 400, 1000, 20, 2}});
        else
            SetCollisionMap({{1084, 500, 1016, 20, 2}, slope, {0, 400, 1000, 20, 2}});
        this->Body.LoadSprites(this->Dir.Path() + "/");
        this->StandAt(c.StartFeetX, c.StartY);
        this->Hold(c.Direction);
        bool onSurface = true;
        int slopeFrames = 0;
        for (int i = 0; i < 100; ++i) {
            this->Step();
            const int32_t fx = this->Body.ScreenX;  // the feet of this frame's collision test
            if (fx >= 1020 && fx <= 1080) {
                ++slopeFrames;
                const int32_t surface = c.Kind == 4 ? 500 - (fx - 1000) : 400 + (fx - 1000);
                onSurface = onSurface && this->Body.OnGround && this->Body.Y == surface + 1;
            }
        }
        this->Hold(c.Direction, false);
        EXPECT_EQ(slopeFrames, 31);
        EXPECT_TRUE(onSurface);
        EXPECT_TRUE(this->Body.OnGround);
        EXPECT_EQ(this->Body.Y, c.EndY);
        EXPECT_EQ(this->FeetX(), c.StartFeetX + (c.Direction == Right ? 200 : -200));
    }
}

TYPED_TEST(CharacterTest, AFastFallOntoASlopesHighEndIsCaughtAtItsTopAndLands) {
    // Walking off a platform 198 px up, the fall passes y 398 and then 406 at 8 px a frame: past the
    // surface's top few pixels at the high end, straight to under the surface. The slope catches
    // the feet at its top without landing; the next frame lands them on the surface.
    struct TCase {
        const char* Name;
        int32_t Kind;
        TCollisionBox Ledge;
        int32_t StartFeetX;
        int Direction;
        int32_t FeetX;  // where the fall comes down
    };
    const TCase cases[] = {
        {"rising slope, high end at the right", 4, {0, 198, 1095, 20, 2}, 1090, Right, 1098},
        {"falling slope, high end at the left", 3, {1006, 198, 2000, 20, 2}, 1012, Left, 1002},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetCollisionMap({c.Ledge, {1000, 400, 100, 100, c.Kind}, {0, Floor, 5000, 100, 1}});
        this->Body.LoadSprites(this->Dir.Path() + "/");
        this->StandAt(c.StartFeetX, 198);
        this->Hold(c.Direction);
        while (this->Body.OnGround) this->Step();
        this->Hold(c.Direction, false);
        ASSERT_EQ(this->FeetX(), c.FeetX);
        bool caught = false;
        for (int i = 0; i < 100 && !this->Body.OnGround; ++i) {
            this->Step();
            if (!this->Body.OnGround && this->Body.Y == 400) {
                caught = true;
                EXPECT_EQ(this->Body.JumpOffset, 0);
                EXPECT_EQ(this->Body.VSpeed, 0);
            }
        }
        EXPECT_TRUE(caught);
        EXPECT_TRUE(this->Body.OnGround);
        // On the surface, 1 px inside it (the surface at x 1098 and 1002 lies at y 402).
        EXPECT_EQ(this->Body.Y, 403);
    }
}

TYPED_TEST(CharacterTest, ASolidBoxPushesTheFeetBackOutOfEitherSide) {
    // A block from x 800 to 900 standing on the floor, listed first so that it decides for the feet
    // inside it. Walking into either side, the feet reach the side and are pushed 8 px back out.
    struct TCase {
        const char* Name;
        int Direction;
        int32_t StartFeetX;
        int32_t Low, High;  // the feet's range once they have reached the side
    };
    const TCase cases[] = {
        {"into its left side", Right, 780, 794, 800},
        {"into its right side", Left, 920, 900, 906},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetCollisionMap({{800, 400, 100, 101, 1}, {0, Floor, 5000, 100, 1}});
        this->Body.LoadSprites(this->Dir.Path() + "/");
        this->StandAt(c.StartFeetX, Floor);
        this->Hold(c.Direction);
        int32_t low = 100000, high = -100000;
        for (int i = 0; i < 60; ++i) {
            this->Step();
            if (i < 20) continue;
            low = std::min(low, this->FeetX());
            high = std::max(high, this->FeetX());
        }
        this->Hold(c.Direction, false);
        EXPECT_EQ(low, c.Low);
        EXPECT_EQ(high, c.High);
        EXPECT_TRUE(this->Body.OnGround);
        EXPECT_EQ(this->Body.Y, Floor);
    }
}

TYPED_TEST(CharacterTest, WalkingStopsAtTheMapEndsAndTheScrollLock) {
    SetCollisionMap({{0, Floor, 5000, 20, 2}});
    const int half = TestFixture::T::PW / 2;

    // The map's left end: the centre stops 34 px in.
    this->StandAt(60, Floor);
    this->Hold(Left);
    this->Step(40);
    EXPECT_EQ(this->FeetX(), 34);

    // The scroll lock holds the centre the same way.
    this->StandAt(700, Floor);
    ScrollLocked = true;
    ScrollLockX = 600;
    this->Step(60);
    EXPECT_EQ(this->FeetX(), 634);
    ScrollLocked = false;
    this->Hold(Left, false);

    // The right limit: 32 px inside it at most.
    this->RightLimit = 1000;
    this->StandAt(900, Floor);
    this->Hold(Right);
    this->Step(60);
    EXPECT_EQ(this->FeetX(), 966);
    EXPECT_EQ(this->Body.X, 966 - half);

    // A hostage left behind: right does nothing, left still walks; with leave to advance both
    // held cancel out.
    this->RightLimit = 100000;
    Player.CanAdvance = false;
    this->StandAt(500, Floor);
    this->Step(10);
    EXPECT_EQ(this->FeetX(), 500);
    this->Hold(Left);
    this->Step(10);
    EXPECT_EQ(this->FeetX(), 480);
    Player.CanAdvance = true;
    this->Step(10);
    EXPECT_EQ(this->FeetX(), 480);
}

TYPED_TEST(CharacterTest, HitBoxFollowsTheFacingAndTheJump) {
    using T = typename TestFixture::T;
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    this->StandAt(300, Floor);
    const int32_t x = this->Body.X;
    EXPECT_EQ(Player.PlayerX, x + T::InsetRight);
    EXPECT_EQ(Player.PlayerY, Floor - T::PH + 24);
    EXPECT_EQ(Player.PlayerW, T::PW - T::Narrow);
    EXPECT_EQ(Player.PlayerH, T::PH - 32);

    this->Hold(Left);
    this->Step();
    this->Hold(Left, false);
    EXPECT_EQ(this->Body.Facing, 1);
    EXPECT_EQ(Player.PlayerX, this->Body.X + T::InsetLeft);

    this->PressJump();
    this->Step(10);
    EXPECT_LT(this->Body.JumpOffset, 0);
    EXPECT_EQ(Player.PlayerY, Floor + this->Body.JumpOffset - T::PH + 24);
}

TYPED_TEST(CharacterTest, EveryHitShakesTheDrawnBodyForEightFrames) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    this->StandAt(300, Floor);
    Player.Hurt = true;
    // Each shaken frame draws Random(5) across, then Random(5) down, and moves only the picture.
    int shaken = 0;
    bool moved = false;
    for (int i = 0; i < 12; ++i) {
        const uint32_t before = RandomState;
        const size_t sounds = this->Sounds.size();
        this->Step();
        if (i == 0) { EXPECT_FALSE(Player.Hurt); }
        int32_t ox = 0, oy = 0;
        if (RandomState != before) {
            ++shaken;
            const uint32_t after = RandomState;
            RandomState = before;
            if (this->Sounds.size() > sounds) {  // Chip's hurt sound draws its pan first
                Random(2);
                Random(60);
            }
            ox = Random(5);
            oy = Random(5);
            EXPECT_EQ(RandomState, after) << "frame " << i;
        }
        const int32_t dx = this->Body.Sprite->X - this->Body.X;
        const int32_t dy = this->Body.Sprite->Y - (Floor - TestFixture::T::PH + 8);
        EXPECT_EQ(dx, ox) << "frame " << i;
        EXPECT_EQ(dy, oy) << "frame " << i;
        moved = moved || dx != 0 || dy != 0;
        EXPECT_EQ(this->Body.Shake, std::max(0, 7 - i)) << "frame " << i;
    }
    EXPECT_EQ(shaken, 8);
    EXPECT_TRUE(moved) << "the draws of this start state shake the body";
    EXPECT_EQ(this->Body.Sprite->X, this->Body.X);
}

using ChipTest = CharacterTest<TChip>;
using KidTest = CharacterTest<TMainKid>;

TYPED_TEST(CharacterTest, AMissingSpriteSetNeitherCrashesNorDraws) {
    using T = typename TestFixture::T;
    TempDir empty;
    this->Body.LoadSprites(empty.Path() + "/");
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    this->Body.X = 300;
    this->Body.Y = Floor;
    this->Draw.Surface.Fill(0);
    this->Hold(Right);
    this->PressJump();
    this->Step(100);
    EXPECT_TRUE(this->Body.OnGround);
    EXPECT_EQ(this->Body.Y, Floor);
    EXPECT_EQ(Player.PlayerW, -T::Narrow) << "a size of 0 by 0";
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 7) ASSERT_EQ(this->Draw.Surface.Pixel(x, y), 0);
}

// Poses from the input, on the ground and in the air.
struct PoseCase {
    bool Air;
    const char* Keys;  // u d l r f
    int32_t Anim;
    int Facing;
    bool StartLeft = false;
};

template <class C>
void CheckPoses(CharacterTest<C>& t, const std::vector<PoseCase>& cases) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(std::string(c.Air ? "air " : "ground ") + c.Keys + (c.StartLeft ? " from facing left" : ""));
        ResetInput();
        t.Body.LoadSprites(t.Dir.Path() + "/");
        t.StandAt(1000, Floor);
        if (c.StartLeft) {
            InputPressed[Left] = 1;
            t.Step();
            InputPressed[Left] = 0;
        }
        if (c.Air) {
            InputJustPressed[Jump] = 1;
            t.Step(3);
        }
        const std::string keys = c.Keys;
        InputPressed[Up] = keys.find('u') != std::string::npos;
        InputPressed[Down] = keys.find('d') != std::string::npos;
        InputPressed[Left] = keys.find('l') != std::string::npos;
        InputPressed[Right] = keys.find('r') != std::string::npos;
        InputPressed[Fire] = keys.find('f') != std::string::npos;
        t.Step();
        EXPECT_EQ(t.Body.Anim, c.Anim);
        EXPECT_EQ(t.Body.Facing, c.Facing);
    }
    ResetInput();
}

TEST_F(ChipTest, PosesFollowTheInput) {
    CheckPoses(*this,
               {
                   {false, "", 0, 0},     {false, "", 0, 1, true},  {false, "f", 1, 0},    {false, "uf", 2, 0},
                   {false, "r", 9, 0},    {false, "rf", 11, 0},     {false, "urf", 10, 0}, {false, "l", 9, 1},
                   {false, "ulf", 10, 1}, {false, "lr", 9, 0},      {false, "d", 14, 0},   {false, "df", 15, 1, true},
                   {false, "dl", 9, 1},   {true, "", 3, 0},         {true, "l", 3, 1},     {true, "f", 5, 0},
                   {true, "uf", 4, 0},    {true, "df", 6, 1, true}, {true, "urf", 7, 0},   {true, "ulf", 7, 1},
                   {true, "drf", 8, 0},   {true, "dlf", 8, 1},      {true, "rf", 5, 0},    {true, "lf", 5, 1},
               });
}

TEST_F(KidTest, PosesFollowTheInput) {
    CheckPoses(*this, {
                          {false, "", 8, 0},
                          {false, "", 8, 1, true},
                          {false, "f", 0, 0},
                          {false, "uf", 1, 0},
                          {false, "r", 2, 0},
                          {false, "rf", 3, 0},
                          {false, "urf", 4, 0},
                          {false, "lf", 3, 1},
                          {false, "d", 8, 0},
                          {false, "df", 0, 0},
                          {true, "", 9, 0},
                          {true, "l", 9, 1},
                          {true, "f", 5, 0},
                          {true, "uf", 6, 0},
                          {true, "df", 7, 1, true},
                          {true, "ulf", 6, 1},
                          {true, "drf", 7, 0},
                          {true, "lf", 5, 1},
                      });
}

TEST_F(ChipTest, TurningInTheAirWithoutFireKeepsThePoseRunning) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    PressJump();
    Step(5);
    ASSERT_EQ(Body.Anim, 3);
    const int32_t frame = Body.Frame, timer = Body.FrameTimer;
    ASSERT_GT(frame, 0);
    Hold(Left);
    Step();
    EXPECT_EQ(Body.Facing, 1);
    EXPECT_EQ(Body.Anim, 3);
    EXPECT_GE(Body.Frame * 100 + Body.FrameTimer, frame * 100 + timer) << "not restarted";
    // The jump pose plays once and holds its last frame.
    Step(20);
    EXPECT_EQ(Body.Frame, 2);
    // Firing while turning restarts with the firing pose.
    Hold(Fire);
    Step();
    EXPECT_EQ(Body.Anim, 5);
    EXPECT_EQ(Body.Frame, 0);
}

// ---------------------------------------------------------------------------------------------
// Chip's hurt pose and death

int Count(const std::vector<int>& v, int x) { return int(std::count(v.begin(), v.end(), x)); }

TEST_F(ChipTest, HurtPoseAndSoundComeOnceInSixtyFramesOnTheGround) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    const int32_t x0 = Body.X;
    Player.Hurt = true;
    Step();
    EXPECT_EQ(Sounds, std::vector<int>{10});
    EXPECT_TRUE(Body.Hurting);
    EXPECT_EQ(Body.Anim, 12);
    // The pose plays once (3 frames of 3), drifting back 1 px a frame, then the input pose returns.
    int hurtFrames = 1;
    while (Body.Hurting && hurtFrames < 50) Step(), ++hurtFrames;
    EXPECT_EQ(hurtFrames, Traits<TChip>::HurtFrames * Traits<TChip>::HurtDelay);
    EXPECT_EQ(Body.X, x0 - hurtFrames);
    Step();
    EXPECT_EQ(Body.Anim, 0);

    // A second hit 30 frames after the first only shakes.
    Step(30 - hurtFrames - 1);
    Player.Hurt = true;
    Step();
    EXPECT_EQ(Body.Shake, 7);
    EXPECT_FALSE(Body.Hurting);
    EXPECT_NE(Body.Anim, 12);
    EXPECT_EQ(Count(Sounds, 10), 1);

    // Once the cooldown has run out the next hit hurts again.
    Step(40);
    Player.Hurt = true;
    Step();
    EXPECT_EQ(Count(Sounds, 10), 2);
    EXPECT_EQ(Body.Anim, 12);
}

// The cooldown ends on the 60th frame after the hit that hurt.
TEST_F(ChipTest, TheNextHurtComesSixtyFramesAfterTheLast) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    for (const int apart : {59, 60}) {
        SCOPED_TRACE(apart);
        Body.LoadSprites(Dir.Path() + "/");
        StandAt(300, Floor);
        Sounds.clear();
        Player.Hurt = true;
        Step(apart);
        Player.Hurt = true;
        Step();
        EXPECT_EQ(Count(Sounds, 10), apart == 60 ? 2 : 1);
    }
}

TEST_F(ChipTest, TheHurtAndDeathDriftIsAwayFromTheFacing) {
    struct TCase {
        const char* Name;
        bool FacingLeft;
        int Back;  // the drift a frame
    };
    const TCase cases[] = {{"facing right", false, -1}, {"facing left", true, 1}};
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Body.LoadSprites(Dir.Path() + "/");
        Player.Health = 3000;
        StandAt(1000, Floor);
        if (c.FacingLeft) {
            Hold(Left);
            Step();
            Hold(Left, false);
        }
        ASSERT_EQ(Body.Facing, c.FacingLeft ? 1 : 0);
        // The hurt pose drifts 1 px a frame backward while it plays.
        int32_t x0 = Body.X;
        Player.Hurt = true;
        int frames = 0;
        do Step(), ++frames;
        while (Body.Hurting && frames < 50);
        EXPECT_EQ(Body.X, x0 + c.Back * frames);
        // So does the death, until the body lies still.
        Step(60);
        Player.Health = 0;
        x0 = Body.X;
        frames = 0;
        while (!Body.Dead && frames < 100) Step(), ++frames;
        EXPECT_TRUE(Body.Dead);
        EXPECT_GT(frames, 10);
        EXPECT_EQ(Body.X, x0 + c.Back * frames);
        EXPECT_EQ(Body.Facing, c.FacingLeft ? 1 : 0);
    }
}

TEST_F(ChipTest, AHitInTheAirOnlyShakes) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    PressJump();
    Step(5);
    Player.Hurt = true;
    Step();
    EXPECT_EQ(Body.Shake, 7);
    EXPECT_FALSE(Body.Hurting);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(ChipTest, HealthRunningOutInTheAirDiesAfterLanding) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    PressJump();
    Step(20);
    Player.Health = 0;
    Player.Hurt = true;
    Step(10);
    EXPECT_FALSE(Body.Dying) << "still in the air";
    while (!Body.OnGround) Step();
    EXPECT_FALSE(Body.Dying);
    Step();
    EXPECT_TRUE(Body.Dying);
    EXPECT_EQ(Body.Anim, 12);
    EXPECT_FALSE(Player.Hurt);

    // Pose 12 plays, then pose 13 with sound 11 once, then the body lies still.
    Hold(Right);
    PressJump();
    const int32_t x0 = Body.X;
    int frames = 0;
    while (Body.Anim == 12 && frames < 50) Step(), ++frames;
    EXPECT_EQ(frames, Traits<TChip>::HurtFrames * Traits<TChip>::HurtDelay - 1);
    EXPECT_EQ(Body.Anim, 13);
    EXPECT_EQ(Count(Sounds, 11), 1);
    while (!Body.Dead && frames < 100) Step(), ++frames;
    EXPECT_TRUE(Body.Dead);
    EXPECT_EQ(Body.Frame, Traits<TChip>::DeathFrames - 1);
    EXPECT_EQ(Body.X, x0 - frames) << "drifts back, never walks";
    Step(30);
    EXPECT_EQ(Body.X, x0 - frames);
    EXPECT_EQ(Body.Anim, 13);
    EXPECT_EQ(Body.Frame, Traits<TChip>::DeathFrames - 1);
    EXPECT_TRUE(Body.OnGround) << "no jump while dead";
    EXPECT_EQ(Count(Sounds, 11), 1);
    Hold(Right, false);
    InputJustPressed[Jump] = 0;

    // A continue brings it back; the death sound plays again only when the continue re-arms it.
    for (bool rearm : {true, false}) {
        SCOPED_TRACE(rearm ? "re-armed" : "not re-armed");
        Player.Health = 3000;
        if (rearm) Body.DeathSoundArmed = true;
        Step();
        EXPECT_FALSE(Body.Dead);
        EXPECT_FALSE(Body.Dying);
        EXPECT_EQ(Body.Anim, 0);
        Sounds.clear();
        Player.Health = 0;
        Step(40);
        EXPECT_TRUE(Body.Dead);
        EXPECT_EQ(Count(Sounds, 11), rearm ? 1 : 0);
    }
}

TEST_F(ChipTest, DeathEndsTheHurtPose) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    Player.Hurt = true;
    Step();
    ASSERT_TRUE(Body.Hurting);
    Player.Health = -5;
    Step();
    EXPECT_FALSE(Body.Hurting);
    EXPECT_TRUE(Body.Dying);
    EXPECT_EQ(Body.Shake, 0);
}

// ---------------------------------------------------------------------------------------------
// The kid's hover and death

TEST_F(KidTest, HoverHoldsTheTopOfTheJumpFor240Frames) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    PressJump();
    Step(10);
    InputJustPressed[Jump] = 1;
    Step();
    EXPECT_TRUE(Body.Hover);
    EXPECT_EQ(InputJustPressed[Jump], 0);
    int held = 0, frames = 0;
    while (!Body.Falling && frames < 400) {
        const bool hovering = Body.Hover;
        Step(), ++frames;
        held += hovering && Body.JumpOffset == -130;
    }
    EXPECT_EQ(held, 240);
    EXPECT_FALSE(Body.Hover);
    for (int i = 0; i < 200 && !Body.OnGround; ++i) Step();
    EXPECT_TRUE(Body.OnGround);
    EXPECT_EQ(Body.Y, Floor);
}

TEST_F(KidTest, SecondPressEndsTheHoverAndPressesInTheFallDoNothing) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    PressJump();
    Step(5);
    InputJustPressed[Jump] = 1;
    Step(50);
    ASSERT_TRUE(Body.Hover);
    EXPECT_EQ(Body.JumpOffset, -130);
    InputJustPressed[Jump] = 1;
    Step();
    EXPECT_FALSE(Body.Hover);
    EXPECT_EQ(Body.HoverTicks, 0);
    EXPECT_TRUE(Body.Falling);
    InputJustPressed[Jump] = 1;
    Step();
    EXPECT_FALSE(Body.Hover);
    EXPECT_EQ(InputJustPressed[Jump], 1) << "a press in the fall is left for others";
}

TEST_F(KidTest, TouchingASolidBoxEndsTheHover) {
    // A wall whose lower part is at hover height, to the right of the take-off.
    SetCollisionMap({{0, Floor, 5000, 100, 1}, {400, 300, 200, 120, 1}});
    StandAt(300, Floor);
    TakeOffAndHover();
    ASSERT_TRUE(Body.Hover);
    Hold(Right);
    int frames = 0;
    while (Body.Hover && frames < 100) Step(), ++frames;
    EXPECT_FALSE(Body.Hover);
    EXPECT_LT(FeetX(), 400) << "pushed back out of the wall";
    Hold(Right, false);
    for (int i = 0; i < 200 && !Body.OnGround; ++i) Step();
    EXPECT_EQ(Body.Y, Floor);
}

TEST_F(KidTest, AHoveringKidPassesPlatformsAndSlopesBy) {
    // Hovering with the slope landing on (as a level starts the kid), the feet held at y 370 rise
    // into a platform's top and under a slope's surface at its high end: neither lands nor catches.
    struct TCase {
        const char* Name;
        TCollisionBox Box;
    };
    const TCase cases[] = {
        {"a platform whose top holds the hover height", {200, 366, 200, 20, 2}},
        {"the high end of a rising slope above the hover height", {200, 360, 100, 100, 4}},
        {"the high end of a falling slope above the hover height", {300, 360, 100, 100, 3}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetCollisionMap({{0, Floor, 5000, 100, 1}, c.Box});
        Body.LoadSprites(Dir.Path() + "/");
        Body.SlopeLanding = true;
        StandAt(300, Floor);
        TakeOffAndHover();
        EXPECT_TRUE(Body.Hover);
        EXPECT_FALSE(Body.OnGround);
        EXPECT_EQ(Body.Y, Floor);
        EXPECT_EQ(Body.JumpOffset, -130);
        EXPECT_EQ(TestCollision(FeetX(), Floor - 130), c.Box.Kind);
    }
}

TEST_F(KidTest, HoverFlameIsDrawnBehindTheBody) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    TakeOffAndHover();
    ASSERT_TRUE(Body.Hover);
    Draw.Surface.Fill(0);
    Step();
    // The body's top half covers the flame; its keyed bottom half lets it through.
    const int32_t left = Body.Sprite->X, top = Body.Sprite->Y;
    EXPECT_EQ(Draw.Surface.Pixel(left + 10, top + 10), ColorToPixel(BodyColor));
    EXPECT_EQ(Draw.Surface.Pixel(left + 10, top + Traits<TMainKid>::PH - 10), ColorToPixel(FlameColor));
    // The flame animates by image 10's delay and count.
    EXPECT_GE(Body.HoverFrame, 0);
    EXPECT_LT(Body.HoverFrame, Traits<TMainKid>::FlameFrames);

    InputJustPressed[Jump] = 1;
    Step();
    Draw.Surface.Fill(0);
    Step();
    EXPECT_EQ(Body.HoverFrame, 0);
    EXPECT_EQ(Draw.Surface.Pixel(Body.Sprite->X + 10, Body.Sprite->Y + Traits<TMainKid>::PH - 10), 0);
}

TEST_F(KidTest, HitsOnlyShake) {
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    Player.Hurt = true;
    Step();
    EXPECT_FALSE(Player.Hurt);
    EXPECT_EQ(Body.Shake, 7);
    EXPECT_EQ(Body.Anim, 8);
    EXPECT_TRUE(Sounds.empty());
}

TEST_F(KidTest, DyingOnTheGroundBurstsThenBurnsEvery24Frames) {
    TExplode explode(&Draw);
    Body.Explode = &explode;
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    PressJump();
    Step(20);
    Player.Health = 0;
    Step();
    EXPECT_TRUE(Body.Dying) << "the kid dies in the air too";
    EXPECT_TRUE(Sounds.empty()) << "no bursts in the air";
    Hold(Left);
    const int32_t x0 = Body.X;
    while (!Body.OnGround) Step();
    EXPECT_EQ(Body.X, x0) << "no walking while dying";
    Sounds.clear();
    Step();
    // A medium burst, then a small burning one (its own sound silenced).
    EXPECT_EQ(Sounds, (std::vector<int>{4, 22}));
    EXPECT_EQ(Body.Anim, 8);
    EXPECT_EQ(Body.DeathTicks, 1);
    Step(23);
    EXPECT_EQ(Sounds.size(), 2u);
    Step();
    EXPECT_EQ(Sounds, (std::vector<int>{4, 22, 22}));
    EXPECT_EQ(Body.X, x0);

    Player.Health = 3500;
    Step();
    EXPECT_FALSE(Body.Dying);
    EXPECT_EQ(Body.DeathTicks, 0);
}

TEST_F(KidTest, TheDeathBurstsGoOffAroundWhereTheKidStood) {
    // Scrolled to (100, 50), the kid's feet at (300, 500): on screen at (200, 450).
    TExplode explode(&Draw), expected(&Draw);
    Body.Explode = &explode;
    ScrollX = 100;
    ScrollY = 50;
    SetCollisionMap({{0, Floor, 5000, 100, 1}});
    StandAt(300, Floor);
    ASSERT_EQ(std::pair(Body.ScreenX, Body.ScreenY), std::pair(200, 450));
    // A burning small burst a random way up and across: a := Random(24), made negative when
    // Random(2) gives 1, then h := Random(64).
    auto burning = [&] {
        int32_t a = Random(24);
        if (Random(2) == 1) a = -a;
        const int32_t h = Random(64);
        expected.Burning = true;
        expected.Burst(100 + 200 + a - 55, 50 + 450 - h - 64, 0);
    };
    auto expectSame = [&] {
        ASSERT_EQ(explode.Count, expected.Count);
        for (int i = 0; i < explode.Count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::tuple(explode.Entries[i].X, explode.Entries[i].Y, explode.Entries[i].Anim),
                      std::tuple(expected.Entries[i].X, expected.Entries[i].Y, expected.Entries[i].Anim));
        }
    };
    Player.Health = 0;
    for (uint32_t seed : {11u, 12u}) {
        SCOPED_TRACE(seed);
        Body.DeathTicks = 0;
        explode.Reset();
        expected.Reset();
        RandomState = seed;
        Step();
        const uint32_t after = RandomState;
        RandomState = seed;
        expected.Burst(100 + 200 - 55, 50 + 450 - 110, 1);
        burning();
        EXPECT_EQ(RandomState, after);
        expectSame();
        // The next burning burst 24 frames later, nothing in between.
        Step(23);
        EXPECT_EQ(explode.Count, expected.Count);
        const uint32_t before = RandomState;
        Step();
        const uint32_t later = RandomState;
        RandomState = before;
        burning();
        EXPECT_EQ(RandomState, later);
        expectSame();
    }
}

TEST_F(KidTest, SlopeLandingCatchesAHoverOverASlope) {
    // A rising slope whose surface lies just below the hover height, right of the take-off.
    SetCollisionMap({{0, Floor, 5000, 100, 1}, {400, 370, 200, 130, 4}});
    for (bool slopeLanding : {true, false}) {
        SCOPED_TRACE(slopeLanding ? "slope landing" : "no slope landing");
        Body.LoadSprites(Dir.Path() + "/");
        Body.SlopeLanding = slopeLanding;
        StandAt(420, Floor);
        TakeOffAndHover();
        ASSERT_TRUE(Body.Hover);
        Hold(Right);
        for (int i = 0; i < 100 && Body.Hover; ++i) Step();
        Hold(Right, false);
        if (slopeLanding) {
            EXPECT_FALSE(Body.Hover);
            EXPECT_TRUE(Body.OnGround);
            EXPECT_TRUE(Body.Falling);
            EXPECT_LT(Body.Y, Floor);
        } else {
            EXPECT_TRUE(Body.Hover) << "hovers on over the slope";
        }
    }
}

}  // namespace
