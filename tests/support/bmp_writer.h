// Windows bitmaps for fixtures: 8-bit with a palette (plain or RLE8) and 24-bit.
#pragma once
#include <cstdint>
#include <vector>

// Indices and Colors are row-major from the top row; colours are 0x00BBGGRR.
// Palette: up to 256 entries (the file's colour count is the palette's size).
std::vector<uint8_t> WriteBmp8(int Width, int Height, const std::vector<uint8_t>& Indices,
                               const std::vector<uint32_t>& Palette, bool Rle8 = false);
std::vector<uint8_t> WriteBmp24(int Width, int Height, const std::vector<uint32_t>& Colors);
// A one-colour palette bitmap of any declared size in a few dozen bytes (RLE8 data that ends at once);
// a negative Height declares the rows top-down.
std::vector<uint8_t> WriteBlankBmp8(int32_t Width, int32_t Height, uint32_t Color = 0);
