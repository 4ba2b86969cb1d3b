// Image lists: named pictures cut into equal patterns (animation frames), drawn by pattern number.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/picture_budget.h"
#include "platform/surface.h"

class TPictureCollectionItem {
public:
    std::string Name;
    // 0 (or less): the whole picture in that direction.
    int32_t PatternWidth = 0;
    int32_t PatternHeight = 0;
    bool SystemMemory = false;
    bool Transparent = false;
    uint32_t TransparentColor = 0;  // 0x00BBGGRR
    // The decoded picture; an item whose picture is empty draws nothing.
    TDIB Picture;

    bool HasPicture() const { return !Picture.Empty(); }
    // Builds the item's surface and pattern table from Picture and the fields above, and holds the picture
    // and the surface in the picture budget. A picture whose surface the budget cannot hold is dropped:
    // the item then draws nothing.
    void Restore();

    // The most an item keeps of a picture of this size (palette or true colour): the picture and its surface.
    static uint64_t MostBytes(int64_t Width, int64_t Height, bool Indexed);
    // Bytes of the picture budget the item holds (since its last Restore).
    uint64_t HeldBytes() const { return FCharge.Bytes(); }

    // Pattern size: the pattern width and height, or the picture's where they are 0; 0 by 0 without a picture.
    int Width() const;
    int Height() const;
    int PatternCount() const;
    // Source box of pattern N in the surface (empty when N does not exist).
    TRect PatternRect(int Pattern) const;
    // The surface holding every pattern, with the item's colour key (built by Restore).
    const TDirectDrawSurface& Surface() const { return FSurface; }

    // Draws pattern N with its top-left corner at (X, Y), keyed when the item is transparent.
    // A pattern that does not exist draws nothing.
    void Draw(TDirectDrawSurface& Dest, int X, int Y, int Pattern) const { Draw(Dest, X, Y, Pattern, Transparent); }
    void Draw(TDirectDrawSurface& Dest, int X, int Y, int Pattern, bool Keyed) const;
    // Translucent draw of pattern N into DestRect, keyed when the item is transparent.
    void DrawAlpha(TDirectDrawSurface& Dest, const TRect& DestRect, int Pattern, int Alpha) const;

private:
    TDirectDrawSurface FSurface;
    int FCols = 0, FRows = 0;
    TPictureCharge FCharge;
};

class TDXImageList {
public:
    int Count() const { return int(FItems.size()); }
    bool Empty() const { return FItems.empty(); }
    // A new empty item at the end.
    TPictureCollectionItem& Add();
    void Clear() { FItems.clear(); }
    // The item at Index, or nullptr when there is none.
    TPictureCollectionItem* Item(int Index);
    const TPictureCollectionItem* Item(int Index) const;
    TPictureCollectionItem& operator[](int Index) { return *FItems[size_t(Index)]; }
    const TPictureCollectionItem& operator[](int Index) const { return *FItems[size_t(Index)]; }
    // The first item with this name and, failing that, the first whose name matches ignoring ASCII
    // case; nullptr when there is none.
    TPictureCollectionItem* Find(const std::string& Name);

private:
    std::vector<std::unique_ptr<TPictureCollectionItem>> FItems;
};
