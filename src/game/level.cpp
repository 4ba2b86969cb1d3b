#include "game/level.h"

#include "engine/bitmap_font.h"
#include "engine/sprite_set.h"
#include "engine/tile_map.h"

TLevel::TLevel(TDXDraw* DXDraw) : DXDraw(DXDraw) {}
TLevel::~TLevel() { UnloadLevel(); }
void TLevel::ShowLoadProgress(int32_t) {}
void TLevel::NewGame() {}
void TLevel::LoadLevel(int, const std::string&) {}
void TLevel::UnloadLevel() {}
void TLevel::Process() { ExitLevel = true; }
