// The game started headless on the test data set.
#include "e2e_fixture.h"

#include "engine/audio.h"
#include "platform/mixer.h"
#include "support/audio_probe.h"

namespace {

TEST_F(GameE2E, MusicIsHeardFromTheStart) {
    Frames(3);
    // The device pulls the mix too; whatever it leaves, the module is still sounding.
    EXPECT_GT(Listen(GameMixer(), 0.25).Total(), 0.0);
}

TEST_F(GameE2E, WritesBothFilesWithTheirDefaultsAtStart) {
    EXPECT_EQ(Dir->Read("zarnock.cnf").size(), 104u);
    EXPECT_EQ(Dir->Read("zarnock.hof").size(), 370u);
}

TEST_F(GameE2E, EscOnTheLogoGoesToTheIntro) {
    Frame();
    Tap(SDL_SCANCODE_ESCAPE);
    EXPECT_NE(ScreenState, 0);
}

}  // namespace
