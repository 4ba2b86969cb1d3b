// A JPEG picture as the intro takes it: decoded, cut into 640 x 240 patterns (or whole) and each pattern
// drawn through the scratch surface.
#include <cstddef>
#include <cstdint>

#include "engine/sprite_set.h"
#include "fuzz/fuzz_common.h"
#include "platform/image_list.h"
#include "platform/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TDXDraw& dx = fuzz::Display();
    {
        TPictureCollectionItem item;
        item.SystemMemory = true;
        if (Size % 2 == 0) {
            item.PatternWidth = 640;
            item.PatternHeight = 240;
        }
        if (!DecodeJpeg(Data, Size, item.Picture)) return 0;
        item.Restore();
        for (int p = -1; p <= item.PatternCount() && p < 64; ++p) {
            item.Draw(*ScratchSurface, 0, 0, p, false);
            dx.Surface.Draw(0, 120, Bounds(0, 0, item.Width(), item.Height()), *ScratchSurface, false);
        }
    }
    // One input in three also through the surface decoder, as the level's loading picture uses it.
    if (Size % 3 == 0) {
        TDirectDrawSurface surface;
        DecodeJpeg(Data, Size, surface);
        dx.Surface.Draw(0, 0, surface, false);
    }
    return 0;
}
