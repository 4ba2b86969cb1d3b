/*
 * Creates a uniquely named directory and removes it with its contents on destruction; the file
 * methods resolve names below it. FOldCwd is filled only when the directory is entered, so an
 * empty one means there is nowhere to go back to.
 */
#include "support/temp_dir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TempDir::TempDir(bool enter) {
    std::string tmpl = (fs::temp_directory_path() / "zarnock-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    FPath = tmpl;
    if (enter) {
        FOldCwd = fs::current_path().string();
        fs::current_path(FPath);
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    // The old working directory is restored before the scratch one goes, and errors land in ec
    // because a destructor must not throw.
    if (!FOldCwd.empty()) fs::current_path(FOldCwd, ec);
    // A test may have taken away rights on the directory, which would keep remove_all from
    // emptying it.
    fs::permissions(FPath, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(FPath, ec);
}

std::string TempDir::File(const std::string& name) const { return FPath + "/" + name; }

void TempDir::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    fs::path p = File(name);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
    Write(name, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> TempDir::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::Exists(const std::string& name) const { return fs::exists(File(name)); }
