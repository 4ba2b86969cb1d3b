/*
 * Flies enemies across the screen on a wave and has them shoot, shed debris and drop jewels. Spawn
 * claims a slot through SpawnOnWave, which also picks a random Phase. Process takes each live slot
 * through one turn: it reads the height w from Phase, deals with the body and with leaving or
 * death, then moves and animates. w is read once a turn and added to S.Y at each use, never stored
 * back. A removal does not end the turn, so the steps after it still run in that frame.
 * LoadSprites must come before spawning, because its Reset frees every slot.
 */
#include "enemies/sine_fliers.h"

#include "game/explode.h"
#include "game/weapons.h"

namespace {

// (X + A, Y + w + B, Width - C, Height - D): a box of the image at the flier's height on the wave.
template <class Slot>
TBox WaveBox(const Slot& S, int32_t w, int32_t A, int32_t B, int32_t C, int32_t D) {
    // C and D are the sum of both margins, so C must be twice A for a centred box. With A 30 and C
    // 60 the box stays 30 px inside the image on either side; with A 32 and C 116 it stays 32 px
    // in on the left and 84 px on the right.
    return InsetBox(S.X, S.Y + w, S.Width, S.Height, A, B, -C, -D);
}

// A gun's timer counts on every frame; true in the frame it had reached Last, and it starts again at 0.
bool GunDue(int32_t& Timer, int32_t Last) {
    // The value before the increment is compared, so the period is Last + 1: with Last 17 a timer
    // starting at 0 is due on the 18th call. The test is for equality, so a timer must not start
    // above Last, or it would count on without coming due.
    const int32_t was = Timer;
    Timer += 1;
    if (was != Last) return false;
    Timer = 0;
    return true;
}

// Enemy shot images: 0 a bomb, 4 a ball, 7 a bolt.
constexpr int32_t BombImage = 0;
constexpr int32_t BallImage = 4;
constexpr int32_t BoltImage = 7;
constexpr int32_t SmokeAnim = 6;

}  // namespace

// ---- ships ----

void TShip1::LoadSprites(const std::string& DataPath) {
    // ShipType has to be set before this call. The set is chosen from it here and not from the
    // name given at construction; a value other than 2 loads the first ship.
    LoadSpriteSets(DataPath, ShipType == 2 ? "ship2" : "ship1");
    Reset();
}

void TShip1::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse) {
    // The second ship is worth 500 points and takes 80 hit points, against 250 and 50 for the
    // first.
    const bool second = ShipType == 2;
    TShip1Slot* S = SpawnOnWave(X, Y, Speed, Damage, second ? 500 : 250, second ? 80 : 50, Reverse ? 2 : 0);
    if (!S) return;
    S->Reverse = Reverse != 0;
    // A random start keeps ships that spawn together from firing in step. It is set for both ship
    // types, though only the second one reads the timer.
    const int32_t fire = Random(40);
    S->FireTimer = fire;
}

void TShip1::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TShip1Slot& S) {
        // Taken before Glide changes Phase, so the box, the image, the debris and the shot below
        // share one height.
        const int32_t w = Wave(S.Phase);
        const TBox Box = WaveBox(S, w, 30, 26, 60, 46);
        CommonBody(S, Box, ScrollX, ScrollY, {.Mirrored = S.Reverse, .Shake = true, .Lift = w});
        if (CommonLeaveOrDeath(S, ScrollX, S.Reverse)) {
            FlingSideways(S.X, S.Y + w, 6, 0, 5, 5, 2);
            FlingSideways(S.X, S.Y + w, 6, 0, 4, 4, 0);
            const int32_t side[4] = {-1, -1, 1, 1};
            for (int32_t s : side) Fling(S.X, S.Y + w, s, 4, 3, 8, 6, 1);
            Burst(S.X, S.Y + w, 1);
            DropJewel(S.X + 48, S.Y + w + 48);
        }
        // X moves here while w keeps its value, so the shot below starts from the new X at the
        // height already used for the image.
        Glide(S, S.Reverse);
        Animate(S);
        // The second ship fires down and forward, also in the frame it was removed.
        if (ShipType == 2) {
            S.FireTimer += 1;
            // A timer that starts at 39 fires on the ship's first frame, one that starts at 0 on
            // its 40th.
            if (S.FireTimer >= 40) {
                S.FireTimer = 0;
                // The direction is taken from Variant, not Reverse. Spawn gives 2 to a ship flying
                // right and 0 to one flying left; 3 counts as right too.
                const bool right = S.Variant == 2 || S.Variant == 3;
                // The timer is already back at 0, so without a Weapon the shot is dropped and not
                // saved up.
                if (Weapon) {
                    if (right)
                        Weapon->AddEnemyShot(S.X + 98, S.Y + w + 130, 8, 8, BallImage, 30, 4, 4, 8, 8);
                    else
                        Weapon->AddEnemyShot(S.X + 58, S.Y + w + 130, -8, 8, BallImage, 30, 4, 4, 8, 8);
                }
            }
        }
    });
}

