#include "bosses/walking_robot.h"

TBoss1::TBoss1(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBoss1::~TBoss1() { FreeSprites(); }
void TBoss1::LoadSprites(const std::string&) { Reset(); }
void TBoss1::Reset() {
    Active = false;
    HitPoints = 0;
}
void TBoss1::Spawn(int32_t, int32_t, int32_t) {}
void TBoss1::Process() {}
void TBoss1::FreeSprites() {}
