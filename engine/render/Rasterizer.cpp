/*
 * Paints quads row by row. Scan inverts the quad, finds the run of pixels inside it on each row,
 * cuts that run by the clips and the optional shape, and hands what is left to a paint callback as
 * whole spans. Fill writes or blends one colour into those spans, while Draw and Copy let a
 * TexturePainter step through texels along them. Draw first offers smoothed patches to
 * DrawUpright, which may call Draw again with a patch that needs no smoothing.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/render/Blend.h"
#include "engine/render/ScaledTextures.h"

namespace engine::render {

namespace {

// A quad's fractions as linear functions of the pixel centre: a = a0 + ax*x + ay*y.
struct Inverse {
    double a0 = 0, ax = 0, ay = 0, b0 = 0, bx = 0, by = 0;
    bool valid = false;

    // Solves p = origin + u*a + v*b for a and b. For origin (10, 20), u (100, 0) and v (0, -50)
    // the determinant is -5000, ax is 0.01 and a0 is -0.1, so x = 60 gives a = 0.5. A quad without
    // area leaves `valid` false, and callers must check that before using the numbers.
    explicit Inverse(const Quad& q) {
        double det = static_cast<double>(q.u.x) * q.v.y - static_cast<double>(q.u.y) * q.v.x;
        if (!std::isfinite(det) || std::abs(det) < 1e-9) return;
        double ox = q.origin.x, oy = q.origin.y;
        ax = q.v.y / det;
        ay = -q.v.x / det;
        a0 = -(ox * ax + oy * ay);
        bx = -q.u.y / det;
        by = q.u.x / det;
        b0 = -(ox * bx + oy * by);
        valid = std::isfinite(a0) && std::isfinite(b0) && std::isfinite(ax) && std::isfinite(ay) &&
                std::isfinite(bx) && std::isfinite(by);
    }
};

bool InUnit(double f) {
    return f >= 0 && f < 1;
}

// Narrows [xs, xe) to the pixels whose centre keeps c + k * (x + 0.5) in [0, 1).
void Constrain(double c, double k, int& xs, int& xe) {
    auto ok = [&](int x) { return InUnit(c + k * (x + 0.5)); };
    // The fraction hardly changes along the row, so one pixel decides for the whole span, and the
    // division by k below is avoided.
    if (std::abs(k) < 1e-12) {
        if (!InUnit(c + k * (xs + 0.5))) xe = xs;
        return;
    }
    // Solves for the two ends, then widens the guess a little and lets the exact test trim it, so
    // rounding in the division cannot lose or add an edge pixel. With c = -0.1 and k = 0.01 the
    // ends are 9.5 and 109.5, the guess is [8, 112) and the trimmed span is [10, 110). A negative
    // k yields the ends in reverse, hence the swap.
    double lo = -c / k - 0.5, hi = (1 - c) / k - 0.5;
    if (lo > hi) std::swap(lo, hi);
    xs = std::max(xs, static_cast<int>(std::max(std::floor(lo) - 1, -1e9)));
    xe = std::min(xe, static_cast<int>(std::min(std::ceil(hi) + 2, 1e9)));
    while (xs < xe && !ok(xs)) ++xs;
    while (xe > xs && !ok(xe - 1)) --xe;
}

// The pixels of row y (centre py) inside the quad, within [xs, xe).
void InsideSpan(const Inverse& inv, double py, int& xs, int& xe) {
    if (!inv.valid) {
        xe = xs;
        return;
    }
    Constrain(inv.a0 + inv.ay * py, inv.ax, xs, xe);
    Constrain(inv.b0 + inv.by * py, inv.bx, xs, xe);
}

int Channel(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// memcpy reads the four bytes whatever their alignment. The shifts elsewhere take red from the
// lowest byte and alpha from the highest, which relies on little-endian order.
uint32_t Load(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Two texels mixed by weight w (0..256) of the second, all four channels at once.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    // Each word carries two channels with eight empty bits above each. The weights add up to 256,
    // so a channel reaches at most 255 * 256 = 65280 and cannot spill into its neighbour; w must
    // therefore not exceed 256. The second pair is not shifted back down because its results
    // already sit in the high bytes.
    uint32_t iw = 256 - w;
    uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
    return rb | ag;
}

// Straight-alpha "over" of a packed RGBA texel.
void PutTexel(uint8_t* d, uint32_t s) {
    uint32_t sa = s >> 24;
    if (sa == 0) return;
    if (sa == 255) {
        std::memcpy(d, &s, 4);
        return;
    }
    // The quick mix below holds only over an opaque pixel; otherwise the alpha underneath has to
    // take part in the blend.
    if (d[3] != 255) {
        BlendOver(d, s & 255, (s >> 8) & 255, (s >> 16) & 255, static_cast<int>(sa));
        return;
    }
    uint32_t w = sa + (sa >> 7);  // 0..256
    // Mix also blends the alpha bytes, which would wear an opaque pixel down: a texel of alpha 128
    // over 255 would leave 191. Setting the top byte keeps it opaque.
    uint32_t out = Mix(Load(d), s, w) | 0xFF000000u;
    std::memcpy(d, &out, 4);
}

// Paints spans of a quad from a texture patch: texel coordinates step along
// the span in 16.16 fixed point, read nearest or bilinear, tinted, blended.
class TexturePainter {
public:
    // Puts the quad's fractions into the patch's texel range, giving texel coordinates that are
    // linear in the pixel centre. With x0 = 8 and x1 = 24, a fraction of 0.25 lands on texel 12.
    // The inverse must be valid and the patch at least one texel in each direction, as Draw and
    // Copy check first.
    TexturePainter(const TexturePatch& p, const Inverse& inv, Color tint, bool replace = false)
        : p_(p), replace_(replace) {
        double sx = p.x1 - p.x0, sy = p.y1 - p.y0;
        x0_ = p.x0 + inv.a0 * sx;
        xx_ = inv.ax * sx;
        xy_ = inv.ay * sx;
        y0_ = p.y0 + inv.b0 * sy;
        yx_ = inv.bx * sy;
        yy_ = inv.by * sy;
        // Limits reads to the texels of the region, so smoothing at its rim does not draw in
        // neighbours from the same texture: a range of 8 to 24 allows texels 8 to 23. Taking min
        // and max first lets a mirrored range work too. Repeating patches do not use these limits.
        minX_ = std::clamp(static_cast<int>(std::floor(std::min(p.x0, p.x1))), 0, p.width - 1);
        maxX_ =
            std::clamp(static_cast<int>(std::ceil(std::max(p.x0, p.x1))) - 1, minX_, p.width - 1);
        minY_ = std::clamp(static_cast<int>(std::floor(std::min(p.y0, p.y1))), 0, p.height - 1);
        maxY_ =
            std::clamp(static_cast<int>(std::ceil(std::max(p.y0, p.y1))) - 1, minY_, p.height - 1);
        // Rows count from the bottom, whatever order they are stored in.
        ptrdiff_t rowBytes = static_cast<ptrdiff_t>(p.width) * 4;
        bottom_ = p.rowsFromTop ? p.rgba + (p.height - 1) * rowBytes : p.rgba;
        step_ = p.rowsFromTop ? -rowBytes : rowBytes;
        tint_[0] = Channel(tint.r);
        tint_[1] = Channel(tint.g);
        tint_[2] = Channel(tint.b);
        tint_[3] = Channel(tint.a);
        white_ = tint_[0] == 255 && tint_[1] == 255 && tint_[2] == 255 && tint_[3] == 255;
    }

    void Span(uint8_t* row, int xs, int xe, double py) const {
        if (p_.repeat)
            p_.smooth ? Run<true, true>(row, xs, xe, py) : Run<false, true>(row, xs, xe, py);
        else
            p_.smooth ? Run<true, false>(row, xs, xe, py) : Run<false, false>(row, xs, xe, py);
    }

private:
    template <bool Smooth, bool Repeat>
    void Run(uint8_t* row, int xs, int xe, double py) const {
        double px = xs + 0.5;
        double tx = x0_ + xx_ * px + xy_ * py, ty = y0_ + yx_ * px + yy_ * py;
        // Texel centres lie at halves. Shifting by 0.5 makes the whole part name the lower of the
        // two texels to mix and the remainder the weight of the upper one.
        if (Smooth) {
            tx -= 0.5;
            ty -= 0.5;
        }
        // Brings the start back into the first tile, so that the fixed-point numbers begin small
        // however far the pattern has run.
        if (Repeat) {
            tx -= std::floor(tx / p_.width) * p_.width;
            ty -= std::floor(ty / p_.height) * p_.height;
        }
        int64_t fx = std::llround(tx * 65536), fy = std::llround(ty * 65536);
        // The step is rounded once for the whole span, an error of at most 1/131072 texel per
        // pixel, or about 0.015 texel after 2000 pixels. Each span starts afresh from exact
        // coordinates, so the error does not carry over.
        int64_t dx = std::llround(xx_ * 65536), dy = std::llround(yx_ * 65536);
        uint8_t* d = row + static_cast<size_t>(xs) * 4;
        for (int x = xs; x < xe; ++x, fx += dx, fy += dy, d += 4) {
            uint32_t s = Smooth ? Bilinear<Repeat>(fx, fy) : Nearest<Repeat>(fx, fy);
            if (replace_)
                std::memcpy(d, &s, 4);
            else
                PutTexel(d, white_ ? s : Tinted(s));
        }
    }

    template <bool Repeat>
    int X(int64_t x) const {
        // The remainder of a negative number is negative in C++, so the width is added before a
        // second remainder: -1 in a width of 4 becomes 3.
        if (Repeat) return static_cast<int>(((x % p_.width) + p_.width) % p_.width);
        return x < minX_ ? minX_ : x > maxX_ ? maxX_ : static_cast<int>(x);
    }
    template <bool Repeat>
    int Y(int64_t y) const {
        if (Repeat) return static_cast<int>(((y % p_.height) + p_.height) % p_.height);
        return y < minY_ ? minY_ : y > maxY_ ? maxY_ : static_cast<int>(y);
    }
    const uint8_t* Texel(int x, int y) const { return bottom_ + y * step_ + x * 4; }

    template <bool Repeat>
    uint32_t Nearest(int64_t fx, int64_t fy) const {
        return Load(Texel(X<Repeat>(fx >> 16), Y<Repeat>(fy >> 16)));
    }

    template <bool Repeat>
    uint32_t Bilinear(int64_t fx, int64_t fy) const {
        // The shift rounds down for negative positions as well: -0.5 is stored as -32768, which
        // gives texel -1 and weight 128, halfway to texel 0. X and Y then clamp or wrap the
        // indices.
        int64_t ix = fx >> 16, iy = fy >> 16;
        uint32_t wx = static_cast<uint32_t>((fx >> 8) & 255),
                 wy = static_cast<uint32_t>((fy >> 8) & 255);
        int x0 = X<Repeat>(ix), x1 = X<Repeat>(ix + 1);
        int y0 = Y<Repeat>(iy), y1 = Y<Repeat>(iy + 1);
        uint32_t low = Mix(Load(Texel(x0, y0)), Load(Texel(x1, y0)), wx);
        uint32_t high = Mix(Load(Texel(x0, y1)), Load(Texel(x1, y1)), wx);
        return Mix(low, high, wy);
    }

    // Scales colour and alpha separately and does not multiply colour by alpha, as the
    // straight-alpha blend in PutTexel expects.
    uint32_t Tinted(uint32_t s) const {
        uint32_t r = static_cast<uint32_t>(Div255(static_cast<int>(s & 255) * tint_[0]));
        uint32_t g = static_cast<uint32_t>(Div255(static_cast<int>((s >> 8) & 255) * tint_[1]));
        uint32_t b = static_cast<uint32_t>(Div255(static_cast<int>((s >> 16) & 255) * tint_[2]));
        uint32_t a = static_cast<uint32_t>(Div255(static_cast<int>(s >> 24) * tint_[3]));
        return r | (g << 8) | (b << 16) | (a << 24);
    }

    // Held by reference, so the patch must outlive the painter; Draw and Copy use the painter only
    // within their own call.
    const TexturePatch& p_;
    double x0_, xx_, xy_, y0_, yx_, yy_;
    int minX_, maxX_, minY_, maxY_;
    const uint8_t* bottom_;
    ptrdiff_t step_;
    int tint_[4];
    bool white_;
    bool replace_;
};

struct Span {
    int start, end;
};

struct ClipTest {
    Inverse inverse;
    bool outside;
};

// The pixels of row y within [xs, xe) that the clips let through.
void RowSpans(const std::vector<ClipTest>& clips, double py, int xs, int xe,
              std::vector<Span>& out) {
    out.clear();
    // Clips that keep the inside come first: each only shortens the single run, so one pair of
    // ends is enough. A clip without area empties the row.
    for (const ClipTest& clip : clips)
        if (!clip.outside) InsideSpan(clip.inverse, py, xs, xe);
    if (xs >= xe) return;
    out.push_back({xs, xe});
    for (const ClipTest& clip : clips) {
        if (!clip.outside) continue;
        int cs = xs, ce = xe;
        // Finds the hole on this row, and each span keeps what lies left and right of it. A hole
        // of [40, 60) turns [0, 100) into [0, 40) and [60, 100). A hole without area removes
        // nothing.
        InsideSpan(clip.inverse, py, cs, ce);
        if (cs >= ce) continue;
        std::vector<Span> kept;
        for (Span s : out) {
            if (s.start < cs) kept.push_back({s.start, std::min(s.end, cs)});
            if (s.end > ce) kept.push_back({std::max(s.start, ce), s.end});
        }
        out = std::move(kept);
    }
}

}  // namespace

void Rasterizer::Clear(Color color) {
    Pixel p{static_cast<uint8_t>(Channel(color.r)), static_cast<uint8_t>(Channel(color.g)),
            static_cast<uint8_t>(Channel(color.b)), static_cast<uint8_t>(Channel(color.a))};
    target_.Fill(p);
}

// `paint` receives the row's first byte, the start and end of a run, and the height of the row's
// centre. Runs are not empty and lie within the target, so painters do no bounds checks of their
// own.
template <class Paint>
void Rasterizer::Scan(const Quad& quad, const ShapeIn& shape, Paint paint) {
    Inverse inv(quad);
    if (!inv.valid || target_.empty()) return;
    Vector2 corners[4] = {quad.origin, quad.origin + quad.u, quad.origin + quad.v,
                          quad.origin + quad.u + quad.v};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (Vector2 c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Clamped as floats first: a quad far off the surface must not overflow the casts.
    auto column = [&](float v) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(target_.width())));
    };
    auto line = [&](float v) {
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(target_.height())));
    };
    // The box is deliberately a little generous; InsideSpan makes the exact choice for each row.
    int x0 = column(std::floor(minX)), x1 = column(std::ceil(maxX) + 1);
    int y0 = line(std::floor(minY)), y1 = line(std::ceil(maxY) + 1);
    Inverse shapeInv(shape.quad);
    bool useShape = shape.shape && shapeInv.valid;
    std::vector<ClipTest> clips;
    // Inverts each clip once here rather than on every row.
    for (const Clip& clip : clips_) clips.push_back({Inverse(clip.quad), clip.outside});
    std::vector<Span> spans;
    for (int y = y0; y < y1; ++y) {
        double py = y + 0.5;
        int xs = x0, xe = x1;
        InsideSpan(inv, py, xs, xe);
        if (xs >= xe) continue;
        RowSpans(clips, py, xs, xe, spans);
        uint8_t* row = target_.Row(y);
        for (Span s : spans) {
            if (!useShape) {
                paint(row, s.start, s.end, py);
                continue;
            }
            // Runs of pixels whose centres the shape keeps.
            int runStart = -1;
            // Goes one step past the span, where `in` stays false, so a run that reaches the end
            // is still painted.
            for (int x = s.start; x <= s.end; ++x) {
                bool in = false;
                if (x < s.end) {
                    double px = x + 0.5;
                    double sa = shapeInv.a0 + shapeInv.ax * px + shapeInv.ay * py;
                    double sb = shapeInv.b0 + shapeInv.bx * px + shapeInv.by * py;
                    in = shape.shape->Inside(static_cast<float>(sa), static_cast<float>(sb));
                }
                if (in && runStart < 0) runStart = x;
                if (!in && runStart >= 0) {
                    paint(row, runStart, x, py);
                    runStart = -1;
                }
            }
        }
    }
}

void Rasterizer::Fill(const Quad& quad, Color color, const ShapeIn& shape) {
    int r = Channel(color.r), g = Channel(color.g), b = Channel(color.b), a = Channel(color.a);
    if (a == 0) return;
    uint8_t solid[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                        255};
    Scan(quad, shape, [&](uint8_t* row, int xs, int xe, double) {
        uint8_t* d = row + static_cast<size_t>(xs) * 4;
        if (a == 255) {
            for (int x = xs; x < xe; ++x, d += 4) std::memcpy(d, solid, 4);
            return;
        }
        for (int x = xs; x < xe; ++x, d += 4) BlendOver(d, r, g, b, a);
    });
}

bool Rasterizer::DrawUpright(const Quad& quad, const TexturePatch& patch, Color tint,
                             const ShapeIn& shape) {
    // False means nothing was drawn and Draw should go on to sample the patch itself. Turned or
    // slanted quads and repeating patches take that route.
    if (patch.repeat || std::abs(quad.u.y) > 1e-3f || std::abs(quad.v.x) > 1e-3f) return false;
    int w = static_cast<int>(std::lround(std::abs(quad.u.x)));
    int h = static_cast<int>(std::lround(std::abs(quad.v.y)));
    if (w <= 0 || h <= 0) return false;
    float regionW = std::abs(patch.x1 - patch.x0), regionH = std::abs(patch.y1 - patch.y0);
    if (std::abs(regionW - w) < 0.01f && std::abs(regionH - h) < 0.01f) {
        TexturePatch exact = patch;
        // At drawn size each pixel meets one texel, so smoothing is unnecessary. Turning it off
        // also stops the nested Draw from coming back here.
        exact.smooth = false;
        Draw(quad, exact, tint, shape);
        return true;
    }
    // Without a cache, or when it supplies no picture, Draw falls back to bilinear reading.
    const Image* scaled = scaled_ ? scaled_->Get(patch, w, h) : nullptr;
    if (!scaled) return false;
    TexturePatch copy{scaled->pixels().data(), w,     h,    true, 0, 0, static_cast<float>(w),
                      static_cast<float>(h),   false, false};
    Draw(quad, copy, tint, shape);
    return true;
}

void Rasterizer::Copy(const Quad& quad, const TexturePatch& patch) {
    if (!patch.rgba || patch.width <= 0 || patch.height <= 0) return;
    Inverse inv(quad);
    if (!inv.valid) return;
    // The white tint has no effect here, as replacing skips both tint and blend and writes the
    // texel's alpha too. Clips still apply through Scan.
    TexturePainter painter(patch, inv, {1, 1, 1, 1}, true);
    Scan(quad, {}, [&](uint8_t* row, int xs, int xe, double py) { painter.Span(row, xs, xe, py); });
}

void Rasterizer::Draw(const Quad& quad, const TexturePatch& patch, Color tint,
                      const ShapeIn& shape) {
    if (!patch.rgba || patch.width <= 0 || patch.height <= 0 || Channel(tint.a) == 0) return;
    if (patch.smooth && DrawUpright(quad, patch, tint, shape)) return;
    Inverse inv(quad);
    if (!inv.valid) return;
    TexturePainter painter(patch, inv, tint);
    Scan(quad, shape,
         [&](uint8_t* row, int xs, int xe, double py) { painter.Span(row, xs, xe, py); });
}

}  // namespace engine::render
