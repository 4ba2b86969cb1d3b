#include "enemies/enemy_missile.h"

TEHomingMissile::TEHomingMissile(TDXDraw* DXDraw, TExplode* Explode) : DXDraw(DXDraw), Explode(Explode) {}
TEHomingMissile::~TEHomingMissile() { FreeSprites(); }
void TEHomingMissile::LoadSprites(const std::string&) { Reset(); }
void TEHomingMissile::Reset() {}
void TEHomingMissile::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TEHomingMissile::Process(int32_t, int32_t) {}
void TEHomingMissile::FreeSprites() {}
