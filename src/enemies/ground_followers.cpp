#include "enemies/ground_followers.h"

TWheelie::TWheelie(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TWheelie::~TWheelie() { FreeSprites(); }
void TWheelie::LoadSprites(const std::string&) { Reset(); }
void TWheelie::Reset() {}
void TWheelie::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TWheelie::Process(int32_t, int32_t) {}
void TWheelie::FreeSprites() {}

TMinebot::TMinebot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TMinebot::~TMinebot() { FreeSprites(); }
void TMinebot::LoadSprites(const std::string&) { Reset(); }
void TMinebot::Reset() {}
void TMinebot::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TMinebot::Process(int32_t, int32_t) {}
void TMinebot::FreeSprites() {}

THman::THman(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
THman::~THman() { FreeSprites(); }
void THman::LoadSprites(const std::string&) { Reset(); }
void THman::Reset() {}
void THman::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void THman::Process(int32_t, int32_t) {}
void THman::FreeSprites() {}
