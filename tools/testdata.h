// The test data set: a complete data directory of our own, written by generated pictures and sounds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A picture being drawn, in 0x00BBGGRR colours, written out as a 24-bit Windows bitmap.
class TCanvas {
public:
    TCanvas(int width, int height, uint32_t color = 0);
    int Width() const { return W; }
    int Height() const { return H; }
    void Put(int x, int y, uint32_t color);
    uint32_t At(int x, int y) const { return Pixels[size_t(y) * W + x]; }
    void FillRect(int x, int y, int w, int h, uint32_t color);
    void FrameRect(int x, int y, int w, int h, uint32_t color, int thickness = 1);
    // Vertical blend from Top to Bottom colour.
    void Gradient(uint32_t top, uint32_t bottom);
    void Disc(int cx, int cy, int r, uint32_t color);
    // Block letters, 5x7 cells scaled by Scale (upper case; other characters as the nearest shape).
    void Text(int x, int y, const std::string& text, uint32_t color, int scale = 2);
    static int TextWidth(const std::string& text, int scale = 2);
    std::vector<uint8_t> Bmp() const;

private:
    int W, H;
    std::vector<uint32_t> Pixels;
};

// The 5x7 cell of a character: row r is Glyph(c)[r], bit 4 the leftmost column.
const uint8_t* Glyph(char c);

constexpr uint32_t Rgb(int r, int g, int b) { return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16); }
constexpr uint32_t Magenta = Rgb(255, 0, 255);
constexpr uint32_t White = Rgb(255, 255, 255);
constexpr uint32_t Black = Rgb(0, 0, 0);

// A font picture for the bitmap font: row 0 marks the 96 glyphs (space to "~", then "_") with white runs,
// the glyphs stand below on the magenta key.
TCanvas FontPicture(uint32_t color, int scale = 2);

// Writes Bytes to Dir/Name; throws on failure.
void WriteDataFile(const std::string& dir, const std::string& name, const std::vector<uint8_t>& bytes);

// The parts of the set.
void WriteFrontEndData(const std::string& dir);
void WriteAudioData(const std::string& dir);
void WriteSelectData(const std::string& dir);
void WriteWeaponData(const std::string& dir);
void WriteLevelData(const std::string& dir);
void WritePickupsData(const std::string& dir);
void WriteCharactersData(const std::string& dir);
void WriteIntroData(const std::string& dir);
void WriteSceneryData(const std::string& dir);
void WriteBonusData(const std::string& dir);
void WriteWalkersData(const std::string& dir);
void WriteBosses1Data(const std::string& dir);
void WriteBosses2Data(const std::string& dir);
void WriteBosses3Data(const std::string& dir);
void WriteVehiclesData(const std::string& dir);
void WriteGroundData(const std::string& dir);
void WriteSineData(const std::string& dir);
void WriteFliersData(const std::string& dir);
void WriteTurretsData(const std::string& dir);
void WriteBosses4Data(const std::string& dir);

// The whole set into Dir (created when missing).
void WriteTestData(const std::string& dir);
