#include "bosses/snakehead.h"

namespace boss1b {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss1b

TSnakehead::TSnakehead(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TSnakehead::~TSnakehead() { FreeSprites(); }
void TSnakehead::LoadSprites(const std::string&) { Reset(); }
void TSnakehead::Reset() {
    boss1b::BossActive = false;
    boss1b::BossHealth = 1;
}
void TSnakehead::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TSnakehead::Process(int32_t, int32_t) {}
void TSnakehead::FreeSprites() {}