// ---- bee bot ----

void TBeeBot::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse) {
    // Never mirrored, whichever way it flies.
    TShip1Slot* S = SpawnOnWave(X, Y, Speed, Damage, 150, 30);
    if (!S) return;
    S->Reverse = Reverse != 0;
    // Spread over the whole 120-frame period, so that a group of bee bots does not bomb in unison.
    const int32_t fire = Random(120);
    S->FireTimer = fire;
}

void TBeeBot::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TShip1Slot& S) {
        const int32_t w = Wave(S.Phase);
        const TBox Box = WaveBox(S, w, 32, 16, 64, 32);
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true, .Lift = w});
        if (CommonLeaveOrDeath(S, ScrollX, S.Reverse)) {
            FlingSideways(S.X + 16, S.Y + w, 4, 0, 5, 5, 0);
            FlingSideways(S.X, S.Y + w, 6, 0, 4, 6, 1);
            Fling(S.X, S.Y + w, -1, 3, 2, 8, 6, 2);
            Fling(S.X, S.Y + w, 1, 3, 2, 8, 6, 2);
            Burst(S.X + 16, S.Y + w - 32, 0);
            DropJewel(S.X + 48, S.Y + w + 16);
        }
        Glide(S, S.Reverse);
        Animate(S);
        // The timer counts wherever the bee bot is, with no test against the scroll position, and
        // in the frame of its removal as well.
        S.FireTimer += 1;
        if (S.FireTimer >= 120) {
            S.FireTimer = 0;
            if (Weapon) Weapon->AddEnemyShot(S.X + 56, S.Y + w + 44, 0, 4, BombImage, 30, 4, 4, 8, 8);
        }
    });
}

// ---- rocket man ----

void TRocketMan::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage, int32_t Reverse) {
    TRocketManSlot* S = SpawnOnWave(X, Y, Speed, Damage, 120, 30, Reverse ? 2 : 0);
    if (!S) return;
    S->Reverse = Reverse != 0;
}

void TRocketMan::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TRocketManSlot& S) {
        const int32_t w = Wave(S.Phase);
        // On odd ticks the box is lopsided: flying left it stays 50 px in on the left and 20 on
        // the right, flying right the other way round. On even ticks it is 30 px in on both sides
        // and ends 28 px higher at the bottom. The 24-frame period is even, so the two boxes keep
        // alternating across the timer's reset (23, then 0).
        const TBox Box =
            S.FireTimer % 2 != 0 ? WaveBox(S, w, S.Reverse ? 20 : 50, 26, 70, 52) : WaveBox(S, w, 30, 26, 60, 80);
        CommonBody(S, Box, ScrollX, ScrollY, {.Mirrored = S.Reverse, .Shake = true, .Lift = w});
        // It fires before it can leave or die: one shot every 24 frames.
        S.FireTimer += 1;
        // This runs ahead of Glide, so the shot starts from the X the rocket man had when its body
        // was handled, not from the moved one.
        if (S.FireTimer > 23) {
            S.FireTimer = 0;
            if (Weapon) {
                if (S.Reverse)
                    Weapon->AddEnemyShot(S.X + 84, S.Y + w + 82, 6, 5, BoltImage, 5, 4, 4, 4, 4);
                else
                    Weapon->AddEnemyShot(S.X, S.Y + w + 82, -6, 5, BoltImage, 5, 4, 4, 4, 4);
            }
        }
        if (CommonLeaveOrDeath(S, ScrollX, S.Reverse)) {
            FlingSideways(S.X, S.Y + w, 6, 0, 5, 6, 0);
            FlingSideways(S.X, S.Y + w, 6, 0, 4, 4, 1);
            Burst(S.X, S.Y + w - 16, 1);
            DropJewel(S.X + 48, S.Y + w + 16);
        }
        Glide(S, S.Reverse);
        Animate(S);
    });
}

