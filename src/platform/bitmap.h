// Device-independent bitmaps: pictures decoded from Windows BMP (or JPEG) data, kept in their own
// format (palette pictures keep their palette) until a display surface is built from them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

struct TPaletteEntry {
    uint8_t Red = 0, Green = 0, Blue = 0;
};

class TDIB {
public:
    // Decodes a Windows bitmap from memory. False (and an empty picture) when the data is not one.
    bool LoadFromMemory(const void* Data, size_t Size);
    // An empty true-colour picture of the given size, every pixel black.
    void SetSize(int Width, int Height);
    void Clear();

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

    // 8-bit pictures index into Palette; the others hold a 0x00BBGGRR colour per pixel.
    bool HasPalette() const { return FIndexed; }
    std::vector<TPaletteEntry>& Palette() { return FPalette; }
    const std::vector<TPaletteEntry>& Palette() const { return FPalette; }
    // Palette index of a pixel (0 outside, or in a true-colour picture).
    uint8_t Index(int X, int Y) const;
    void SetIndex(int X, int Y, uint8_t Index);
    // The pixel's colour as 0x00BBGGRR (0 outside; black for an index past the palette).
    uint32_t Color(int X, int Y) const;
    // Sets a true-colour pixel (ignored in a palette picture or outside).
    void SetColor(int X, int Y, uint32_t Color);

    // Mirrors the whole picture left to right.
    void Mirror();
    // Builds the RGB565 picture (Surface is resized to the picture's size).
    void ToSurface(TDirectDrawSurface& Surface) const;

private:
    int FWidth = 0, FHeight = 0;
    bool FIndexed = false;
    std::vector<TPaletteEntry> FPalette;
    std::vector<uint8_t> FIndices;   // FIndexed
    std::vector<uint32_t> FColors;   // !FIndexed
};
