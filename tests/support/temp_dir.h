// A scratch directory for one test, removed afterwards; optionally the working directory while it lives.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TempDir {
public:
    explicit TempDir(bool enter = false);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return FPath; }
    // Path() + "/" + name.
    std::string File(const std::string& name) const;
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void Write(const std::string& name, const std::string& bytes) const;
    std::vector<uint8_t> Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string FPath;
    std::string FOldCwd;
};
