// Sine-wave fliers: enemies that cross the screen horizontally, bobbing on a precomputed sine table.
// The height of a flier is the table entry at its Phase, which moves together with X, so each flier
// traces a fixed curve over the map columns it crosses.
#pragma once
#include <cstdint>
#include <string>

#include "enemies/enemy_common.h"

constexpr int WaveTableSize = 801;

// A pool of wave kinds: the enemy pool with the kind's sine table, rebuilt on every Reset.
template <class Slot, int Limit>
class TWavePool : public TEnemyPool<Slot, Limit> {
public:
    int32_t WaveTable[WaveTableSize] = {};
    int32_t WavePeriod = 0;

    // Loads the sets named at construction, then resets the pool as below.
    void LoadSprites(const std::string& DataPath) {
        this->LoadSpriteSets(DataPath, this->SetName);
        Reset();
    }
    // Every slot free, and the table built afresh (entries past the built wave read -1).
    void Reset() {
        TEnemyPool<Slot, Limit>::Reset();
        for (int32_t& w : WaveTable) w = -1;
        WavePeriod = 0;
        WavePeriod = BuildWave(640, Amplitude, WaveTable, Step, 800);
    }

protected:
    TWavePool(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel, const char* SetName, int32_t Amplitude, double Step)
        : TEnemyPool<Slot, Limit>(DXDraw, Explode, Jewel, SetName), Amplitude(Amplitude), Step(Step) {}
    ~TWavePool() = default;

    // SpawnSlot, then the flier's place on the wave: Phase := Random(1000).
    Slot* SpawnOnWave(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Points, int32_t HitPoints,
                      int32_t Variant = 0) {
        Slot* S = this->SpawnSlot(X, Y, Speed, Damage, Points, HitPoints, Variant);
        if (!S) return nullptr;
        const int32_t phase = Random(1000);
        S->Phase = phase;
        return S;
    }
    // The wave's height at Phase.
    int32_t Wave(int32_t Phase) const { return WaveValue(Phase, WavePeriod, WaveTable); }
    // Speed px along the wave, right while Right, else left: the phase moves with X.
    static void Glide(Slot& S, bool Right) {
        const int32_t Step = Right ? S.Speed : -S.Speed;
        S.Phase += Step;
        S.X += Step;
    }

private:
    int32_t Amplitude;
    double Step;
};

// The record of a wave kind: the core fields with Phase, its index into the wave table. Its X and Y
// leave out the wave's height.
struct TWaveSlot : TEnemySlot {
    int32_t Phase = 0;
};

// The ships, the bee bot and the rocket man: fly either way.
struct TShip1Slot : TWaveSlot {
    bool Reverse = false;  // flies right
    int32_t FireTimer = 0;
};
using TRocketManSlot = TShip1Slot;

// The speeder: two guns on timers of their own.
struct TSpeederSlot : TWaveSlot {
    int32_t FireTimer = 0, FireTimer2 = 0;
};

using TFlyFishSlot = TWaveSlot;

struct TZenbotSlot : TWaveSlot {
    bool AnimBackward = false;  // the ping-pong animation runs back
    int32_t FireTimer = 0, FireTimer2 = 0;
};

struct TFplaneSlot : TWaveSlot {
    bool Entered = false;  // wholly on the screen once: flies at full speed from then on
    int32_t FireTimer = 0, SmokeTimer = 0;
};

// A ship flying either way, drawn mirrored when it flies right ("ship1.spr", or "ship2.spr" with
// ShipType 2: the second ship is tougher and fires down and forward).
class TShip1 : public TWavePool<TShip1Slot, 10> {
public:
    TShip1(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel) : TWavePool(DXDraw, Explode, Jewel, "ship1", 50, 0.02) {}

    int32_t ShipType = 1;  // 1 loads "ship1", 2 loads "ship2"

    // Loads the sprite sets and resets the object.
    void LoadSprites(const std::string& DataPath);
    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Flies either way, never mirrored, and drops a bomb every 120 frames ("beebot.spr").
class TBeeBot : public TWavePool<TShip1Slot, 16> {
public:
    TBeeBot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
        : TWavePool(DXDraw, Explode, Jewel, "beebot", 60, 0.03) {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Flies either way, mirrored when right, firing down and forward every 24 frames; its hit box
// alternates with the parity of its fire timer ("rocketman.spr").
class TRocketMan : public TWavePool<TRocketManSlot, 16> {
public:
    TRocketMan(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
        : TWavePool(DXDraw, Explode, Jewel, "rocketman", 50, 0.02) {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Flies left with two forward guns; its hit box alternates with the parity of its frame timer
// ("speeder.spr").
class TSpeeder : public TWavePool<TSpeederSlot, 10> {
public:
    TSpeeder(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
        : TWavePool(DXDraw, Explode, Jewel, "speeder", 30, 0.015) {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Leaps up and down on a large, slow wave while flying left; unarmed ("flyfish.spr").
class TFlyFish : public TWavePool<TFlyFishSlot, 10> {
public:
    TFlyFish(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
        : TWavePool(DXDraw, Explode, Jewel, "flyfish", 100, 0.0099) {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Flies left with two forward guns and an animation that runs back and forth ("zenbot.spr").
class TZenbot : public TWavePool<TZenbotSlot, 10> {
public:
    TZenbot(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
        : TWavePool(DXDraw, Explode, Jewel, "zenbot", 30, 0.015) {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};

// Creeps in from the right edge, then flies left at full speed trailing exhaust, firing while it
// shows frame 4 of its animation ("fplane.spr").
class TFplane : public TWavePool<TFplaneSlot, 10> {
public:
    TFplane(TDXDraw* DXDraw, TExplode* Explode, TJewel* Jewel)
        : TWavePool(DXDraw, Explode, Jewel, "fplane", 30, 0.015) {}

    void Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage);
    void Process(int32_t ScrollX, int32_t ScrollY);
};
