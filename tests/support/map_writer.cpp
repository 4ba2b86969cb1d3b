#include "support/map_writer.h"

#include "support/byte_writer.h"

std::vector<uint8_t> WriteTileSet(const std::vector<TTileSpec>& Tiles, bool EndWithNil) {
    TBytes out;
    auto put = [&](const TTileSpec& t) {
        PutShortName(out, t.Name);
        PutI32(out, t.PatternWidth);
        PutI32(out, t.PatternHeight);
        PutU8(out, t.SystemMemory ? 1 : 0);
        PutU8(out, t.Transparent ? 1 : 0);
        PutI32(out, int32_t(t.TransparentColor));
    };
    for (const TTileSpec& t : Tiles) put(t);
    if (EndWithNil) put(TTileSpec{"nil"});
    return out;
}

std::vector<uint8_t> WriteMap(const TMapSpec& Spec) {
    TBytes out;
    PutI32(out, 0);
    PutI32(out, Spec.Width);
    PutI32(out, Spec.Height);
    PutI32(out, int32_t(Spec.Objects.size()));
    PutShortName(out, Spec.TileSet);
    for (const TMapObjectSpec& o : Spec.Objects) {
        PutI32(out, o.X);
        PutI32(out, o.Y);
        PutU8(out, o.Frame);
        PutU8(out, o.FrameCount);
        PutU8(out, o.FrameDelay);
        PutU8(out, o.Image);
    }
    return out;
}
