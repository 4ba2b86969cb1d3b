// Music and sound effects by index.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

class TMixer;

// Music indexes, in the order of MusicFiles.
constexpr int MusicLogo = 0;
constexpr int MusicGameOver = 1;
constexpr int MusicLevelComplete = 2;
constexpr int MusicMenu = 3;
constexpr int MusicIntro = 4;
constexpr int MusicEnding = 5;
constexpr int MusicBoss = 6;
// The level tunes "music1.mo3" to "music8.mo3".
constexpr int Music1 = 7, Music2 = 8, Music3 = 9, Music4 = 10, Music5 = 11, Music6 = 12, Music7 = 13, Music8 = 14;
constexpr int MusicCount = 15;

// Sound indexes, in the order of SoundFiles.
constexpr int SoundLaser = 0;
constexpr int SoundMissile = 1;
constexpr int SoundHit = 2;
constexpr int SoundExplodeSmall = 3;
constexpr int SoundExplodeMedium = 4;
constexpr int SoundExplodeLarge = 5;
constexpr int SoundJewel = 6;
constexpr int SoundPenguin = 7;
constexpr int SoundRocket = 8;
constexpr int SoundLife = 9;
constexpr int SoundOuch = 10;
constexpr int SoundDie = 11;
constexpr int SoundKidRocket = 12;
constexpr int SoundKidLife = 13;
constexpr int SoundWeapon = 14;
// The enemy shots "elaser01.ogg" to "elaser06.ogg".
constexpr int SoundEnemyLaser1 = 15, SoundEnemyLaser2 = 16, SoundEnemyLaser3 = 17, SoundEnemyLaser4 = 18,
              SoundEnemyLaser5 = 19, SoundEnemyLaser6 = 20;
constexpr int SoundEnemyMissile = 21;
constexpr int SoundBurn = 22;
constexpr int SoundRobotServo = 23;
constexpr int SoundClamp = 24;
constexpr int SoundChopper = 25;
constexpr int SoundBrowse = 26;
constexpr int SoundSelect = 27;
constexpr int SoundCount = 28;

// Handles of the loaded modules and samples; 0 means not loaded.
extern uint32_t MusicHandles[17];
extern uint32_t SoundHandles[65];
extern const char* const MusicFiles[MusicCount];
extern const char* const SoundFiles[SoundCount];

// The mixer the game plays through (tests render it with TMixer::Render).
TMixer& GameMixer();

// Tells the data reader that every module and sample is about to be read (see HintDataFiles).
void HintAudioFiles(const std::string& DataPath);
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
