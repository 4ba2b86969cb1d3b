#include "engine/data_access.h"

#include <cstdio>
#include <cstring>

std::string ArchiveName;
std::string ArchivePassword;
std::string DataPath;
int32_t DataFileSize = 0;
std::function<void(int32_t)> LoadProgress;

bool LoadDataFile(const std::string& FileName, std::vector<uint8_t>& Buffer, int32_t Size) {
    FILE* f = std::fopen(FileName.c_str(), "rb");
    if (!f) return true;
    if (Size == 0) {
        std::fseek(f, 0, SEEK_END);
        Size = int32_t(std::ftell(f));
        std::fseek(f, 0, SEEK_SET);
    }
    Buffer.assign(size_t(Size), 0);
    DataFileSize = int32_t(std::fread(Buffer.data(), 1, Buffer.size(), f));
    Buffer.resize(size_t(DataFileSize));
    std::fclose(f);
    return false;
}

bool LoadFileInto(const std::string& FileName, void* Dest, size_t DestSize) {
    std::vector<uint8_t> buffer;
    if (LoadDataFile(FileName, buffer, 0)) return false;
    std::memcpy(Dest, buffer.data(), std::min(buffer.size(), DestSize));
    if (LoadProgress) LoadProgress(DataFileSize);
    return true;
}
