#include "enemies/vehicles.h"

TWheelGunner::TWheelGunner(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TWheelGunner::~TWheelGunner() { FreeSprites(); }
void TWheelGunner::LoadSprites(const std::string&) { Reset(); }
void TWheelGunner::Reset() {}
void TWheelGunner::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TWheelGunner::Process(int32_t, int32_t) {}
void TWheelGunner::FreeSprites() {}

TBuggy::TBuggy(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBuggy::~TBuggy() { FreeSprites(); }
void TBuggy::LoadSprites(const std::string&) { Reset(); }
void TBuggy::Reset() {}
void TBuggy::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TBuggy::Process(int32_t, int32_t) {}
void TBuggy::FreeSprites() {}

TBigMech::TBigMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBigMech::~TBigMech() { FreeSprites(); }
void TBigMech::LoadSprites(const std::string&) { Reset(); }
void TBigMech::Reset() {}
void TBigMech::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TBigMech::Process(int32_t, int32_t) {}
void TBigMech::FreeSprites() {}

TTrans::TTrans(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TTrans::~TTrans() { FreeSprites(); }
void TTrans::LoadSprites(const std::string&) { Reset(); }
void TTrans::Reset() {}
void TTrans::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TTrans::Process(int32_t, int32_t) {}
void TTrans::FreeSprites() {}

TBigRocket::TBigRocket(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBigRocket::~TBigRocket() { FreeSprites(); }
void TBigRocket::LoadSprites(const std::string&) { Reset(); }
void TBigRocket::Reset() {}
void TBigRocket::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TBigRocket::Process(int32_t, int32_t) {}
void TBigRocket::FreeSprites() {}
