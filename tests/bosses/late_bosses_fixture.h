// Shared set-up of the boss tests of levels 7 to 10: sprite sets of several images written on
// demand, the enemy homing-missile pool the bosses launch into (with a reference pool to replay),
// the music heard, and logs of the enemy shots and missiles a boss fired.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "enemies/enemy_missile.h"
#include "support/enemy_fixture.h"

namespace late_bosses_fixture {

using namespace enemy_fixture;
using boss_fixture::PictureMismatches;
using boss_fixture::TPiece;

// One image of a boss set: a strip of Frames patterns of W x H shown Delay frames each.
struct TImage {
    int W, H, Frames, Delay;
};

// An enemy shot as it was added.
struct TShotLog {
    int X, Y, DX, DY, Image, Damage, InsetX, InsetY, InsetW, InsetH;
    bool operator==(const TShotLog&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const TShotLog& s) {
    return os << "shot(" << s.X << "," << s.Y << " step " << s.DX << "," << s.DY << " image " << s.Image << " damage "
              << s.Damage << " insets " << s.InsetX << "," << s.InsetY << "," << s.InsetW << "," << s.InsetH << ")";
}

// A missile as it was launched.
struct TMissileLog {
    int X, Y, Direction, Damage;
    bool operator==(const TMissileLog&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const TMissileLog& m) {
    return os << "missile(" << m.X << "," << m.Y << " heading " << m.Direction << " damage " << m.Damage << ")";
}

class LateBossTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        SetAudioObserver([this](const char* what, int index, int adjust) {
            if (std::string(what) == "sound") Sounds.emplace_back(index, adjust);
            if (std::string(what) == "music") Music.push_back(index);
        });
        WriteKind("enemyhm", 32, 32, 32, 1);
        Missiles = std::make_unique<TEHomingMissile>(&DXDraw, Explode.get());
        Missiles->Weapon = Weapon.get();
        Missiles->LoadSprites(Path);
        RefMissiles = std::make_unique<TEHomingMissile>(&DXDraw, RefExplode.get());
        RefMissiles->LoadSprites(Path);
    }

    // "<name>.spr" with the flash and mirrored variants: image i is "<stem><i>.bmp" (a record holds
    // 16 characters of a name), a strip of its frames, pattern f solid StripColor(Base + 20 i, f),
    // palette entry 0 left unused so the tint shows. A second set of one boss takes another Base.
    void WriteBossSet(const std::string& name, const std::string& stem, const std::vector<TImage>& images,
                      int base = KindBase) const {
        TSprDesc desc;
        desc.Mirrored = true;
        desc.Flash = true;
        for (size_t i = 0; i < images.size(); ++i) {
            const TImage& m = images[i];
            const std::string bmp = stem + std::to_string(i) + ".bmp";
            std::vector<uint8_t> indices(size_t(m.W) * m.Frames * m.H);
            for (int y = 0; y < m.H; ++y)
                for (int x = 0; x < m.W * m.Frames; ++x) indices[size_t(y) * m.W * m.Frames + x] = uint8_t(1 + x / m.W);
            std::vector<uint32_t> palette{0};
            for (int f = 0; f < m.Frames; ++f) palette.push_back(ImageColor(int(i), f, base));
            Dir.Write(bmp, WriteBmp8(m.W * m.Frames, m.H, indices, palette));
            desc.Images.push_back(Img(bmp, m.W, m.H, m.Frames, m.Delay));
        }
        Dir.Write(name + ".spr", WriteSpr(desc));
    }
    static uint32_t ImageColor(int image, int frame, int base = KindBase) {
        return StripColor(base + 20 * image, frame);
    }

    // The enemy shots added since the last call, in order; the pool is emptied.
    std::vector<TShotLog> TakeShots() {
        std::vector<TShotLog> out;
        for (int i = 0; i < Weapon->EnemyShotCount; ++i) {
            const TEnemyShot& s = Weapon->EnemyShots[i];
            out.push_back({s.X, s.Y, s.DX, s.DY, s.Image, s.Damage, s.InsetX, s.InsetY, s.InsetW, s.InsetH});
        }
        for (TEnemyShot& s : Weapon->EnemyShots) s = TEnemyShot{};
        Weapon->EnemyShotCount = 0;
        return out;
    }
    // The shots of one image, in order.
    static std::vector<TShotLog> OfImage(const std::vector<TShotLog>& shots, int image) {
        std::vector<TShotLog> out;
        for (const TShotLog& s : shots)
            if (s.Image == image) out.push_back(s);
        return out;
    }
    // The missiles launched since the last call, in order; the pool is emptied.
    std::vector<TMissileLog> TakeMissiles() {
        std::vector<TMissileLog> out;
        for (const THomingMissileSlot& m : Missiles->Slots)
            if (m.Active) out.push_back({m.X, m.Y, m.Direction, m.Damage});
        Missiles->Reset();
        return out;
    }

    // Frames of a boss, each followed by collecting what it fired into the two logs.
    template <class Boss>
    void Run(Boss& boss, int frames, std::vector<TShotLog>* shots = nullptr,
             std::vector<TMissileLog>* missiles = nullptr, int scrollX = 0, int scrollY = 0) {
        for (int n = 0; n < frames; ++n) {
            boss.Process(scrollX, scrollY);
            for (const TShotLog& s : TakeShots())
                if (shots) shots->push_back(s);
            for (const TMissileLog& m : TakeMissiles())
                if (missiles) missiles->push_back(m);
        }
    }

    template <class Boss>
    std::unique_ptr<Boss> Make() {
        auto b = std::make_unique<Boss>(&DXDraw, Explode.get(), Jewel.get());
        b->Weapon = Weapon.get();
        b->EHomingMissile = Missiles.get();
        b->LoadSprites(Path);
        return b;
    }

    // The number of sounds Index heard so far.
    int SoundCount(int index) const {
        int n = 0;
        for (const auto& s : Sounds) n += s.first == index;
        return n;
    }

    std::unique_ptr<TEHomingMissile> Missiles;
    std::unique_ptr<TEHomingMissile> RefMissiles;
    std::vector<int> Music;
};

}  // namespace late_bosses_fixture
