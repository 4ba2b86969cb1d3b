// Collision maps: the boxes in map coordinates that the player and the ground-bound enemies stand on.
#pragma once
#include <cstdint>
#include <string>

// One record of a ".col" file (20 bytes, little-endian).
struct TCollisionBox {
    int32_t X, Y, W, H;
    // 0 end of list, 1 solid, 2 platform (only its top 8 px hold), 3 slope falling to the right,
    // 4 or any other value slope rising to the right.
    int32_t Kind;
};
static_assert(sizeof(TCollisionBox) == 20);

constexpr int CollisionMapSize = 513;
// The collision map of the current level.
extern TCollisionBox CollisionMap[CollisionMapSize];
// Index of the box that decided the last result of TestCollision.
extern int32_t CollisionIndex;

// Edges included.
bool PointInBox(int32_t X, int32_t Y, const TCollisionBox& Box);
// Within the box's width and its top 8 px.
bool PointOnPlatform(int32_t X, int32_t Y, const TCollisionBox& Box);
// Negative when P lies below the line from A to B on the screen (for the slopes' diagonals).
int64_t LineSide(int64_t PX, int64_t PY, int64_t AX, int64_t AY, int64_t BX, int64_t BY);

// Classifies a point: 0 in no box, 1 solid, 2 on a platform's top strip, 3 or 4 (the slope's kind)
// below a slope's diagonal, 5 in a slope box on or above it. Scans from box 0 to the first end box
// (box 0 always examined) but never past HighIndex.
int32_t TestCollision(int32_t X, int32_t Y, const TCollisionBox* Boxes = CollisionMap, int32_t HighIndex = 512);
// Moves the box (X, Y, Width, Height) vertically onto the ground below it or up onto a slope's surface.
void SnapToGround(int32_t& X, int32_t& Y, int32_t Width, int32_t Height);

// Reads DataPath + FileName into CollisionMap; on failure shows the loading-failure message and the
// previous map stays. True when read.
bool LoadCollisionFile(const std::string& DataPath, const std::string& FileName);
