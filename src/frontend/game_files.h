// The game's own files: settings ("zarnock.cnf", 104 bytes) and high scores ("zarnock.hof", 370 bytes).
#pragma once
#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct TSettings {
    int32_t Difficulty;
    int32_t MusicVolume;
    int32_t SoundVolume;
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
    int32_t Scores[10];
};
#pragma pack(pop)
static_assert(sizeof(TSettings) == 104);
static_assert(sizeof(THiScores) == 370);

extern TSettings Settings;
extern THiScores HiScores;

// The counted string of a name slot (the length is held at 32).
std::string HiScoreName(const THiScoreName& n);
// Stores S cut to 32 characters, the rest of the slot zero-filled.
void SetHiScoreName(THiScoreName& n, const std::string& s);
