/*
 * Loads the pictures of sprite and tile sets and draws the sprite ones. A load runs from the raw
 * file image through FromBytes into the records; LoadImageRecords then adds one list item per
 * record, and AddImageCopy derives tinted and mirrored pictures from those items. In a TVSprite
 * the four lists share one numbering, so Draw picks the variant by list and the image by index.
 * ScratchSurface is shared between Draw, for system-memory images, and HoldScreen, for a copy of
 * the screen, so its contents do not outlast the next such call. CreateScratchSurfaces has to run
 * before either can use it.
 */
#include "engine/sprite_set.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/data_access.h"

// Both are null outside the span between CreateScratchSurfaces and FreeScratchSurfaces, so code
// that uses them tests them first.
std::unique_ptr<TDirectDrawSurface> ScratchSurface;
std::unique_ptr<TDirectDrawSurface> IntroCanvas;

// Packs field by field, because the struct's padding in memory does not match the file. The last
// of the 33 records ends at 6 + 33 * 39 = 1293, exactly SpriteFileSize.
void TSpriteFile::ToBytes(uint8_t (&Bytes)[SpriteFileSize]) const {
    std::memcpy(Bytes, Signature, 4);
    Bytes[4] = Mirrored;
    Bytes[5] = Flash;
    for (int i = 0; i < SpriteImageRecords; ++i) {
        const TSpriteImage& r = Images[i];
        uint8_t* p = Bytes + 6 + SpriteImageSize * i;
        // The name occupies bytes 0 to 16 of the record, so the first number starts at 17.
        // FromBytes uses the same offsets, and the two must change together.
        SetShortName(p, r.Name);
        SetI32(p + 17, r.PatternWidth);
        SetI32(p + 21, r.PatternHeight);
        SetI32(p + 25, r.FrameCount);
        SetI32(p + 29, r.FrameDelay);
        p[33] = r.SystemMemory;
        p[34] = r.Transparent;
        SetI32(p + 35, r.TransparentColor);
    }
}

void TSpriteFile::FromBytes(const uint8_t (&Bytes)[SpriteFileSize]) {
    std::memcpy(Signature, Bytes, 4);
    Mirrored = Bytes[4];
    Flash = Bytes[5];
    for (int i = 0; i < SpriteImageRecords; ++i) {
        TSpriteImage& r = Images[i];
        const uint8_t* p = Bytes + 6 + SpriteImageSize * i;
        GetShortName(p, r.Name);
        r.PatternWidth = GetI32(p + 17);
        r.PatternHeight = GetI32(p + 21);
        r.FrameCount = GetI32(p + 25);
        r.FrameDelay = GetI32(p + 29);
        r.SystemMemory = p[33];
        r.Transparent = p[34];
        r.TransparentColor = GetI32(p + 35);
    }
}

