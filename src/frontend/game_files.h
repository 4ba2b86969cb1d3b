// The game's own files: settings ("zarnock.cnf", 104 bytes) and high scores ("zarnock.hof", 370 bytes),
// each the memory image of one record, little-endian, in the working directory.
#pragma once
#include <cstdint>
#include <string>

#include "engine/game_records.h"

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
// failed write keeps the old file; the file keeps its mode. A Name that has no write bit, cannot be
// written or is not a regular file is left as it is (false). A link is followed to its file. True when
// written.
bool WriteGameFile(const std::string& Name, const void* Data, size_t Size);
// Reads up to Size bytes of Name into Data (a short file fills only what it has). -1 when the file
// cannot be opened, else the byte count read.
long ReadGameFile(const std::string& Name, void* Data, size_t Size);
