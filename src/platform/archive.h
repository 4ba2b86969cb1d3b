// The archive reader behind rar_get / rar_free.
#pragma once

// The archive password the game was built with.
const char* BuiltInArchivePassword();
