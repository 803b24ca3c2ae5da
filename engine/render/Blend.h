#pragma once
// Straight-alpha "over" blending of one 8-bit RGBA pixel onto another.

#include <cstdint>

namespace engine::render {

inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Paints (r, g, b) at coverage a (0..255) over the pixel d.
inline void BlendOver(uint8_t* d, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        d[0] = static_cast<uint8_t>(r);
        d[1] = static_cast<uint8_t>(g);
        d[2] = static_cast<uint8_t>(b);
        d[3] = 255;
        return;
    }
    int da = d[3];
    if (da == 255) {
        int ia = 255 - a;
        d[0] = static_cast<uint8_t>(Div255(r * a + d[0] * ia));
        d[1] = static_cast<uint8_t>(Div255(g * a + d[1] * ia));
        d[2] = static_cast<uint8_t>(Div255(b * a + d[2] * ia));
        return;
    }
    int keep = Div255(da * (255 - a));  // what is left of the destination's weight
    int outA = a + keep;
    d[0] = static_cast<uint8_t>((r * a + d[0] * keep) / outA);
    d[1] = static_cast<uint8_t>((g * a + d[1] * keep) / outA);
    d[2] = static_cast<uint8_t>((b * a + d[2] * keep) / outA);
    d[3] = static_cast<uint8_t>(outA);
}

}  // namespace engine::render
