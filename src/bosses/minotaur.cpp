#include "bosses/minotaur.h"

namespace boss2a {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss2a

TMinotaur::TMinotaur(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TMinotaur::~TMinotaur() { FreeSprites(); }
void TMinotaur::LoadSprites(const std::string&) { Reset(); }
void TMinotaur::Reset() {
    boss2a::BossActive = false;
    boss2a::BossHealth = 1;
}
void TMinotaur::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TMinotaur::Process(int32_t, int32_t) {}
void TMinotaur::FreeSprites() {}
