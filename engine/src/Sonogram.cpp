/*
 * Measures how a sound's energy is spread over frequency. The constructor cuts the samples into
 * overlapping or adjoining frames, windows each, transforms it and stores the power of its bins
 * column by column. The two queries then sum over that stored grid and never go back to the
 * samples.
 */
#include "engine/Sonogram.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace engine {

namespace {

// Transforms in place, without scaling. The length must be a power of two, because both the
// reordering and the doubling of len rely on it.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the elements in bit-reversed order, j being i with its bits mirrored: with n = 8, i = 1
    // gives j = 4. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1);
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

}  // namespace

Sonogram::Sonogram(std::span<const float> samples, int rate, int size, int hop) : rate_(rate), size_(size) {
    const size_t n = samples.size();
    // Counts only whole frames after the first: 1000 samples with size 512 and hop 256 give 488 /
    // 256 + 1 = 2 columns. A sound no longer than one frame still gets a column, padded with
    // zeros. hop must not be 0.
    columns_ = n <= static_cast<size_t>(size) ? 1 : static_cast<int>((n - size) / hop) + 1;
    power_.assign(static_cast<size_t>(columns_) * bins(), 0.0f);
    std::vector<std::complex<double>> frame(size);
    for (int c = 0; c < columns_; ++c) {
        for (int i = 0; i < size; ++i) {
            const size_t at = static_cast<size_t>(c) * hop + i;
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / size);
            frame[i] = at < n ? samples[at] * window : 0.0;
        }
        Fft(frame);
        for (int b = 0; b < bins(); ++b)
            power_[static_cast<size_t>(c) * bins() + b] = static_cast<float>(std::norm(frame[b]));
    }
}

// The bin must lie strictly below hz to count; silence gives 0 instead of dividing by zero.
double Sonogram::ShareBelow(double hz) const {
    double below = 0, all = 0;
    for (int c = 0; c < columns_; ++c)
        for (int b = 0; b < bins(); ++b) {
            all += At(c, b);
            if (BinHz(b) < hz) below += At(c, b);
        }
    return all > 0 ? below / all : 0;
}

double Sonogram::Centroid() const {
    double weighted = 0, all = 0;
    for (int c = 0; c < columns_; ++c)
        for (int b = 0; b < bins(); ++b) {
            all += At(c, b);
            weighted += At(c, b) * BinHz(b);
        }
    return all > 0 ? weighted / all : 0;
}

}  // namespace engine
