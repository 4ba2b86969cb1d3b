// Shared set-up of the enemy tests: a headless display with the real explosion, jewel and weapon
// pools loaded from small sets, enemy sets written on demand, shots and missiles put straight into
// the weapon's pools, a player box, and reference pools to replay an expected order of effects.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tile_map.h"
#include "game/explode.h"
#include "game/jewels.h"
#include "game/weapons.h"
#include "support/pickups_fixture.h"
#include "support/weapons_fixture.h"

namespace enemy_fixture {

using namespace pickups_fixture;

// The colour base of an enemy strip and of its debris images.
constexpr int KindBase = 60;
constexpr int DebrisBase = 200;

// A palette colour in the hit flash's tint: red + 120, green + 30, blue - 50, each kept within 0..255.
constexpr uint32_t FlashTinted(uint32_t color) {
    auto clamp = [](int v) { return v < 0 ? 0 : v > 255 ? 255 : v; };
    return RGBColor(clamp(int(color & 255) + 120), clamp(int((color >> 8) & 255) + 30),
                    clamp(int((color >> 16) & 255) - 50));
}

class EnemyTest : public PickupsTest {
protected:
    void SetUp() override {
        PickupsTest::SetUp();
        MapScrollX = 0;
        MapScrollY = 0;
        weapons_fixture::WriteWeaponSets(Dir);
        std::vector<TSprImageDesc> anims;
        for (int a = 0; a < 7; ++a) {
            const std::string name = "xanim" + std::to_string(a) + ".bmp";
            WriteStrip(name, 10, 10, 3, 20 + 30 * a);
            anims.push_back(Img(name, 10, 10, 3, 2));
        }
        WriteSet("explode.spr", anims);
        std::vector<TSprImageDesc> jewels;
        for (int t = 0; t < 5; ++t) {
            const std::string name = "jewel" + std::to_string(t) + ".bmp";
            WriteStrip(name, 8, 8, 3, 30 + 40 * t);
            jewels.push_back(Img(name, 8, 8, 3, 2));
        }
        WriteSet("jewels.spr", jewels);
        Explode = std::make_unique<TExplode>(&DXDraw);
        Explode->LoadSprites(Path);
        Jewel = std::make_unique<TJewel>(&DXDraw);
        Jewel->LoadSprites(Path);
        Weapon = std::make_unique<TWeapon>(&DXDraw, Explode.get());
        Weapon->LoadSprites(Path);
        RefExplode = std::make_unique<TExplode>(&DXDraw);
        RefExplode->LoadSprites(Path);
        RefJewel = std::make_unique<TJewel>(&DXDraw);
        RefJewel->LoadSprites(Path);
        // Well away from everything until a test places it.
        PlacePlayer(-5000, -5000, 10, 10);
    }
    void TearDown() override {
        MapScrollX = 0;
        MapScrollY = 0;
        PickupsTest::TearDown();
    }

    // "<name>.spr": one strip of Frames patterns of W x H (pattern f solid StripColor(KindBase, f)),
    // with the mirrored and flash variants; "<name>d.spr": Debris images of 16 x 16 in 3 frames.
    void WriteKind(const std::string& name, int w, int h, int frames, int delay, int debris = 1) const {
        // Palette entry 0 is left unused: the flash tint passes over it.
        std::vector<uint8_t> indices(size_t(w) * frames * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * frames; ++x) indices[size_t(y) * w * frames + x] = uint8_t(1 + x / w);
        std::vector<uint32_t> palette{0};
        for (int f = 0; f < frames; ++f) palette.push_back(StripColor(KindBase, f));
        Dir.Write(name + ".bmp", WriteBmp8(w * frames, h, indices, palette));
        TSprDesc desc;
        desc.Mirrored = true;
        desc.Flash = true;
        desc.Images = {Img(name + ".bmp", w, h, frames, delay)};
        Dir.Write(name + ".spr", WriteSpr(desc));
        std::vector<TSprImageDesc> pieces;
        for (int i = 0; i < debris; ++i) {
            const std::string piece = name + "d" + std::to_string(i) + ".bmp";
            WriteStrip(piece, 16, 16, 3, DebrisBase + 10 * i);
            pieces.push_back(Img(piece, 16, 16, 3, 2));
        }
        WriteSet(name + "d.spr", pieces);
    }

