// Device-independent bitmaps: pictures decoded from Windows BMP (or JPEG) data, kept in their own
// format (palette pictures keep their palette) until a display surface is built from them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/surface.h"

// The largest picture decoded (BMP or JPEG): 64 million pixels, far beyond the game's largest picture
// strips. A header that declares more is refused before anything is allocated for it.
constexpr uint64_t MaxPicturePixels = 64ull << 20;

// Reads the width and height a Windows bitmap's header declares (the height as a count of rows, whichever
// way they run), and its bits per pixel. False when the data does not start with a header SDL's reader takes.
bool BitmapHeader(const void* Data, size_t Size, int64_t& Width, int64_t& Height, int& BitsPerPixel);
bool BitmapSize(const void* Data, size_t Size, int64_t& Width, int64_t& Height);

struct TPaletteEntry {
    uint8_t Red = 0, Green = 0, Blue = 0;
};

class TDIB {
public:
    // Decodes a Windows bitmap from memory. False (and an empty picture) when the data is not one, when
    // its header declares more than MaxPicturePixels, or when the picture budget cannot hold the decoding.
    bool LoadFromMemory(const void* Data, size_t Size);
    // The same with the file's bytes given up: they are freed as soon as SDL has read them, so a large
    // file is not held beside both its decoded forms.
    bool LoadFromMemory(std::vector<uint8_t>&& Data);
    // An empty true-colour picture of the given size, every pixel black.
    void SetSize(int Width, int Height);
    // Empties the picture and gives its memory back.
    void Clear();

    // Bytes a decoded picture of this size keeps (a palette picture one a pixel, a true-colour one three).
    static uint64_t MostBytes(int64_t Width, int64_t Height, bool Indexed);
    // Bytes the picture holds now.
    uint64_t HeldBytes() const;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }

    // 8-bit pictures index into Palette; the others hold a 0x00BBGGRR colour per pixel.
    bool HasPalette() const { return FIndexed; }
    std::vector<TPaletteEntry>& Palette() { return FPalette; }
    const std::vector<TPaletteEntry>& Palette() const { return FPalette; }
    // Palette index of a pixel (0 outside, or in a true-colour picture).
    uint8_t Index(int X, int Y) const;
    // The pixel's colour as 0x00BBGGRR (0 outside; black for an index past the palette).
    uint32_t Color(int X, int Y) const;
    // Sets a true-colour pixel (ignored in a palette picture or outside).
    void SetColor(int X, int Y, uint32_t Color);
    // Sets row Y of a true-colour picture from Width() red, green and blue byte triples (ignored in a
    // palette picture or outside).
    void SetRow(int Y, const uint8_t* Rgb);

    // Mirrors the whole picture left to right.
    void Mirror();
    // Builds the RGB565 picture (Surface is resized to the picture's size).
    void ToSurface(TDirectDrawSurface& Surface) const;

private:
    // Decodes Data; Owned, when given, holds Data and is freed once SDL has read it.
    bool Load(const void* Data, size_t Size, std::vector<uint8_t>* Owned);

    int FWidth = 0, FHeight = 0;
    bool FIndexed = false;
    std::vector<TPaletteEntry> FPalette;
    std::vector<uint8_t> FIndices;  // FIndexed
    // !FIndexed: red, green and blue bytes of each pixel in this order (SDL's RGB24).
    std::vector<uint8_t> FRgb;
};
