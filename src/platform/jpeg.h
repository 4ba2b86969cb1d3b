// JPEG pictures decoded from memory.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/surface.h"

// Decodes a baseline or progressive JPEG (colour or grey) into a true-colour picture.
// False, with Picture emptied, when the data cannot be decoded or declares more than MaxPicturePixels.
bool DecodeJpeg(const void* Data, size_t Size, TDIB& Picture);
// The same straight into a surface of the picture's size.
bool DecodeJpeg(const void* Data, size_t Size, TDirectDrawSurface& Surface);
