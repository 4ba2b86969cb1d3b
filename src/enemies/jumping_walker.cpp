#include "enemies/jumping_walker.h"

TMinion::TMinion(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TMinion::~TMinion() { FreeSprites(); }
void TMinion::LoadSprites(const std::string&) { Reset(); }
void TMinion::Reset() {}
void TMinion::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TMinion::Process(int32_t, int32_t) {}
void TMinion::FreeSprites() {}
