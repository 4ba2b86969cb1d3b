// The two player characters: Chip and the MainKid. The level creates both once, loads the sprites of
// the chosen one and runs its Process every playing frame.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/sprite_set.h"

class TDXDraw;
class TExplode;

// Action indexes of the input arrays the characters read.
namespace CharacterInput {
constexpr int Up = 0, Down = 1, Left = 2, Right = 3, Jump = 4, Fire = 5;
}

// Chip's poses: image indexes of "chip.spr". The death plays Hurt, then holds Lying.
namespace ChipPose {
constexpr int32_t Stand = 0, StandFire = 1, StandFireUp = 2, Jump = 3, JumpFireUp = 4, JumpFire = 5, JumpFireDown = 6,
                  JumpFireDiagonalUp = 7, JumpFireDiagonalDown = 8, Walk = 9, WalkFireUp = 10, WalkFire = 11, Hurt = 12,
                  Lying = 13, Crouch = 14, CrouchFire = 15;
}

// The MainKid's poses: image indexes of "mk3000.spr". He dies standing; the hover flame is drawn
// behind the body.
namespace KidPose {
constexpr int32_t StandFire = 0, StandFireUp = 1, Walk = 2, WalkFire = 3, WalkFireUp = 4, JumpFire = 5, JumpFireUp = 6,
                  JumpFireDown = 7, Stand = 8, Jump = 9, HoverFlame = 10;
}

class TChip {
public:
    explicit TChip(TDXDraw* DXDraw);
    ~TChip();
    TChip(const TChip&) = delete;
    TChip& operator=(const TChip&) = delete;

    bool Hurting = false;          // the hurt pose (image 12) is playing
    bool DeathSoundArmed = false;  // sound 11 still to come when the death reaches pose 13
    int32_t Shake = 0;             // frames left of the hurt shake
    int32_t HurtCooldown = 0;      // a hit sets 60 when it is 0 or below; -1 every frame
    bool Dying = false;
    bool Dead = false;
    std::unique_ptr<TVSprite> Sprite;
    int32_t Anim = 0;    // current pose: the image drawn
    uint8_t Facing = 0;  // 0 right, 1 left (drawn mirrored)
    bool OnGround = false;
    bool Falling = false;              // past the top of a jump or walked off an edge; cleared by a new jump
    int32_t X = 0, Y = 0;              // left edge of the image; ground line of the feet
    int32_t ScreenX = 0, ScreenY = 0;  // centre and feet on screen
    int32_t JumpOffset = 0;            // feet above Y while airborne (negative upward)
    int32_t VSpeed = 0;
    int32_t JumpTicks = 0;
    int32_t FrameTimer = 0;
    int32_t Frame = 0;
    TDXDraw* DXDraw;

    void LoadSprites(const std::string& DataPath);
    void SetAnim(int32_t Pose, int32_t Facing);
    // MapHeight is passed by the level but not used.
    void Process(int32_t ScrollX, int32_t ScrollY, int32_t RightLimit, int32_t MapHeight);
    void FreeSprites();

    // Pattern size of image 0 (0 by 0 without sprites): the body box the level aims from.
    int32_t ImageWidth() const;
    int32_t ImageHeight() const;

private:
    void ReactToHit();
    void StartOrEndDeath();
    void PlayHurt();
    void PlayDeath();
};

class TMainKid {
public:
    explicit TMainKid(TDXDraw* DXDraw);
    ~TMainKid();
    TMainKid(const TMainKid&) = delete;
    TMainKid& operator=(const TMainKid&) = delete;

    TExplode* Explode = nullptr;  // stored by the level after construction
    int32_t DeathTicks = 0;
    int32_t Shake = 0;
    bool Dying = false;
    bool Hover = false;      // held at the top of a jump
    int32_t HoverTicks = 0;  // frames hovered
    int32_t HoverFrame = 0;  // animation of the hover flame (image 10)
    int32_t HoverTimer = 0;
    std::unique_ptr<TVSprite> Sprite;
    int32_t Anim = 0;
    bool SlopeLanding = false;  // a hovering kid lands on a slope surface just below it
    uint8_t Facing = 0;
    bool OnGround = false;
    bool Falling = false;
    int32_t X = 0, Y = 0;
    int32_t ScreenX = 0, ScreenY = 0;
    int32_t JumpOffset = 0;
    int32_t VSpeed = 0;
    int32_t JumpTicks = 0;
    int32_t FrameTimer = 0;
    int32_t Frame = 0;
    TDXDraw* DXDraw;

    void LoadSprites(const std::string& DataPath);
    void SetAnim(int32_t Pose, int32_t Facing);
    void Process(int32_t ScrollX, int32_t ScrollY, int32_t RightLimit, int32_t MapHeight);
    void FreeSprites();

    int32_t ImageWidth() const;
    int32_t ImageHeight() const;

private:
    void ReactToHit();
    void StartOrEndDeath(int32_t ScrollX, int32_t ScrollY);
    void ToggleHover();
    void DrawHoverFlame(int32_t ScrollX, int32_t ScrollY, int32_t ox, int32_t oy);
    void HoldHover();
    void EndHover();
};
