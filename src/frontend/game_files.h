// The game's own files: settings ("zarnock.cnf", 104 bytes) and high scores ("zarnock.hof", 370 bytes),
// each the memory image of one record, little-endian, in the working directory.
#pragma once
#include <cstdint>
#include <string>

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

extern TSettings Settings;
extern THiScores HiScores;
// Set by a SaveSettings that could not write its file: the LoadSettings that follows it (the input
// dialog saves and reloads) then keeps the settings in memory instead of reading back an older file.
extern bool SettingsSaveFailed;

constexpr const char* SettingsFileName = "zarnock.cnf";
constexpr const char* HiScoresFileName = "zarnock.hof";

// The counted string of a name slot (the length is held at 32).
std::string HiScoreName(const THiScoreName& n);
// Stores S cut to 32 characters, the rest of the slot zero-filled.
void SetHiScoreName(THiScoreName& n, const std::string& s);

// Settings: difficulty, music and sound volume, joystick number from the input component, bindings
// from the live tables.
void DefaultSettings(TSettings& S, int32_t JoystickID);
// Ten "Rex Vantero" with 1000.
void DefaultHiScores(THiScores& H);
// Volumes into 0..100, a difficulty outside 0..2 to NORMAL.
void ClampSettings(TSettings& S);

// Writes the whole record to a temporary file in the same directory and renames it over Name, so a
// failed write keeps the old file. True when written.
bool WriteGameFile(const std::string& Name, const void* Data, size_t Size);
// Reads up to Size bytes of Name into Data (a short file fills only what it has). -1 when the file
// cannot be opened, else the byte count read.
long ReadGameFile(const std::string& Name, void* Data, size_t Size);
