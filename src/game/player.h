// The one record of the running game, shared by the level, the characters, enemies, bosses and pickups.
#pragma once
#include <cstdint>

struct TPlayerState {
    int32_t Health;
    int32_t WeaponType;
    int32_t DroneAmmo;
    int32_t Score;
    int32_t Character;  // 0 Chip, 1 MainKid
    int32_t Lives;
    int32_t Jewels[5];
    bool Hurt;
    // The player's hit box in map pixels, written by the active character every frame.
    int32_t PlayerX, PlayerY, PlayerW, PlayerH;
    bool CanAdvance;
};

// Zero at program start.
extern TPlayerState Player;
