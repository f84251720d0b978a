#pragma once
// Seeded random numbers: one generator for the process, so a seed given on the
// command line makes a whole run repeat.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint64_t seed);
    // The seed last given (or the fixed one the process starts from), for a
    // log line that lets a run be repeated.
    static uint64_t Seed();
    // Uniform in the closed range [min, max] (also when given as max, min).
    static float Range(float min, float max);
    // Uniform in the half-open range [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform in [0, 1].
    static float Value();
};

}  // namespace engine
