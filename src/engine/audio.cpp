#include "engine/audio.h"

#include <utility>

static std::function<void(const char*, int, int)> Observer;

void SetAudioObserver(std::function<void(const char*, int, int)> observer) { Observer = std::move(observer); }
bool InitAudio(const std::string&) { return true; }
void FreeAudio() {}
void PlayMusic(int Index) { if (Observer) Observer("music", Index, 0); }
void StopMusic() {}
void ApplyMusicVolume() {}
void PlaySound(int Index, int Adjust) { if (Observer) Observer("sound", Index, Adjust); }
