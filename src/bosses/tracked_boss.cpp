#include "bosses/tracked_boss.h"

namespace boss4 {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss4

TBossTracks::TBossTracks(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBossTracks::~TBossTracks() { FreeSprites(); }
void TBossTracks::LoadSprites(const std::string&) { Reset(); }
void TBossTracks::Reset() {
    boss4::BossActive = false;
    boss4::BossHealth = 1;
}
void TBossTracks::Spawn(int32_t, int32_t, int32_t) {}
void TBossTracks::Process(int32_t, int32_t) {}
void TBossTracks::FreeSprites() {}
