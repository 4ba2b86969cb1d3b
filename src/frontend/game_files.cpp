#include "frontend/game_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/input_actions.h"
#include "frontend/game_menu.h"
#include "platform/dx_input.h"

static_assert(std::endian::native == std::endian::little, "the files are the records as they lie in memory");

bool SettingsSaveFailed = false;

namespace fs = std::filesystem;

namespace {

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return std::min(std::max(v, lo), hi); }

}  // namespace

std::string HiScoreName(const THiScoreName& n) { return std::string(n.Text, std::min<size_t>(n.Length, 32)); }

// Mend (docs/fixes.md#high-score-names): at most 32 characters, the rest of the slot zero-filled.
void SetHiScoreName(THiScoreName& n, const std::string& s) {
    std::memset(&n, 0, sizeof n);
    n.Length = uint8_t(std::min<size_t>(s.size(), 32));
    std::memcpy(n.Text, s.data(), n.Length);
}

void DefaultSettings(TSettings& S, int32_t JoystickID) {
    S.Difficulty = 0;
    S.MusicVolume = 50;
    S.SoundVolume = 12;
    S.JoystickID = JoystickID;
    std::memcpy(S.JoyBindings, JoyBindings, sizeof S.JoyBindings);
    std::memcpy(S.KeyBindings, KeyBindings, sizeof S.KeyBindings);
}

void DefaultHiScores(THiScores& H) {
    for (int i = 0; i < 10; ++i) {
        SetHiScoreName(H.Names[i], "Rex Vantero");
        H.Scores[i] = 1000;
    }
}

// Mend (docs/fixes.md#settings-reading): volumes within 0..100, a difficulty outside 0..2 reads as NORMAL.
void ClampSettings(TSettings& S) {
    S.MusicVolume = Clamp(S.MusicVolume, 0, 100);
    S.SoundVolume = Clamp(S.SoundVolume, 0, 100);
    if (S.Difficulty < 0 || S.Difficulty > 2) S.Difficulty = 1;
}

// Mend (docs/fixes.md#safe-saves): written whole beside the old file and renamed over it; a failed write
// keeps the old file. A file the player made read-only, or that is no regular file, is left as it is.
bool WriteGameFile(const std::string& Name, const void* Data, size_t Size) {
    fs::path target(Name);
    std::error_code ec;
    // Through a link to the file it names, so the link stays.
    if (fs::is_symlink(target, ec)) {
        target = fs::canonical(target, ec);
        if (ec) return false;
    }
    struct stat old;
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    // The mode's write bits are asked as well, for a caller allowed to write anything.
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0))
        return false;
    fs::path temp = target;
    temp += ".tmp";
    // A temporary file left by an earlier run goes first; anything else of that name makes the save fail.
    unlink(temp.c_str());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = !exists || fchmod(fd, old.st_mode & 07777) == 0;
    const char* bytes = static_cast<const char*>(Data);
    for (size_t done = 0; written && done < Size;) {
        const ssize_t n = write(fd, bytes + done, Size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            written = false;
        else
            done += size_t(n);
    }
    if (close(fd) != 0) written = false;
    if (!written || rename(temp.c_str(), target.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    return true;
}

long ReadGameFile(const std::string& Name, void* Data, size_t Size) {
    std::error_code ec;
    if (!fs::is_regular_file(Name, ec)) return -1;
    std::ifstream in(Name, std::ios::binary | std::ios::in);
    if (!in) return -1;
    in.read(static_cast<char*>(Data), std::streamsize(Size));
    return long(in.gcount());
}

void TGameMenu::LoadSettings() {
    // Mend (docs/fixes.md#settings-reading): after a failed save the settings in memory are kept, not read back;
    // the file is read over the defaults and its volumes and difficulty are mended.
    if (std::exchange(SettingsSaveFailed, false)) return;
    int32_t joystick = DXInput ? DXInput->JoystickID : 0;
    // Defaults first, so a short file overrides only what it holds.
    DefaultSettings(Settings, joystick);
    if (ReadGameFile(SettingsFileName, &Settings, sizeof Settings) < 0)
        WriteGameFile(SettingsFileName, &Settings, sizeof Settings);
    ClampSettings(Settings);
    std::memcpy(JoyBindings, Settings.JoyBindings, sizeof Settings.JoyBindings);
    std::memcpy(KeyBindings, Settings.KeyBindings, sizeof Settings.KeyBindings);
    // Mend (docs/fixes.md#usable-bindings): the rest of the file holds; a binding nothing can press is
    // its default.
    DefaultUnusableBindings(JoyBindings, KeyBindings);
    std::memcpy(Settings.JoyBindings, JoyBindings, sizeof Settings.JoyBindings);
    std::memcpy(Settings.KeyBindings, KeyBindings, sizeof Settings.KeyBindings);
    if (DXInput) DXInput->JoystickID = Settings.JoystickID;
}

void TGameMenu::SaveSettings() {
    std::memcpy(Settings.JoyBindings, JoyBindings, sizeof Settings.JoyBindings);
    std::memcpy(Settings.KeyBindings, KeyBindings, sizeof Settings.KeyBindings);
    if (DXInput) Settings.JoystickID = DXInput->JoystickID;
    SettingsSaveFailed = !WriteGameFile(SettingsFileName, &Settings, sizeof Settings);
}

void TGameMenu::LoadHiScores() {
    if (ReadGameFile(HiScoresFileName, &HiScores, sizeof HiScores) < 0) {
        DefaultHiScores(HiScores);
        WriteGameFile(HiScoresFileName, &HiScores, sizeof HiScores);
    }
    // Mend (docs/fixes.md#high-score-names): a length byte above 32 reads as 32.
    for (THiScoreName& n : HiScores.Names) n.Length = std::min<uint8_t>(n.Length, 32);
}

void TGameMenu::SaveHiScores() { WriteGameFile(HiScoresFileName, &HiScores, sizeof HiScores); }
