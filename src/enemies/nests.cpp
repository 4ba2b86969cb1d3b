#include "enemies/nests.h"

THive::THive(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
THive::~THive() { FreeSprites(); }
void THive::LoadSprites(const std::string&) { Reset(); }
void THive::Reset() {}
void THive::Spawn(int32_t, int32_t, int32_t) {}
void THive::Process(int32_t, int32_t) {}
void THive::FreeSprites() {}

TGBlob::TGBlob(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TGBlob::~TGBlob() { FreeSprites(); }
void TGBlob::LoadSprites(const std::string&) { Reset(); }
void TGBlob::Reset() {}
void TGBlob::Spawn(int32_t, int32_t, int32_t) {}
void TGBlob::Process(int32_t, int32_t) {}
void TGBlob::FreeSprites() {}

TNaubot::TNaubot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TNaubot::~TNaubot() { FreeSprites(); }
void TNaubot::LoadSprites(const std::string&) { Reset(); }
void TNaubot::Reset() {}
void TNaubot::Spawn(int32_t, int32_t, int32_t) {}
void TNaubot::Process(int32_t, int32_t) {}
void TNaubot::FreeSprites() {}
