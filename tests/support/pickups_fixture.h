// Shared set-up of the explosion, head-up display, jewel, drone and hostage tests: a headless display,
// small sprite sets written into a scratch directory, the recorded sounds and a clean player.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/data_access.h"
#include "engine/geometry.h"
#include "engine/tile_map.h"
#include "game/player.h"
#include "platform/dx_draw.h"
#include "platform/surface.h"
#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace pickups_fixture {

constexpr uint16_t Background = RGBToPixel(0, 0, 64);

// The colour of frame f of a strip written with StripColor(Base, f).
constexpr uint32_t StripColor(int base, int frame) { return RGBColor(base, 40 + 20 * frame, 255 - base); }

inline TSprImageDesc Img(const std::string& name, int pw, int ph, int frames = 1, int delay = 1) {
    TSprImageDesc s;
    s.Name = name;
    s.PatternWidth = pw;
    s.PatternHeight = ph;
    s.FrameCount = frames;
    s.FrameDelay = delay;
    return s;
}

class PickupsTest : public testing::Test {
protected:
    void SetUp() override {
        Path = Dir.Path() + "/";
        ArchiveName.clear();
        LoadProgress = nullptr;
        DXDraw.Initialize();
        Clear();
        RandomState = 0;
        Player = {};
        PlayerAlive = true;
        ScreenWidth = 640;
        ScreenHeight = 480;
        SetAudioObserver([this](const char* what, int index, int adjust) {
            if (std::string(what) == "sound") Sounds.emplace_back(index, adjust);
        });
    }
    void TearDown() override {
        SetAudioObserver(nullptr);
        Player = {};
        PlayerAlive = true;
        RandomState = 0;
    }

    // A one-row strip of Frames patterns of W x H; pattern f is solid StripColor(Base, f).
    void WriteStrip(const std::string& name, int w, int h, int frames, int base) const {
        std::vector<uint8_t> indices(size_t(w) * frames * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * frames; ++x) indices[size_t(y) * w * frames + x] = uint8_t(x / w);
        std::vector<uint32_t> palette;
        for (int f = 0; f < frames; ++f) palette.push_back(StripColor(base, f));
        Dir.Write(name, WriteBmp8(w * frames, h, indices, palette));
    }
    void WriteSet(const std::string& name, const std::vector<TSprImageDesc>& images, bool mirrored = false) const {
        TSprDesc desc;
        desc.Mirrored = mirrored;
        desc.Images = images;
        Dir.Write(name, WriteSpr(desc));
    }

    void Clear() { DXDraw.Surface.Fill(Background); }
    uint16_t At(int x, int y) const { return DXDraw.Surface.Pixel(x, y); }
    static uint16_t Pix(uint32_t color) { return ColorToPixel(color); }

    TempDir Dir;
    std::string Path;
    TDXDraw DXDraw;
    std::vector<std::pair<int, int>> Sounds;
};

}  // namespace pickups_fixture
