#include "frontend/game_menu.h"

TGameMenu::TGameMenu(TDXDraw* DXDraw, TDXInput* DXInput) : DXDraw(DXDraw), DXInput(DXInput) {}
TGameMenu::~TGameMenu() { FreeSprites(); }

int TGameMenu::Handle_Logo() { return 200; }
int TGameMenu::Handle_MainMenu() { return 2; }
int TGameMenu::Handle_Options() { return 2; }
int TGameMenu::Handle_Info() { return 2; }
int TGameMenu::Handle_HiScores() { return 4; }
void TGameMenu::DrawCursor(int, int) {}
void TGameMenu::LoadSprites(const std::string&) {}
void TGameMenu::FreeSprites() {}
