#include "enemies/homing_fliers.h"

TChaser::TChaser(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TChaser::~TChaser() { FreeSprites(); }
void TChaser::LoadSprites(const std::string&) { Reset(); }
void TChaser::Reset() {}
void TChaser::Spawn(int32_t, int32_t, int32_t) {}
void TChaser::Process(int32_t, int32_t) {}
void TChaser::FreeSprites() {}

TDfly::TDfly(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TDfly::~TDfly() { FreeSprites(); }
void TDfly::LoadSprites(const std::string&) { Reset(); }
void TDfly::Reset() {}
void TDfly::Spawn(int32_t, int32_t, int32_t) {}
void TDfly::Process(int32_t, int32_t) {}
void TDfly::FreeSprites() {}

TBatMech::TBatMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBatMech::~TBatMech() { FreeSprites(); }
void TBatMech::LoadSprites(const std::string&) { Reset(); }
void TBatMech::Reset() {}
void TBatMech::Spawn(int32_t, int32_t, int32_t) {}
void TBatMech::Process(int32_t, int32_t) {}
void TBatMech::FreeSprites() {}

TEyeBall::TEyeBall(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TEyeBall::~TEyeBall() { FreeSprites(); }
void TEyeBall::LoadSprites(const std::string&) { Reset(); }
void TEyeBall::Reset() {}
void TEyeBall::Spawn(int32_t, int32_t, int32_t) {}
void TEyeBall::Process(int32_t, int32_t) {}
void TEyeBall::FreeSprites() {}

TBigFaceBot::TBigFaceBot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBigFaceBot::~TBigFaceBot() { FreeSprites(); }
void TBigFaceBot::LoadSprites(const std::string&) { Reset(); }
void TBigFaceBot::Reset() {}
void TBigFaceBot::Spawn(int32_t, int32_t, int32_t) {}
void TBigFaceBot::Process(int32_t, int32_t) {}
void TBigFaceBot::FreeSprites() {}

TBgbot::TBgbot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TBgbot::~TBgbot() { FreeSprites(); }
void TBgbot::LoadSprites(const std::string&) { Reset(); }
void TBgbot::Reset() {}
void TBgbot::Spawn(int32_t, int32_t, int32_t) {}
void TBgbot::Process(int32_t, int32_t) {}
void TBgbot::FreeSprites() {}

TStinger::TStinger(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TStinger::~TStinger() { FreeSprites(); }
void TStinger::LoadSprites(const std::string&) { Reset(); }
void TStinger::Reset() {}
void TStinger::Spawn(int32_t, int32_t, int32_t) {}
void TStinger::Process(int32_t, int32_t) {}
void TStinger::FreeSprites() {}

THornetMech::THornetMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
THornetMech::~THornetMech() { FreeSprites(); }
void THornetMech::LoadSprites(const std::string&) { Reset(); }
void THornetMech::Reset() {}
void THornetMech::Spawn(int32_t, int32_t, int32_t) {}
void THornetMech::Process(int32_t, int32_t) {}
void THornetMech::FreeSprites() {}

TCrabMech::TCrabMech(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
    : DXDraw(DXDraw), Explode(Explode), Jewel(Jewel) {}
TCrabMech::~TCrabMech() { FreeSprites(); }
void TCrabMech::LoadSprites(const std::string&) { Reset(); }
void TCrabMech::Reset() {}
void TCrabMech::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TCrabMech::Process(int32_t, int32_t) {}
void TCrabMech::FreeSprites() {}
