// Geometry and motion helpers shared by all game objects.
#pragma once
#include <cstdint>

#include "platform/surface.h"

// The game's one random generator: state 0 at program start, never seeded.
extern uint32_t RandomState;
// A number from 0 to N - 1 (0 when N <= 0; the state still advances).
int32_t Random(int32_t N);

// Left <= X <= Right and Top <= Y <= Bottom: edges included.
bool PointInRect(int X, int Y, const TRect& R);
