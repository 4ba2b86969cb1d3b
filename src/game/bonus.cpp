#include "game/bonus.h"

#include "engine/sprite_set.h"

TDropBot::TDropBot(TDXDraw* DXDraw, TExplode* Explode) : DXDraw(DXDraw), Explode(Explode) {}
TDropBot::~TDropBot() { FreeSprites(); }
void TDropBot::LoadSprites(const std::string&) { Reset(); }
void TDropBot::Reset() {}
void TDropBot::Spawn(int32_t, int32_t, int32_t, int32_t) {}
void TDropBot::Process(int32_t, int32_t) {}
void TDropBot::FreeSprites() {
    Sprite.reset();
    DebrisSprite.reset();
}

TBonus::TBonus(TDXDraw* DXDraw, TExplode* Explode) : DXDraw(DXDraw), Explode(Explode) {}
TBonus::~TBonus() { FreeSprites(); }
void TBonus::LoadSprites(const std::string&) { Reset(); }
void TBonus::Reset() {}
void TBonus::Spawn(int32_t, int32_t, int32_t) {}
int32_t TBonus::AdjustKind(int32_t Kind, int32_t) const { return Kind; }
void TBonus::Process(int32_t, int32_t) {}
void TBonus::FreeSprites() { Sprite.reset(); }
