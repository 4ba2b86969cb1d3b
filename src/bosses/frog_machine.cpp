#include "bosses/frog_machine.h"

namespace boss2 {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss2

TBoss2::TBoss2(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBoss2::~TBoss2() { FreeSprites(); }
void TBoss2::LoadSprites(const std::string&) { Reset(); }
void TBoss2::Reset() {
    Active = false;
    HitPoints = 0;
    boss2::BossActive = false;
    boss2::BossHealth = 1;
}
void TBoss2::Spawn(int32_t, int32_t, int32_t) {}
void TBoss2::Process(int32_t, int32_t) {}
void TBoss2::FreeSprites() {}

TFrogman::TFrogman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TFrogman::~TFrogman() { FreeSprites(); }
void TFrogman::LoadSprites(const std::string&) { Reset(); }
void TFrogman::Reset() {}
void TFrogman::Spawn(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TFrogman::Process(int32_t, int32_t) {}
void TFrogman::FreeSprites() {}
