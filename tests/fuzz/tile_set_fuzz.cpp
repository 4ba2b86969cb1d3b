// A tile-set file named by a map, then the map scrolled for a hundred frames and drawn with an object
// on every image it may name. Bytes past the tile set's 7936 are written as "fuzz.bmp", a bitmap its
// records may name.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/tile_map.h"
#include "fuzz/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TDXDraw& dx = fuzz::Display();
    fuzz::ResetMapState();
    constexpr size_t tileSetSize = TileSetRecords * TileSetRecordSize;
    const size_t setSize = std::min(Size, tileSetSize);
    fuzz::WriteInput("fuzz.til", Data, setSize);
    fuzz::WriteInput("fuzz.bmp", Data + setSize, Size - setSize);

    TMaps map(&dx);
    map.MirrorBackground = Size % 2 == 0;
    map.Width = 4000;
    map.Height = 960;
    map.ObjectCount = 300;
    for (int i = 0; i < map.ObjectCount; ++i) {
        TMapObject& o = map.Objects[i];
        o.X = (i * 37) % 4000 - 100;
        o.Y = (i * 53) % 960 - 50;
        o.Image = uint8_t(i);
        o.Frame = uint8_t(i % 3);
        o.FrameCount = uint8_t(i % 5);
        o.FrameDelay = uint8_t(i % 4);
    }
    map.TileSetName.Assign("fuzz.til");
    map.LoadTileSet(fuzz::WorkDir(), "fuzz.til");
    for (int frame = 0; frame < 100; ++frame) {
        if (frame < 60)
            map.ScrollRight();
        else
            map.ScrollLeft();
        if (frame % 4 == 0) map.ScrollDown();
        // Every tenth frame: a picture of the tile set may be far larger than the screen.
        if (frame % 10 == 0) map.Draw();
    }
    return 0;
}
