#include "enemies/sine_fliers.h"

TShip1::TShip1(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TShip1::~TShip1() { FreeSprites(); }
void TShip1::LoadSprites(const std::string&) { Reset(); }
void TShip1::Reset() {}
void TShip1::Spawn(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TShip1::Process(int32_t, int32_t) {}
void TShip1::FreeSprites() {}

TBeeBot::TBeeBot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBeeBot::~TBeeBot() { FreeSprites(); }
void TBeeBot::LoadSprites(const std::string&) { Reset(); }
void TBeeBot::Reset() {}
void TBeeBot::Spawn(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TBeeBot::Process(int32_t, int32_t) {}
void TBeeBot::FreeSprites() {}

TRocketMan::TRocketMan(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TRocketMan::~TRocketMan() { FreeSprites(); }
void TRocketMan::LoadSprites(const std::string&) { Reset(); }
void TRocketMan::Reset() {}
void TRocketMan::Spawn(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TRocketMan::Process(int32_t, int32_t) {}
void TRocketMan::FreeSprites() {}

TSpeeder::TSpeeder(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TSpeeder::~TSpeeder() { FreeSprites(); }
void TSpeeder::LoadSprites(const std::string&) { Reset(); }
void TSpeeder::Reset() {}
void TSpeeder::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TSpeeder::Process(int32_t, int32_t) {}
void TSpeeder::FreeSprites() {}

TFlyFish::TFlyFish(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TFlyFish::~TFlyFish() { FreeSprites(); }
void TFlyFish::LoadSprites(const std::string&) { Reset(); }
void TFlyFish::Reset() {}
void TFlyFish::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TFlyFish::Process(int32_t, int32_t) {}
void TFlyFish::FreeSprites() {}

TZenbot::TZenbot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TZenbot::~TZenbot() { FreeSprites(); }
void TZenbot::LoadSprites(const std::string&) { Reset(); }
void TZenbot::Reset() {}
void TZenbot::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TZenbot::Process(int32_t, int32_t) {}
void TZenbot::FreeSprites() {}

TFplane::TFplane(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TFplane::~TFplane() { FreeSprites(); }
void TFplane::LoadSprites(const std::string&) { Reset(); }
void TFplane::Reset() {}
void TFplane::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TFplane::Process(int32_t, int32_t) {}
void TFplane::FreeSprites() {}
