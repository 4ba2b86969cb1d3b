// Fields of the game's little-endian data files, read from and written to their bytes.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

// A name field: a length byte, then up to 16 characters (17 bytes in the files).
struct TShortName {
    uint8_t Length = 0;
    char Chars[16] = {};

    static constexpr size_t FileSize = 17;
    std::string Str() const { return std::string(Chars, std::min<size_t>(Length, sizeof(Chars))); }
    // Cut to 16 characters.
    void Assign(const std::string& Text) {
        std::memset(Chars, 0, sizeof(Chars));
        Length = uint8_t(std::min(Text.size(), sizeof(Chars)));
        std::memcpy(Chars, Text.data(), Length);
    }
    bool Is(const char* Text) const { return Str() == Text; }
};

// A sum of values from the files, made in 64 bits, held to the 32-bit range.
constexpr int32_t Clamp32(int64_t V) { return int32_t(V < INT32_MIN ? INT32_MIN : V > INT32_MAX ? INT32_MAX : V); }

inline int32_t GetI32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}
inline void SetI32(uint8_t* p, int32_t v) {
    const uint32_t u = uint32_t(v);
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(u >> (8 * i));
}
inline void GetShortName(const uint8_t* p, TShortName& n) {
    n.Length = p[0];
    std::memcpy(n.Chars, p + 1, sizeof(n.Chars));
}
inline void SetShortName(uint8_t* p, const TShortName& n) {
    p[0] = n.Length;
    std::memcpy(p + 1, n.Chars, sizeof(n.Chars));
}
