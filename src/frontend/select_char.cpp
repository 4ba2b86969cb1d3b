#include "frontend/select_char.h"

TSelectChar::TSelectChar(TDXDraw* DXDraw) : DXDraw(DXDraw) {}
TSelectChar::~TSelectChar() { FreeSprites(); }
int TSelectChar::Process() { return -1; }
void TSelectChar::ToggleChoice() {}
void TSelectChar::LoadSprites(const std::string&) {}
void TSelectChar::FreeSprites() {}
