/*
 * Does the pixel arithmetic of moving objects: pseudo-random draws, 16-way headings, box tests,
 * and wave and curve positions worked out into tables ahead of use. Two globals carry state
 * between calls: the random state, so each draw depends on the number of draws before it, and the
 * player flag that gates box hits. Everything else depends only on its arguments and the constant
 * direction table. The index BuildWave returns at a third zero fits WaveValue as its period.
 */
#include "engine/geometry.h"

#include <cmath>

uint32_t RandomState = 0;
bool PlayerAlive = true;

int32_t Random(int32_t N) {
    RandomState = RandomState * 134775813u + 1u;
    // Mend (docs/fixes.md#random-range): the state still advances, so the random sequence stays the same.
    if (N <= 0) return 0;
    // Scales the state by N / 2^32, so the high bits decide and the result stays below N. The
    // first draw from state 0 gives state 1, hence 0; the second has state 134775814, which for N
    // = 100 gives 3.
    return int32_t((uint64_t(uint32_t(N)) * RandomState) >> 32);
}

bool PointInRect(int X, int Y, const TRect& R) { return R.Left <= X && X <= R.Right && R.Top <= Y && Y <= R.Bottom; }

const TDirection DirTable[16] = {
    {0, 0, -8}, {8, 8, 0},  {16, 0, 8},  {24, -8, 0}, {2, 3, -8},  {4, 8, -8},   {6, 8, -3},   {10, 8, 3},
    {12, 8, 8}, {14, 3, 8}, {18, -3, 8}, {20, -8, 8}, {22, -8, 3}, {26, -8, -3}, {28, -8, -8}, {30, -3, -8},
};

void DirVector(int32_t Code, int32_t& DX, int32_t& DY) {
    for (const TDirection& d : DirTable) {
        if (d.Code == Code) {
            DX = d.DX;
            DY = d.DY;
            return;
        }
    }
}

// With Count 32, going from 30 to 2 is 28 apart, more than 16, so the step is up to 31. At exactly
// half the count the step goes directly toward Wanted, not across the wrap.
int32_t TurnToward(int32_t Current, int32_t Wanted, int32_t Count) {
    int32_t half = Count / 2;
    if (Wanted < Current) return Current - Wanted > half ? Current + 1 : Current - 1;
    if (Wanted > Current) return Wanted - Current <= half ? Current + 1 : Current - 1;
    return Current;
}

int32_t AimDirection(int32_t FromX, int32_t FromY, int32_t TargetX, int32_t TargetY, int32_t TargetW, int32_t TargetH) {
    int32_t cx = TargetX + TargetW / 2, cy = TargetY + TargetH / 2;
    // The diagonal toward the target's centre, for when no ray hits; it stays 0 if the centre is
    // level with or straight above or below the start.
    int32_t fallback = 0;
    if (FromX < cx && cy < FromY)
        fallback = 4;
    else if (FromX < cx && FromY < cy)
        fallback = 12;
    else if (cx < FromX && FromY < cy)
        fallback = 20;
    else if (cx < FromX && cy < FromY)
        fallback = 28;

    int32_t x[16], y[16], dx[16], dy[16];
    for (int i = 0; i < 16; ++i) {
        x[i] = FromX;
        y[i] = FromY;
        dx[i] = dy[i] = 0;
        DirVector(2 * i, dx[i], dy[i]);
        dx[i] *= 2;
        dy[i] *= 2;
    }
    // The ray of code 4 moves 16 px right a round, so the search ends by the 20th round.
    for (;;) {
        // Rays advance together, so the earliest round wins and, within a round, the lowest code.
        for (int i = 0; i < 16; ++i) {
            x[i] += dx[i];
            y[i] += dy[i];
            if (TargetX < x[i] && x[i] < TargetX + TargetW && TargetY < y[i] && y[i] < TargetY + TargetH) return 2 * i;
            if (x[i] - FromX >= 320) return fallback;
        }
    }
}