// ---- speeder ----

void TSpeeder::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    SpawnOnWave(X, Y, Speed, Damage, 400, 100);
}

void TSpeeder::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TSpeederSlot& S) {
        const int32_t w = Wave(S.Phase);
        // Two boxes stand in for a shape that one rectangle would fit badly: a wide low one (20 px
        // in at each side, 60 from the top) and a narrower high one (80 px in from the left, 10
        // from the top). An overlap with just one of them counts only in frames that use it.
        const TBox Box = S.FrameTimer % 2 != 0 ? WaveBox(S, w, 20, 60, 40, 70) : WaveBox(S, w, 80, 10, 128, 80);
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true, .Lift = w});
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X, S.Y + w, 8, 0, 8, 8, 0);
            FlingSideways(S.X + 32, S.Y + w - 32, 8, 0, 8, 8, 1);
            Fling(S.X, S.Y + w + 60, -1, 4, 3, 8, 6, 2);
            Fling(S.X + 120, S.Y + w + 60, 1, 4, 3, 8, 6, 2);
            Burst(S.X + 32, S.Y + w + 16, 1);
            // Three jewels side by side, at X + 48, X + 64 and X + 80.
            for (int32_t k = 0; k < 3; ++k) DropJewel(S.X + 48 + 16 * k, S.Y + w + 48);
        }
        Glide(S, false);
        Animate(S);
        // The low gun every 18 frames, the high one every 48.
        if (GunDue(S.FireTimer, 17) && Weapon)
            Weapon->AddEnemyShot(S.X, S.Y + w + 72, -10, 0, BoltImage, 5, 4, 4, 4, 4);
        // GunDue stands left of the && so that the timer advances even without a Weapon. Counted
        // from 0 together, the two guns fire in the same frame every 144 frames.
        if (GunDue(S.FireTimer2, 47) && Weapon)
            Weapon->AddEnemyShot(S.X + 54, S.Y + w + 8, -9, 0, BallImage, 10, 4, 4, 8, 8);
    });
}

// ---- fly fish ----

void TFlyFish::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnOnWave(X, Y, Speed, Damage, 120, 30); }

void TFlyFish::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TFlyFishSlot& S) {
        const int32_t w = Wave(S.Phase);
        // The margins are 10 px left and right, 20 at the top and 15 at the bottom.
        const TBox Box = WaveBox(S, w, 10, 20, 20, 35);
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true, .Lift = w});
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X, S.Y + w, 8, 0, 8, 8, 0);
            Burst(S.X - 16, S.Y + w - 16, 1);
            DropJewel(S.X + 32, S.Y + w + 32);
        }
        Glide(S, false);
        Animate(S);
    });
}

// ---- zenbot ----

void TZenbot::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnOnWave(X, Y, Speed, Damage, 400, 100); }

