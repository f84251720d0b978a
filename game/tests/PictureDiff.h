#pragma once
// Comparing two screenshots of the same size: how many pixels of a band of
// rows differ in colour. Shared by the screenshot tests.
#include "engine/RgbaImage.h"

inline int ChangedPixels(const engine::RgbaImage& a, const engine::RgbaImage& b, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < a.width; ++x) {
            const auto p = a.At(x, y), q = b.At(x, y);
            n += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    return n;
}
