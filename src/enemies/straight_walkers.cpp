#include "enemies/straight_walkers.h"

TWorm::TWorm(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TWorm::~TWorm() { FreeSprites(); }
void TWorm::LoadSprites(const std::string&) { Reset(); }
void TWorm::Reset() {}
void TWorm::Spawn(int32_t, int32_t) {}
void TWorm::Process(int32_t, int32_t) {}
void TWorm::FreeSprites() {}

TRhinoman::TRhinoman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TRhinoman::~TRhinoman() { FreeSprites(); }
void TRhinoman::LoadSprites(const std::string&) { Reset(); }
void TRhinoman::Reset() {}
void TRhinoman::Spawn(int32_t, int32_t) {}
void TRhinoman::Process(int32_t, int32_t) {}
void TRhinoman::FreeSprites() {}

TTriMech::TTriMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TTriMech::~TTriMech() { FreeSprites(); }
void TTriMech::LoadSprites(const std::string&) { Reset(); }
void TTriMech::Reset() {}
void TTriMech::Spawn(int32_t, int32_t) {}
void TTriMech::Process(int32_t, int32_t) {}
void TTriMech::FreeSprites() {}

TMini::TMini(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TMini::~TMini() { FreeSprites(); }
void TMini::LoadSprites(const std::string&) { Reset(); }
void TMini::Reset() {}
void TMini::Spawn(int32_t, int32_t) {}
void TMini::Process(int32_t, int32_t) {}
void TMini::FreeSprites() {}
