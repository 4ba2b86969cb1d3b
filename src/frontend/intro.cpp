#include "frontend/intro.h"

TIntro::TIntro(TDXDraw* DXDraw) : DXDraw(DXDraw) {}
TIntro::~TIntro() { Unload(); }
void TIntro::LoadIntro(const std::string&) {}
void TIntro::LoadEnding(const std::string&) {}
bool TIntro::RunIntro() { return true; }
bool TIntro::RunEnding() { return true; }
void TIntro::Unload() {}
void TIntro::ResetFade() {}
