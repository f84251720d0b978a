// The process's random numbers: xoshiro256** seeded through splitmix64. The
// same seed gives the same numbers on every machine and build, which is what
// makes a headless run with --seed repeat exactly. Until a front end seeds it,
// the generator starts from a fixed seed, so tests are repeatable too.
#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr uint64_t kDefaultSeed = 0x4d75726b686f6c64ull;

struct Generator {
    uint64_t seed = kDefaultSeed;
    uint64_t s[4] = {};

    static uint64_t SplitMix(uint64_t& x) {
        uint64_t z = (x += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    // splitmix64 never yields four zero words from one seed, so the state is
    // never the all-zero one xoshiro cannot leave.
    void Seed(uint64_t value) {
        seed = value;
        uint64_t x = value;
        for (uint64_t& word : s) word = SplitMix(x);
    }

    uint64_t Next() {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }

    // Uniform in [0, bound) without modulo bias (Lemire's method).
    uint64_t Below(uint64_t bound) {
        unsigned __int128 product = static_cast<unsigned __int128>(Next()) * bound;
        uint64_t low = static_cast<uint64_t>(product);
        if (low < bound) {
            const uint64_t threshold = (0 - bound) % bound;
            while (low < threshold) {
                product = static_cast<unsigned __int128>(Next()) * bound;
                low = static_cast<uint64_t>(product);
            }
        }
        return static_cast<uint64_t>(product >> 64);
    }

    // Uniform over the 2^24 + 1 evenly spaced values 0, 1/2^24, ..., 1: both
    // ends are reachable, and every value is exact in a float.
    float Closed01() {
        constexpr uint64_t kSteps = uint64_t{1} << 24;
        return static_cast<float>(static_cast<double>(Below(kSteps + 1)) / static_cast<double>(kSteps));
    }
};

Generator& State() {
    static Generator generator = [] {
        Generator g;
        g.Seed(kDefaultSeed);
        return g;
    }();
    return generator;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    State().Seed(seed);
}

uint64_t Random::Seed() {
    return State().seed;
}

float Random::Range(float min, float max) {
    const float t = State().Closed01();
    const float value = static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * t);
    // Rounding must not step outside the range, whichever way round it is given.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(State().Below(span)));
}

float Random::Value() {
    return State().Closed01();
}

}  // namespace engine
