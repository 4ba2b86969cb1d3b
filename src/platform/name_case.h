// Names that came from a case-insensitive file system: ASCII letters match without regard to case.
#pragma once
#include <string>
#include <string_view>

inline char FoldAsciiCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

inline std::string FoldAsciiCase(std::string_view s) {
    std::string folded(s);
    for (char& c : folded) c = FoldAsciiCase(c);
    return folded;
}

inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) return false;
    return true;
}
