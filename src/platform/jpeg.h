// JPEG pictures decoded from memory.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/bitmap.h"
#include "platform/surface.h"

// Reads the size a JPEG header declares. False when the data does not start with a JPEG header.
bool JpegSize(const void* Data, size_t Size, int64_t& Width, int64_t& Height);
// Decodes a baseline or progressive JPEG (colour or grey) into a true-colour picture.
// False, with Picture emptied, when the data cannot be decoded, declares more than MaxPicturePixels, or
// would take the pictures held past the picture budget (the decoder's own memory counted).
bool DecodeJpeg(const void* Data, size_t Size, TDIB& Picture);
// The same straight into a surface of the picture's size (its pixels counted instead of the picture's).
bool DecodeJpeg(const void* Data, size_t Size, TDirectDrawSurface& Surface);
