#include "enemies/gun_platform.h"

TGunpod::TGunpod(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TGunpod::~TGunpod() { FreeSprites(); }
void TGunpod::LoadSprites(const std::string&) { Reset(); }
void TGunpod::Reset() {}
void TGunpod::Spawn(int32_t, int32_t, int32_t) {}
void TGunpod::Process(int32_t, int32_t) {}
void TGunpod::FreeSprites() {}
