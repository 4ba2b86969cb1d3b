// Writes the test data set into the directory given: zarnock_testdata <dir>
#include <cstdio>
#include <exception>

#include "testdata.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <data directory>\n", argv[0]);
        return 2;
    }
    try {
        WriteTestData(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
