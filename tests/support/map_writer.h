// Tile-set files and tile maps (".map") for fixtures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TTileDesc {
    std::string Name;
    int32_t PatternWidth = 0, PatternHeight = 0;
    bool SystemMemory = false;
    bool Transparent = false;
    uint32_t TransparentColor = 0;  // 0x00BBGGRR
};

// 31-byte records, one per tile, then a record named "nil" when EndWithNil.
std::vector<uint8_t> WriteTileSet(const std::vector<TTileDesc>& Tiles, bool EndWithNil = true);

struct TMapObjectDesc {
    int32_t X = 0, Y = 0;
    uint8_t Frame = 0, FrameCount = 1, FrameDelay = 1, Image = 0;
};

struct TMapDesc {
    int32_t Width = 640, Height = 480;
    std::string TileSet;
    std::vector<TMapObjectDesc> Objects;
};

// The header (33 bytes) and 12 bytes per object; ObjectCount is the number of objects.
std::vector<uint8_t> WriteMap(const TMapDesc& Desc);
