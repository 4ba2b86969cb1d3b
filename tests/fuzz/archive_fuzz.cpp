// A data archive as the game reads it: entries looked up by name (as named, in other case, missing), each
// one found copied into a sprite file's record and decoded as a bitmap, as the sprite sets do.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/data_access.h"
#include "engine/sprite_set.h"
#include "fuzz/fuzz_common.h"
#include "platform/archive.h"
#include "platform/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::WriteInput("fuzz.dat", Data, Size);
    ArchiveName = fuzz::WorkDir() + "fuzz.dat";
    ArchivePassword = BuiltInArchivePassword();
    for (const char* name : {"menu.spr", "MENUFONT.BMP", "level1.map", "zarnock.dat", "", "missing.ogg"}) {
        uint8_t record[SpriteFileSize] = {};
        LoadFileInto(name, record);
        std::vector<uint8_t> buffer;
        if (!LoadDataFile(name, buffer)) {
            TDIB picture;
            picture.LoadFromMemory(buffer.data(), buffer.size());
        }
    }
    ArchiveName.clear();
    return 0;
}
