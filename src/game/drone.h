// The companion drone that floats behind the player character while it has ammunition.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

class TDXDraw;
class TVSprite;

class TDrone {
public:
    explicit TDrone(TDXDraw* DXDraw);
    ~TDrone();
    TDrone(const TDrone&) = delete;
    TDrone& operator=(const TDrone&) = delete;

    TDXDraw* DXDraw;
    // "drone.spr", image 0 animated.
    std::unique_ptr<TVSprite> Sprite;
    uint8_t Facing = 0;  // the character's facing, 1 = left
    // Set by the level to the character's screen position, then moved to the drone's own corner.
    int32_t X = 0, Y = 0;
    // Pattern size of the character's image 0, set by the level.
    int32_t CharWidth = 0, CharHeight = 0;
    int32_t FrameTimer = 0, Frame = 0;
    int32_t Bob = 0;      // vertical bob offset
    int32_t BobStep = 1;  // +1 or -1, reversed at the end of each animation cycle
    int32_t BobTimer = 0;

    void LoadSprites(const std::string& DataPath);
    void Reset();
    void FreeSprites();
    // One frame: animate, bob and draw beside the character.
    void Process();
};
