#include "platform/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace {

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

bool BitmapSize(const void* Data, size_t Size, int64_t& Width, int64_t& Height) {
    // File header (14 bytes, "BM"), then the info header: its size, then the width and the height, 16-bit
    // in the old core header of 12 bytes, 32-bit and signed in the later ones (40 bytes and more; a
    // negative height runs top-down).
    const auto* p = static_cast<const uint8_t*>(Data);
    if (!p || Size < 18 || std::memcmp(p, "BM", 2) != 0) return false;
    const uint32_t headerSize = Le32(p + 14);
    if (headerSize == 12) {
        if (Size < 22) return false;
        Width = Le16(p + 18);
        Height = Le16(p + 20);
        return true;
    }
    if (headerSize < 40 || Size < 26) return false;
    Width = int32_t(Le32(p + 18));
    Height = int32_t(Le32(p + 22));
    if (Height < 0) Height = -Height;
    return true;
}

void TDIB::Clear() {
    FWidth = FHeight = 0;
    FIndexed = false;
    FPalette.clear();
    FIndices.clear();
    FColors.clear();
}

void TDIB::SetSize(int Width, int Height) {
    Clear();
    FWidth = std::max(0, Width);
    FHeight = std::max(0, Height);
    FColors.assign(size_t(FWidth) * size_t(FHeight), TRGB{});
}

bool TDIB::LoadFromMemory(const void* Data, size_t Size) { return Load(Data, Size, nullptr); }

bool TDIB::LoadFromMemory(std::vector<uint8_t>&& Bytes) {
    std::vector<uint8_t> data = std::move(Bytes);
    return Load(data.data(), data.size(), &data);
}

bool TDIB::Load(const void* Data, size_t Size, std::vector<uint8_t>* Owned) {
    Clear();
    if (!Data || Size == 0 || Size > size_t(INT32_MAX)) return false;
    // A header of a few bytes can declare billions of pixels: SDL would allocate them before reading
    // any, and the picture and its surfaces again.
    int64_t width = 0, height = 0;
    if (!BitmapSize(Data, Size, width, height) || width <= 0 || height <= 0 ||
        uint64_t(width) * uint64_t(height) > MaxPicturePixels)
        return false;
    SDL_RWops* rw = SDL_RWFromConstMem(Data, int(Size));
    if (!rw) return false;
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (Owned) std::vector<uint8_t>().swap(*Owned);
    if (!loaded) return false;

    bool ok = true;
    if (loaded->format->BitsPerPixel == 8 && loaded->format->palette) {
        const SDL_Palette* pal = loaded->format->palette;
        FWidth = loaded->w;
        FHeight = loaded->h;
        FIndexed = true;
        FPalette.resize(size_t(std::clamp(pal->ncolors, 0, 256)));
        for (size_t i = 0; i < FPalette.size(); ++i)
            FPalette[i] = TPaletteEntry{pal->colors[i].r, pal->colors[i].g, pal->colors[i].b};
        FIndices.resize(size_t(FWidth) * size_t(FHeight));
        SDL_LockSurface(loaded);
        for (int y = 0; y < FHeight; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(loaded->pixels) + size_t(y) * loaded->pitch;
            std::copy_n(row, FWidth, &FIndices[size_t(y) * FWidth]);
        }
        SDL_UnlockSurface(loaded);
    } else {
        // Converted a row at a time, so a large picture is not held a third time.
        static_assert(sizeof(TRGB) == 3);
        FWidth = loaded->w;
        FHeight = loaded->h;
        FColors.resize(size_t(FWidth) * size_t(FHeight));
        SDL_LockSurface(loaded);
        for (int y = 0; y < FHeight && ok; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(loaded->pixels) + size_t(y) * loaded->pitch;
            ok = SDL_ConvertPixels(FWidth, 1, loaded->format->format, row, loaded->pitch, SDL_PIXELFORMAT_RGB24,
                                   &FColors[size_t(y) * FWidth], FWidth * 3) == 0;
        }
        SDL_UnlockSurface(loaded);
    }
    SDL_FreeSurface(loaded);
    if (!ok) Clear();
    return ok && !Empty();
}

uint8_t TDIB::Index(int X, int Y) const {
    if (!FIndexed || X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return 0;
    return FIndices[size_t(Y) * FWidth + X];
}

void TDIB::SetIndex(int X, int Y, uint8_t Index) {
    if (!FIndexed || X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
    FIndices[size_t(Y) * FWidth + X] = Index;
}

uint32_t TDIB::Color(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return 0;
    if (!FIndexed) {
        const TRGB& c = FColors[size_t(Y) * FWidth + X];
        return RGBColor(c.Red, c.Green, c.Blue);
    }
    const uint8_t i = FIndices[size_t(Y) * FWidth + X];
    if (i >= FPalette.size()) return 0;
    return RGBColor(FPalette[i].Red, FPalette[i].Green, FPalette[i].Blue);
}

void TDIB::SetColor(int X, int Y, uint32_t Color) {
    if (FIndexed || X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
    FColors[size_t(Y) * FWidth + X] = TRGB{uint8_t(Color), uint8_t(Color >> 8), uint8_t(Color >> 16)};
}

void TDIB::SetRow(int Y, const uint8_t* Rgb) {
    if (FIndexed || Y < 0 || Y >= FHeight) return;
    std::memcpy(&FColors[size_t(Y) * FWidth], Rgb, size_t(FWidth) * sizeof(TRGB));
}

void TDIB::Mirror() {
    for (int y = 0; y < FHeight; ++y) {
        const size_t row = size_t(y) * FWidth;
        if (FIndexed)
            std::reverse(FIndices.begin() + row, FIndices.begin() + row + FWidth);
        else
            std::reverse(FColors.begin() + row, FColors.begin() + row + FWidth);
    }
}

void TDIB::ToSurface(TDirectDrawSurface& Surface) const {
    Surface.SetSize(FWidth, FHeight);
    uint16_t* out = Surface.Bits();
    const size_t n = size_t(FWidth) * size_t(FHeight);
    if (FIndexed) {
        uint16_t lut[256] = {};
        for (size_t i = 0; i < FPalette.size(); ++i)
            lut[i] = RGBToPixel(FPalette[i].Red, FPalette[i].Green, FPalette[i].Blue);
        for (size_t i = 0; i < n; ++i) out[i] = lut[FIndices[i]];
    } else {
        for (size_t i = 0; i < n; ++i) out[i] = RGBToPixel(FColors[i].Red, FColors[i].Green, FColors[i].Blue);
    }
}
