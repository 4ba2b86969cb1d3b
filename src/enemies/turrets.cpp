#include "enemies/turrets.h"

TApeMan::TApeMan(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TApeMan::~TApeMan() { FreeSprites(); }
void TApeMan::LoadSprites(const std::string&) { Reset(); }
void TApeMan::Reset() {}
void TApeMan::Spawn(int32_t, int32_t, int32_t) {}
void TApeMan::Process(int32_t, int32_t) {}
void TApeMan::FreeSprites() {}

TApeMan2::TApeMan2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TApeMan2::~TApeMan2() { FreeSprites(); }
void TApeMan2::LoadSprites(const std::string&) { Reset(); }
void TApeMan2::Reset() {}
void TApeMan2::Spawn(int32_t, int32_t, int32_t) {}
void TApeMan2::Process(int32_t, int32_t) {}
void TApeMan2::FreeSprites() {}

TFman::TFman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TFman::~TFman() { FreeSprites(); }
void TFman::LoadSprites(const std::string&) { Reset(); }
void TFman::Reset() {}
void TFman::Spawn(int32_t, int32_t, int32_t) {}
void TFman::Process(int32_t, int32_t) {}
void TFman::FreeSprites() {}
