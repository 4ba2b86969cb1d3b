#include "platform/image_list.h"

#include "platform/name_case.h"

void TPictureCollectionItem::Restore() {
    FCharge.Set(0);
    FSurface.SetSize(0, 0);
    // Mend (docs/fixes.md#picture-budget): the surface is made only when the pictures held, with this
    // one and its surface, stay within the budget.
    if (!Picture.Empty() &&
        !PictureBudgetAllows(Picture.HeldBytes() + TDirectDrawSurface::MostBytes(Picture.Width(), Picture.Height())))
        Picture.Clear();
    Picture.ToSurface(FSurface);
    FSurface.SetTransparentColor(TransparentColor);
    FSurface.BuildRuns();
    const int w = Width(), h = Height();
    FCols = w > 0 ? Picture.Width() / w : 0;
    FRows = h > 0 ? Picture.Height() / h : 0;
    FCharge.Set(Picture.HeldBytes() + FSurface.HeldBytes());
}

uint64_t TPictureCollectionItem::MostBytes(int64_t Width, int64_t Height, bool Indexed) {
    return TDIB::MostBytes(Width, Height, Indexed) + TDirectDrawSurface::MostBytes(Width, Height);
}

// Mend (docs/fixes.md#draw-guards): an item without a picture is 0 by 0 and has no patterns.
int TPictureCollectionItem::Width() const {
    if (!HasPicture()) return 0;
    return PatternWidth > 0 ? PatternWidth : Picture.Width();
}

int TPictureCollectionItem::Height() const {
    if (!HasPicture()) return 0;
    return PatternHeight > 0 ? PatternHeight : Picture.Height();
}

int TPictureCollectionItem::PatternCount() const { return FCols * FRows; }

TRect TPictureCollectionItem::PatternRect(int Pattern) const {
    // This also keeps a zero FCols from reaching the division below.
    if (Pattern < 0 || Pattern >= PatternCount()) return TRect{};
    const int w = Width(), h = Height();
    // Patterns run left to right, then down: with 3 columns, pattern 5 is column 2, row 1.
    return Bounds((Pattern % FCols) * w, (Pattern / FCols) * h, w, h);
}

// Mend (docs/fixes.md#draw-guards): a pattern that does not exist draws nothing.
void TPictureCollectionItem::Draw(TDirectDrawSurface& Dest, int X, int Y, int Pattern, bool Keyed) const {
    if (Pattern < 0 || Pattern >= PatternCount()) return;
    Dest.Draw(X, Y, PatternRect(Pattern), FSurface, Keyed);
}

void TPictureCollectionItem::DrawAlpha(TDirectDrawSurface& Dest, const TRect& DestRect, int Pattern, int Alpha) const {
    if (Pattern < 0 || Pattern >= PatternCount()) return;
    Dest.DrawAlpha(DestRect, PatternRect(Pattern), FSurface, Transparent, Alpha);
}

TPictureCollectionItem& TDXImageList::Add() {
    // Items are held by pointer, so references to them survive the list's growth.
    FItems.push_back(std::make_unique<TPictureCollectionItem>());
    return *FItems.back();
}

TPictureCollectionItem* TDXImageList::Item(int Index) {
    if (Index < 0 || Index >= Count()) return nullptr;
    return FItems[size_t(Index)].get();
}

const TPictureCollectionItem* TDXImageList::Item(int Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return FItems[size_t(Index)].get();
}

TPictureCollectionItem* TDXImageList::Find(const std::string& Name) {
    // A full exact pass comes first, so an earlier name differing only in case cannot win.
    for (auto& item : FItems)
        if (item->Name == Name) return item.get();
    // The names come from sprite files written on a case-insensitive file system.
    for (auto& item : FItems)
        if (SameNameIgnoringCase(item->Name, Name)) return item.get();
    return nullptr;
}
