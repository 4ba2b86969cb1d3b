#include "platform/archive.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstring>
#include <limits>
#include <vector>

#ifndef ZARNOCK_ARCHIVE_PASSWORD
#define ZARNOCK_ARCHIVE_PASSWORD ""
#endif

const char* BuiltInArchivePassword() { return ZARNOCK_ARCHIVE_PASSWORD; }

namespace {

// The buffer handed out by the last successful rar_get.
std::vector<uint8_t> HeldBuffer;

bool SameNameIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b) {
        unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
        if (ca >= 'A' && ca <= 'Z') ca = ca - 'A' + 'a';
        if (cb >= 'A' && cb <= 'Z') cb = cb - 'A' + 'a';
        if (ca != cb) return false;
    }
    return *a == *b;
}

struct ArchiveReader {
    archive* a = nullptr;
    ~ArchiveReader() {
        if (a) archive_read_free(a);
    }
    bool Open(const char* archiveName, const char* password) {
        a = archive_read_new();
        if (!a) return false;
        archive_read_support_format_all(a);
        archive_read_support_filter_all(a);
        if (password && *password) archive_read_add_passphrase(a, password);
        return archive_read_open_filename(a, archiveName, 64 * 1024) == ARCHIVE_OK;
    }
};

// Reads the data of the current entry whole. False on any read error (a wrong password among them).
bool ReadEntryData(archive* a, std::vector<uint8_t>& out) {
    out.clear();
    uint8_t chunk[64 * 1024];
    for (;;) {
        la_ssize_t n = archive_read_data(a, chunk, sizeof chunk);
        if (n < 0) return false;
        if (n == 0) return true;
        if (out.size() + size_t(n) > size_t(std::numeric_limits<int32_t>::max())) return false;
        out.insert(out.end(), chunk, chunk + n);
    }
}

enum class Lookup { Read, Failed, Missing };

// Walks the archive for the entry. Exact pass: the entry named exactly; *folded receives the index
// of the first case-insensitive match (or -1). Otherwise: the entry at index *folded.
Lookup FindAndRead(const char* archiveName, const char* password, const char* name, bool exact, long* folded,
                   std::vector<uint8_t>& out) {
    ArchiveReader reader;
    if (!reader.Open(archiveName, password)) return Lookup::Failed;
    if (exact) *folded = -1;
    archive_entry* entry = nullptr;
    for (long index = 0;; ++index) {
        int r = archive_read_next_header(reader.a, &entry);
        if (r == ARCHIVE_EOF) return Lookup::Missing;
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN) return Lookup::Failed;
        const char* entryName = archive_entry_pathname(entry);
        if (archive_entry_filetype(entry) != AE_IFREG || !entryName) continue;
        bool wanted = exact ? std::strcmp(entryName, name) == 0 : index == *folded;
        if (wanted) return ReadEntryData(reader.a, out) ? Lookup::Read : Lookup::Failed;
        if (exact && *folded < 0 && SameNameIgnoringCase(entryName, name)) *folded = index;
    }
}

}  // namespace

int rar_get(void** Buffer, int32_t* Size, const char* FileName, const char* ArchiveName, const char* Password) {
    if (!Buffer || !Size || !FileName || !ArchiveName) return 0;
    std::vector<uint8_t> data;
    long folded = -1;
    Lookup result = FindAndRead(ArchiveName, Password, FileName, true, &folded, data);
    if (result == Lookup::Missing && folded >= 0) result = FindAndRead(ArchiveName, Password, FileName, false, &folded, data);
    if (result != Lookup::Read) return 0;
    HeldBuffer = std::move(data);
    // A non-null pointer even for an empty entry, so callers can copy zero bytes from it.
    *Buffer = HeldBuffer.empty() ? static_cast<void*>(&HeldBuffer) : HeldBuffer.data();
    *Size = int32_t(HeldBuffer.size());
    return 1;
}

void rar_free(int32_t Size) {
    std::vector<uint8_t>().swap(HeldBuffer);
}
