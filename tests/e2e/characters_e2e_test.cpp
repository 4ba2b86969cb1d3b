// Level 1 of the test data set played for some seconds: the chosen character walks right and jumps
// and never sinks through the floor.
#include <algorithm>
#include <string>

#include "e2e_fixture.h"
#include "frontend/game_menu.h"
#include "frontend/select_char.h"
#include "game/characters.h"
#include "game/level.h"
#include "game/player.h"

namespace {

// The floor line of level 1 in the test data set.
constexpr int32_t FloorY = 500;

class CharactersE2E : public GameE2E {
protected:
    // Walking right along the floor over the first mound of level 1 (x 900 to 1412, 64 px high): the feet climb
    // its rising slope, cross its top and come down the falling slope to the floor again.
    template <class C>
    void WalkOverTheFirstMound(C& Body) {
        int32_t highest = FloorY;
        Key(SDL_SCANCODE_RIGHT, true);
        for (int frame = 0; frame < 1500 && Body.X < 1700; ++frame) {
            Frame();
            if (Body.X > 900 && Body.X < 1412) highest = std::min(highest, Body.Y);
        }
        Key(SDL_SCANCODE_RIGHT, false);
        Frames(60);
        EXPECT_GE(Body.X, 1500) << "walked past the mound";
        EXPECT_LE(highest, FloorY - 60) << "climbed onto the mound";
        EXPECT_EQ(Body.Y, FloorY) << "back on the floor";
    }

    template <class C>
    void WalkAndJump(C& Body) {
        const int32_t startX = Body.X;
        int32_t deepest = -100000, landings = 0;
        bool wasOnGround = Body.OnGround;
        Key(SDL_SCANCODE_RIGHT, true);
        for (int frame = 0; frame < 600; ++frame) {
            // Jump about once a second.
            if (frame % 60 == 0) Key(SDL_SCANCODE_SPACE, true);
            if (frame % 60 == 2) Key(SDL_SCANCODE_SPACE, false);
            Frame();
            deepest = std::max(deepest, Body.Y + Body.JumpOffset);
            if (Body.OnGround && !wasOnGround) ++landings;
            wasOnGround = Body.OnGround;
        }
        Key(SDL_SCANCODE_RIGHT, false);
        Frames(300);
        EXPECT_EQ(LevelNumber, 1);
        EXPECT_LE(deepest, FloorY) << "the feet stay on or above the floor";
        EXPECT_GE(landings, 5);
        EXPECT_TRUE(Body.OnGround);
        EXPECT_LE(Body.Y, FloorY);
        EXPECT_GT(Body.X, startX + 200) << "walked right";
    }
};

TEST_F(CharactersE2E, ChipWalksOverAMound) {
    StartLevel(1, 0);
    WalkOverTheFirstMound(*Chip);
}

TEST_F(CharactersE2E, TheKidWalksOverAMound) {
    StartLevel(1, 1);
    WalkOverTheFirstMound(*MainKid);
}

TEST_F(CharactersE2E, ChipWalksAndJumpsOnTheFloor) {
    StartLevel(1, 0);
    ASSERT_NE(Chip, nullptr);
    WalkAndJump(*Chip);
}

TEST_F(CharactersE2E, TheKidWalksAndJumpsOnTheFloor) {
    StartLevel(1, 1);
    ASSERT_NE(MainKid, nullptr);
    WalkAndJump(*MainKid);
}

}  // namespace
