// Helpers the parts of the test data set share for their pictures: bitmap encodings, frame strips,
// sprite-set and tile-set records, debris chunks and colour blends.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/map_writer.h"
#include "support/spr_writer.h"
#include "testdata.h"

// The canvas as an 8-bit bitmap with the colour key as palette entry 0 (the flash tint passes over
// entry 0 and the key); 24-bit when it has more than 256 colours.
std::vector<uint8_t> KeyedBmp8(const TCanvas& c);

// The canvas as an RLE8 bitmap, the palette in the order the colours first appear (the pictures are
// drawn in flat colours so they stay small); 24-bit when it has more than 256 colours.
std::vector<uint8_t> Bmp8(const TCanvas& c);

// The canvas as a JPEG picture of the given quality.
std::vector<uint8_t> Jpeg(const TCanvas& c, int quality);

// A horizontal strip of Frames patterns of W x H on the colour key; pattern f is drawn by
// Draw(canvas, left, f).
template <class F>
TCanvas Strip(int w, int h, int frames, F draw) {
    TCanvas c(w * frames, h, Magenta);
    for (int f = 0; f < frames; ++f) draw(c, f * w, f);
    return c;
}

// A sprite-set record: the picture Name cut into patterns of PW x PH (0: the whole picture), played
// Frames frames of Delay ticks each; Keyed pictures are drawn without their magenta.
TSprImageDesc SprImage(const std::string& name, bool keyed, int pw = 0, int ph = 0, int frames = 1, int delay = 1);

// Writes the bitmap Bytes as Name and adds its keyed record to Desc.
void AddImage(const std::string& dir, TSprDesc& desc, const std::string& name, const std::vector<uint8_t>& bytes,
              int pw, int ph, int frames, int delay);

// Writes Picture as the keyed palette bitmap Name and adds its keyed record to Desc.
void AddKeyed(const std::string& dir, TSprDesc& desc, const std::string& name, const TCanvas& picture, int pw, int ph,
              int frames, int delay);

// Writes Desc as the sprite set Name.
void WriteSet(const std::string& dir, const std::string& name, const TSprDesc& desc);

// An enemy's sprite set: with the flash-tinted list, and the mirrored one when Mirrored.
TSprDesc FlashDesc(bool mirrored = false);

// A tumbling chunk of debris: a block of Size that turns a quarter per frame.
TCanvas Chunk(int size, int frames, uint32_t color, uint32_t edge);

// A debris set of one chunk: Name.bmp, 4 frames of Size x Size, in Name.spr.
void WriteChunkSet(const std::string& dir, const std::string& name, int size, uint32_t color, uint32_t edge);

// A colour between A and B, T from 0 to 1 (rounded).
uint32_t Mix(uint32_t a, uint32_t b, double t);
// A colour Num / Den of the way from A to B (truncated).
uint32_t Mix(uint32_t a, uint32_t b, int num, int den);

// A vertical gradient in Bands flat bands over rows Y0 to Y0 + H, across the whole canvas.
void Bands(TCanvas& c, int y0, int h, uint32_t top, uint32_t bottom, int bands);

// Text centred across the canvas, its top at Y.
void CenteredText(TCanvas& c, int y, const std::string& text, uint32_t color, int scale);

// A tile-set record: the picture Name, cut into patterns of PW x PH (0: the whole picture).
TTileDesc Tile(const std::string& name, bool keyed, int pw = 0, int ph = 0);
