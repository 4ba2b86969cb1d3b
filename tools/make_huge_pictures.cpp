// Turns a data directory into one whose pictures declare a huge size, to measure what the game holds at
// most: every ".bmp" becomes a palette bitmap of a few bytes declaring Side x Side pixels (RLE8 data that
// ends at once), every ".jpg" a plain grey JPEG of Side x Side pixels.
//   zarnock_huge_pictures <data directory> [Side, default 8192]
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/bmp_writer.h"
#include "support/jpeg_writer.h"

namespace fs = std::filesystem;

namespace {

std::string LowerExtension(const fs::path& Path) {
    std::string ext = Path.extension().string();
    for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

void Write(const fs::path& Path, const std::vector<uint8_t>& Bytes) {
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + Path.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <data directory> [side]\n", argv[0]);
        return 2;
    }
    const int side = argc == 3 ? std::atoi(argv[2]) : 8192;
    if (side <= 0 || side > 65500) {
        std::fprintf(stderr, "side out of range: %d\n", side);
        return 2;
    }
    try {
        // A grey that is no colour key, so every pixel of a bitmap is drawn.
        const std::vector<uint8_t> bmp = WriteBlankBmp8(side, side, 0x808080);
        std::vector<uint8_t> jpeg;
        int bitmaps = 0, jpegs = 0;
        for (const auto& entry : fs::recursive_directory_iterator(argv[1])) {
            if (!entry.is_regular_file()) continue;
            const std::string ext = LowerExtension(entry.path());
            if (ext == ".bmp") {
                Write(entry.path(), bmp);
                ++bitmaps;
            } else if (ext == ".jpg" || ext == ".jpeg") {
                if (jpeg.empty())
                    jpeg = WriteJpeg(side, side, std::vector<uint32_t>(size_t(side) * size_t(side), 0x808080), 75, true);
                Write(entry.path(), jpeg);
                ++jpegs;
            }
        }
        std::printf("%d bitmaps of %zu bytes and %d JPEG pictures of %zu bytes, %d x %d\n", bitmaps, bmp.size(), jpegs,
                    jpeg.size(), side, side);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
