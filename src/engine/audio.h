// Music and sound effects by index.
#pragma once
#include <functional>
#include <string>

// Loads every module and sample; on failure shows the audio error and returns false.
bool InitAudio(const std::string& DataPath);
void FreeAudio();
void PlayMusic(int Index);
void StopMusic();
void ApplyMusicVolume();
void PlaySound(int Index, int Adjust);

// Test hook: sees every PlayMusic ("music") and PlaySound ("sound") call.
void SetAudioObserver(std::function<void(const char* what, int index, int adjust)> observer);
