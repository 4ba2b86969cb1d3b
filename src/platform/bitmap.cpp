/*
 * Decodes Windows BMP data through SDL into either palette indices or RGB byte triples, offers
 * pixel edits on the result, and finally turns it into 16-bit surface pixels. Both loading entries
 * meet in one private routine, which checks the declared size and the memory budget before SDL
 * allocates anything. The indexed flag decides which buffer is in use, and the pixel methods
 * branch on it. A failed load leaves the picture empty.
 */
#include "platform/bitmap.h"

#include <SDL.h>

#include "platform/picture_budget.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// Assembles the value byte by byte, so neither the alignment of p nor the host's byte order
// matters: bytes 34 12 (hex) give 0x1234.
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

}  // namespace

bool BitmapHeader(const void* Data, size_t Size, int64_t& Width, int64_t& Height, int& BitsPerPixel) {
    // File header (14 bytes, "BM"), then the info header: its size, then the width and the height, 16-bit
    // in the old core header of 12 bytes, 32-bit and signed in the later ones (40 bytes and more; a
    // negative height runs top-down), then the planes and the bits per pixel, 16-bit.
    const auto* p = static_cast<const uint8_t*>(Data);
    // 18 bytes cover the file header and the 4-byte header size read next; each branch below then
    // checks for the fields it reads.
    if (!p || Size < 18 || std::memcmp(p, "BM", 2) != 0) return false;
    const uint32_t headerSize = Le32(p + 14);
    if (headerSize == 12) {
        if (Size < 26) return false;
        Width = Le16(p + 18);
        Height = Le16(p + 20);
        BitsPerPixel = Le16(p + 24);
        return true;
    }
    if (headerSize < 40 || Size < 30) return false;
    Width = int32_t(Le32(p + 18));
    Height = int32_t(Le32(p + 22));
    // Negating in 64 bits keeps even the lowest 32-bit height representable.
    if (Height < 0) Height = -Height;
    BitsPerPixel = Le16(p + 28);
    return true;
}

bool BitmapSize(const void* Data, size_t Size, int64_t& Width, int64_t& Height) {
    int bits = 0;
    return BitmapHeader(Data, Size, Width, Height, bits);
}

void TDIB::Clear() {
    FWidth = FHeight = 0;
    FIndexed = false;
    // Swapping with a temporary releases the memory, where clear() would keep the capacity that
    // HeldBytes counts.
    std::vector<TPaletteEntry>().swap(FPalette);
    std::vector<uint8_t>().swap(FIndices);
    std::vector<uint8_t>().swap(FRgb);
}

uint64_t TDIB::MostBytes(int64_t Width, int64_t Height, bool Indexed) {
    if (Width <= 0 || Height <= 0) return 0;
    const uint64_t pixels = uint64_t(Width) * uint64_t(Height);
    return Indexed ? pixels + 256 * sizeof(TPaletteEntry) : pixels * 3;
}

uint64_t TDIB::HeldBytes() const {
    return FPalette.capacity() * sizeof(TPaletteEntry) + FIndices.capacity() + FRgb.capacity();
}

void TDIB::SetSize(int Width, int Height) {
    Clear();
    FWidth = std::max(0, Width);
    FHeight = std::max(0, Height);
    FRgb.assign(size_t(FWidth) * size_t(FHeight) * 3, 0);
}

bool TDIB::LoadFromMemory(const void* Data, size_t Size) { return Load(Data, Size, nullptr); }

bool TDIB::LoadFromMemory(std::vector<uint8_t>&& Bytes) {
    // The bytes move into a local, so they are freed on return even when Load gives up before
    // reaching SDL.
    std::vector<uint8_t> data = std::move(Bytes);
    return Load(data.data(), data.size(), &data);
}

