// The archive reader behind rar_get / rar_free: one entry of an archive read whole into a buffer
// that the reader keeps until it is released.
#pragma once
#include <cstdint>

// Reads entry FileName of archive ArchiveName (a zip, 7z, tar... that libarchive reads; encrypted
// zip entries with Password). The entry is looked up as named and, failing that, by a
// case-insensitive match. Returns 1 on success with *Buffer and *Size set; the buffer stays valid
// until rar_free. Any other result is failure and leaves *Buffer and *Size alone.
int rar_get(void** Buffer, int32_t* Size, const char* FileName, const char* ArchiveName, const char* Password);
// Releases the buffer of the last successful rar_get.
void rar_free(int32_t Size);

// The archive password the game was built with.
const char* BuiltInArchivePassword();
