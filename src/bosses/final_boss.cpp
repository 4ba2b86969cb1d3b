#include "bosses/final_boss.h"

namespace boss8 {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss8

TBirdBreath::TBirdBreath(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBirdBreath::~TBirdBreath() { FreeSprites(); }
void TBirdBreath::LoadSprites(const std::string&) { Reset(); }
void TBirdBreath::Reset() {
    Active = false;
    HitPoints = 0;
    boss8::BossActive = false;
    boss8::BossHealth = 1;
}
void TBirdBreath::Spawn(int32_t, int32_t, int32_t) {}
void TBirdBreath::Process(int32_t, int32_t) {}
void TBirdBreath::FreeSprites() {}
