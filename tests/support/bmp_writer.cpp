/*
 * Builds whole bitmap files in memory as byte vectors. Each writer prepares its pixel bytes first,
 * because the headers record their size, then appends headers, any palette and pixels in that
 * order. WriteBmp8 and WriteBmp24 take rows from the top and flip them into the bottom-up order
 * that a positive height declares.
 */
#include "support/bmp_writer.h"

#include "support/byte_writer.h"

namespace {

void PutHeaders(TBytes& out, int width, int height, int bits, int compression, uint32_t imageSize, uint32_t colours) {
    // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per palette
    // entry: 256 colours give 54 + 1024 = 1078.
    const uint32_t offset = 14 + 40 + colours * 4;
    PutU16(out, 0x4D42);  // "BM"
    PutI32(out, int32_t(offset + imageSize));
    PutI32(out, 0);
    PutI32(out, int32_t(offset));
    PutI32(out, 40);
    PutI32(out, width);
    PutI32(out, height);  // positive: rows stored bottom-up
    PutU16(out, 1);
    PutU16(out, uint16_t(bits));
    PutI32(out, compression);
    PutI32(out, int32_t(imageSize));
    PutI32(out, 2835);
    PutI32(out, 2835);
    PutI32(out, int32_t(colours));
    PutI32(out, 0);
}

TBytes EncodeRle8(int width, int height, const std::vector<uint8_t>& indices) {
    TBytes out;
    for (int y = height - 1; y >= 0; --y) {
        const uint8_t* row = &indices[size_t(y) * width];
        int x = 0;
        while (x < width) {
            // A run stops at 255 because its count is one byte, so 300 equal pixels become runs of
            // 255 and 45. It starts at 1 because a zero count would introduce an escape code.
            int run = 1;
            while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
            out.push_back(uint8_t(run));
            out.push_back(row[x]);
            x += run;
        }
        out.push_back(0);  // end of line
        out.push_back(0);
    }
    out.push_back(0);  // end of bitmap
    out.push_back(1);
    return out;
}

}  // namespace

std::vector<uint8_t> WriteBmp8(int Width, int Height, const std::vector<uint8_t>& Indices,
                               const std::vector<uint32_t>& Palette, bool Rle8) {
    // Rows are padded to a multiple of 4 bytes: width 5 gives stride 8. RLE8 rows need no padding,
    // since a marker ends each one.
    const int stride = (Width + 3) & ~3;
    TBytes pixels;
    if (Rle8) {
        pixels = EncodeRle8(Width, Height, Indices);
    } else {
        pixels.assign(size_t(stride) * Height, 0);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                pixels[size_t(Height - 1 - y) * stride + x] = Indices[size_t(y) * Width + x];
    }
    TBytes out;
    PutHeaders(out, Width, Height, 8, Rle8 ? 1 : 0, uint32_t(pixels.size()), uint32_t(Palette.size()));
    for (uint32_t c : Palette) {
        PutU8(out, uint8_t(c >> 16));  // blue, green, red, reserved
        PutU8(out, uint8_t(c >> 8));
        PutU8(out, uint8_t(c));
        PutU8(out, 0);
    }
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

std::vector<uint8_t> WriteBmp24(int Width, int Height, const std::vector<uint32_t>& Colors) {
    // Three bytes per pixel before rounding up: width 5 takes 15 bytes, stored as 16, the spare
    // one staying zero.
    const int stride = (Width * 3 + 3) & ~3;
    TBytes pixels(size_t(stride) * Height, 0);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const uint32_t c = Colors[size_t(y) * Width + x];
            uint8_t* p = &pixels[size_t(Height - 1 - y) * stride + size_t(x) * 3];
            p[0] = uint8_t(c >> 16);
            p[1] = uint8_t(c >> 8);
            p[2] = uint8_t(c);
        }
    TBytes out;
    PutHeaders(out, Width, Height, 24, 0, uint32_t(pixels.size()), 0);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

std::vector<uint8_t> WriteBlankBmp8(int32_t Width, int32_t Height, uint32_t Color) {
    // RLE8 data that ends the bitmap at once: every pixel is left at index 0.
    const TBytes pixels = {0, 1};
    TBytes out;
    // The dimensions go only into the header, so the file is 54 + 4 + 2 = 60 bytes whatever size
    // is declared.
    PutHeaders(out, Width, Height, 8, 1, uint32_t(pixels.size()), 1);
    PutI32(out, int32_t(Color & 0xFFFFFF));
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}
