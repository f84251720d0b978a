#pragma once
// The synthesizer's random numbers: splitmix64, small and well mixed, so a
// recipe rendered twice with the same seed gives the same samples on every
// machine (no library generator whose sequence may differ).
#include <cstdint>

namespace engine {

class SynthRandom {
public:
    explicit SynthRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint64_t>(n)) : 0; }
    // Uniform in [-1, 1).
    float Noise() { return static_cast<float>(Unit() * 2.0 - 1.0); }

    // A seed for one part of a sound (a layer, a grain, a repeat) derived
    // from the sound's own seed, so parts differ but stay reproducible.
    static uint64_t Mix(uint64_t seed, uint64_t part) {
        return SynthRandom(seed ^ (part * 0xd1b54a32d192ed03ull)).Next();
    }

private:
    uint64_t state_;
};

}  // namespace engine
