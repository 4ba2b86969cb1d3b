#include "engine/geometry.h"

uint32_t RandomState = 0;

int32_t Random(int32_t N) {
    RandomState = RandomState * 134775813u + 1u;
    if (N <= 0) return 0;
    return int32_t((uint64_t(uint32_t(N)) * RandomState) >> 32);
}

bool PointInRect(int X, int Y, const TRect& R) {
    return R.Left <= X && X <= R.Right && R.Top <= Y && Y <= R.Bottom;
}
