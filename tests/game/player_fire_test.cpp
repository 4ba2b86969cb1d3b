// The player's part of a level frame: muzzles, fire cadence, drone missiles, the camera's vertical
// step, the hurt spark and the steering box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/collision_map.h"
#include "engine/geometry.h"
#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"
#include "frame/zkmain.h"
#include "game/characters.h"
#include "game/drone.h"
#include "game/level.h"
#include "game/player.h"
#include "game/weapons.h"
#include "support/weapons_fixture.h"

namespace {

using namespace weapons_fixture;

constexpr int CharW = 128, CharH = 128;
constexpr int FireAction = 5;
constexpr uint16_t kBackground = RGBToPixel(0, 0, 40);

// Runs the player's part of a level on a bare map with one floor. Tests set globals such as
// Player, InputPressed and ShotTimer, call ProcessPlayer or a fire method directly, and read the
// result from Weapon, Drone, the map or the screen. Since that state is global, it is reset both
// before and after a test.
class PlayerFireTest : public testing::Test {
protected:
    void SetUp() override {
        DXDraw.Initialize();
        CreateScratchSurfaces(DXDraw);
        DXDraw.Surface.Fill(kBackground);
        ResetGlobals();
        SetAudioObserver([](const char*, int, int) {});
        WriteWeaponSets(Dir);
        // An invisible body (all colour key): the spark drawn before it stays in view.
        const std::vector<uint8_t> body =
            WriteBmp8(CharW, CharH, std::vector<uint8_t>(CharW * CharH, 0), {RGBColor(255, 0, 255)});
        Dir.Write("body.bmp", body);
        TSprDesc character;
        // Both characters share this picture of 128 by 128; its one colour is also the transparent
        // colour, so nothing of the body reaches the screen.
        character.Images.push_back({"body.bmp", CharW, CharH, 1, 1, false, true, RGBColor(255, 0, 255)});
        Dir.Write("chip.spr", WriteSpr(character));
        Dir.Write("mk3000.spr", WriteSpr(character));

        Level = std::make_unique<TLevel>(&DXDraw);
        Weapon->LoadSprites(Dir.Path() + "/");
        Level->Maps = std::make_unique<TMaps>(&DXDraw);
        Level->Maps->Width = 20000;
        Level->Maps->Height = 4000;
        // With following off, the scroll position a test writes stays put during ProcessPlayer.
        // The camera test switches it on.
        Level->Maps->FollowEnabled = false;
        Level->Maps->ScrollStepY = 2;
        // The value the vertical step falls back to; VerticalCameraStepFollowsTheFeetNearTheBottom
        // expects the step to stop shrinking at 2.
        Level->DefaultScrollSpeedY = 2;
        // One floor the character stands on at y 930.
        CollisionMap[0] = TCollisionBox{0, 930, 20000, 200, 1};
        CollisionMap[1] = TCollisionBox{0, 0, 0, 0, 0};
    }
    // The level goes first, then the scratch surfaces; the globals outlive the fixture and are
    // cleared for the next test.
    void TearDown() override {
        Level.reset();
        SetAudioObserver(nullptr);
        FreeScratchSurfaces();
        for (TCollisionBox& b : CollisionMap) b = TCollisionBox{};
        ResetGlobals();
        SelectedCharacter = -1;
    }
    static void ResetGlobals() {
        // A fixed start makes the random offsets repeatable, which the spark test relies on.
        RandomState = 0;
        ShotCounter = 0;
        ShotTimer = 0;
        PlayerAlive = true;
        Player = TPlayerState{};
        Player.CanAdvance = true;
        Player.Health = 3000;
        Player.WeaponType = 3;
        MapScrollX = MapScrollY = 0;
        ScreenWidth = 640;
        ScreenHeight = 480;
        ScrollLocked = false;
        ScrollLockX = 0;
        SteerBox = TSteerBox{};
        for (int a = 0; a < ActionCount; ++a) InputPressed[a] = InputJustPressed[a] = 0;
    }