    void PlacePlayer(int x, int y, int w, int h) {
        Player.PlayerX = x;
        Player.PlayerY = y;
        Player.PlayerW = w;
        Player.PlayerH = h;
    }

    // A live player shot of W x H at (X, Y), packed at the end of the pool; returns its entry.
    int PutShot(int x, int y, int damage = 10, int w = 16, int h = 16) {
        const int t = Weapon->ShotCount;
        TShot& s = Weapon->Shots[t];
        s = TShot{};
        s.Active = true;
        s.X = x;
        s.Y = y;
        s.Width = w;
        s.Height = h;
        s.Damage = damage;
        Weapon->ShotCount += 1;
        return t;
    }
    // A live, unclaimed player missile of 32 x 32 in entry J.
    void PutMissile(int j, int x, int y, int damage = 20) {
        TMissile& m = Weapon->Missiles[j];
        m = TMissile{};
        m.Active = true;
        m.X = x;
        m.Y = y;
        m.Width = 32;
        m.Height = 32;
        m.Damage = damage;
        m.Lock = -1;
        Weapon->MissileCount += 1;
    }

    // The spark of a hit by a shot or missile at (X, Y), into the reference pool, and the hit shake
    // of (SX, SY), replayed in the order a hit draws them.
    void RefHit(int x, int y, int& sx, int& sy) {
        const int a = Random(50);
        const int b = Random(50);
        RefExplode->AddExplosion(x - b, y - a, 0, 0, 5, 0, nullptr, 0);
        sx += Random(4);
        sy += Random(4);
        sx -= Random(4);
        sy -= Random(4);
    }

    // Six frames of Kind, whose slot 0 a shot put at (ShotX, ShotY) hits in the first: the pixel
    // (X, Y) shows the colour of the frame drawn in the flash tint in that frame and the next three,
    // plain after, and the shot is used up. For the kinds drawn unmirrored from one strip written
    // with KindBase.
    template <class Kind>
    void ExpectFlashForFourFrames(Kind& k, int shotX, int shotY, int x, int y) {
        auto& s = k.Slots[0];
        PutShot(shotX, shotY, 5);
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(n);
            const uint32_t plain = StripColor(KindBase, s.Frame);
            Clear();
            k.Process(0, 0);
            EXPECT_EQ(At(x, y), Pix(n <= 3 ? FlashTinted(plain) : plain));
            EXPECT_EQ(s.Variant, n < 3 ? 1 : 0);
        }
        EXPECT_EQ(Weapon->ShotCount, 0);
    }

    // The pools hold the same particles and jewels as the reference pools.
    void ExpectSameEffects() const {
        ASSERT_EQ(Explode->Count, RefExplode->Count);
        for (int i = 0; i < Explode->Count; ++i) {
            const TParticle& a = Explode->Entries[i];
            const TParticle& b = RefExplode->Entries[i];
            SCOPED_TRACE("particle " + std::to_string(i));
            EXPECT_EQ(a.X, b.X);
            EXPECT_EQ(a.Y, b.Y);
            EXPECT_EQ(a.DX, b.DX);
            EXPECT_EQ(a.DY, b.DY);
            EXPECT_EQ(a.Anim, b.Anim);
            EXPECT_EQ(a.Delay, b.Delay);
            EXPECT_EQ(a.Frame, b.Frame);
            EXPECT_EQ(a.Lift, b.Lift);
            EXPECT_EQ(a.DebrisImage, b.DebrisImage);
        }
        ASSERT_EQ(Jewel->Count, RefJewel->Count);
        for (int i = 0; i < Jewel->Count; ++i) {
            const TJewelEntry& a = Jewel->Entries[i];
            const TJewelEntry& b = RefJewel->Entries[i];
            SCOPED_TRACE("jewel " + std::to_string(i));
            EXPECT_EQ(a.X, b.X);
            EXPECT_EQ(a.Y, b.Y);
            EXPECT_EQ(a.Type, b.Type);
            EXPECT_EQ(a.Phase, b.Phase);
            EXPECT_EQ(a.Frame, b.Frame);
        }
    }

    std::unique_ptr<TExplode> Explode;
    std::unique_ptr<TJewel> Jewel;
    std::unique_ptr<TWeapon> Weapon;
    // Fed by a test with the effects it expects, in the expected order, from the same random state.
    std::unique_ptr<TExplode> RefExplode;
    std::unique_ptr<TJewel> RefJewel;
};

}  // namespace enemy_fixture
