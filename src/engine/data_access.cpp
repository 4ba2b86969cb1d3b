#include "engine/data_access.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/archive.h"

std::string ArchiveName;
std::string ArchivePassword;
std::string DataPath;
int32_t DataFileSize = 0;
std::function<void(int32_t)> LoadProgress;

namespace fs = std::filesystem;

namespace {

bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
        if (ca >= 'A' && ca <= 'Z') ca = ca - 'A' + 'a';
        if (cb >= 'A' && cb <= 'Z') cb = cb - 'A' + 'a';
        if (ca != cb) return false;
    }
    return true;
}

bool IsRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The loose file for FileName: as named, failing that the first entry of its directory whose name
// matches ignoring case. Empty when there is none.
fs::path FindLooseFile(const std::string& FileName) {
    fs::path named(FileName);
    if (IsRegularFile(named)) return named;
    fs::path dir = named.parent_path();
    std::string leaf = named.filename().string();
    if (leaf.empty()) return {};
    std::error_code ec;
    fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end;
    std::vector<fs::path> matches;
    for (; !ec && it != end; it.increment(ec)) {
        if (SameNameIgnoringCase(it->path().filename().string(), leaf) && IsRegularFile(it->path()))
            matches.push_back(it->path());
    }
    if (matches.empty()) return {};
    // Directory order is arbitrary: take the smallest name so the choice is the same on every run.
    return *std::min_element(matches.begin(), matches.end());
}

bool LoadFromArchive(const std::string& FileName, std::vector<uint8_t>& Buffer) {
    void* data = nullptr;
    int32_t size = 0;
    if (rar_get(&data, &size, FileName.c_str(), ArchiveName.c_str(), ArchivePassword.c_str()) != 1) return true;
    DataFileSize = size;
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    Buffer.assign(bytes, bytes + std::max(size, 0));
    rar_free(DataFileSize);
    return false;
}

bool LoadFromDirectory(const std::string& FileName, std::vector<uint8_t>& Buffer, int32_t Size) {
    fs::path path = FindLooseFile(FileName);
    if (path.empty()) return true;
    std::ifstream in(path, std::ios::binary | std::ios::in);
    if (!in) return true;
    if (Size <= 0) {
        std::error_code ec;
        uintmax_t length = fs::file_size(path, ec);
        if (ec || length > uintmax_t(std::numeric_limits<int32_t>::max())) return true;
        Size = int32_t(length);
    }
    std::vector<uint8_t> block(static_cast<size_t>(Size));
    in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size()));
    DataFileSize = int32_t(in.gcount());
    block.resize(size_t(DataFileSize));
    Buffer = std::move(block);
    return false;
}

}  // namespace

bool LoadDataFile(const std::string& FileName, std::vector<uint8_t>& Buffer, int32_t Size) {
    if (!ArchiveName.empty()) return LoadFromArchive(FileName, Buffer);
    return LoadFromDirectory(FileName, Buffer, Size);
}

bool LoadFileInto(const std::string& FileName, void* Dest, size_t DestSize) {
    std::vector<uint8_t> buffer;
    if (LoadDataFile(FileName, buffer, 0)) return false;
    size_t count = std::min(buffer.size(), DestSize);
    if (count > 0) std::memcpy(Dest, buffer.data(), count);
    if (LoadProgress) LoadProgress(DataFileSize);
    return true;
}

bool SafeDataName(const std::string& Name) {
    return Name.find('/') == std::string::npos && Name.find('\\') == std::string::npos &&
           Name.find("..") == std::string::npos;
}
