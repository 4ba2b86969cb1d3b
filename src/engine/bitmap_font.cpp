#include "engine/bitmap_font.h"

namespace {
constexpr uint32_t White = 0xFFFFFF;
}

TBitmapFont::TBitmapFont(const TPictureCollectionItem* Item) : Item(Item) {
    for (int c = 32; c <= 126; ++c) Charset += char(c);
    Charset += '_';
    // Mend (docs/fixes.md#missing-font): without a picture no glyph is cut; such a font draws nothing.
    if (!Item || !Item->HasPicture()) return;
    const TDIB& pic = Item->Picture;
    const int scanWidth = Item->PatternWidth > 0 ? Item->PatternWidth : pic.Width();
    int n = 0;
    size_t j = 0;
    // Runs past the 96th have no character to mark and are ignored.
    for (int x = 0; x < scanWidth && j < Charset.size(); ++x) {
        const unsigned char c = static_cast<unsigned char>(Charset[j]);
        if (pic.Color(x, 0) == White) {
            if (n == 0) Glyphs[c].Start = x;
            ++n;
        } else if (n > 0) {
            Glyphs[c].Width = n;
            ++j;
            n = 0;
        }
    }
}

int TBitmapFont::TextOut(TDXDraw& DXDraw, int X, int Y, const std::string& Text) const {
    if (!DXDraw.CanDraw()) return X;
    // Mend (docs/fixes.md#missing-font): a font without a picture advances as for an unknown character.
    const bool drawable = Item && Item->HasPicture();
    const int h = drawable ? Item->Height() : 0;
    for (const char ch : Text) {
        const TGlyph& g = Glyphs[static_cast<unsigned char>(ch)];
        // A character that no run marked (outside the set, or beyond the picture's runs) draws nothing.
        if (drawable && (g.Width > 0 || g.Start > 0))
            DXDraw.Surface.Draw(X, Y, Rect(g.Start - 1, 1, g.Start + g.Width + 1, h), Item->Surface(), true);
        X += g.Width + 1;
    }
    return X;
}
