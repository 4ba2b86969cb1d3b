// A Windows bitmap as the sprite sets take it: decoded, cut into patterns and drawn; flash-tinted and
// mirrored, each variant's surface built and drawn, when a set would keep its four pictures.
#include <cstddef>
#include <cstdint>

#include "engine/sprite_set.h"
#include "fuzz/fuzz_common.h"
#include "platform/image_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TDXDraw& dx = fuzz::Display();
    TDXImageList list;
    TPictureCollectionItem& item = list.Add();
    if (!item.Picture.LoadFromMemory(Data, Size)) return 0;
    item.PatternWidth = Size % 3 == 0 ? 0 : 16;
    item.PatternHeight = Size % 5 == 0 ? 0 : 16;
    item.Transparent = true;
    item.TransparentColor = int32_t(0xFF00FF);
    item.Restore();

    if (uint64_t(item.Picture.Width()) * uint64_t(item.Picture.Height()) * 4 <= MaxSetPixels) {
        const TPictureCollectionItem& tinted = AddImageCopy(list, item, FlashTint);
        AddImageCopy(list, tinted, [](TDIB& Picture) { Picture.Mirror(); });
    }
    for (int i = 0; i < list.Count(); ++i) {
        const int patterns = list[i].PatternCount();
        for (int p = -1; p <= patterns && p < 64; ++p) {
            list[i].Draw(dx.Surface, 300 - p, 200 + p, p);
            list[i].DrawAlpha(dx.Surface, Bounds(-3, 470, list[i].Width(), list[i].Height()), p, 100);
        }
    }
    return 0;
}
