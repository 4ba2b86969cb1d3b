#include "bosses/final_pilot.h"

TFBpilot::TFBpilot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TFBpilot::~TFBpilot() { FreeSprites(); }
void TFBpilot::LoadSprites(const std::string&) { Reset(); }
void TFBpilot::Reset() {}
void TFBpilot::Spawn(int32_t, int32_t, int32_t, int32_t, int32_t) {}
void TFBpilot::Process(int32_t, int32_t) {}
void TFBpilot::FreeSprites() {}

TLaserbeak::TLaserbeak(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TLaserbeak::~TLaserbeak() { FreeSprites(); }
void TLaserbeak::LoadSprites(const std::string&) { Reset(); }
void TLaserbeak::Reset() {}
void TLaserbeak::Spawn(int32_t, int32_t, int32_t) {}
void TLaserbeak::Process(int32_t, int32_t) {}
void TLaserbeak::FreeSprites() {}
