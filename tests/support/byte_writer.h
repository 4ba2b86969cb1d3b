// Little-endian byte output for the fixture writers of the game's data formats.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using TBytes = std::vector<uint8_t>;

inline void PutU8(TBytes& out, uint8_t v) { out.push_back(v); }
inline void PutU16(TBytes& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void PutI32(TBytes& out, int32_t v) {
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}
// A name field: a length byte, then 16 characters (the text cut to 16, zero-padded).
inline void PutShortName(TBytes& out, const std::string& name) {
    const size_t n = std::min<size_t>(name.size(), 16);
    out.push_back(uint8_t(n));
    for (size_t i = 0; i < 16; ++i) out.push_back(i < n ? uint8_t(name[i]) : 0);
}
