#include "platform/archive.h"

#ifndef ZARNOCK_ARCHIVE_PASSWORD
#define ZARNOCK_ARCHIVE_PASSWORD ""
#endif

const char* BuiltInArchivePassword() { return ZARNOCK_ARCHIVE_PASSWORD; }
