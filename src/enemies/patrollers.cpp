#include "enemies/patrollers.h"

TRhinoman2::TRhinoman2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TRhinoman2::~TRhinoman2() { FreeSprites(); }
void TRhinoman2::LoadSprites(const std::string&) { Reset(); }
void TRhinoman2::Reset() {}
void TRhinoman2::Spawn(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TRhinoman2::Process(int32_t, int32_t) {}
void TRhinoman2::FreeSprites() {}

TSeaCrab::TSeaCrab(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TSeaCrab::~TSeaCrab() { FreeSprites(); }
void TSeaCrab::LoadSprites(const std::string&) { Reset(); }
void TSeaCrab::Reset() {}
void TSeaCrab::Spawn(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TSeaCrab::Process(int32_t, int32_t) {}
void TSeaCrab::FreeSprites() {}
