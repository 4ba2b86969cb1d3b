// A map file (naming one of the test data set's tile sets, or any other), then what a level does with it:
// followed from its start, at its right and bottom ends and back left, and drawn. One input in four is also the
// ending's two scenes, which start at the map's right end: the drop scrolls down 8 px a step, the home scene to the
// left.
#include <cstddef>
#include <cstdint>

#include "engine/tile_map.h"
#include "frontend/intro.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TDXDraw& dx = fuzz::Display();
    fuzz::ResetMapState();
    fuzz::WriteInput("fuzz.map", Data, Size);
    {
        TMaps map(&dx);
        map.LoadMap(fuzz::WorkDir(), "fuzz.map");
        ScrollLockX = Size % 3 == 0 ? 1000 : 0;
        // Drawn in a few of the frames only: 501 objects of a screen's size take a tenth of a second a frame
        // in this build.
        for (int frame = 0; frame < 150; ++frame) {
            if (frame == 50) map.ScrollTo(Clamp32(int64_t(map.Width) - 700), Clamp32(int64_t(map.Height) - 500));
            const int x = frame < 100 ? 500 : 100, y = frame % 50 < 25 ? 500 : 200;
            map.Follow(x, y);
            if (frame % 50 < 2) map.Draw();
        }
    }
    if (Size % 4 == 0) {
        fuzz::WriteInput("bbdrop.map", Data, Size);
        fuzz::WriteInput("home.map", Data, Size);
        TIntro ending(&dx);
        ending.LoadEnding(fuzz::WorkDir());
        for (int frame = 0; frame < 8; ++frame) ending.RunEnding();
        for (int frame = 0; frame < 40; ++frame) {
            if (frame % 10 == 0) ending.HomeMap->Draw();
            ending.HomeMap->ScrollLeft();
        }
        ending.Unload();
        fuzz::RestoreLink("bbdrop.map");
        fuzz::RestoreLink("home.map");
    }
    return 0;
}
