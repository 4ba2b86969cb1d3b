// The test data set the level benchmarks load, written once per run into the temporary directory.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "testdata.h"

inline const std::string& BenchDataDir() {
    static const std::string dir = [] {
        const std::string d = (std::filesystem::temp_directory_path() / "zarnock-bench-data").string() + "/";
        WriteTestData(d);
        return d;
    }();
    return dir;
}

// The value at fraction Q (0 to 1) of the sorted samples.
inline double Quantile(std::vector<double> samples, double q) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const size_t i = std::min(samples.size() - 1, size_t(q * double(samples.size() - 1) + 0.5));
    return samples[i];
}
