/*
 * Turns drawn canvases into encoded bitmaps and sprite-set records for the test data. A picture is
 * first encoded by one of the encoders, then AddImage writes its bytes to the directory and
 * appends a record to the set's description, and WriteSet comes last, once every image is in. The
 * position of an image in its set is therefore the order of these calls. The colour helpers and
 * the text and band drawing work on the canvas before it is encoded.
 */
#include "testdata_pictures.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "support/bmp_writer.h"
#include "support/jpeg_writer.h"

std::vector<uint8_t> KeyedBmp8(const TCanvas& c) {
    // The key is entered before any pixel is read, so it holds entry 0 even in a picture without
    // magenta. That leaves 255 entries for the other colours.
    std::map<uint32_t, uint8_t> index{{Magenta, 0}};
    std::vector<uint32_t> palette{Magenta};
    std::vector<uint8_t> pixels(size_t(c.Width()) * c.Height());
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const uint32_t col = c.At(x, y);
            auto it = index.find(col);
            if (it == index.end()) {
                // Tested before the insert, because index 256 would wrap to 0 in a byte and turn
                // that colour into the key.
                if (palette.size() == 256) return c.Bmp();
                it = index.emplace(col, uint8_t(palette.size())).first;
                palette.push_back(col);
            }
            pixels[size_t(y) * c.Width() + x] = it->second;
        }
    return WriteBmp8(c.Width(), c.Height(), pixels, palette);
}

std::vector<uint8_t> Bmp8(const TCanvas& c) {
    std::map<uint32_t, uint8_t> index;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> pixels(size_t(c.Width()) * c.Height());
    uint32_t last = 0;
    // The -1 forces a lookup for the first pixel, since the starting value of last, 0, may itself
    // be a real colour.
    int lastIndex = -1;  // flat colours: most pixels repeat the one before
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const uint32_t col = c.At(x, y);
            if (lastIndex < 0 || col != last) {
                auto it = index.find(col);
                if (it == index.end()) {
                    if (palette.size() == 256) return c.Bmp();
                    it = index.emplace(col, uint8_t(palette.size())).first;
                    palette.push_back(col);
                }
                last = col;
                lastIndex = it->second;
            }
            pixels[size_t(y) * c.Width() + x] = uint8_t(lastIndex);
        }
    return WriteBmp8(c.Width(), c.Height(), pixels, palette, true);
}

std::vector<uint8_t> Jpeg(const TCanvas& c, int quality) {
    std::vector<uint32_t> pixels(size_t(c.Width()) * c.Height());
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) pixels[size_t(y) * c.Width() + x] = c.At(x, y);
    return WriteJpeg(c.Width(), c.Height(), pixels, quality);
}

TSprImageDesc SprImage(const std::string& name, bool keyed, int pw, int ph, int frames, int delay) {
    TSprImageDesc s;
    s.Name = name;
    s.PatternWidth = pw;
    s.PatternHeight = ph;
    s.FrameCount = frames;
    s.FrameDelay = delay;
    s.Transparent = keyed;
    s.TransparentColor = Magenta;
    return s;
}

void AddImage(const std::string& dir, TSprDesc& desc, const std::string& name, const std::vector<uint8_t>& bytes,
              int pw, int ph, int frames, int delay) {
    // The record holds just the name, so the bitmap has to be written under the same one.
    WriteDataFile(dir, name, bytes);
    desc.Images.push_back(SprImage(name, true, pw, ph, frames, delay));
}

void AddKeyed(const std::string& dir, TSprDesc& desc, const std::string& name, const TCanvas& picture, int pw, int ph,
              int frames, int delay) {
    AddImage(dir, desc, name, KeyedBmp8(picture), pw, ph, frames, delay);
}

void WriteSet(const std::string& dir, const std::string& name, const TSprDesc& desc) {
    WriteDataFile(dir, name, WriteSpr(desc));
}

TSprDesc FlashDesc(bool mirrored) {
    // Sets only the flags; the images still have to be added before WriteSet.
    TSprDesc desc;
    desc.Mirrored = mirrored;
    desc.Flash = true;
    return desc;
}

TCanvas Chunk(int size, int frames, uint32_t color, uint32_t edge) {
    return Strip(size, size, frames, [&](TCanvas& c, int x, int f) {
        // For size 24, s is 16 and o is 4: even frames draw 16 x 8 at (4, 8), odd ones 8 x 16 at
        // (8, 4), both centred on (12, 12).
        const int s = size * 2 / 3, o = (size - s) / 2;
        if (f % 2 == 0) {
            c.FillRect(x + o, o + s / 4, s, s / 2, color);
            c.FrameRect(x + o, o + s / 4, s, s / 2, edge);
        } else {
            c.FillRect(x + o + s / 4, o, s / 2, s, color);
            c.FrameRect(x + o + s / 4, o, s / 2, s, edge);
        }
    });
}

void WriteChunkSet(const std::string& dir, const std::string& name, int size, uint32_t color, uint32_t edge) {
    TSprDesc debris;
    AddKeyed(dir, debris, name + ".bmp", Chunk(size, 4, color, edge), size, size, 4, 3);
    WriteSet(dir, name + ".spr", debris);
}

uint32_t Mix(uint32_t a, uint32_t b, double t) {
    // Blends one 8-bit channel in place. A t outside 0 to 1 could push a channel past its byte and
    // into its neighbours. Halfway from 10 to 21 gives 16 here, 15 in the integer version.
    auto ch = [&](int shift) {
        const double v = ((a >> shift) & 255) * (1 - t) + ((b >> shift) & 255) * t;
        return uint32_t(std::lround(v)) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

uint32_t Mix(uint32_t a, uint32_t b, int num, int den) {
    auto ch = [&](int shift) {
        const int va = int((a >> shift) & 255), vb = int((b >> shift) & 255);
        // Signed values let a channel fall as well as rise. A den of 0, as from a single band,
        // counts as 1.
        return uint32_t(va + (vb - va) * num / std::max(1, den)) << shift;
    };
    return ch(0) | ch(8) | ch(16);
}

void Bands(TCanvas& c, int y0, int h, uint32_t top, uint32_t bottom, int bands) {
    // Multiplying before dividing spreads the leftover rows, and the extra row of height closes
    // rounding gaps; the next band paints over any overlap. With h 100 and 4 bands the last starts
    // at 75 and is 26 high, so it also covers row y0 + 100.
    for (int b = 0; b < bands; ++b)
        c.FillRect(0, y0 + h * b / bands, c.Width(), h / bands + 1, Mix(top, bottom, b, bands - 1));
}

void CenteredText(TCanvas& c, int y, const std::string& text, uint32_t color, int scale) {
    // Text wider than the canvas gets a negative left edge.
    c.Text((c.Width() - TCanvas::TextWidth(text, scale)) / 2, y, text, color, scale);
}

TTileDesc Tile(const std::string& name, bool keyed, int pw, int ph) {
    TTileDesc s;
    s.Name = name;
    s.Transparent = keyed;
    s.TransparentColor = Magenta;
    s.PatternWidth = pw;
    s.PatternHeight = ph;
    return s;
}
