/*
 * Writes zip fixtures through libarchive and can afterwards change the size an entry declares.
 * WriteZip streams each entry to the file, with AES-256 encryption when a password is given.
 * SetZipDeclaredSize works on the finished file as raw bytes, so it must run after WriteZip has
 * returned.
 */
#include "support/zip_writer.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

void WriteZip(const std::string& Path, const TZipEntries& Entries, const std::string& Password) {
    archive* a = archive_write_new();
    auto fail = [&](const char* what) {
        // The error text belongs to the archive, so it is copied before the archive is freed.
        std::string message = std::string(what) + ": " + (archive_error_string(a) ? archive_error_string(a) : "");
        archive_write_free(a);
        throw std::runtime_error(message);
    };
    if (archive_write_set_format_zip(a) != ARCHIVE_OK) fail("zip format");
    if (!Password.empty()) {
        if (archive_write_set_options(a, "zip:encryption=aes256") != ARCHIVE_OK) fail("zip encryption");
        if (archive_write_set_passphrase(a, Password.c_str()) != ARCHIVE_OK) fail("passphrase");
    }
    if (archive_write_open_filename(a, Path.c_str()) != ARCHIVE_OK) fail("open");
    for (const TZipEntry& entry : Entries) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, entry.Name.c_str());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        // The size is declared before any data is written: 3 bytes repeated 4 times declare 12.
        archive_entry_set_size(e, la_int64_t(entry.Data.size() * entry.Repeat));
        if (archive_write_header(a, e) != ARCHIVE_OK) {
            archive_entry_free(e);
            fail("header");
        }
        archive_entry_free(e);
        // Writing the same block Repeat times makes a large entry without holding it whole in
        // memory.
        for (uint64_t i = 0; i < entry.Repeat && !entry.Data.empty(); ++i)
            if (archive_write_data(a, entry.Data.data(), entry.Data.size()) != la_ssize_t(entry.Data.size()))
                fail("data");
    }
    // Closing writes the central directory, so it can fail even after every entry went through.
    if (archive_write_close(a) != ARCHIVE_OK) fail("close");
    archive_write_free(a);
}

void SetZipDeclaredSize(const std::string& Path, const std::string& Name, uint32_t Size) {
    std::vector<uint8_t> zip;
    {
        std::ifstream in(Path, std::ios::binary);
        zip.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto u16 = [&](size_t at) { return size_t(zip[at] | (zip[at + 1] << 8)); };
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) zip[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    // Local headers ("PK\3\4": size at 22, name length at 26, name at 30) and central directory
    // records ("PK\1\2": size at 24, name length at 28, name at 46).
    struct THeader {
        uint8_t Kind;
        size_t SizeAt, NameLengthAt, NameAt;
    };
    const THeader kinds[] = {{3, 22, 26, 30}, {1, 24, 28, 46}};
    int patched = 0;
    // Scans byte by byte instead of following the zip structure; the 46-byte margin keeps the
    // fixed fields of both header kinds within the buffer.
    for (size_t at = 0; at + 46 <= zip.size(); ++at) {
        if (zip[at] != 'P' || zip[at + 1] != 'K') continue;
        for (const THeader& k : kinds) {
            if (zip[at + 2] != k.Kind || zip[at + 3] != k.Kind + 1) continue;
            const size_t length = u16(at + k.NameLengthAt);
            if (length != Name.size() || at + k.NameAt + length > zip.size() ||
                std::memcmp(&zip[at + k.NameAt], Name.data(), length) != 0)
                continue;
            // Both copies of the size are changed, while the entry's stored data is left alone.
            put32(at + k.SizeAt, Size);
            ++patched;
        }
    }
    // Thrown before the file is reopened for writing, so without a match it stays unchanged.
    if (patched == 0) throw std::runtime_error("no zip entry " + Name);
    std::ofstream(Path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(zip.data()), std::streamsize(zip.size()));
}
