#include "engine/data_access.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/archive.h"
#include "platform/name_case.h"

std::string ArchiveName;
std::string ArchivePassword;
std::string DataPath;
int32_t DataFileSize = 0;
std::function<void(int32_t)> LoadProgress;

namespace fs = std::filesystem;

static_assert(DataFileCap == TArchive::EntryCap, "both data sources read up to the same cap");

namespace {

bool IsKind(const fs::path& p, fs::file_type Kind) {
    std::error_code ec;
    return fs::status(p, ec).type() == Kind;
}

// Leaf in Dir: as named and, failing that, the entry of Dir of that kind whose name matches ignoring
// case (the game's data came from a case-insensitive file system). Empty when there is none.
fs::path FindIgnoringCase(const fs::path& Dir, const std::string& Leaf, fs::file_type Kind) {
    if (Leaf.empty()) return {};
    const fs::path named = Dir / Leaf;
    if (IsKind(named, Kind)) return named;
    std::error_code ec;
    fs::directory_iterator it(Dir.empty() ? fs::path(".") : Dir, ec), end;
    std::vector<fs::path> matches;
    for (; !ec && it != end; it.increment(ec)) {
        if (SameNameIgnoringCase(it->path().filename().string(), Leaf) && IsKind(it->path(), Kind))
            matches.push_back(Dir / it->path().filename());
    }
    if (matches.empty()) return {};
    // Directory order is arbitrary: take the smallest name so the choice is the same on every run.
    return *std::min_element(matches.begin(), matches.end());
}

fs::path FindLooseFile(const std::string& FileName) {
    const fs::path named(FileName);
    return FindIgnoringCase(named.parent_path(), named.filename().string(), fs::file_type::regular);
}

bool LoadFromArchive(const std::string& FileName, std::vector<uint8_t>& Buffer, int32_t Size) {
    // The entry's bytes go straight into Buffer, no more than a fixed-size caller can hold.
    if (!ReadArchiveEntry(ArchiveName.c_str(), ArchivePassword.c_str(), FileName.c_str(), size_t(std::max(Size, 0)),
                          Buffer))
        return true;
    DataFileSize = int32_t(Buffer.size());
    return false;
}

// Mend (docs/fixes.md#file-cap): a loose file is held to the archive's cap, checked from its size before
// anything is allocated or read.
bool LoadFromDirectory(const std::string& FileName, std::vector<uint8_t>& Buffer, int32_t Size) {
    fs::path path = FindLooseFile(FileName);
    if (path.empty()) return true;
    std::error_code ec;
    const uintmax_t length = fs::file_size(path, ec);
    if (ec) return true;
    const bool whole = Size <= 0 || size_t(Size) > DataFileCap;
    if (whole && length > DataFileCap) return true;
    std::ifstream in(path, std::ios::binary | std::ios::in);
    if (!in) return true;
    const uintmax_t wanted = whole ? length : std::min<uintmax_t>(uintmax_t(Size), length);
    std::vector<uint8_t> block(size_t(std::min<uintmax_t>(wanted, DataFileCap)));
    in.read(reinterpret_cast<char*>(block.data()), std::streamsize(block.size()));
    DataFileSize = int32_t(in.gcount());
    block.resize(size_t(DataFileSize));
    Buffer = std::move(block);
    return false;
}

}  // namespace

void ChooseDataSource() {
    const fs::path archive = FindIgnoringCase("", "zarnock.dat", fs::file_type::regular);
    if (!archive.empty()) {
        ArchiveName = archive.string();
        DataPath = "";
        return;
    }
    const fs::path directory = FindIgnoringCase("", "data", fs::file_type::directory);
    ArchiveName = "";
    DataPath = (directory.empty() ? std::string("data") : directory.string()) + "/";
}

std::string MissingDataMessage() {
    std::error_code ec;
    const std::string here = fs::current_path(ec).string();
    std::string problem;
    if (!ArchiveName.empty()) {
        if (ArchiveReadable(ArchiveName.c_str(), ArchivePassword.c_str())) return "";
        problem = "The archive " + (fs::path(here) / ArchiveName).string() +
                  " cannot be read with the game's password: it is damaged, empty or made with another password.";
    } else {
        if (IsKind(DataPath, fs::file_type::directory)) return "";
        problem = "No game data found in " + here + ".";
    }
    return problem + "\n\nThe game looks in " + here +
           " for the archive \"zarnock.dat\" or the data directory \"data\", in any letter case.\n\n"
           "To play on the generated test data set instead, run \"bash run.sh\" in the game's source folder.";
}

bool LoadDataFile(const std::string& FileName, std::vector<uint8_t>& Buffer, int32_t Size) {
    if (!ArchiveName.empty()) return LoadFromArchive(FileName, Buffer, Size);
    return LoadFromDirectory(FileName, Buffer, Size);
}

void HintDataFiles(const std::vector<std::string>& FileNames) {
    if (!ArchiveName.empty()) PreferArchiveEntries(ArchiveName.c_str(), ArchivePassword.c_str(), FileNames);
}

// Mend (docs/fixes.md#short-files): a file is never copied past the end of Dest; a short one fills only
// what it has.
bool LoadFileInto(const std::string& FileName, void* Dest, size_t DestSize) {
    std::vector<uint8_t> buffer;
    // The read stops at what Dest holds.
    const int32_t limit = int32_t(std::min<size_t>(DestSize, size_t(std::numeric_limits<int32_t>::max())));
    if (LoadDataFile(FileName, buffer, std::max(limit, 1))) return false;
    size_t count = std::min(buffer.size(), DestSize);
    if (count > 0) std::memcpy(Dest, buffer.data(), count);
    if (LoadProgress) LoadProgress(DataFileSize);
    return true;
}

// Mend (docs/fixes.md#safe-data-names): a name read from a data file that holds a path separator or ".."
// is refused as not found, so no data file can make the game read outside the data directory.
bool SafeDataName(const std::string& Name) {
    return Name.find('/') == std::string::npos && Name.find('\\') == std::string::npos &&
           Name.find("..") == std::string::npos;
}
