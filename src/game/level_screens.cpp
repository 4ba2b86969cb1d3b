// The in-level screens: level banner, pause, death and continue, high-score name entry.
#include "game/level.h"

void TLevel::DrawLevelBanner() { BannerActive = false; }
void TLevel::Handle_Pause() { Paused = false; }
void TLevel::Handle_Death() {}
// Takes the default name at once.
void TLevel::Handle_HiScoreEntry() {
    if (!PlayerName.empty()) PlayerName.pop_back();
    ExitLevel = true;
    EnteringName = false;
}
