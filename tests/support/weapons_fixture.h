// Small "weapons.spr" and "enemyfire.spr" sets for the weapon and player-fire tests.
#pragma once
#include <string>
#include <vector>

#include "platform/surface.h"
#include "support/bmp_writer.h"
#include "support/spr_writer.h"
#include "support/temp_dir.h"

namespace weapons_fixture {

// Player shot images 0-4: 16 x 8 patterns, 2 frames of delay 2, solid colours.
constexpr int ShotW = 16, ShotH = 8, ShotFrames = 2, ShotDelay = 2;
// Image 5, the missile: 32 headings of 24 x 24, 8 per row.
constexpr int MissileW = 24, MissileH = 24, MissileFrames = 32;
// Image 6, the hurt spark: 8 x 8, one frame.
constexpr int SparkW = 8, SparkH = 8;
// Enemy shot images 0-8: 12 x 10, 3 frames of delay 1.
constexpr int EnemyW = 12, EnemyH = 10, EnemyFrames = 3;
constexpr int EnemyImages = 9;

inline uint32_t ShotColor(int image) { return RGBColor(40 + 40 * image, 200, 60); }
inline uint32_t SparkColor() { return RGBColor(250, 250, 0); }
inline uint32_t EnemyColor(int image) { return RGBColor(200, 20 + 20 * image, 220); }

inline std::vector<uint8_t> SolidBmp(int w, int h, uint32_t color) {
    return WriteBmp8(w, h, std::vector<uint8_t>(size_t(w) * h, 0), {color});
}

inline void WriteWeaponSets(const TempDir& dir) {
    TSprDesc weapons;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "shot" + std::to_string(i) + ".bmp";
        dir.Write(name, SolidBmp(ShotW * ShotFrames, ShotH, ShotColor(i)));
        weapons.Images.push_back({name, ShotW, ShotH, ShotFrames, ShotDelay});
    }
    dir.Write("missile.bmp", SolidBmp(MissileW * 8, MissileH * 4, RGBColor(180, 180, 180)));
    weapons.Images.push_back({"missile.bmp", MissileW, MissileH, MissileFrames, 1});
    dir.Write("spark.bmp", SolidBmp(SparkW, SparkH, SparkColor()));
    weapons.Images.push_back({"spark.bmp", SparkW, SparkH, 1, 1});
    dir.Write("weapons.spr", WriteSpr(weapons));

    TSprDesc enemy;
    for (int i = 0; i < EnemyImages; ++i) {
        const std::string name = "efire" + std::to_string(i) + ".bmp";
        dir.Write(name, SolidBmp(EnemyW * EnemyFrames, EnemyH, EnemyColor(i)));
        enemy.Images.push_back({name, EnemyW, EnemyH, EnemyFrames, 1});
    }
    dir.Write("enemyfire.spr", WriteSpr(enemy));
}

}  // namespace weapons_fixture
