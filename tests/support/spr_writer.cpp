/*
 * Writes a sprite set as a short flag header and a fixed table of 33 records, whatever number of
 * images is given.
 */
#include "support/spr_writer.h"

#include "support/byte_writer.h"

std::vector<uint8_t> WriteSpr(const TSprDesc& Desc) {
    TBytes out{'Q', 'T', 'S', 'F'};
    PutU8(out, Desc.Mirrored ? 1 : 0);
    PutU8(out, Desc.Flash ? 1 : 0);
    for (size_t i = 0; i < 33; ++i) {
        // Made afresh for each slot, so nothing of an earlier image carries over into the nil
        // records.
        TSprImageDesc img;
        img.Name = "nil";
        if (i < Desc.Images.size()) img = Desc.Images[i];
        PutShortName(out, img.Name);
        PutI32(out, img.PatternWidth);
        PutI32(out, img.PatternHeight);
        PutI32(out, img.FrameCount);
        PutI32(out, img.FrameDelay);
        PutU8(out, img.SystemMemory ? 1 : 0);
        PutU8(out, img.Transparent ? 1 : 0);
        PutI32(out, int32_t(img.TransparentColor));
    }
    return out;
}
