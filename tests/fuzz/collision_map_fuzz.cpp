// A collision file, then the queries of the game on it: points classified over a grid and at every box's
// corners and edges, and boxes of a walker's and a boss's size snapped onto the ground from above them.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/collision_map.h"
#include "engine/tile_map.h"
#include "fuzz/fuzz_common.h"

namespace {

// Positions near the boxes, held to the 32-bit range the game's objects move in.
int32_t Fit(int64_t V) { return int32_t(std::clamp<int64_t>(V, INT32_MIN, INT32_MAX)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::WriteInput("fuzz.col", Data, Size);
    TMaps map(nullptr);
    map.LoadCollision(fuzz::WorkDir(), "fuzz.col");
    for (int32_t y = -64; y < 1200; y += 37)
        for (int32_t x = -64; x < 8000; x += 97) TestCollision(x, y);

    for (int i = 0; i < CollisionMapSize && (i == 0 || CollisionMap[i].Kind != 0); ++i) {
        const TCollisionBox b = CollisionMap[i];
        const int32_t xs[] = {b.X, Fit(int64_t(b.X) + b.W / 2), Fit(int64_t(b.X) + b.W)};
        const int32_t ys[] = {b.Y, Fit(int64_t(b.Y) + b.H / 2), Fit(int64_t(b.Y) + b.H)};
        for (int32_t x : xs)
            for (int32_t y : ys) TestCollision(x, y);
        for (int32_t w : {24, 160}) {
            int32_t sx = Fit(int64_t(xs[1]) - w / 2), sy = Fit(int64_t(b.Y) - 100);
            SnapToGround(sx, sy, w, 48);
        }
        if (i >= 64) break;
    }
    for (int32_t x = 0; x < 6000; x += 250) {
        int32_t sx = x, sy = 0;
        SnapToGround(sx, sy, 32, 64);
    }
    return 0;
}
