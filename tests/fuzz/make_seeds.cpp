// Writes the test data set and, from it, a seed corpus per loader fuzzer:
//   zarnock_fuzz_seeds <data directory> <corpus directory>
// makes <corpus directory>/<fuzzer>/ for every fuzzer of tests/fuzz.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input_actions.h"
#include "engine/sprite_set.h"
#include "frontend/game_files.h"
#include "platform/archive.h"
#include "support/bmp_writer.h"
#include "support/jpeg_writer.h"
#include "support/mod_writer.h"
#include "support/ogg_writer.h"
#include "support/zip_writer.h"
#include "testdata.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty vector, where Write throws.
std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open leaves the stream bad too, so this one check also covers it. main turns the
    // exception into exit code 1.
    if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::vector<fs::path> FilesWith(const fs::path& dir, const std::string& ext) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ext) out.push_back(e.path());
    // Directory order is unspecified; sorting makes it the same on every run.
    std::sort(out.begin(), out.end());
    return out;
}

// The record's bytes as they lie in memory, padding included, so T has to be trivially copyable.
template <class T>
std::vector<uint8_t> Bytes(const T& record) {
    const auto* p = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(p, p + sizeof record);
}

// The first argument is taken by value and extended, so the caller's vector stays as it was and
// can head several seeds.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Small pictures of every kind the decoders take.
std::vector<std::vector<uint8_t>> SmallBitmaps() {
    std::vector<uint32_t> palette;
    // The mask keeps blue within a byte: entry 7 gives 7 * 40 = 280, stored as 24.
    for (int i = 0; i < 16; ++i) palette.push_back(RGBColor(i * 16, 255 - i * 16, (i * 40) & 255));
    // Entry 3 becomes the colour that the sprite record in main declares transparent, so the
    // paletted 48 x 32 pictures have see-through pixels.
    palette[3] = RGBColor(255, 0, 255);
    std::vector<uint8_t> indices(48 * 32);
    // Runs of five equal pixels, shifted by one entry per row: pixel 100 gives 20 + 2 = 22, so
    // entry 6.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t((i / 5 + i / 48) % 16);
    std::vector<uint32_t> colors(40 * 24);
    // The largest values are 39 * 6 = 234 and 23 * 10 = 230, within a colour byte.
    for (size_t i = 0; i < colors.size(); ++i) colors[i] = RGBColor(int(i % 40) * 6, int(i / 40) * 10, 90);
    return {WriteBmp8(48, 32, indices, palette), WriteBmp8(48, 32, indices, palette, true), WriteBmp24(40, 24, colors),
            WriteBmp8(1, 1, {0}, {RGBColor(1, 2, 3)})};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data directory> <corpus directory>\n", argv[0]);
        return 2;
    }
    try {
        const fs::path data = argv[1], corpus = argv[2];
        // Comes first, since the copies and the archive and level seeds below are read from this
        // directory.
        WriteTestData(data.string());
        auto dir = [&](const std::string& fuzzer) {
            const fs::path d = corpus / fuzzer;
            // Accepts a directory that already exists, so a fuzzer's directory can be asked for
            // repeatedly and the program rerun on the same corpus.
            fs::create_directories(d);
            return d;
        };
        // Copies the data set's files with this extension under their own names, leaving out those
        // above maxBytes; 64 << 10, for example, admits up to 65536 bytes.
        auto copyAll = [&](const std::string& fuzzer, const std::string& ext, size_t maxBytes) {
            const fs::path d = dir(fuzzer);
            for (const fs::path& p : FilesWith(data, ext))
                if (fs::file_size(p) <= maxBytes)
                    fs::copy_file(p, d / p.filename(), fs::copy_options::overwrite_existing);
        };

        copyAll("sprite_set", ".spr", SpriteFileSize);
        // A sprite file whose first record names the bitmap that follows it.
        {
            // No display is needed: the set is only filled in and turned into bytes.
            TVSprite set(nullptr);
            set.Flash = set.Mirrored = 1;
            // The sprite set fuzzer writes whatever follows the first SpriteFileSize bytes under
            // this name, so the record finds the bitmap appended to it.
            set.Images[0].Name.Assign("fuzz.bmp");
            set.Images[0].PatternWidth = set.Images[0].PatternHeight = 16;
            // The 48 x 32 bitmaps cut into 16 x 16 patterns give 3 * 2 = 6 frames; the other two
            // hold fewer whole patterns than the record claims.
            set.Images[0].FrameCount = 6;
            set.Images[0].Transparent = 1;
            set.Images[0].TransparentColor = int32_t(RGBColor(255, 0, 255));
            uint8_t spr[SpriteFileSize];
            set.ToBytes(spr);
            // Has to be exactly SpriteFileSize bytes long, because the fuzzer splits its input
            // there.
            const std::vector<uint8_t> head(spr, spr + SpriteFileSize);
            int n = 0;
            for (const auto& bmp : SmallBitmaps())
                Write(dir("sprite_set") / ("own" + std::to_string(n++)), Concat(head, bmp));
        }
        copyAll("tile_set", ".til", 1 << 20);
        copyAll("map", ".map", 1 << 20);
        copyAll("collision_map", ".col", 1 << 20);
        copyAll("bmp", ".bmp", 64 << 10);
        {
            int n = 0;
            for (const auto& bmp : SmallBitmaps()) Write(dir("bmp") / ("small" + std::to_string(n++)), bmp);
        }
        copyAll("jpeg", ".jpg", 1 << 20);
        {
            std::vector<uint32_t> colors(24 * 16);
            for (size_t i = 0; i < colors.size(); ++i) colors[i] = RGBColor(int(i % 24) * 10, int(i / 24) * 15, 40);
            Write(dir("jpeg") / "small", WriteJpeg(24, 16, colors, 80));
            Write(dir("jpeg") / "grey", WriteJpeg(24, 16, colors, 80, true));
        }
        copyAll("ogg", ".ogg", 256 << 10);
        Write(dir("ogg") / "stereo48k", SineOgg(440, 0.2, 0.5f, 2, 48000));
        copyAll("module", ".mo3", 256 << 10);
        Write(dir("module") / "tune.mod", WriteMod(TuneModule({0, 4, 7, -1, 12}, 3)));

        {
            TSettings s;
            ResetInput();
            DefaultSettings(s, 0);
            const std::vector<uint8_t> whole = Bytes(s);
            Write(dir("settings") / "default", whole);
            // Ends inside the record, as a truncated file would. The record must keep at least 30
            // bytes for this range to be valid; the high-score table below needs 100 likewise.
            Write(dir("settings") / "short", std::vector<uint8_t>(whole.begin(), whole.begin() + 30));
            THiScores h;
            DefaultHiScores(h);
            const std::vector<uint8_t> table = Bytes(h);
            Write(dir("hiscores") / "default", table);
            Write(dir("hiscores") / "short", std::vector<uint8_t>(table.begin(), table.begin() + 100));
        }
        {
            TZipEntries entries;
            // Stored in lower case, while the archive fuzzer asks for "MENUFONT.BMP", so that
            // lookup differs in case from the entry.
            for (const char* name : {"menu.spr", "menufont.bmp", "level1.map"})
                entries.push_back(TZipEntry{name, ReadAll(data / name)});
            const fs::path d = dir("archive");
            WriteZip((d / "plain.zip").string(), entries);
            // The same password that the archive fuzzer sets before its lookups.
            WriteZip((d / "encrypted.zip").string(), entries, BuiltInArchivePassword());
            // The reverse case: the entry is in capitals and the fuzzer asks for "menu.spr".
            WriteZip((d / "other-case.zip").string(), {{"MENU.SPR", ReadAll(data / "menu.spr")}});
        }
        // Level fuzzer: level number, which file (even: map, odd: collision map), the file.
        {
            const fs::path d = dir("level");
            // The position, not the name, chooses the level: the fuzzer plays 1 + first byte % 12,
            // so "level3" at index 6 runs as level 7. It writes the input over every level file of
            // the kind, so the names need not match.
            const char* maps[12] = {"level1a", "level1b", "level1", "level2a", "level2b", "level2",
                                    "level3",  "level8",  "level9", "level10", "level11", "level12"};
            for (int n = 0; n < 12; ++n) {
                for (int kind = 0; kind < 2; ++kind) {
                    const fs::path file = data / (std::string(maps[n]) + (kind ? ".col" : ".map"));
                    // A level without a file of this kind simply gets no seed.
                    if (!fs::exists(file)) continue;
                    Write(d / (std::string(maps[n]) + (kind ? "-col" : "-map")),
                          Concat({uint8_t(n), uint8_t(kind)}, ReadAll(file)));
                }
            }
        }
    } catch (const std::exception& e) {
        // Filesystem errors land here as well; seeds written before the failure stay in place.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
