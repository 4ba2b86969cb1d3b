// Writes 4-channel ProTracker modules ("M.K."): music fixtures and test data.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TModCell {
    uint16_t Period = 0;  // 0: no note
    uint8_t Sample = 0;   // 1..31, 0: none
    uint8_t Effect = 0;   // 0x0..0xF
    uint8_t Param = 0;
};

struct TModPattern {
    TModCell Cells[64][4];  // [row][channel]
};

struct TModSample {
    std::string Name;
    std::vector<int8_t> Data;  // an even number of bytes, at most 131070
    uint8_t Volume = 64;       // 0..64
    uint8_t Finetune = 0;      // 0..15
    size_t LoopStart = 0;      // in bytes, even; LoopLength 0 for no loop
    size_t LoopLength = 0;
};

struct TModule {
    std::string Title;
    std::vector<TModSample> Samples;    // at most 31
    std::vector<TModPattern> Patterns;  // at most 64
    std::vector<uint8_t> Orders;        // 1..128 pattern numbers
};

// The period of a note: 0 is C in octave 1, 35 is B in octave 3 (held to that range).
uint16_t ModPeriod(int Note);
// A square wave of Length bytes (even) repeating every Period bytes.
std::vector<int8_t> SquareWave(size_t Length, size_t Period, int8_t Amplitude = 100);

// The module file's bytes. Throws std::invalid_argument on limits the format cannot hold.
std::vector<uint8_t> WriteMod(const TModule& Module);

// Puts a position jump to order Target on row Row of pattern Pattern, in the last channel: play
// goes on at Target's first row (or at the row of a break on the same row) after that row.
void PositionJump(TModule& Module, size_t Pattern, size_t Row, uint8_t Target);

// One order per section, each its own pattern of Rows rows that a break ends: a sounding section
// strikes a note on its first row, a silent one mutes the voice. Speed ticks a row. Without
// jumps the song runs past its last order and ends.
TModule SectionModule(const std::vector<bool>& Sounding, size_t Rows = 8, int Speed = 2);

// A one-voice tune on a looping square wave: Notes[i] sounds on row i (-1 silences the voice),
// Speed ticks per row; the song ends after the last row.
TModule TuneModule(const std::vector<int>& Notes, int Speed = 6, const std::string& Title = "tune");
