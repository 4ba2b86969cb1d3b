// Set-up shared by the tests of the ground followers, patrollers and the jumping walker: kinds with
// several images of their own sizes and timings, the kind objects made on the test's pools, and the
// replay of the effects a death is expected to add.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "support/enemy_fixture.h"

namespace ground_kinds_fixture {

using namespace enemy_fixture;

struct TKindImage {
    int W, H, Frames, Delay;
};

// The colour of frame F of image I of a kind written by WriteImages.
constexpr uint32_t KindColor(int image, int frame) { return StripColor(KindBase + 30 * image, frame); }

class GroundKindsTest : public EnemyTest {
protected:
    // "<name>.spr" with one strip per image (pattern f of image i solid KindColor(i, f), palette
    // entry 0 unused so the flash tint shows), mirrored and flash variants; "<name>d.spr" with
    // Debris images of 16 x 16.
    void WriteImages(const std::string& name, const std::vector<TKindImage>& images, int debris = 1) const {
        TSprDesc desc;
        desc.Mirrored = true;
        desc.Flash = true;
        for (size_t i = 0; i < images.size(); ++i) {
            const TKindImage& m = images[i];
            std::vector<uint8_t> indices(size_t(m.W) * m.Frames * m.H);
            for (int y = 0; y < m.H; ++y)
                for (int x = 0; x < m.W * m.Frames; ++x) indices[size_t(y) * m.W * m.Frames + x] = uint8_t(1 + x / m.W);
            std::vector<uint32_t> palette{0};
            for (int f = 0; f < m.Frames; ++f) palette.push_back(KindColor(int(i), f));
            const std::string bmp = name + std::to_string(i) + ".bmp";
            Dir.Write(bmp, WriteBmp8(m.W * m.Frames, m.H, indices, palette));
            desc.Images.push_back(Img(bmp, m.W, m.H, m.Frames, m.Delay));
        }
        Dir.Write(name + ".spr", WriteSpr(desc));
        std::vector<TSprImageDesc> pieces;
        for (int i = 0; i < debris; ++i) {
            const std::string piece = name + "d" + std::to_string(i) + ".bmp";
            WriteStrip(piece, 16, 16, 3, DebrisBase + 10 * i);
            pieces.push_back(Img(piece, 16, 16, 3, 2));
        }
        WriteSet(name + "d.spr", pieces);
    }

    template <class Kind>
    std::unique_ptr<Kind> Make() {
        auto k = std::make_unique<Kind>(&DXDraw, Explode.get(), Jewel.get());
        k->Weapon = Weapon.get();
        k->LoadSprites(Path);
        return k;
    }

    // The effects a replay expects, added to the reference pools in the expected order.
    template <class Kind>
    void RefDebris(const Kind& k, int x, int y, int dx, int dy, int image) {
        RefExplode->AddExplosion(x, y, dx, dy, -1, 0, k.DebrisSprite.get(), image);
    }
    void RefJewelAt(int x, int y) {
        const int32_t type = Random(5);
        RefJewel->Spawn(x, y, type);
    }
    static int32_t RefSign() { return Random(2) == 0 ? -1 : 1; }

    // A player box of 20 x 20 whose centre is (CX, CY).
    void PlacePlayerCentre(int cx, int cy) { PlacePlayer(cx - 10, cy - 10, 20, 20); }
};

}  // namespace ground_kinds_fixture
