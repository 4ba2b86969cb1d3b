// Writes zip archives for tests, AES-256 encrypted when a password is given.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using TZipEntries = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

// Writes Entries (name, contents) to a zip file at Path. Throws on failure.
void WriteZip(const std::string& Path, const TZipEntries& Entries, const std::string& Password = "");