int LoadImageRecords(TDXImageList& List, const std::string& DataPath, int RecordCount,
                     const std::function<TImageRecord(int)>& Record) {
    // The records up to the "nil" after the first.
    // Mend (docs/fixes.md#table-ends): the scan stops at the table's end even without a "nil" record.
    std::vector<TImageRecord> records;
    for (int a = 0; a < RecordCount; ++a) {
        TImageRecord rec = Record(a);
        // A "nil" in record 0 does not end the scan, so a table with records gives at least one
        // item. The names "nil", "b", "nil", "c" give two records, and "c" is not reached.
        if (a > 0 && rec.Name == "nil") break;
        records.push_back(std::move(rec));
    }
    // The bitmaps the loop below reads, named first so the data reader can decode them ahead.
    std::vector<std::string> names;
    for (const TImageRecord& rec : records)
        if (SafeDataName(rec.Name)) names.push_back(DataPath + rec.Name);
    HintDataFiles(names);
    uint64_t pixels = 0;
    for (const TImageRecord& rec : records) {
        // Mend (docs/fixes.md#image-numbers): every record adds an item, empty when its bitmap is missing, so image
        // numbers stay equal to record numbers.
        TPictureCollectionItem& item = List.Add();
        std::vector<uint8_t> buffer;
        // Mend (docs/fixes.md#safe-data-names): bitmap names read from a file may not leave the data.
        if (SafeDataName(rec.Name) && !LoadDataFile(DataPath + rec.Name, buffer, 0)) {
            // The size from the header, before anything is decoded.
            int64_t w = 0, h = 0;
            int bits = 0;
            // The sign tests come before the casts, which would turn a negative height into a huge
            // unsigned number. A bitmap with such a header leaves its item without a picture.
            if (BitmapHeader(buffer.data(), buffer.size(), w, h, bits) && w > 0 && h > 0 &&
                uint64_t(w) * uint64_t(h) <= MaxPicturePixels) {
                const uint64_t copies = uint64_t(std::max(1, rec.Copies));
                // The later copies are charged here, before they exist: a 640 by 480 bitmap kept
                // four ways costs 640 * 480 * 4 = 1,228,800 pixels.
                const uint64_t cost = uint64_t(w) * uint64_t(h) * copies;
                // Mend (docs/fixes.md#picture-budget): the bitmap, its copies and their surfaces must fit
                // within the budget of all pictures held.
                const uint64_t bytes = TPictureCollectionItem::MostBytes(w, h, bits <= 8) * copies;
                // The order matters: the buffer is handed over only after both limits allow it,
                // and pixels grows only after a successful decode, so a refused bitmap uses up
                // none of the set's allowance.
                if (pixels + cost <= MaxSetPixels && PictureBudgetAllows(bytes) &&
                    item.Picture.LoadFromMemory(std::move(buffer)))
                    pixels += cost;
            }
            // Releases file bytes still held when a limit refused the bitmap, before Restore runs;
            // clear() would keep the memory allocated.
            std::vector<uint8_t>().swap(buffer);
            // The properties are filled in even when decoding failed, while a file that could not
            // be read leaves the new item as Add made it.
            item.Name = rec.Name;
            item.PatternWidth = rec.PatternWidth;
            item.PatternHeight = rec.PatternHeight;
            item.SystemMemory = rec.SystemMemory;
            item.Transparent = rec.Transparent;
            item.TransparentColor = rec.TransparentColor;
            item.Restore();
            if (LoadProgress) LoadProgress(DataFileSize);
        }
    }
    return int(records.size());
}

namespace {

// Leaves the picture out, since AddImageCopy adds it only if the budget allows. From may belong to
// List itself, as the map background does, and is read after Add, so this relies on Add leaving
// existing items in place.
TPictureCollectionItem& AddLike(TDXImageList& List, const TPictureCollectionItem& From) {
    TPictureCollectionItem& item = List.Add();
    item.Name = From.Name;
    item.PatternWidth = From.PatternWidth;
    item.PatternHeight = From.PatternHeight;
    item.SystemMemory = From.SystemMemory;
    item.Transparent = From.Transparent;
    item.TransparentColor = From.TransparentColor;
    return item;
}

void MirrorPicture(TDIB& Picture) { Picture.Mirror(); }

}  // namespace

TPictureCollectionItem& AddImageCopy(TDXImageList& List, const TPictureCollectionItem& From, void (*Change)(TDIB&)) {
    TPictureCollectionItem& item = AddLike(List, From);
    const TDIB& from = From.Picture;
    // Mend (docs/fixes.md#picture-budget): a copy counts as a picture of its own.
    if (!from.Empty() &&
        PictureBudgetAllows(TPictureCollectionItem::MostBytes(from.Width(), from.Height(), from.HasPalette()))) {
        item.Picture = from;
        Change(item.Picture);
    }
    item.Restore();
    return item;
}

// Changes the palette and no pixels. An entry of (200, 240, 30) becomes (255, 255, 0): 320 and 270
// are cut to 255, and -20 is raised to 0.
void FlashTint(TDIB& Picture) {
    if (!Picture.HasPalette()) return;
    auto& palette = Picture.Palette();
    for (size_t i = 1; i < palette.size() && i < 256; ++i) {
        TPaletteEntry& e = palette[i];
        // Magenta keeps its exact value, so pixels that use it as the transparent colour still
        // match after the tint.
        if (e.Red == 255 && e.Green == 0 && e.Blue == 255) continue;
        e.Red = uint8_t(std::min(255, e.Red + 120));
        e.Green = uint8_t(std::min(255, e.Green + 30));
        e.Blue = uint8_t(std::max(0, e.Blue - 50));
    }
}

