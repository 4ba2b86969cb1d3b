// JPEG pictures for fixtures.
#pragma once
#include <cstdint>
#include <vector>

// Colors row-major from the top, 0x00BBGGRR. Grey writes a one-channel picture of the colours' green;
// Progressive writes the picture in several scans.
std::vector<uint8_t> WriteJpeg(int Width, int Height, const std::vector<uint32_t>& Colors, int Quality = 95,
                               bool Grey = false, bool Progressive = false);
