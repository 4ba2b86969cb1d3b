#include "enemies/centipedes.h"

#include <algorithm>

#include "game/weapons.h"

namespace {

// The missile lock of a many-piece body: while no missile is held, a free one is taken and a new
// piece is picked at random for the next frames (one draw every frame without a lock, whether or
// not a missile was free); then the held missile is handed Box, the box of the piece picked before.
template <class Slot>
void HoldOnPiece(TWeapon* Weapon, Slot& S, int32_t Pieces, const TBox& Box) {
    if (S.MissileLock == -1) {
        S.MissileLock = Weapon ? Weapon->LockMissile() : -1;
        const int32_t piece = Random(Pieces);
        S.LockSegment = piece;
    }
    S.MissileLock = Weapon ? Weapon->TargetMissile(S.MissileLock, Box.X, Box.Y, Box.W, Box.H) : -1;
}

// The shaped body's parts: their place along the body and above the wave, and their box insets.
constexpr int32_t PartOffsetX[Cent2Parts] = {0, 35, 107, 141, 170, 195, 217, 235};
constexpr int32_t PartOffsetY[Cent2Parts] = {0, -82, 10, 15, 18, 20, 23, 20};
struct TInsets {
    int32_t X, Y, W, H;  // added to the position, taken from the image size
};
constexpr TInsets PartInsets[Cent2Parts] = {{16, 16, 32, 32}, {28, 20, 64, 40}, {4, 4, 8, 8}, {4, 4, 8, 8},
                                            {4, 4, 8, 8},     {4, 4, 8, 8},     {4, 4, 8, 8}, {8, 8, 20, 16}};
constexpr int32_t Overlay = 8;  // drawn over part 1
constexpr int32_t LastPart = Cent2Parts - 1;

}  // namespace

// ---- centipede ----

void TCentipede::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Segments, int32_t Damage) {
    TCentipedeSlot* S = SpawnSlot(X, Y, Speed, Damage, 500, 100);
    if (!S) return;
    S->Segments = Segments;
    const int32_t piece = Random(Segments);
    S->LockSegment = piece;
    const int32_t phase = Random(1000);
    S->Phase = phase;
}

void TCentipede::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TCentipedeSlot& S) {
        // The box offered to the missile: the picked piece's, as it stood when its turn came
        // (piece 0's at the start when the body has no piece of that number).
        TBox Target = InsetBox(S.X + 30, S.Y + Wave(S.Phase) + 15, S.Width, S.Height, 0, 0, -60, -30);
        // The rightmost piece first, the leading piece 0 last and on top.
        for (int32_t j = S.Segments - 1; j >= 0; --j) {
            const int32_t w = Wave(S.Phase + 30 * j);
            const TBox Box = InsetBox(S.X + 30 * j, S.Y + w, S.Width, S.Height, 30, 15, -60, -30);
            CommonHits(S, Box, {.Shake = true});
            Draw(S, S.X + 30 * j - ScrollX, S.Y + w - ScrollY);
            if (j == S.LockSegment) Target = Box;
        }
        HoldOnPiece(Weapon, S, S.Segments, Target);
        RunFlash(S, 0);
        // Gone once the last piece has passed the left edge.
        if (LeftScreen(S.X + 30 * S.Segments - 30, S.Width, ScrollX, false)) {
            Leave(S);
        } else if (CommonDeath(S)) {
            for (int32_t n = S.Segments - 1; n >= 0; --n) {
                const int32_t x = S.X + 30 * n;
                const int32_t y = S.Y + Wave(S.Phase + 30 * n);
                for (int32_t image = 0; image < 3; ++image) FlingSideways(x, y, 6, 0, 8, 6, image);
                if (n % 2 == 0) {
                    Burst(x, y, 0);
                    DropJewel(x + 16, y + 16);
                }
            }
        }
        Glide(S, false);
        Animate(S);
    });
}

// ---- shaped centipede ----

