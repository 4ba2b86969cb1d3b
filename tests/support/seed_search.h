// Bounds the searches for a generator state that makes the coming draws give what a test needs: with
// a broken generator the test fails with a message instead of hanging until the suite's timeout.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

// Every search in the tests finds its state within a few dozen tries.
constexpr uint32_t SeedSearchLimit = 10000;

// True while Seed is within the search that began at First; past it, fails the test and ends the search.
inline bool SeedInSearch(uint32_t Seed, uint32_t First = 1) {
    if (Seed - First < SeedSearchLimit) return true;
    ADD_FAILURE() << "no generator state from " << First << " to " << First + SeedSearchLimit - 1
                  << " gives the draws this test needs";
    return false;
}