    // The chosen character's sprites loaded and standing on the floor at X with feet at screen y ScreenY.
    void Choose(int character, int32_t x = 1200, int32_t screenY = 400) {
        SelectedCharacter = character;
        if (character == 0) {
            Chip->LoadSprites(Dir.Path() + "/");
            Chip->X = x;
            Chip->Y = 930;
        } else {
            MainKid->LoadSprites(Dir.Path() + "/");
            MainKid->X = x;
            MainKid->Y = 930;
        }
        Level->ScrollX = 1000;
        // Screen y is world y minus scroll, so the floor at 930 and a wish for 400 give a scroll
        // of 530.
        Level->ScrollY = 930 - screenY;
        // Without ammunition the drone stays idle during the landing frame; a test that wants
        // missiles sets its ammunition afterwards.
        Player.DroneAmmo = 0;
        Level->ProcessPlayer();  // lands on the floor
    }

    uint16_t Px(int x, int y) const { return DXDraw.Surface.Pixel(x, y); }

    TempDir Dir;
    TDXDraw DXDraw;
    std::unique_ptr<TLevel> Level;
};

// One row of a muzzle table: a pose and facing (0 right, 1 left) with the shot's start and speed
// expected for it.
struct MuzzleCase {
    int Pose, Facing;
    int X, Y, DX, DY;  // offsets from (ScrollX + ScreenX, ScrollY + ScreenY)
};

// Places the character at ScreenX 320, ScreenY 400 with scroll (1000, 0) and fires once.
template <class Character>
void ExpectMuzzles(TLevel& Level, Character& C, int character, const std::vector<MuzzleCase>& cases) {
    for (const MuzzleCase& c : cases) {
        // Empties the pool, so the new shot is the one in slot 0.
        Weapon->Reset();
        Level.ScrollX = 1000;
        Level.ScrollY = 0;
        C.ScreenX = 320;
        C.ScreenY = 400;
        C.Anim = c.Pose;
        C.Facing = uint8_t(c.Facing);
        ShotTimer = 3;
        Level.FirePlayerWeapon(character, 2);
        SCOPED_TRACE("pose " + std::to_string(c.Pose) + " facing " + std::to_string(c.Facing));
        // A shot restarts the count at 1, not 0; the cadence test depends on this.
        EXPECT_EQ(ShotTimer, 1);
        ASSERT_EQ(Weapon->ShotCount, 1);
        const TShot& s = Weapon->Shots[0];
        // Chip in pose 1 facing right has the offset 36, -68, so the shot starts at 1000 + 320 +
        // 36 = 1356 and 400 - 68 = 332.
        EXPECT_EQ(s.X, 1000 + 320 + c.X);
        EXPECT_EQ(s.Y, 400 + c.Y);
        EXPECT_EQ(s.DX, c.DX);
        EXPECT_EQ(s.DY, c.DY);
        EXPECT_EQ(s.Image, 2);
        EXPECT_EQ(s.Damage, 13);
    }
}

// Checks poses that have no muzzle, in both facings. The pool has to stay empty, yet the timer
// restarts as if a shot had left.
template <class Character>
void ExpectNoShot(TLevel& Level, Character& C, int character, const std::vector<int>& poses) {
    for (int pose : poses) {
        for (int facing : {0, 1}) {
            Weapon->Reset();
            C.Anim = pose;
            C.Facing = uint8_t(facing);
            ShotTimer = 3;
            Level.FirePlayerWeapon(character, 3);
            EXPECT_EQ(Weapon->ShotCount, 0) << "pose " << pose;
            EXPECT_EQ(ShotTimer, 1) << "the count restarts also without a shot";
        }
    }
}

// Poses 1, 5, 11 and 15 fire level, 2 and 4 up, 6 down, 7 and 10 diagonally up, 8 diagonally down.
// The left offsets aren't mirrored right ones: 36 pairs with -66, not -36. Neither column can be
// derived from the other.
TEST_F(PlayerFireTest, ChipMuzzleTable) {
    ExpectMuzzles(*Level, *Chip, 0,
                  {
                      {1, 0, 36, -68, 20, 0},      {1, 1, -66, -68, -20, 0},   {5, 0, 36, -68, 20, 0},
                      {5, 1, -66, -68, -20, 0},    {11, 0, 36, -68, 20, 0},    {11, 1, -66, -68, -20, 0},
                      {15, 0, 36, -54, 20, 0},     {15, 1, -66, -54, -20, 0},  {2, 0, -30, -128, 0, -18},
                      {2, 1, -2, -128, 0, -18},    {4, 0, -30, -128, 0, -18},  {4, 1, -2, -128, 0, -18},
                      {6, 0, -22, -10, 0, 18},     {6, 1, -8, -10, 0, 18},     {7, 0, 28, -100, 20, -10},
                      {7, 1, -64, -100, -20, -10}, {10, 0, 28, -100, 20, -10}, {10, 1, -64, -100, -20, -10},
                      {8, 0, 28, -28, 20, 10},     {8, 1, -60, -28, -20, 10},
                  });
    ExpectNoShot(*Level, *Chip, 0, {0, 3, 9, 12, 13, 14});
}

// The same muzzle as in the table, written as plain world coordinates, so a mistake shared by the
// table helper and its offsets would still show. Weapon type 3 gives damage 10.
TEST_F(PlayerFireTest, ChipStandingAndFiringAtScreenCentre) {
    Chip->Anim = 1;
    Chip->Facing = 0;
    Chip->ScreenX = 320;
    Chip->ScreenY = 400;
    Level->ScrollX = 1000;
    Level->ScrollY = 0;
    ShotTimer = 3;
    Level->FirePlayerWeapon(0, 3);
    ASSERT_EQ(Weapon->ShotCount, 1);
    EXPECT_EQ(Weapon->Shots[0].X, 1356);
    EXPECT_EQ(Weapon->Shots[0].Y, 332);
    EXPECT_EQ(Weapon->Shots[0].Damage, 10);  // the start weapon
}

// MainKid has no vertical shots in this table: 0, 3 and 5 fire level, 1, 4 and 6 diagonally up, 7
// diagonally down. The offsets are his own, 50 and -80 for the level shot.
TEST_F(PlayerFireTest, MainKidMuzzleTable) {
    ExpectMuzzles(*Level, *MainKid, 1,
                  {
                      {0, 0, 50, -72, 20, 0},
                      {0, 1, -80, -72, -20, 0},
                      {3, 0, 50, -72, 20, 0},
                      {3, 1, -80, -72, -20, 0},
                      {5, 0, 50, -72, 20, 0},
                      {5, 1, -80, -72, -20, 0},
                      {1, 0, 39, -105, 20, -10},
                      {1, 1, -75, -105, -20, -10},
                      {4, 0, 39, -105, 20, -10},
                      {4, 1, -75, -105, -20, -10},
                      {6, 0, 39, -105, 20, -10},
                      {6, 1, -75, -105, -20, -10},
                      {7, 0, 32, -38, 20, 10},
                      {7, 1, -64, -38, -20, 10},
                  });
    ExpectNoShot(*Level, *MainKid, 1, {2, 8, 9, 10});
}

TEST_F(PlayerFireTest, DamageAndImageByWeaponType) {
    // Indexed by weapon type. The damage doesn't rise in order: type 3 has the lowest, 10, and
    // type 4 the highest, 14.
    const int expected[] = {11, 12, 13, 10, 14};
    Chip->Anim = 1;
    // Types -1 and 5 lie just outside the table. They still fire and keep their number as the
    // image, but do no damage.
    for (int type = -1; type <= 5; ++type) {
        Weapon->Reset();
        ShotTimer = 3;
        Level->FirePlayerWeapon(0, type);
        ASSERT_EQ(Weapon->ShotCount, 1);
        EXPECT_EQ(Weapon->Shots[0].Damage, type >= 0 && type < 5 ? expected[type] : 0) << type;
        EXPECT_EQ(Weapon->Shots[0].Image, type);
    }
}

TEST_F(PlayerFireTest, FireCadenceByCharacter) {
    struct Case {
        int Character;
        std::vector<int> Shots;  // frames (from 1) of fire held that fire a shot
    };
    // A held frame adds one to ShotTimer until the character's limit is reached, and the next
    // frame fires. Chip counts 1, 2, 3 and fires in frame 4; the restart at 1 then makes it every
    // third frame. MainKid's limit is 2, so he fires in frame 3 and every second frame after it.
    const Case cases[] = {
        {0, {4, 7, 10}},
        {1, {3, 5, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.Character));
        Choose(c.Character);
        Weapon->Reset();
        ShotTimer = 0;
        InputPressed[FireAction] = 1;
        std::vector<int> fired;
        for (int frame = 1; frame <= 10; ++frame) {
            // A rise of the pool count within the frame is what marks a shot.
            const int before = Weapon->ShotCount;
            Level->ProcessPlayer();
            if (Weapon->ShotCount > before) fired.push_back(frame);
        }
        EXPECT_EQ(fired, c.Shots);
        InputPressed[FireAction] = 0;
    }
}

TEST_F(PlayerFireTest, ShotTimerKeepsItsCountWhileFireIsReleased) {
    Choose(0);
    InputPressed[FireAction] = 1;
    Level->ProcessPlayer();
    Level->ProcessPlayer();
    EXPECT_EQ(ShotTimer, 2);
    InputPressed[FireAction] = 0;
    // The pause is far longer than the cadence, so a timer that ran on or was cleared without fire
    // held would be noticed.
    for (int i = 0; i < 20; ++i) Level->ProcessPlayer();
    EXPECT_EQ(ShotTimer, 2);
    InputPressed[FireAction] = 1;
    Level->ProcessPlayer();
    Level->ProcessPlayer();
    // The count goes on from 2: the first new frame makes it 3, the second fires. A cleared count
    // would need four frames.
    EXPECT_EQ(Weapon->ShotCount, 1);  // the second frame of the new press fires
}

TEST_F(PlayerFireTest, DroneMissileLeavesFromTheDroneByCharacterAndFacing) {
    struct Case {
        int Character, Facing;
        int ShiftX, ShiftY, Direction;
    };
    // Facing 0 gives direction 8 and facing 1 direction 24, whoever is chosen. The shift depends
    // on the character; number 2, neither Chip nor MainKid, gets none.
    const Case cases[] = {
        {0, 0, -8, -112, 8},  {0, 1, 24, -112, 24}, {1, 0, -26, -112, 8},
        {1, 1, 42, -112, 24}, {2, 0, 0, 0, 8},      {2, 1, 0, 0, 24},
    };
    MapScrollX = 1000;
    MapScrollY = 300;
    for (const Case& c : cases) {
        Weapon->Reset();
        SelectedCharacter = c.Character;
        Drone->X = 250;
        Drone->Y = 180;
        Drone->Bob = -3;
        Drone->Facing = uint8_t(c.Facing);
        Level->FireDroneWeapon();
        SCOPED_TRACE("character " + std::to_string(c.Character) + " facing " + std::to_string(c.Facing));
        ASSERT_EQ(Weapon->MissileCount, 1);
        const TMissile& m = Weapon->Missiles[0];
        // The drone's position is on screen, so the map scroll is added. For Chip facing right, x
        // is 250 + 1000 - 8 = 1242 and y is 180 - 3 + 300 - 112 = 365, with the bob of -3
        // included.
        EXPECT_EQ(m.X, 250 + 1000 + c.ShiftX);
        EXPECT_EQ(m.Y, 180 - 3 + 300 + c.ShiftY);
        EXPECT_EQ(m.Direction, c.Direction);
        EXPECT_EQ(m.Damage, 30);
    }
}

TEST_F(PlayerFireTest, DroneFiresEveryFourteenthFrameWhileItHasAmmunition) {
    Choose(0);
    Player.DroneAmmo = 2;
    InputPressed[FireAction] = 1;
    std::vector<int> launches;
    // The loop covers three launch frames, those with FrameNo % 14 equal to 1: 1, 15 and 29. Two
    // rounds of ammunition leave the third without a missile.
    for (int frame = 0; frame < 40; ++frame) {
        Level->FrameNo = frame;
        const int before = Weapon->MissileCount;
        Level->ProcessPlayer();
        if (Weapon->MissileCount > before) launches.push_back(frame);
    }
    EXPECT_EQ(launches, (std::vector<int>{1, 15}));
    EXPECT_EQ(Player.DroneAmmo, 0);

    // Without fire held the drone keeps its ammunition.
    Weapon->Reset();
    Player.DroneAmmo = 5;
    InputPressed[FireAction] = 0;
    // 29 = 2 * 14 + 1 is a launch frame, so the released fire button alone holds the missile back.
    Level->FrameNo = 29;
    Level->ProcessPlayer();
    EXPECT_EQ(Player.DroneAmmo, 5);
    EXPECT_EQ(Weapon->MissileCount, 0);
}

TEST_F(PlayerFireTest, DroneAmmunitionIsSpentEvenWhenTheMissilePoolIsFull) {
    Choose(0);
    // Fills the pool beforehand. The launch below then finds no room: the count stays 16, but the
    // ammunition still drops from 3 to 2.
    for (int i = 0; i < MaxMissiles; ++i) Weapon->FireMissile(1200, 300, 8, 30);
    Player.DroneAmmo = 3;
    InputPressed[FireAction] = 1;
    Level->FrameNo = 1;
    Level->ProcessPlayer();
    EXPECT_EQ(Player.DroneAmmo, 2);
    EXPECT_EQ(Weapon->MissileCount, 16);
}

TEST_F(PlayerFireTest, TheDroneFollowsTheCharacterAndRestsWithoutAmmunition) {
    Choose(0);
    // Turned away from facing 0, so that the drone's facing has to be copied to match.
    Chip->Facing = 1;
    Player.DroneAmmo = 0;
    Drone->Frame = Drone->BobTimer = 0;
    Level->ProcessPlayer();
    EXPECT_EQ(Drone->Facing, Chip->Facing);
    EXPECT_EQ(Drone->X, Chip->ScreenX);
    EXPECT_EQ(Drone->Y, Chip->ScreenY);
    EXPECT_EQ(Drone->CharWidth, CharW);
    EXPECT_EQ(Drone->CharHeight, CharH);
    // Position, size and facing are passed on even to a resting drone; just its own movement waits
    // for ammunition.
    EXPECT_EQ(Drone->BobTimer, 0);  // not processed

    Player.DroneAmmo = 1;
    Level->ProcessPlayer();
    EXPECT_EQ(Drone->BobTimer, 1);
}

TEST_F(PlayerFireTest, VerticalCameraStepFollowsTheFeetNearTheBottom) {
    Choose(0);
    // Feet on screen at y ScreenY each frame; the step after that frame.
    struct Step {
        int ScreenY, StepY;
    };
    // The rows build on each other, since the step carries over from frame to frame. Feet at 480
    // or lower on screen add 1, up to 16; feet at 464 or 470 set it to 8 at once, even from 16;
    // above 464 it loses 1 per frame down to the default 2. Inserting or moving a row changes what
    // the later ones must expect.
    const Step steps[] = {
        {400, 2},  {470, 8},  {464, 8},  {463, 7},  {480, 8},  {500, 9},  {480, 10}, {480, 11}, {480, 12},
        {480, 13}, {480, 14}, {480, 15}, {480, 16}, {480, 16}, {900, 16}, {470, 8},  {480, 9},  {300, 8},
        {300, 7},  {300, 6},  {300, 5},  {300, 4},  {300, 3},  {300, 2},  {300, 2},
    };
    for (const Step& s : steps) {
        Level->ScrollY = 930 - s.ScreenY;
        Level->ProcessPlayer();
        // Makes sure the feet really are where the row wants them; otherwise the step below would
        // be judged for the wrong height.
        ASSERT_EQ(Chip->ScreenY, s.ScreenY);
        EXPECT_EQ(Level->Maps->ScrollStepY, s.StepY) << "feet at " << s.ScreenY;
    }
}

TEST_F(PlayerFireTest, TheCameraFollowsTheCharacter) {
    Choose(0, 1500, 400);
    Level->Maps->FollowEnabled = true;
    // Has to follow Choose, which writes the level's scroll itself. 530 keeps the feet at 930 -
    // 530 = 400, too high to speed up the vertical step.
    Level->Maps->ScrollTo(1000, 530);
    Level->ProcessPlayer();
    // Centre at 1500 + 64 - 1000 = 564 on screen: one step right; feet at 400: one step down.
    EXPECT_EQ(Level->Maps->ScrollX, 1000 + Level->Maps->ScrollStepX);
    // At this height the step is still 2, so the camera ends at 532.
    EXPECT_EQ(Level->Maps->ScrollY, 530 + Level->Maps->ScrollStepY);
}

TEST_F(PlayerFireTest, HurtSparkFlickersAboveTheHeadOnOddShakeFrames) {
    struct Case {
        int Character, Shake;
        int Shift;  // of the spark against the character's X
        bool Drawn;
    };
    const Case cases[] = {{0, 7, 0, true}, {0, 6, 0, false}, {1, 5, 20, true}, {1, 0, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.Character) + " shake " + std::to_string(c.Shake));
        Choose(c.Character, 1200, 400);
        // Wipes the spark of the case before, which would spoil the pixel count.
        DXDraw.Surface.Fill(kBackground);
        int32_t& shake = c.Character == 0 ? Chip->Shake : MainKid->Shake;
        shake = c.Shake;
        // The spark hangs from the top of the player's box, set here to 830 so that the expected
        // height is known.
        Player.PlayerY = 930 - 100;
        RandomState = 0;
        // The order of the two draws matters: the first is the vertical offset, the second the
        // horizontal one. RandomState is put back afterwards, so ProcessPlayer draws the same two
        // numbers.
        const int r1 = Random(4), r2 = Random(3);
        RandomState = 0;
        Level->ProcessPlayer();
        // With the scroll at 1000 and 530, Chip's spark starts at x 200 + r2 and y 284 - r1;
        // MainKid's lies 20 further right.
        const int x = r2 + 1200 + c.Shift - Level->ScrollX, y = 830 - Level->ScrollY - 16 - r1;
        int sparkPixels = 0;
        for (int j = 0; j < 480; ++j)
            for (int i = 0; i < 640; ++i) sparkPixels += Px(i, j) == ColorToPixel(SparkColor());
        if (c.Drawn) {
            // A count of exactly one spark's area over the whole screen shows it was drawn once
            // and not clipped; the two corners below pin its place.
            EXPECT_EQ(sparkPixels, SparkW * SparkH);
            EXPECT_EQ(Px(x, y), ColorToPixel(SparkColor()));
            EXPECT_EQ(Px(x + SparkW - 1, y + SparkH - 1), ColorToPixel(SparkColor()));
        } else {
            EXPECT_EQ(sparkPixels, 0);
        }
    }
}

// The widening is horizontal: 24 to the left and 24 to the right, while top and height stay those
// of the player's box.
TEST_F(PlayerFireTest, SteerBoxIsThePlayerBoxOnScreenWidenedBy24OnEachSide) {
    Choose(1, 1400, 420);
    MapScrollX = 1000;
    // Differs on purpose from the level's scroll of 930 - 420 = 510, so the test tells which of
    // the two the box is measured from.
    MapScrollY = 400;
    Level->ProcessPlayer();
    EXPECT_EQ(SteerBox.X, Player.PlayerX - 1000 - 24);
    EXPECT_EQ(SteerBox.Y, Player.PlayerY - 400);
    // The player's box is 128 - 120 = 8 wide, so the steering box comes to 8 + 48 = 56.
    EXPECT_EQ(SteerBox.W, Player.PlayerW + 48);
    EXPECT_EQ(SteerBox.H, Player.PlayerH);
    EXPECT_EQ(Player.PlayerW, CharW - 120);
}

}  // namespace
