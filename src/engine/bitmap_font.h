// The proportional font cut from one picture whose row 0 marks each glyph's columns in white.
#pragma once
#include <cstdint>
#include <string>

#include "platform/dx_draw.h"
#include "platform/image_list.h"

class TBitmapFont {
public:
    struct TGlyph {
        int32_t Width = 0;
        int32_t Start = 0;
    };

    // Item is the font picture (not owned); nullptr or an item without a picture gives a font that
    // draws nothing.
    explicit TBitmapFont(const TPictureCollectionItem* Item);

    const TPictureCollectionItem* Item;
    // The characters in glyph order: space to '~', then '_' again.
    std::string Charset;
    TGlyph Glyphs[257];

    // Draws Text with its top-left corner at (X, Y) on the back buffer; each character advances by its
    // width + 1. Returns the x after the last character. Draws nothing when the display cannot draw.
    int TextOut(TDXDraw& DXDraw, int X, int Y, const std::string& Text) const;
};
