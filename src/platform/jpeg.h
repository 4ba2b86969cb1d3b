// JPEG pictures decoded from memory.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/surface.h"

// The largest picture decoded: 64 million pixels (picture strips of the game are a few million).
constexpr uint64_t MaxJpegPixels = 64ull << 20;

// Decodes a baseline or progressive JPEG (colour or grey) into a true-colour picture.
// False, with Picture emptied, when the data cannot be decoded.
bool DecodeJpeg(const void* Data, size_t Size, TDIB& Picture);
// The same straight into a surface of the picture's size.
bool DecodeJpeg(const void* Data, size_t Size, TDirectDrawSurface& Surface);