void TZenbot::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TZenbotSlot& S) {
        const int32_t w = Wave(S.Phase);
        const TBox Box = WaveBox(S, w, 32, 32, 116, 64);
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true, .Lift = w});
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X + 22, S.Y + w + 10, 8, 0, 8, 8, 0);
            Fling(S.X + 42, S.Y + w + 42, -1, 4, 3, 8, 6, 1);
            Fling(S.X + 42, S.Y + w + 42, 1, 4, 3, 8, 6, 1);
            Fling(S.X + 44, S.Y + w + 60, -1, 4, 3, 8, 6, 2);
            Fling(S.X + 44, S.Y + w + 60, 1, 4, 3, 8, 6, 2);
            Burst(S.X + 8, S.Y + w + 8, 1);
            for (int32_t k = 0; k < 3; ++k) DropJewel(S.X + 48 + 16 * k, S.Y + w + 48);
        }
        Glide(S, false);
        AnimateBackAndForth(S);
        // The low gun every 14 frames, the high one every 42.
        if (GunDue(S.FireTimer, 13) && Weapon)
            Weapon->AddEnemyShot(S.X + 12, S.Y + w + 10, -14, 0, BoltImage, 5, 4, 4, 4, 4);
        // 42 is three times 14, so with both timers started at 0 each high shot goes off together
        // with every third low one.
        if (GunDue(S.FireTimer2, 41) && Weapon)
            Weapon->AddEnemyShot(S.X + 40, S.Y + w + 54, -12, 0, BallImage, 10, 4, 4, 8, 8);
    });
}

// ---- fighter plane ----

void TFplane::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) { SpawnOnWave(X, Y, Speed, Damage, 200, 50); }

void TFplane::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TFplaneSlot& S) {
        const int32_t w = Wave(S.Phase);
        const TBox Box = WaveBox(S, w, 16, 28, 100, 56);
        CommonBody(S, Box, ScrollX, ScrollY, {.Shake = true, .Lift = w});
        if (CommonLeaveOrDeath(S, ScrollX, false)) {
            FlingSideways(S.X, S.Y + w, 8, 0, 8, 8, 0);
            Burst(S.X + 16, S.Y + w + 8, 1);
            for (int32_t k = 0; k < 3; ++k) DropJewel(S.X + 48 + 16 * k, S.Y + w + 24);
        }
        // The wave runs at full speed from the start; the plane creeps in at 2 px a frame until it
        // is wholly on the screen.
        S.Phase -= S.Speed;
        // Entered is never cleared here, so later scrolling cannot slow the plane again. With
        // ScrollX 1000 and a Width of 200 it is set once X drops below 1440, and that same frame
        // already moves at full speed.
        if (S.X < ScrollX + 640 - S.Width) S.Entered = true;
        if (S.Entered) {
            S.X -= S.Speed;
            S.SmokeTimer += 1;
            if (S.SmokeTimer >= 3) {
                if (Explode) {
                    Explode->AddExplosion(S.X + 140, S.Y + w + 4, 1, -1, SmokeAnim, 0, nullptr, 0);
                    Explode->AddExplosion(S.X + 136, S.Y + w + 28, 1, -1, SmokeAnim, 0, nullptr, 0);
                }
                // Reset outside the Explode test, so the three-frame rhythm holds with or without
                // an explosion object.
                S.SmokeTimer = 0;
            }
        } else {
            // Glide would not do here: Phase has already moved by Speed while X moves by 2, so the
            // plane bobs at full rate as it creeps in.
            S.X -= 2;
        }
        // The animation stands still while more than half of the plane is off the screen, holds
        // its last frame, and holds frame 4 until the plane has entered.
        S.FrameTimer += 1;
        if (S.FrameTimer >= S.FrameDelay) {
            S.FrameTimer = 0;
            // FrameTimer restarts even when the frame is held. With ScrollX 1000 and a Width of
            // 200 the animation advances while X is below 1540.
            if (S.X < ScrollX + 640 - S.Width / 2) S.Frame += 1;
        }
        if (S.Frame >= S.NumFrames) S.Frame = S.NumFrames - 1;
        // The step above may just have reached 5; this pulls it back to 4 in the same frame, so 5
        // is not kept before entry.
        if (!S.Entered && S.Frame >= 4) S.Frame = 4;
        // Frame 4 shows the guns: a shot every 4 frames.
        if (S.Frame == 4) {
            // As frame 4 is held until entry, the guns keep firing while the plane creeps in, and
            // stop when the animation moves on. The timer is not cleared then; it keeps its count
            // for the next time frame 4 shows.
            S.FireTimer += 1;
            if (S.FireTimer >= 4) {
                if (Weapon) Weapon->AddEnemyShot(S.X + 16, S.Y + w + 24, -16, 0, BoltImage, 5, 4, 4, 4, 4);
                S.FireTimer = 0;
            }
        }
    });
}
