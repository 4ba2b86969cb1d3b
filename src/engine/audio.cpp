/*
 * Loads the game's music modules and sound samples into one shared mixer and plays them by table
 * index. InitAudio starts the mixer and fills the two handle tables, which the play, stop and
 * volume functions then read; FreeAudio empties them again. Handle 0 stands for a file that didn't
 * load and is passed on to the mixer like any other. Volumes come from Settings as percentages and
 * reach the mixer as fractions.
 */
#include "engine/audio.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/data_access.h"
#include "engine/game_records.h"
#include "engine/geometry.h"
#include "platform/message_box.h"
#include "platform/mixer.h"

// Longer than the file list: entries 15 and 16 are never loaded and stay 0.
uint32_t MusicHandles[17];
uint32_t SoundHandles[65];

const char* const MusicFiles[MusicCount] = {
    "logo.mo3",   "gameover.mo3", "levelcomplete.mo3", "menu.mo3",   "intro.mo3",
    "endtro.mo3", "boss.mo3",     "music1.mo3",        "music2.mo3", "music3.mo3",
    "music4.mo3", "music5.mo3",   "music6.mo3",        "music7.mo3", "music8.mo3",
};

const char* const SoundFiles[SoundCount] = {
    "laser.ogg",    "missile.ogg",  "hit.ogg",        "expsmall.ogg", "expmed.ogg",   "explarge.ogg", "jewel.ogg",
    "penguin.ogg",  "rocket.ogg",   "life.ogg",       "ouch.ogg",     "die.ogg",      "mkrocket.ogg", "mklife.ogg",
    "weaponc.ogg",  "elaser01.ogg", "elaser02.ogg",   "elaser03.ogg", "elaser04.ogg", "elaser05.ogg", "elaser06.ogg",
    "emissile.ogg", "burn.ogg",     "robotservo.ogg", "clamp.ogg",    "chopper.ogg",  "browse.ogg",   "select.ogg",
};

// Called before the index is checked, so it also sees numbers outside the tables.
static std::function<void(const char*, int, int)> Observer;

void SetAudioObserver(std::function<void(const char*, int, int)> observer) { Observer = std::move(observer); }

TMixer& GameMixer() {
    // Built on the first call, so it doesn't depend on the initialization order of other globals.
    static TMixer mixer;
    return mixer;
}

void ShowAudioError(const std::string& Text) {
    ShowMessageBox(Text + "\r\n(Error code: " + std::to_string(GameMixer().ErrorCode()) + ")", "");
}

void HintAudioFiles(const std::string& DataPath) {
    std::vector<std::string> names;
    // No separator is inserted, so DataPath must already end in one.
    for (const char* name : MusicFiles) names.push_back(DataPath + name);
    for (const char* name : SoundFiles) names.push_back(DataPath + name);
    HintDataFiles(names);
}

bool InitAudio(const std::string& DataPath) {
    if (GameMixer().Start() != MixerOk) {
        ShowAudioError("Error initializing audio!");
        return false;
    }
    for (uint32_t& h : MusicHandles) h = 0;
    for (uint32_t& h : SoundHandles) h = 0;
    // A file that fails to load leaves 0 here and doesn't make InitAudio return false.
    for (int i = 0; i < MusicCount; ++i) MusicHandles[i] = LoadMusic(DataPath + MusicFiles[i]);
    for (int i = 0; i < SoundCount; ++i) SoundHandles[i] = LoadSound(DataPath + SoundFiles[i]);
    return true;
}

uint32_t LoadMusic(const std::string& FileName) {
    std::vector<uint8_t> buffer;
    // A true result means the read failed.
    if (LoadDataFile(FileName, buffer)) return 0;
    return GameMixer().LoadMusic(buffer.data(), size_t(DataFileSize));
}

uint32_t LoadSound(const std::string& FileName) {
    std::vector<uint8_t> buffer;
    if (LoadDataFile(FileName, buffer)) return 0;
    return GameMixer().LoadSample(buffer.data(), size_t(DataFileSize));
}

void StopMusic() {
    for (uint32_t h : MusicHandles) GameMixer().StopMusic(h);
}

void ApplyMusicVolume() {
    for (uint32_t h : MusicHandles) GameMixer().SetMusicVolume(h, float(Settings.MusicVolume) / 100);
}

void PlayMusic(int Index) {
    if (Observer) Observer("music", Index, 0);
    StopMusic();
    // An index outside the table plays nothing.
    const uint32_t music = Index >= 0 && Index < 17 ? MusicHandles[Index] : 0;
    // Set before playing, so the tune starts at the current setting: 70 gives 0.7.
    GameMixer().SetMusicVolume(music, float(Settings.MusicVolume) / 100);
    GameMixer().PlayMusic(music);
}

void PlaySound(int Index, int Adjust) {
    if (Observer) Observer("sound", Index, Adjust);
    // Mend (docs/fixes.md#range-checks): a sound number outside the table plays nothing but still draws its
    // two random numbers.
    const uint32_t sample = Index >= 0 && Index < 65 ? SoundHandles[Index] : 0;
    const uint32_t channel = GameMixer().TakeVoice(sample);
    const int32_t s = Random(2);
    const int32_t p = Random(60);
    // p runs from 0 to 59, so with the random sign the pan stays within -0.59 to 0.59.
    float pan = float(p) / 100;
    if (s == 1) pan = -pan;
    GameMixer().SetVoicePan(channel, pan);
    float v = float(Settings.SoundVolume) / 100;
    // Adjust is a share of the set volume: at volume 80, Adjust -50 gives 0.8 - 0.4 = 0.4, while
    // -150 gives -0.4, which is raised to 0 below.
    const float a = float(std::abs(Adjust)) / 100 * v;
    if (Adjust < 0)
        v -= a;
    else
        v += a;
    if (v <= 0) v = 0;
    GameMixer().SetVoiceVolume(channel, v);
    GameMixer().PlayVoice(channel);
}

void FreeAudio() {
    for (uint32_t& h : MusicHandles) {
        GameMixer().FreeMusic(h);
        // Cleared so that a later StopMusic or PlayMusic can't pass on a freed handle.
        h = 0;
    }
    for (uint32_t& h : SoundHandles) {
        GameMixer().FreeSample(h);
        h = 0;
    }
    GameMixer().Stop();
}