void TCent2::Spawn(int32_t X, int32_t Y, int32_t Speed, int32_t Damage) {
    TCent2Slot* S = TakeSlot();
    if (!S) return;
    FillCore(*S, X, Y, Speed, Damage, 600, 120);
    // Mend (docs/fixes.md#range-checks): the part count is checked against the body's table.
    // One part per image but the overlay; a set with more images than the body has parts still
    // makes only the eight parts.
    const int32_t images = Sprite ? Sprite->Lists[0].Count() : 0;
    S->PartCount = std::clamp(images - 1, 0, Cent2Parts);
    const int32_t part = Random(S->PartCount);
    S->LockSegment = part;
    const int32_t phase = Random(1000);
    S->Phase = phase;
    FillImages(*S, Sprite.get(), Overlay + 1);
}

void TCent2::Process(int32_t ScrollX, int32_t ScrollY) {
    ForEachLive([&](TCent2Slot& S) {
        // The part's height: the wave at its place along the body, plus its own offset.
        auto PartY = [&](int32_t j) { return Wave(S.Phase + PartOffsetX[j]) + PartOffsetY[j]; };
        auto PartBox = [&](int32_t j) {
            const TInsets& i = PartInsets[j];
            return InsetBox(S.X + PartOffsetX[j], S.Y + PartY(j), S.Width[j], S.Height[j], i.X, i.Y, -i.W, -i.H);
        };
        // Remembered as the parts' turns come; part 0's and part 7's boxes stand in for a body
        // without the picked part or without part 7.
        TBox Target = PartBox(0);
        TBox Tail = PartBox(LastPart);
        for (int32_t j = S.PartCount - 1; j >= 0; --j) {
            const TBox Box = PartBox(j);
            CommonHits(S, Box, {.Shake = true});
            // Drawn where the hits' shake left the body.
            const int32_t x = S.X + PartOffsetX[j];
            const int32_t t = PartY(j);
            DrawPattern(Sprite.get(), x - ScrollX, S.Y + t - ScrollY, S.Variant, j, S.Frame[j]);
            if (j == 1)
                DrawPattern(Sprite.get(), x + 72 - ScrollX, S.Y + t + 38 - ScrollY, S.Variant, Overlay,
                            S.Frame[Overlay]);
            if (j == S.LockSegment) Target = Box;
            if (j == LastPart) Tail = Box;
        }
        // The missile is offered the picked part's place with the size of part 0's box.
        const TBox Head = InsetBox(0, 0, S.Width[0], S.Height[0], 0, 0, -PartInsets[0].W, -PartInsets[0].H);
        HoldOnPiece(Weapon, S, S.PartCount, TBox{Target.X, Target.Y, Head.W, Head.H});
        RunFlash(S, 0);
        // Gone once the tail has passed the left edge.
        if (Tail.X < ScrollX - Tail.W) {
            Leave(S);
        } else if (CommonDeath(S)) {
            for (int32_t n = S.PartCount - 1; n >= 0; --n) {
                const int32_t x = S.X + PartOffsetX[n];
                const int32_t y = S.Y + PartY(n);
                // One sign for the part (drawn for every part); within part 1 it can only turn to -1.
                int32_t sign = RandomSign();
                auto Piece = [&](int32_t dx, int32_t dy, int32_t image) {
                    Fling(x + dx, y + dy, sign, 6, 0, 8, 6, image);
                };
                auto MayTurn = [&] { StickySign(sign); };
                if (n == 0) Piece(0, 0, 0);
                if (n == 1) {
                    Piece(32, 60, 1);
                    MayTurn();
                    Piece(16, 0, 2);
                    MayTurn();
                    Piece(16, 72, 3);
                }
                if (n == 2) Piece(0, 16, 4);
                if (n == 1) {
                    Burst(x, y + 64, 1);
                    DropJewel(x + 16, y + 80);
                } else {
                    Burst(x, y - 16, 0);
                    DropJewel(x + 16, y + 16);
                }
            }
        }
        Glide(S, false);
        for (int j = 0; j <= Overlay; ++j) AnimateImage(S, j);
    });
}
