#include "bosses/pigface.h"

namespace boss1a {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss1a

TPigface::TPigface(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TPigface::~TPigface() { FreeSprites(); }
void TPigface::LoadSprites(const std::string&) { Reset(); }
void TPigface::Reset() {
    boss1a::BossActive = false;
    boss1a::BossHealth = 1;
}
void TPigface::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TPigface::Process(int32_t, int32_t) {}
void TPigface::FreeSprites() {}
