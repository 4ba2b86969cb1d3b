#include "bosses/octopus.h"

namespace boss5 {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss5

TOcto::TOcto(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TOcto::~TOcto() { FreeSprites(); }
void TOcto::LoadSprites(const std::string&) { Reset(); }
void TOcto::Reset() {
    boss5::BossActive = false;
    boss5::BossHealth = 1;
}
void TOcto::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TOcto::Process(int32_t, int32_t) {}
void TOcto::FreeSprites() {}
