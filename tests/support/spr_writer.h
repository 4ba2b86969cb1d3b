// Sprite-set files (".spr", 1293 bytes) for fixtures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TSprImageDesc {
    std::string Name;
    int32_t PatternWidth = 0, PatternHeight = 0;
    int32_t FrameCount = 1, FrameDelay = 1;
    bool SystemMemory = false;
    bool Transparent = false;
    uint32_t TransparentColor = 0;  // 0x00BBGGRR
};

struct TSprDesc {
    bool Mirrored = false;
    bool Flash = false;
    // At most 33; the records after them are named "nil".
    std::vector<TSprImageDesc> Images;
};

// The whole file: "QTSF", the two flags, 33 image records.
std::vector<uint8_t> WriteSpr(const TSprDesc& Desc);
