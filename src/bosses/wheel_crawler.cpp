#include "bosses/wheel_crawler.h"

namespace boss3 {
bool BossActive = false;
int32_t BossHealth = 0;
}  // namespace boss3

TWCrawler::TWCrawler(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TWCrawler::~TWCrawler() { FreeSprites(); }
void TWCrawler::LoadSprites(const std::string&) { Reset(); }
void TWCrawler::Reset() {
    boss3::BossActive = false;
    boss3::BossHealth = 1;
}
void TWCrawler::Spawn(int32_t, int32_t, int32_t) {}
void TWCrawler::Process(int32_t, int32_t) {}
void TWCrawler::FreeSprites() {}