// Starts as a set without images. LoadFromFile lays the file over these values, so records that a
// short file does not reach stay "nil" with one frame of delay 1.
TVSprite::TVSprite(TDXDraw* DXDraw) : TSpriteFile{}, DXDraw(DXDraw) {
    std::memcpy(Signature, "QTSF", 4);
    Mirrored = 0;
    Flash = 0;
    for (TSpriteImage& rec : Images) {
        rec.Name.Assign("nil");
        rec.FrameCount = 1;
        rec.FrameDelay = 1;
    }
}

bool TVSprite::LoadFromFile(const std::string& DataPath, const std::string& FileName) {
    // Mend (docs/fixes.md#short-files): the file is read into the record's own size, never past it.
    // A short file replaces only the leading bytes of the file image.
    uint8_t bytes[SpriteFileSize];
    // On a second load the starting bytes are those of the set loaded before, not the
    // constructor's, so a short file then keeps the earlier set's later records.
    ToBytes(bytes);
    const bool read = LoadFileInto(DataPath + FileName, bytes);
    FromBytes(bytes);
    LoadImages(DataPath);
    return read;
}

void TVSprite::LoadImages(const std::string& DataPath) {
    // Add appends, so lists left filled would shift the item numbers away from the record numbers.
    for (TDXImageList& list : Lists) list.Clear();
    // As loaded, flash-tinted, mirrored, and mirrored and tinted.
    const int copies = 1 + (Flash ? 1 : 0) + (Mirrored ? 1 : 0) + (Flash && Mirrored ? 1 : 0);
    LoadImageRecords(Lists[0], DataPath, SpriteImageRecords, [this, copies](int a) {
        const TSpriteImage& r = Images[a];
        return TImageRecord{r.Name.Str(),
                            r.PatternWidth,
                            r.PatternHeight,
                            r.SystemMemory != 0,
                            r.Transparent != 0,
                            uint32_t(r.TransparentColor),
                            copies};
    });
    // Lists[0] must be complete before this step, and Lists[1] before Lists[3], which mirrors
    // pictures already tinted. Empty sources get an item too, so each list filled here is as long
    // as Lists[0].
    if (Flash)
        for (int i = 0; i < Lists[0].Count(); ++i) AddImageCopy(Lists[1], Lists[0][i], FlashTint);
    if (Mirrored)
        for (int i = 0; i < Lists[0].Count(); ++i) AddImageCopy(Lists[2], Lists[0][i], MirrorPicture);
    if (Flash && Mirrored)
        for (int i = 0; i < Lists[1].Count(); ++i) AddImageCopy(Lists[3], Lists[1][i], MirrorPicture);
}

// Stores the values unchecked; Draw tests the variant, image and frame when it uses them.
void TVSprite::Place(int32_t X, int32_t Y, int32_t Variant, int32_t Image, int32_t Frame) {
    this->X = X;
    this->Y = Y;
    this->Variant = Variant;
    this->Image = Image;
    this->Frame = Frame;
}

// Mend (docs/fixes.md#draw-guards): a variant, image or frame the set does not hold draws nothing.
void TVSprite::Draw() {
    TDirectDrawSurface* target = DrawToCanvas ? IntroCanvas.get() : (DXDraw ? &DXDraw->Surface : nullptr);
    if (!target || Variant < 0 || Variant > 3) return;
    const TPictureCollectionItem* item = Lists[Variant].Item(Image);
    if (!item || Frame < 0 || Frame >= item->PatternCount()) return;
    const int pw = item->Width(), ph = item->Height();
    const TRect dest = Bounds(X, Y, pw, ph);
    // The pattern goes to the corner of the scratch surface first, and the second blit onto the
    // target applies the transparency and the alpha weight. Without a scratch surface such an
    // image is not drawn.
    if (item->SystemMemory) {
        if (!ScratchSurface) return;
        item->Draw(*ScratchSurface, 0, 0, Frame, false);
        const TRect src = Bounds(0, 0, pw, ph);
        if (Alpha == 255)
            target->Draw(X, Y, src, *ScratchSurface, item->Transparent);
        else
            target->DrawAlpha(dest, src, *ScratchSurface, item->Transparent, Alpha);
    } else if (Alpha == 255) {
        item->Draw(*target, X, Y, Frame);
    } else {
        item->DrawAlpha(*target, dest, Frame, Alpha);
    }
}

