// Geometry and motion helpers shared by all game objects.
#pragma once
#include <cstdint>

#include "platform/surface.h"

// The game's one random generator: state 0 at program start, never seeded.
extern uint32_t RandomState;
// A number from 0 to N - 1 (0 when N <= 0; the state still advances).
int32_t Random(int32_t N);

// Left <= X <= Right and Top <= Y <= Bottom: edges included.
bool PointInRect(int X, int Y, const TRect& R);

// One of the 16 directions, coded 0, 2, ..., 30 clockwise from straight up, and its step in pixels.
struct TDirection {
    int32_t Code;
    int32_t DX, DY;
};
// The four main directions first, then the others in code order; searched from the start.
extern const TDirection DirTable[16];

// DX, DY := the step of Code; a code that is not in the table leaves them unchanged.
void DirVector(int32_t Code, int32_t& DX, int32_t& DY);
// One step from Current toward Wanted the shorter way round Count headings. Not wrapped: the
// result may be -1 or Count.
int32_t TurnToward(int32_t Current, int32_t Wanted, int32_t Count);
// The direction code whose ray from (FromX, FromY) first enters the target box.
int32_t AimDirection(int32_t FromX, int32_t FromY, int32_t TargetX, int32_t TargetY, int32_t TargetW, int32_t TargetH);

// Fills Table with one period of a sine wave (ending at its third zero, marked 0xFFFF after it) and
// returns the index of that zero, or Count - 1 when the wave does not reach it. Nothing is written
// at or past TableSize.
int32_t BuildWave(int32_t Count, int32_t Amplitude, int32_t* Table, double Step, int32_t TableSize);
// Cyclic lookup of a wave table of the given period, for any Index.
int32_t WaveValue(int32_t Index, int32_t Period, const int32_t* Table);

// True at program start; the head-up display refreshes it every frame. While false, BoxHit reports
// no contact.
extern bool PlayerAlive;
// 3 minus the number of axes on which the boxes overlap: 1 is a hit. Edges that only meet do not overlap.
int32_t BoxHit(int32_t X1, int32_t Y1, int32_t W1, int32_t H1, int32_t X2, int32_t Y2, int32_t W2, int32_t H2);

// The x that mirrors a Width-wide element inside the box from BoxX to BoxX + BoxWidth (X when not Mirrored).
int32_t MirrorX(int32_t X, int32_t Width, int32_t BoxX, int32_t BoxWidth, bool Mirrored);

struct TSplinePoint {
    double X, Y;
};
struct TPathPoint {
    int32_t X, Y;
};
// One coordinate of the curve through P0..P3 at T (0 gives P1, 1 heads for P2).
double CatmullRom(double T, double P0, double P1, double P2, double P3);
double CubicPoint(double T, double P0, double P1, double P2, double P3);
// Samples the curve (Kind 0 Catmull-Rom, otherwise the cubic) through the control points into at most
// MaxOut integer points, Step apart in t on every segment of four points. Returns the count written.
int32_t BuildSplinePath(int32_t Kind, const TSplinePoint* ControlPoints, int32_t PointCount, int32_t MaxOut,
                        double Step, TPathPoint* Out);
