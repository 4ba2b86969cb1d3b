// Shared set-up of the loader fuzzers: the test data set, a private data directory per process in which
// the input is written under the name a loader reads, and a headless display.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dx_draw.h"

namespace fuzz {

// A directory of this process that links every file of the test data set (ZARNOCK_FUZZ_DATA, or a set
// written once into a temporary directory). Ends in "/": it is used as the loaders' DataPath.
const std::string& WorkDir();
// Writes Bytes as WorkDir() + Name, replacing what stood there (a file or a link to the test data).
void WriteInput(const std::string& Name, const uint8_t* Bytes, size_t Size);
// Puts the test data set's file back under Name.
void RestoreLink(const std::string& Name);
// The test data set's directory, ending in "/".
const std::string& DataDir();

// A headless display with the scratch surfaces, made once.
TDXDraw& Display();

// Loader messages are expected with broken files: they are counted, not printed.
void QuietMessages();

// Reads the input as little-endian fields, zeros past its end.
class TReader {
public:
    TReader(const uint8_t* Data, size_t Size) : P(Data), N(Size) {}
    uint8_t Byte() { return I < N ? P[I++] : 0; }
    size_t Left() const { return N - I; }
    const uint8_t* Rest() const { return P + I; }

private:
    const uint8_t* P;
    size_t N, I = 0;
};

}  // namespace fuzz
