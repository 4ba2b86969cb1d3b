#include "bosses/giant.h"

namespace boss7 {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss7

TBrutus::TBrutus(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBrutus::~TBrutus() { FreeSprites(); }
void TBrutus::LoadSprites(const std::string&) { Reset(); }
void TBrutus::Reset() {
    boss7::BossActive = false;
    boss7::BossHealth = 1;
}
void TBrutus::Spawn(int32_t, int32_t, int32_t) {}
void TBrutus::Process(int32_t, int32_t) {}
void TBrutus::FreeSprites() {}
