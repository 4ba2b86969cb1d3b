// Music and sound effects by index.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class TMixer;

constexpr int MusicCount = 15;
constexpr int SoundCount = 28;

// Handles of the loaded modules and samples; 0 means not loaded.
extern uint32_t MusicHandles[17];
extern uint32_t SoundHandles[65];
extern const char* const MusicFiles[MusicCount];
extern const char* const SoundFiles[SoundCount];

// The mixer the game plays through (tests render it with TMixer::Render).
TMixer& GameMixer();

// Starts the sound output and loads every module and sample; on failure shows the audio error
// and returns false.
bool InitAudio(const std::string& DataPath);
// A module or sample read through the data reader; 0 when missing or unreadable.
uint32_t LoadMusic(const std::string& FileName);
uint32_t LoadSound(const std::string& FileName);
void FreeAudio();
void StopMusic();
// Sets every module's volume from the settings; heard at once.
void ApplyMusicVolume();
// Stops all music and plays module Index from its beginning.
void PlayMusic(int Index);
// Plays sample Index at a random stereo position, at the sound volume raised or lowered by
// Adjust percent. Always draws two random numbers.
void PlaySound(int Index, int Adjust);
// Shows Text, a line break and the mixer's last error code.
void ShowAudioError(const std::string& Text);

// Test hook: sees every PlayMusic ("music") and PlaySound ("sound") call.
void SetAudioObserver(std::function<void(const char* what, int index, int adjust)> observer);
