#include "game/scenery.h"

#include "engine/sprite_set.h"

TSubway::TSubway(TDXDraw* DXDraw) : DXDraw(DXDraw) {}
TSubway::~TSubway() { FreeSprites(); }
void TSubway::LoadSprites(const std::string&) { Reset(); }
void TSubway::Reset() {}
void TSubway::Process(int32_t, int32_t) {}
void TSubway::FreeSprites() {}

TScrollingSea::TScrollingSea(TDXDraw* DXDraw) : DXDraw(DXDraw) {}
TScrollingSea::~TScrollingSea() { FreeSprites(); }
void TScrollingSea::LoadSprites(const std::string&) { Reset(); }
void TScrollingSea::Reset() {}
void TScrollingSea::Process() {}
void TScrollingSea::FreeSprites() {}

TApache::TApache(TDXDraw* DXDraw) : DXDraw(DXDraw) {}
TApache::~TApache() { FreeSprites(); }
void TApache::LoadSprites(const std::string&) { Reset(); }
void TApache::Reset() {}
void TApache::Spawn(int32_t, int32_t, int32_t) {}
void TApache::Process(int32_t, int32_t) {}
void TApache::FreeSprites() {}
