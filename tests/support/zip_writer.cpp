#include "support/zip_writer.h"

#include <archive.h>
#include <archive_entry.h>

#include <stdexcept>

void WriteZip(const std::string& Path, const TZipEntries& Entries, const std::string& Password) {
    archive* a = archive_write_new();
    auto fail = [&](const char* what) {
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
    for (const auto& [name, data] : Entries) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, name.c_str());
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_perm(e, 0644);
        archive_entry_set_size(e, la_int64_t(data.size()));
        if (archive_write_header(a, e) != ARCHIVE_OK) {
            archive_entry_free(e);
            fail("header");
        }
        archive_entry_free(e);
        if (!data.empty() && archive_write_data(a, data.data(), data.size()) != la_ssize_t(data.size())) fail("data");
    }
    if (archive_write_close(a) != ARCHIVE_OK) fail("close");
    archive_write_free(a);
}
