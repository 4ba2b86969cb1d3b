/*
 * Lays out two fixture formats as flat byte runs by appending fields one after another, so the
 * order of the Put calls is the file layout and must not change.
 */
#include "support/map_writer.h"

#include "support/byte_writer.h"

std::vector<uint8_t> WriteTileSet(const std::vector<TTileDesc>& Tiles, bool EndWithNil) {
    TBytes out;
    auto put = [&](const TTileDesc& t) {
        PutShortName(out, t.Name);
        PutI32(out, t.PatternWidth);
        PutI32(out, t.PatternHeight);
        PutU8(out, t.SystemMemory ? 1 : 0);
        PutU8(out, t.Transparent ? 1 : 0);
        PutI32(out, int32_t(t.TransparentColor));
    };
    for (const TTileDesc& t : Tiles) put(t);
    if (EndWithNil) put(TTileDesc{"nil"});
    return out;
}

std::vector<uint8_t> WriteMap(const TMapDesc& Desc) {
    TBytes out;
    PutI32(out, 0);
    PutI32(out, Desc.Width);
    PutI32(out, Desc.Height);
    // The count is taken from the list itself, so it agrees with the records that follow.
    PutI32(out, int32_t(Desc.Objects.size()));
    PutShortName(out, Desc.TileSet);
    for (const TMapObjectDesc& o : Desc.Objects) {
        PutI32(out, o.X);
        PutI32(out, o.Y);
        PutU8(out, o.Frame);
        PutU8(out, o.FrameCount);
        PutU8(out, o.FrameDelay);
        PutU8(out, o.Image);
    }
    return out;
}
