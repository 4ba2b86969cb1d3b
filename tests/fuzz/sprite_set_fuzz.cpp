// A sprite file of the data directory, then every image of every variant drawn as the game objects draw
// them: placed, opaque and faded, on the back buffer and on the intro canvas. Bytes past the sprite file's
// 1293 are written as "fuzz.bmp", a bitmap the records may name.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/sprite_set.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TDXDraw& dx = fuzz::Display();
    const size_t sprSize = std::min(Size, SpriteFileSize);
    fuzz::WriteInput("fuzz.spr", Data, sprSize);
    fuzz::WriteInput("fuzz.bmp", Data + sprSize, Size - sprSize);

    TVSprite set(&dx);
    set.LoadFromFile(fuzz::WorkDir(), "fuzz.spr");
    for (int variant = -1; variant <= 4; ++variant) {
        for (int image = -1; image <= SpriteImageRecords; ++image) {
            const int frames = std::min(set.FrameCountOf(image), 64);
            const int w = set.ImageWidth(image, variant), h = set.ImageHeight(image, variant);
            for (int frame = -1; frame <= frames; ++frame) {
                set.Alpha = frame % 2 ? 255 : 128;
                set.DrawToCanvas = frame % 3 == 0;
                set.Place(320 - w / 2, 240 - h / 2, variant, image, frame);
                set.Draw();
                set.Place(-w + 3, 477, variant, image, frame);
                set.Draw();
            }
        }
    }
    return 0;
}
