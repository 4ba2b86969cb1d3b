// Writes zip archives for tests, AES-256 encrypted when a password is given.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct TZipEntry {
    std::string Name;
    std::vector<uint8_t> Data;
    // The entry holds Data this many times over: a huge entry is written without being held whole.
    uint64_t Repeat = 1;
};
using TZipEntries = std::vector<TZipEntry>;

// Writes Entries to a zip file at Path. Throws on failure.
void WriteZip(const std::string& Path, const TZipEntries& Entries, const std::string& Password = "");

// Rewrites the size that the headers of entry Name in the zip at Path give for its contents, as a
// crafted archive would state it (entries of less than 4 GB). Throws when there is no such entry.
void SetZipDeclaredSize(const std::string& Path, const std::string& Name, uint32_t Size);
