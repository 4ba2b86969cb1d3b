/*
 * Builds four-channel modules in memory and serialises them to bytes. SectionModule and TuneModule
 * fill a TModule with one looping sample and keep to a channel plan: notes in channel 0, the speed
 * in 1, the closing break in 2. PositionJump takes channel 3, so a jump can be added to a finished
 * song without overwriting those cells. WriteMod then checks the limits and writes headers, order
 * table, patterns and sample data in that order.
 */
#include "support/mod_writer.h"

#include <algorithm>
#include <stdexcept>

namespace {

const uint16_t Periods[36] = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,  // octave 1
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,  // octave 2
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113,  // octave 3
};

void PutText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? uint8_t(text[i]) : 0);
}

void PutWord(std::vector<uint8_t>& out, size_t value) {
    out.push_back(uint8_t(value >> 8));
    out.push_back(uint8_t(value));
}

}  // namespace

// Notes outside the table take its nearest end: -5 gives 856 and 40 gives 113.
uint16_t ModPeriod(int Note) { return Periods[std::clamp(Note, 0, 35)]; }

std::vector<int8_t> SquareWave(size_t Length, size_t Period, int8_t Amplitude) {
    std::vector<int8_t> wave(Length);
    // Length 64 and Period 32 give two cycles, each 16 bytes at Amplitude and then 16 at its
    // negative.
    for (size_t i = 0; i < Length; ++i) wave[i] = (i % Period) < Period / 2 ? Amplitude : int8_t(-Amplitude);
    return wave;
}

namespace {

TModSample LoopingSquare() {
    TModSample wave;
    wave.Name = "square";
    wave.Data = SquareWave(64, 32);
    wave.LoopStart = 0;
    wave.LoopLength = 64;
    return wave;
}

}  // namespace

std::vector<uint8_t> WriteMod(const TModule& Module) {
    if (Module.Samples.size() > 31) throw std::invalid_argument("WriteMod: more than 31 samples");
    if (Module.Patterns.empty() || Module.Patterns.size() > 64)
        throw std::invalid_argument("WriteMod: 1 to 64 patterns");
    if (Module.Orders.empty() || Module.Orders.size() > 128) throw std::invalid_argument("WriteMod: 1 to 128 orders");
    for (uint8_t o : Module.Orders)
        if (o >= Module.Patterns.size()) throw std::invalid_argument("WriteMod: order names a missing pattern");

    std::vector<uint8_t> out;
    PutText(out, Module.Title, 20);
    // The format has 31 sample headers whatever the module holds, so missing ones are written from
    // a default sample of length 0.
    for (size_t i = 0; i < 31; ++i) {
        const TModSample empty;
        const TModSample& s = i < Module.Samples.size() ? Module.Samples[i] : empty;
        // Lengths and loop points are stored as 16-bit counts of two-byte words, hence the even
        // sizes and the limit of 131070, which is 2 * 65535.
        if (s.Data.size() % 2 != 0 || s.Data.size() > 131070 || s.LoopStart % 2 != 0 || s.LoopLength % 2 != 0 ||
            s.LoopStart + s.LoopLength > s.Data.size())
            throw std::invalid_argument("WriteMod: bad sample length or loop");
        PutText(out, s.Name, 22);
        PutWord(out, s.Data.size() / 2);
        out.push_back(s.Finetune & 15);
        out.push_back(std::min<uint8_t>(s.Volume, 64));
        PutWord(out, s.LoopStart / 2);
        PutWord(out, s.LoopLength > 0 ? s.LoopLength / 2 : 1);  // one word means no loop
    }
    out.push_back(uint8_t(Module.Orders.size()));
    out.push_back(127);
    for (size_t i = 0; i < 128; ++i) out.push_back(i < Module.Orders.size() ? Module.Orders[i] : 0);
    PutText(out, "M.K.", 4);
    for (const TModPattern& p : Module.Patterns)
        for (const auto& row : p.Cells)
            for (const TModCell& c : row) {
                // The sample number is split around the period: sample 17, period 428 (0x1AC) and
                // effect 0xC give the bytes 0x11, 0xAC, 0x1C.
                out.push_back(uint8_t((c.Sample & 0xF0) | ((c.Period >> 8) & 0x0F)));
                out.push_back(uint8_t(c.Period));
                out.push_back(uint8_t(((c.Sample & 0x0F) << 4) | (c.Effect & 0x0F)));
                out.push_back(c.Param);
            }
    // Sample data follows with no separators, so a reader finds each start by adding up the header
    // lengths.
    for (const TModSample& s : Module.Samples)
        for (int8_t b : s.Data) out.push_back(uint8_t(b));
    return out;
}

void PositionJump(TModule& Module, size_t Pattern, size_t Row, uint8_t Target) {
    if (Pattern >= Module.Patterns.size() || Row >= 64) throw std::invalid_argument("PositionJump: no such row");
    TModCell& c = Module.Patterns[Pattern].Cells[Row][3];
    c.Effect = 0xB;
    c.Param = Target;
}

TModule SectionModule(const std::vector<bool>& Sounding, size_t Rows, int Speed) {
    if (Sounding.empty() || Sounding.size() > 64 || Rows < 1 || Rows > 64)
        throw std::invalid_argument("SectionModule: 1 to 64 sections of 1 to 64 rows");
    TModule m;
    m.Title = "sections";
    m.Samples.push_back(LoopingSquare());
    m.Patterns.resize(Sounding.size());
    for (size_t i = 0; i < Sounding.size(); ++i) {
        TModCell& first = m.Patterns[i].Cells[0][0];
        if (Sounding[i]) {
            first.Period = ModPeriod(12);
            first.Sample = 1;
        } else {
            first.Effect = 0xC;  // volume 0
        }
        // With Rows 8 the break sits on row 7; its Param stays 0, so play goes on at row 0 of the
        // next order.
        m.Patterns[i].Cells[Rows - 1][2].Effect = 0xD;
        m.Orders.push_back(uint8_t(i));
    }
    TModCell& speed = m.Patterns[0].Cells[0][1];
    speed.Effect = 0xF;
    // Effect F takes values from 32 up as a tempo, so the clamp keeps this a speed in ticks.
    speed.Param = uint8_t(std::clamp(Speed, 1, 31));
    return m;
}

TModule TuneModule(const std::vector<int>& Notes, int Speed, const std::string& Title) {
    TModule m;
    m.Title = Title;
    m.Samples.push_back(LoopingSquare());
    const size_t rows = std::max<size_t>(Notes.size(), 1);
    // Rounds up to whole patterns: 64 rows need one, 65 need two. An empty Notes still counts as
    // one row, which carries the speed and the break.
    const size_t patterns = (rows + 63) / 64;
    if (patterns > 64) throw std::invalid_argument("TuneModule: too many notes");
    m.Patterns.resize(patterns);
    for (size_t i = 0; i < patterns; ++i) m.Orders.push_back(uint8_t(i));
    TModCell& first = m.Patterns[0].Cells[0][1];
    first.Effect = 0xF;
    first.Param = uint8_t(std::clamp(Speed, 1, 31));
    for (size_t i = 0; i < Notes.size(); ++i) {
        TModCell& c = m.Patterns[i / 64].Cells[i % 64][0];
        if (Notes[i] < 0) {
            c.Effect = 0xC;  // volume 0
        } else {
            c.Period = ModPeriod(Notes[i]);
            c.Sample = 1;
        }
    }
    // The song ends with the last row: a break out of the last pattern on it.
    m.Patterns.back().Cells[(rows - 1) % 64][2].Effect = 0xD;
    return m;
}
