#include "bosses/bugman.h"

namespace boss2b {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss2b

TBugman::TBugman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBugman::~TBugman() { FreeSprites(); }
void TBugman::LoadSprites(const std::string&) { Reset(); }
void TBugman::Reset() {
    boss2b::BossActive = false;
    boss2b::BossHealth = 1;
}
void TBugman::Spawn(int32_t, int32_t, int32_t) {}
void TBugman::Process(int32_t, int32_t) {}
void TBugman::FreeSprites() {}
