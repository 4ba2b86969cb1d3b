/*
 * Animates the companion drone and draws it beside the character with a slow vertical bob. Process
 * turns X and Y from the character's screen position into the drone's corner in place, so both
 * must be written again before each call.
 */
#include "game/drone.h"

#include "engine/sprite_set.h"

TDrone::TDrone(TDXDraw* DXDraw) : DXDraw(DXDraw) {}

TDrone::~TDrone() { FreeSprites(); }

void TDrone::LoadSprites(const std::string& DataPath) {
    Sprite = std::make_unique<TVSprite>(DXDraw);
    Sprite->LoadFromFile(DataPath, "drone.spr");
    Reset();
}

void TDrone::Reset() {
    Facing = 0;
    X = 0;
    Y = 0;
    CharWidth = 0;
    CharHeight = 0;
    FrameTimer = 0;
    Frame = 0;
    Bob = 0;
    BobTimer = 0;
    BobStep = 1;
}

void TDrone::FreeSprites() { Sprite.reset(); }

void TDrone::Process() {
    // Centred on the size written in image 0's record, which can differ from the picture drawn.
    const TImageInfo info = ImageInfo(Sprite.get(), 0);
    if (FrameTimer >= info.FrameDelay) {
        FrameTimer = 0;
        ++Frame;
    }
    if (Frame >= info.NumFrames) {
        Frame = 0;
        // Turning round once per animation cycle makes Bob swing back over the same distance
        // instead of drifting away from the character.
        BobStep = -BobStep;
    }
    X -= info.RecordWidth / 2;
    Y -= info.RecordHeight / 2;
    ++BobTimer;
    if (BobTimer >= 2) {
        Bob += BobStep;
        BobTimer = 0;
    }
    if (Sprite) {
        if (Facing == 1)
            Sprite->Place(X + CharWidth / 2, Y - CharHeight + Bob, 2, 0, Frame);
        else
            Sprite->Place(X - CharWidth / 2, Y - CharHeight + Bob, 0, 0, Frame);
        Sprite->Draw();
    }
    ++FrameTimer;
}
