#include "engine/geometry.h"

bool PointInRect(int X, int Y, const TRect& R) {
    return R.Left <= X && X <= R.Right && R.Top <= Y && Y <= R.Bottom;
}