TPictureCollectionItem* TVSprite::Item(int Image, int Variant) {
    if (Variant < 0 || Variant > 3) return nullptr;
    return Lists[Variant].Item(Image);
}

// Mend (docs/fixes.md#draw-guards): the size of an image that is not there reads as 0 by 0.
int TVSprite::ImageWidth(int Image, int Variant) const {
    if (Variant < 0 || Variant > 3) return 0;
    const TPictureCollectionItem* item = Lists[Variant].Item(Image);
    return item ? item->Width() : 0;
}

int TVSprite::ImageHeight(int Image, int Variant) const {
    if (Variant < 0 || Variant > 3) return 0;
    const TPictureCollectionItem* item = Lists[Variant].Item(Image);
    return item ? item->Height() : 0;
}

// Mend (docs/fixes.md#draw-guards): frame counts and delays below 1 read as 1, so nothing divides by 0
// and an animation counter compared with them always comes back.
int32_t TVSprite::FrameCountOf(int Image) const {
    if (Image < 0 || Image >= SpriteImageRecords) return 1;
    return std::max<int32_t>(1, Images[Image].FrameCount);
}

int32_t TVSprite::FrameDelayOf(int Image) const {
    if (Image < 0 || Image >= SpriteImageRecords) return 1;
    return std::max<int32_t>(1, Images[Image].FrameDelay);
}

int32_t TVSprite::RecordWidth(int Image) const {
    if (Image < 0 || Image >= SpriteImageRecords) return 0;
    return Images[Image].PatternWidth;
}

int32_t TVSprite::RecordHeight(int Image) const {
    if (Image < 0 || Image >= SpriteImageRecords) return 0;
    return Images[Image].PatternHeight;
}

// The frame count and delay come from the record and the drawn size from the picture, so an image
// whose bitmap is missing reads as 0 by 0 yet keeps its record's count and delay.
TImageInfo ImageInfo(const TVSprite* Sprite, int32_t Image) {
    TImageInfo info;
    if (!Sprite) return info;
    info.Width = Sprite->ImageWidth(Image);
    info.Height = Sprite->ImageHeight(Image);
    info.RecordWidth = Sprite->RecordWidth(Image);
    info.RecordHeight = Sprite->RecordHeight(Image);
    info.NumFrames = Sprite->FrameCountOf(Image);
    info.FrameDelay = Sprite->FrameDelayOf(Image);
    return info;
}

// The old pair goes first, so two screen-sized pairs are not held at once. Both take their size
// from the display surface, which must already have it. Only ScratchSurface gets a transparent
// pixel, for the second blit in TVSprite::Draw.
void CreateScratchSurfaces(TDXDraw& DXDraw) {
    FreeScratchSurfaces();
    ScratchSurface = std::make_unique<TDirectDrawSurface>(DXDraw.Surface.Width(), DXDraw.Surface.Height());
    ScratchSurface->SetTransparentPixel(MagentaPixel);
    IntroCanvas = std::make_unique<TDirectDrawSurface>(DXDraw.Surface.Width(), DXDraw.Surface.Height());
}

void FreeScratchSurfaces() {
    ScratchSurface.reset();
    IntroCanvas.reset();
}

// Saves the back buffer, then in each pass shows the back buffer and refills it from the saved
// copy. The refill after the last flip is what leaves the picture in the back buffer too. Whatever
// ScratchSurface held is lost.
void HoldScreen(TDXDraw& DXDraw) {
    if (!ScratchSurface) return;
    ScratchSurface->Draw(0, 0, DXDraw.Surface, false);
    for (int i = 0; i < 9; ++i) {
        DXDraw.FlipNow();
        DXDraw.Surface.Draw(0, 0, *ScratchSurface, false);
    }
}
