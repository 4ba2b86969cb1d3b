// Shared set-up of the boss tests: the enemy fixture (headless display, real explosion, jewel and
// weapon pools, shots and missiles put in by hand, reference pools for replays), boss sets of several
// images written on demand, and the music played.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/enemy_fixture.h"

namespace boss_fixture {

using namespace enemy_fixture;

// The smallest box around the pixels of a surface equal to one pixel value, and how many there are.
struct TExtent {
    int X = 0, Y = 0, W = 0, H = 0, Count = 0;
    bool operator==(const TExtent&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const TExtent& e) {
    return os << e.W << "x" << e.H << " at (" << e.X << ", " << e.Y << "), " << e.Count << " pixels";
}
inline TExtent ExtentOf(const TDirectDrawSurface& Surface, uint16_t Pixel) {
    int X0 = Surface.Width(), Y0 = Surface.Height(), X1 = -1, Y1 = -1, Count = 0;
    for (int y = 0; y < Surface.Height(); ++y)
        for (int x = 0; x < Surface.Width(); ++x)
            if (Surface.Pixel(x, y) == Pixel) {
                X0 = std::min(X0, x);
                Y0 = std::min(Y0, y);
                X1 = std::max(X1, x);
                Y1 = std::max(Y1, y);
                ++Count;
            }
    if (Count == 0) return {};
    return {X0, Y0, X1 - X0 + 1, Y1 - Y0 + 1, Count};
}
// What a solid W x H picture at (X, Y) leaves.
inline TExtent Block(int X, int Y, int W, int H) { return {X, Y, W, H, W * H}; }

// Where the links of a chain of N stand from (X1, Y1) toward (X2, Y2): the first at the start, each next
// one (end - point) div (links left) further on, so the last falls a step short of the end.
inline std::vector<std::pair<int, int>> ChainLinks(int N, int X1, int Y1, int X2, int Y2) {
    std::vector<std::pair<int, int>> Links;
    int X = X1, Y = Y1, DX = (X2 - X1) / N, DY = (Y2 - Y1) / N;
    for (int Left = N - 1; Left >= 0; --Left) {
        Links.emplace_back(X, Y);
        X += DX;
        Y += DY;
        if (Left > 0) {
            DX = (X2 - X) / Left;
            DY = (Y2 - Y) / Left;
        }
    }
    return Links;
}

// One solid picture of a boss as the test expects it on the screen.
struct TPiece {
    int X, Y, W, H;
    uint32_t Color;
};
// The pixels of the screen that differ from the pieces painted in order over the background; the first
// difference is reported as a failure.
inline int PictureMismatches(const TDirectDrawSurface& Screen, const std::vector<TPiece>& Pieces) {
    const int W = Screen.Width(), H = Screen.Height();
    std::vector<uint16_t> Expected(size_t(W) * H, Background);
    for (const TPiece& P : Pieces)
        for (int y = std::max(P.Y, 0); y < std::min(P.Y + P.H, H); ++y)
            for (int x = std::max(P.X, 0); x < std::min(P.X + P.W, W); ++x)
                Expected[size_t(y) * W + x] = ColorToPixel(P.Color);
    int Wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (Screen.Pixel(x, y) != Expected[size_t(y) * W + x] && Wrong++ == 0)
                ADD_FAILURE() << "first difference at (" << x << ", " << y << ")";
    return Wrong;
}

// One image of a boss set: pattern size, frame count and delay.
struct TBossImage {
    int W, H, Frames, Delay;
};

class BossTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        SetAudioObserver([this](const char* what, int index, int adjust) {
            if (std::string(what) == "sound") Sounds.emplace_back(index, adjust);
            if (std::string(what) == "music") Music.push_back(index);
        });
    }

