#include "bosses/armoured_car.h"

namespace boss6 {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss6

TBossAPC::TBossAPC(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBossAPC::~TBossAPC() { FreeSprites(); }
void TBossAPC::LoadSprites(const std::string&) { Reset(); }
void TBossAPC::Reset() {
    boss6::BossActive = false;
    boss6::BossHealth = 1;
}
void TBossAPC::Spawn(int32_t, int32_t, int32_t) {}
void TBossAPC::Process(int32_t, int32_t) {}
void TBossAPC::FreeSprites() {}
