#include "frontend/game_files.h"

#include <algorithm>
#include <cstring>

#include "frontend/game_menu.h"

TSettings Settings;
THiScores HiScores;

std::string HiScoreName(const THiScoreName& n) { return std::string(n.Text, std::min<size_t>(n.Length, 32)); }

void SetHiScoreName(THiScoreName& n, const std::string& s) {
    std::memset(&n, 0, sizeof n);
    n.Length = uint8_t(std::min<size_t>(s.size(), 32));
    std::memcpy(n.Text, s.data(), n.Length);
}

void TGameMenu::LoadSettings() {}
void TGameMenu::SaveSettings() {}
void TGameMenu::LoadHiScores() {
    for (int i = 0; i < 10; ++i) {
        SetHiScoreName(HiScores.Names[i], "Rex Vantero");
        HiScores.Scores[i] = 1000;
    }
}
void TGameMenu::SaveHiScores() {}
