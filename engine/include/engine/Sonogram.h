#pragma once
// The frequencies of a sound over time: power in frequency bins for windows of
// a fixed size stepping through the samples (Hann window, radix-2 FFT).
// Drawn on the sound sheet, and measured by tests ("most of a thud's energy
// is below 300 Hz").
#include <span>
#include <vector>

namespace engine {

class Sonogram {
public:
    // `size` is a power of two; a sound shorter than one window is padded.
    Sonogram(std::span<const float> samples, int rate, int size = 512, int hop = 256);

    int columns() const { return columns_; }
    int bins() const { return size_ / 2; }
    double BinHz(int bin) const { return static_cast<double>(bin) * rate_ / size_; }
    // Power of one bin of one window.
    float At(int column, int bin) const { return power_[static_cast<size_t>(column) * bins() + bin]; }
    // The share (0..1) of the whole sound's energy in bins below `hz`.
    double ShareBelow(double hz) const;
    // The power-weighted mean frequency: low for a thud, high for a hiss.
    double Centroid() const;

private:
    int rate_, size_, columns_ = 0;
    std::vector<float> power_;  // columns x bins
};

}  // namespace engine
