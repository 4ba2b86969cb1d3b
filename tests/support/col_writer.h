// Builds collision-map (".col") files for tests.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/collision_map.h"

// The 20-byte little-endian records of Boxes, followed by an end box (kind 0) when EndBox is set.
std::vector<uint8_t> CollisionFileBytes(const std::vector<TCollisionBox>& Boxes, bool EndBox = true);
// Puts Boxes into CollisionMap directly, the rest of the table cleared (an end box after them).
void SetCollisionMap(const std::vector<TCollisionBox>& Boxes);