bool TDIB::Load(const void* Data, size_t Size, std::vector<uint8_t>* Owned) {
    Clear();
    // SDL_RWFromConstMem takes its size as an int, hence the upper limit.
    if (!Data || Size == 0 || Size > size_t(INT32_MAX)) return false;
    // Mend (docs/fixes.md#picture-size): a header of a few bytes can declare billions of pixels: SDL
    // would allocate them before reading any, and the picture and its surfaces again.
    int64_t width = 0, height = 0;
    int bits = 0;
    if (!BitmapHeader(Data, Size, width, height, bits) || width <= 0 || height <= 0 ||
        uint64_t(width) * uint64_t(height) > MaxPicturePixels)
        return false;
    // Mend (docs/fixes.md#picture-budget): SDL's own picture (of up to 8 bits a pixel as one byte a pixel,
    // the others in as many bytes as their bits take, rows padded to 4 bytes) and ours beside it, for a moment.
    const uint64_t sdlPitch =
        (uint64_t(width) * uint64_t(bits <= 8 ? 1 : std::min(4, (bits + 7) / 8)) + 3) & ~uint64_t(3);
    // The pitch is rounded up to a multiple of 4: a 24-bit picture 5 wide and 2 high has rows of
    // 15 bytes padded to 16, so SDL's copy counts 32 bytes and ours 30.
    if (!PictureBudgetAllows(sdlPitch * uint64_t(height) + MostBytes(width, height, bits <= 8))) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(Data, int(Size));
    if (!rw) return false;
    // The 1 makes SDL close rw, on failure as well.
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    // Data points into Owned, so it must not be read from here on; the surface has its own pixels.
    if (Owned) std::vector<uint8_t>().swap(*Owned);
    if (!loaded) return false;

    bool ok = true;
    if (loaded->format->BitsPerPixel == 8 && loaded->format->palette) {
        const SDL_Palette* pal = loaded->format->palette;
        FWidth = loaded->w;
        FHeight = loaded->h;
        FIndexed = true;
        // The palette may hold fewer than 256 colours, so an index can lie past its end; Color and
        // ToSurface allow for that.
        FPalette.resize(size_t(std::clamp(pal->ncolors, 0, 256)));
        for (size_t i = 0; i < FPalette.size(); ++i)
            FPalette[i] = TPaletteEntry{pal->colors[i].r, pal->colors[i].g, pal->colors[i].b};
        FIndices.resize(size_t(FWidth) * size_t(FHeight));
        SDL_LockSurface(loaded);
        for (int y = 0; y < FHeight; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(loaded->pixels) + size_t(y) * loaded->pitch;
            // Rows are copied singly because the surface's pitch may exceed the width, while
            // FIndices has no padding.
            std::copy_n(row, FWidth, &FIndices[size_t(y) * FWidth]);
        }
        SDL_UnlockSurface(loaded);
    } else {
        // Converted a row at a time, so a large picture is not held a third time.
        FWidth = loaded->w;
        FHeight = loaded->h;
        FRgb.resize(size_t(FWidth) * size_t(FHeight) * 3);
        SDL_LockSurface(loaded);
        for (int y = 0; y < FHeight && ok; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(loaded->pixels) + size_t(y) * loaded->pitch;
            ok = SDL_ConvertPixels(FWidth, 1, loaded->format->format, row, loaded->pitch, SDL_PIXELFORMAT_RGB24,
                                   &FRgb[size_t(y) * FWidth * 3], FWidth * 3) == 0;
        }
        SDL_UnlockSurface(loaded);
    }
    SDL_FreeSurface(loaded);
    // A failed conversion leaves some rows unwritten, so the partial picture is dropped.
    if (!ok) Clear();
    return ok && !Empty();
}

uint8_t TDIB::Index(int X, int Y) const {
    if (!FIndexed || X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return 0;
    return FIndices[size_t(Y) * FWidth + X];
}

uint32_t TDIB::Color(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return 0;
    if (!FIndexed) {
        const uint8_t* c = &FRgb[(size_t(Y) * FWidth + X) * 3];
        return RGBColor(c[0], c[1], c[2]);
    }
    const uint8_t i = FIndices[size_t(Y) * FWidth + X];
    if (i >= FPalette.size()) return 0;
    return RGBColor(FPalette[i].Red, FPalette[i].Green, FPalette[i].Blue);
}

void TDIB::SetColor(int X, int Y, uint32_t Color) {
    if (FIndexed || X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
    uint8_t* c = &FRgb[(size_t(Y) * FWidth + X) * 3];
    // Red is the lowest byte: 0x00102030 stores 30, 20, 10 (hex).
    c[0] = uint8_t(Color);
    c[1] = uint8_t(Color >> 8);
    c[2] = uint8_t(Color >> 16);
}

void TDIB::SetRow(int Y, const uint8_t* Rgb) {
    if (FIndexed || Y < 0 || Y >= FHeight) return;
    // Rgb must supply three bytes for each pixel of the width and must not overlap the picture's
    // own buffer.
    std::memcpy(&FRgb[size_t(Y) * FWidth * 3], Rgb, size_t(FWidth) * 3);
}

void TDIB::Mirror() {
    for (int y = 0; y < FHeight; ++y) {
        const size_t row = size_t(y) * FWidth;
        if (FIndexed) {
            std::reverse(FIndices.begin() + row, FIndices.begin() + row + FWidth);
            continue;
        }
        uint8_t* p = &FRgb[row * 3];
        // Whole triples are swapped, keeping the byte order within a pixel. At width 5, pixels 0
        // and 4, then 1 and 3 change places, and 2 stays.
        for (int l = 0, r = FWidth - 1; l < r; ++l, --r) std::swap_ranges(p + 3 * l, p + 3 * l + 3, p + 3 * r);
    }
}

void TDIB::ToSurface(TDirectDrawSurface& Surface) const {
    Surface.SetSize(FWidth, FHeight);
    uint16_t* out = Surface.Bits();
    const size_t n = size_t(FWidth) * size_t(FHeight);
    if (FIndexed) {
        // Each palette colour is converted once, not per pixel. Entries past the palette stay 0,
        // and the table needs FPalette to have at most 256 entries.
        uint16_t lut[256] = {};
        for (size_t i = 0; i < FPalette.size(); ++i)
            lut[i] = RGBToPixel(FPalette[i].Red, FPalette[i].Green, FPalette[i].Blue);
        for (size_t i = 0; i < n; ++i) out[i] = lut[FIndices[i]];
    } else {
        for (size_t i = 0; i < n; ++i) out[i] = RGBToPixel(FRgb[3 * i], FRgb[3 * i + 1], FRgb[3 * i + 2]);
    }
}