    // Name (a ".spr" file): image i a strip of solid patterns StripColor(KindBase + 16 i, f), with the
    // flash variants and, when Mirrored, the mirrored ones.
    void WriteBossSet(const std::string& name, const std::vector<TBossImage>& images, bool mirrored = true) const {
        TSprDesc desc;
        desc.Mirrored = mirrored;
        desc.Flash = true;
        for (size_t i = 0; i < images.size(); ++i) {
            const TBossImage& im = images[i];
            // Palette entry 0 is left unused: the flash tint passes over it.
            std::vector<uint8_t> indices(size_t(im.W) * im.Frames * im.H);
            for (int y = 0; y < im.H; ++y)
                for (int x = 0; x < im.W * im.Frames; ++x)
                    indices[size_t(y) * im.W * im.Frames + x] = uint8_t(1 + x / im.W);
            std::vector<uint32_t> palette{0};
            for (int f = 0; f < im.Frames; ++f) palette.push_back(StripColor(KindBase + 16 * int(i), f));
            // Record names hold 16 characters: the set's stem and the image number.
            const std::string bmp = name.substr(0, name.find('.')) + std::to_string(i) + ".bmp";
            Dir.Write(bmp, WriteBmp8(im.W * im.Frames, im.H, indices, palette));
            desc.Images.push_back(Img(bmp, im.W, im.H, im.Frames, im.Delay));
        }
        Dir.Write(name, WriteSpr(desc));
    }
    // A debris set of Count images of 16 x 16 in 3 frames.
    void WriteDebrisSet(const std::string& name, int count = 1) const {
        std::vector<TSprImageDesc> pieces;
        for (int i = 0; i < count; ++i) {
            const std::string piece = name + std::to_string(i) + ".bmp";
            WriteStrip(piece, 16, 16, 3, DebrisBase + 10 * i);
            pieces.push_back(Img(piece, 16, 16, 3, 2));
        }
        WriteSet(name, pieces);
    }

public:
    // The pig-face's three sets: ground images 0 walk, 1 close attack, 2 turn, 3 dying, 4 transform;
    // the air form's image 0; one debris image.
    static constexpr TBossImage PigWalk{176, 150, 12, 1}, PigAttack{176, 150, 6, 1}, PigTurn{176, 150, 6, 2},
        PigDie{176, 150, 4, 2}, PigMorph{208, 150, 4, 2}, PigAir{160, 128, 4, 2};
    void WritePigfaceSets() const {
        WriteBossSet("pigfaceg.spr", {PigWalk, PigAttack, PigTurn, PigDie, PigMorph});
        WriteBossSet("pigfacea.spr", {PigAir}, false);
        WriteDebrisSet("pigfaced.spr");
    }
    // The snake head's images 0 crawl, 1 spit, 2 spray, 3 turn, 4 dying, 5 bite (80 wider, to the left).
    static constexpr TBossImage SnakeCrawl{176, 200, 8, 1}, SnakeSpit{176, 200, 4, 1}, SnakeSpray{176, 200, 4, 1},
        SnakeTurn{176, 200, 4, 2}, SnakeDie{176, 200, 6, 2}, SnakeBite{256, 200, 5, 1};
    void WriteSnakeheadSet() const {
        WriteBossSet("snakehead.spr", {SnakeCrawl, SnakeSpit, SnakeSpray, SnakeTurn, SnakeDie, SnakeBite});
    }

protected:
    // A boss object wired to the fixture's pools and loaded from the scratch directory.
    template <class Boss>
    std::unique_ptr<Boss> Make() {
        auto b = std::make_unique<Boss>(&DXDraw, Explode.get(), Jewel.get());
        b->Weapon = Weapon.get();
        b->LoadSprites(Path);
        return b;
    }

    // The enemy shots added so far.
    int EnemyShots() const { return Weapon->EnemyShotCount; }
    const TEnemyShot& EnemyShot(int i) const { return Weapon->EnemyShots[i]; }

    std::vector<int> Music;
};

// The guns' sweep, as the tests expect it: speed 6 along the sides of a square, clockwise on the screen from straight
// down.
struct TStep {
    int DX, DY;
};
inline constexpr TStep Sweep[16] = {{0, 6},  {-3, 6}, {-6, 6}, {-6, 3}, {-6, 0}, {-6, -3}, {-6, -6}, {-3, -6},
                                    {0, -6}, {3, -6}, {6, -6}, {6, -3}, {6, 0},  {6, 3},   {6, 6},   {3, 6}};

}  // namespace boss_fixture