int32_t BuildWave(int32_t Count, int32_t Amplitude, int32_t* Table, double Step, int32_t TableSize) {
    int32_t i = 0, zeros = 0, previous = -1;
    double angle = 0.0;
    for (;;) {
        // nearbyint rounds halves to even in the default rounding mode.
        int32_t value = int32_t(std::nearbyint(std::sin(angle) * Amplitude));
        // Mend (docs/fixes.md#wave-tables): nothing is written past the table.
        if (i < TableSize) Table[i] = value;
        // A run of zeros counts once, and previous starts at -1 so the opening zero counts.
        // Amplitude 10 with a step of a quarter pi gives 0, 7, 10, 7, 0, -7, -10, -7, 0: the third
        // zero returns 8.
        if (value == 0 && previous != 0) ++zeros;
        previous = value;
        angle += Step;
        ++i;
        if (zeros == 3) {
            if (i < TableSize) Table[i] = 65535;
            return i - 1;
        }
        if (i >= Count) return Count - 1;
    }
}

int32_t WaveValue(int32_t Index, int32_t Period, const int32_t* Table) {
    if (Index > 0) return Index < Period ? Table[Index] : Table[Index % Period];
    if (Index == 0) return Table[0];
    // With Period 8, index -3 reads entry 5 and -8 reads entry 8, so the table needs Period + 1
    // entries.
    return -Index < Period ? Table[Period + Index] : Table[Period - ((-Index) % Period)];
}

int32_t BoxHit(int32_t X1, int32_t Y1, int32_t W1, int32_t H1, int32_t X2, int32_t Y2, int32_t W2, int32_t H2) {
    if (!PlayerAlive) return 3;
    int32_t result = 3;
    if (X1 < X2 ? X2 < X1 + W1 : X1 < X2 + W2) --result;
    if (Y1 < Y2 ? Y2 < Y1 + H1 : Y1 < Y2 + H2) --result;
    return result;
}

int32_t MirrorX(int32_t X, int32_t Width, int32_t BoxX, int32_t BoxWidth, bool Mirrored) {
    return Mirrored ? 2 * BoxX + BoxWidth - X - Width : X;
}

double CatmullRom(double T, double P0, double P1, double P2, double P3) {
    double t2 = T * T, t3 = t2 * T;
    return 0.5 * (2 * P1 + (P2 - P0) * T + (2 * P0 - 5 * P1 + 4 * P2 - P3) * t2 + (P3 + 3 * P1 - P0 - 3 * P2) * t3);
}

double CubicPoint(double T, double P0, double P1, double P2, double P3) {
    // Passes through P1 and P2 as CatmullRom does, but with end slopes twice as steep (P2 - P0 at
    // P1).
    double a0 = P3 - P2 - P0 + P1;
    double a1 = P0 - P1 - a0;
    double a2 = P2 - P0;
    double a3 = P1;
    return a0 * T * T * T + a1 * T * T + a2 * T + a3;
}

int32_t BuildSplinePath(int32_t Kind, const TSplinePoint* ControlPoints, int32_t PointCount, int32_t MaxOut,
                        double Step, TPathPoint* Out) {
    auto curve = Kind == 0 ? CatmullRom : CubicPoint;
    int32_t n = 0;
    // The loop writes before it compares n with MaxOut, so a limit of 0 must be caught here.
    if (MaxOut <= 0) return 0;
    // Fewer than four points give no segment. t = 1 is left to the next segment's start, so joints
    // are not doubled: 5 points at Step 0.25 give 8 samples.
    for (int32_t s = 0; s <= PointCount - 4; ++s) {
        const TSplinePoint* p = ControlPoints + s;
        double t = 0.0;
        do {
            Out[n].X = int32_t(std::nearbyint(curve(t, p[0].X, p[1].X, p[2].X, p[3].X)));
            Out[n].Y = int32_t(std::nearbyint(curve(t, p[0].Y, p[1].Y, p[2].Y, p[3].Y)));
            ++n;
            t += Step;
            // Mend (docs/fixes.md#wave-tables): the path stops at MaxOut points.
        } while (n != MaxOut && t < 1.0);
        if (n == MaxOut) break;
    }
    return n;
}
