#include "engine/collision_map.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/data_access.h"
#include "engine/file_record.h"
#include "platform/message_box.h"

static_assert(std::endian::native == std::endian::little, "the map file is read as it lies in memory");

TCollisionBox CollisionMap[CollisionMapSize];
int32_t CollisionIndex = 0;

bool PointInBox(int32_t X, int32_t Y, const TCollisionBox& Box) {
    // 64-bit sums: the boxes come from a file.
    return Box.X <= X && X <= int64_t(Box.X) + Box.W && Box.Y <= Y && Y <= int64_t(Box.Y) + Box.H;
}

bool PointOnPlatform(int32_t X, int32_t Y, const TCollisionBox& Box) {
    return Box.X <= X && X <= int64_t(Box.X) + Box.W && Box.Y <= Y && Y <= int64_t(Box.Y) + 8;
}

// Mend (docs/fixes.md#wide-sums): the slope test in 64 bits, as the boxes' coordinates come from a file.
int64_t LineSide(int64_t PX, int64_t PY, int64_t AX, int64_t AY, int64_t BX, int64_t BY) {
    return (PX - AX) * (BY - AY) - (PY - AY) * (BX - AX);
}

namespace {

// The diagonal that cuts a slope box: top-left to bottom-right for kind 3, else bottom-left to top-right.
void SlopeDiagonal(const TCollisionBox& b, int64_t& ax, int64_t& ay, int64_t& bx, int64_t& by) {
    ax = b.X;
    bx = int64_t(b.X) + b.W;
    if (b.Kind == 3) {
        ay = b.Y;
        by = int64_t(b.Y) + b.H;
    } else {
        ay = int64_t(b.Y) + b.H;
        by = b.Y;
    }
}

}  // namespace

int32_t TestCollision(int32_t X, int32_t Y, const TCollisionBox* Boxes, int32_t HighIndex) {
    int32_t result = 0;
    int32_t i = 0;
    do {
        const TCollisionBox& b = Boxes[i];
        if (PointInBox(X, Y, b)) {
            if (b.Kind == 1) {
                CollisionIndex = i;
                return 1;
            }
            if (b.Kind == 2) {
                if (PointOnPlatform(X, Y, b)) {
                    result = 2;
                    CollisionIndex = i;
                }
            } else {
                result = 5;
                CollisionIndex = i;
                int64_t ax, ay, bx, by;
                SlopeDiagonal(b, ax, ay, bx, by);
                if (LineSide(X, Y, ax, ay, bx, by) < 0) result = b.Kind;
            }
        }
        ++i;
        // Mend (docs/fixes.md#table-ends): the scan stops at the table's end even without a kind-0 box.
    } while (i <= HighIndex && Boxes[i].Kind != 0);
    return result;
}

namespace {

// Floor of N / D for D > 0.
int64_t FloorDiv(int64_t N, int64_t D) { return N / D - (N % D != 0 && N < 0 ? 1 : 0); }

}  // namespace

void SnapToGround(int32_t& X, int32_t& Y, int32_t Width, int32_t Height) {
    // Positions are summed in 64 bits: the boxes, and so the places the box is put, come from a file.
    const int32_t px = Clamp32(int64_t(X) + Width / 2);
    const int32_t entryY = Y;
    auto probe = [&] { return TestCollision(px, Clamp32(int64_t(Y) + Height)); };
    int32_t r = probe();
    int32_t count = 0;
    while (r == 0 || r == 5) {
        Y = Clamp32(int64_t(Y) + 1);
        r = probe();
        ++count;
        if (count > 200) {
            Y = Clamp32(int64_t(entryY) - 16);
            break;
        }
    }
    if (r == 2) Y = Clamp32(int64_t(CollisionMap[CollisionIndex].Y) - Height);
    if (r == 3 || r == 4) {
        // The bottom centre rises until the pixel above it is no longer below the diagonal. LineSide falls
        // by (bx - ax) per pixel down, so the row where it stops is found at once rather than one pixel at
        // a time (a box from a file may be two billion pixels high).
        int64_t ax, ay, bx, by;
        SlopeDiagonal(CollisionMap[CollisionIndex], ax, ay, bx, by);
        const int64_t bottom = int64_t(Y) + Height - 1;
        if (bx > ax && LineSide(px, bottom, ax, ay, bx, by) < 0) {
            const int64_t highest = ay + FloorDiv((px - ax) * (by - ay), bx - ax);
            Y = Clamp32(std::min(bottom, highest) - Height + 1);
        }
    }
}

bool LoadCollisionFile(const std::string& DataPath, const std::string& FileName) {
    // Mend (docs/fixes.md#short-files): no boxes of the previous level stay behind a short file.
    // Read into a cleared table so a short file ends where it ends, not at the previous level's boxes.
    static TCollisionBox loaded[CollisionMapSize];
    std::memset(loaded, 0, sizeof loaded);
    if (!LoadFileInto(DataPath + FileName, loaded)) {
        ShowMessageBox(DataPath + FileName + " loading failure", "Error!");
        return false;
    }
    std::memcpy(CollisionMap, loaded, sizeof CollisionMap);
    return true;
}
