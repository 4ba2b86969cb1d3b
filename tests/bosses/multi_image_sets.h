// Sprite sets of several images for the boss tests: each image a one-row strip of palette patterns
// (pattern f solid StripColor(Base, f), palette entry 0 left unused so the flash tint shows), the
// set with its mirrored and flash variants.
#pragma once
#include <string>
#include <vector>

#include "support/bmp_writer.h"
#include "support/pickups_fixture.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace multi_image_sets {

struct TImage {
    int W, H, Frames, Delay;
};

// "<name>.spr" with image i from "<name>_<i>.bmp"; image i's colours start at Base + 10 i.
inline void WriteImages(const TempDir& Dir, const std::string& name, const std::vector<TImage>& images, int base = 60) {
    TSprDesc desc;
    desc.Mirrored = true;
    desc.Flash = true;
    for (size_t i = 0; i < images.size(); ++i) {
        const TImage& m = images[i];
        std::vector<uint8_t> indices(size_t(m.W) * m.Frames * m.H);
        for (int y = 0; y < m.H; ++y)
            for (int x = 0; x < m.W * m.Frames; ++x) indices[size_t(y) * m.W * m.Frames + x] = uint8_t(1 + x / m.W);
        std::vector<uint32_t> palette{0};
        for (int f = 0; f < m.Frames; ++f) palette.push_back(pickups_fixture::StripColor(base + 10 * int(i), f));
        const std::string bmp = name + "_" + std::to_string(i) + ".bmp";
        Dir.Write(bmp, WriteBmp8(m.W * m.Frames, m.H, indices, palette));
        desc.Images.push_back(pickups_fixture::Img(bmp, m.W, m.H, m.Frames, m.Delay));
    }
    Dir.Write(name + ".spr", WriteSpr(desc));
}

}  // namespace multi_image_sets
