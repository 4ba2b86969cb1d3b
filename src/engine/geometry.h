// Geometry and motion helpers shared by all game objects.
#pragma once
#include "platform/surface.h"

// Left <= X <= Right and Top <= Y <= Bottom: edges included.
bool PointInRect(int X, int Y, const TRect& R);
