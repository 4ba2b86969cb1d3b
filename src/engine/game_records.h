// The records of the game's own files: settings ("zarnock.cnf", 104 bytes) and high scores
// ("zarnock.hof", 370 bytes), each file the memory image of one record, little-endian. The live
// copies are read by the game and the sound calls; frontend/game_files reads and writes them.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct TSettings {
    int32_t Difficulty;   // 0 EASY, 1 NORMAL, 2 HARD
    int32_t MusicVolume;  // 0..100
    int32_t SoundVolume;  // 0..100
    int32_t JoystickID;
    int32_t JoyBindings[11];
    int32_t KeyBindings[11];
};
struct THiScoreName {
    uint8_t Length;
    char Text[32];
};
struct THiScores {
    THiScoreName Names[10];
    int32_t Scores[10];  // best first
};
#pragma pack(pop)
static_assert(sizeof(TSettings) == 104);
static_assert(sizeof(THiScores) == 370);

inline TSettings Settings;
inline THiScores HiScores;
