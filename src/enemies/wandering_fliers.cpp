#include "enemies/wandering_fliers.h"

TFacebot::TFacebot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TFacebot::~TFacebot() { FreeSprites(); }
void TFacebot::LoadSprites(const std::string&) { Reset(); }
void TFacebot::Reset() {}
void TFacebot::Spawn(int32_t, int32_t, int32_t) {}
void TFacebot::Process(int32_t, int32_t) {}
void TFacebot::FreeSprites() {}

TDroneML::TDroneML(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TDroneML::~TDroneML() { FreeSprites(); }
void TDroneML::LoadSprites(const std::string&) { Reset(); }
void TDroneML::Reset() {}
void TDroneML::Spawn(int32_t, int32_t, int32_t) {}
void TDroneML::Process(int32_t, int32_t) {}
void TDroneML::FreeSprites() {}

TBlobpod::TBlobpod(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBlobpod::~TBlobpod() { FreeSprites(); }
void TBlobpod::LoadSprites(const std::string&) { Reset(); }
void TBlobpod::Reset() {}
void TBlobpod::Spawn(int32_t, int32_t, int32_t) {}
void TBlobpod::Process(int32_t, int32_t) {}
void TBlobpod::FreeSprites() {}

TCFlyMech::TCFlyMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TCFlyMech::~TCFlyMech() { FreeSprites(); }
void TCFlyMech::LoadSprites(const std::string&) { Reset(); }
void TCFlyMech::Reset() {}
void TCFlyMech::Spawn(int32_t, int32_t, int32_t) {}
void TCFlyMech::Process(int32_t, int32_t) {}
void TCFlyMech::FreeSprites() {}

TGbotcarrier::TGbotcarrier(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TGbotcarrier::~TGbotcarrier() { FreeSprites(); }
void TGbotcarrier::LoadSprites(const std::string&) { Reset(); }
void TGbotcarrier::Reset() {}
void TGbotcarrier::Spawn(int32_t, int32_t, int32_t) {}
void TGbotcarrier::Process(int32_t, int32_t) {}
void TGbotcarrier::FreeSprites() {}
