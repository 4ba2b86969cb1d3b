#include "enemies/centipedes.h"

TCentipede::TCentipede(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TCentipede::~TCentipede() { FreeSprites(); }
void TCentipede::LoadSprites(const std::string&) { Reset(); }
void TCentipede::Reset() {}
void TCentipede::Spawn(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TCentipede::Process(int32_t, int32_t) {}
void TCentipede::FreeSprites() {}

TCent2::TCent2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TCent2::~TCent2() { FreeSprites(); }
void TCent2::LoadSprites(const std::string&) { Reset(); }
void TCent2::Reset() {}
void TCent2::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TCent2::Process(int32_t, int32_t) {}
void TCent2::FreeSprites() {}
