/*
 * Turns coloured and textured quads into entries of a draw list. Regions cuts a quad by its radial
 * shape and by the clips currently set, leaving polygons in surface pixels, so the clips must be
 * set before Fill or Draw. Fill sends the polygons out as plain triangles. Draw splits a repeating
 * texture into cells and passes each to DrawOnce, which tries a straight rectangle copy, then
 * trims texels beyond the texture, and otherwise emits textured triangles.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Rounds to the nearest step, so 0.5 becomes 128. An alpha of 0.001 becomes 0, and callers test
// that byte rather than the float to skip what can't be seen.
SDL_Color Bytes(Color c) {
    auto byte = [](float v) {
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

float Span(const Quad& q) {
    return std::max(q.u.Magnitude(), q.v.Magnitude());
}

// The pixel edge where a pixel's centre starts to count as inside (centres at x + 0.5).
float PixelEdge(float v) {
    // Pixel 10 has its centre at 10.5: an edge at 10.5 gives 10 and one at 10.6 gives 11. Near and
    // far edges follow the same rule, so rectangles sharing an edge neither overlap nor leave a
    // gap.
    return std::ceil(v - 0.5f);
}

// An upright rectangle's corners moved to the pixel edges whose pixels' centres it covers,
// so every renderer fills exactly those pixels (and pictures stay sharp at their size).
void SnapUpright(Polygon& p) {
    for (Vector2& c : p) c = {PixelEdge(c.x), PixelEdge(c.y)};
}

// Compares exactly, so a side with the slightest slant makes the polygon count as turned.
bool Upright(const Polygon& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()];
        if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
}

// Fans each convex polygon into triangles.
void AddFans(std::vector<SDL_Vertex>& out, const std::vector<Polygon>& polygons, SDL_Color color,
             const QuadInverse* inverse, const TexturePatch* patch) {
    for (const Polygon& polygon : polygons) {
        auto vertex = [&](Vector2 p) {
            SDL_Vertex v{{p.x, p.y}, color, {0, 0}};
            // Plain fills pass null for both patch and inverse; with a patch the inverse is
            // required.
            if (patch) {
                Vector2 f = inverse->Fractions(p);
                float tx = patch->x0 + f.x * (patch->x1 - patch->x0);
                float ty = patch->y0 + f.y * (patch->y1 - patch->y0);
                v.tex_coord.x = tx / patch->width;
                // Texel rows count from the bottom; textures are made top row first.
                v.tex_coord.y = 1 - ty / patch->height;
            }
            return v;
        };
        // SDL's software renderer takes two triangles making an exactly upright rectangle
        // for a plain copy, which loses a turn or a mirror; a corner moved by a 512th of a
        // pixel (nothing anyone can see) keeps them triangles.
        bool nudge = patch && polygon.size() == 4 && Upright(polygon);
        std::vector<SDL_Vertex> corners;
        for (Vector2 p : polygon) corners.push_back(vertex(p));
        // Corner 2 belongs to both triangles. Its texture coordinate is already worked out, so
        // only its position moves.
        if (nudge) corners[2].position.x += 1.0f / 512;
        // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three corners give none.
        for (size_t i = 1; i + 1 < corners.size(); ++i) {
            out.push_back(corners[0]);
            out.push_back(corners[i]);
            out.push_back(corners[i + 1]);
        }
    }
}

}  // namespace

// Returns what is left of the quad as separate polygons, or nothing when the quad has no inverse
// or is clipped away. Each clip works on what the one before it left, and an outside clip may
// split a region into several.
std::vector<Polygon> Painter::Regions(const Quad& quad, const ShapeIn& shape) const {
    QuadInverse inverse(quad);
    if (!inverse.valid) return {};
    std::vector<Polygon> regions;
    QuadInverse shapeInverse(shape.quad);
    if (shape.shape && shapeInverse.valid) {
        // Pieces come as fractions of the shape's own quad, which may be larger than the quad
        // being drawn. They are mapped onto the surface first and then cut to this quad.
        for (const Polygon& piece : shape.shape->Pieces(Span(shape.quad))) {
            Polygon onSurface;
            for (Vector2 f : piece) onSurface.push_back(shape.quad.At(f.x, f.y));
            Polygon kept = PolygonClip::Inside(onSurface, inverse);
            if (!kept.empty()) regions.push_back(std::move(kept));
        }
    } else {
        regions.push_back(PolygonClip::Corners(quad));
    }
    for (const Clip& clip : clips_) {
        QuadInverse clipInverse(clip.quad);
        // Rebuilt for each clip. An inside clip whose quad has no inverse adds nothing, so it
        // hides everything.
        std::vector<Polygon> next;
        for (const Polygon& region : regions) {
            if (clip.outside) {
                for (Polygon& piece : PolygonClip::Outside(region, clipInverse))
                    next.push_back(std::move(piece));
            } else if (clipInverse.valid) {
                Polygon kept = PolygonClip::Inside(region, clipInverse);
                if (!kept.empty()) next.push_back(std::move(kept));
            }
        }
        regions = std::move(next);
        if (regions.empty()) break;
    }
    return regions;
}

void Painter::Fill(const Quad& quad, Color color, const ShapeIn& shape) {
    SDL_Color bytes = Bytes(color);
    if (bytes.a == 0) return;
    std::vector<Polygon> regions = Regions(quad, shape);
    if (regions.empty()) return;
    // Turned rectangles and the slanted pieces of a wipe keep their exact corners, as snapping
    // would bend their sides.
    for (Polygon& region : regions)
        if (region.size() == 4 && Upright(region)) SnapUpright(region);
    // Stamp 0 with no source marks triangles without a texture; Draw turns away patches with that
    // stamp, so the two don't mix.
    AddFans(list_.Triangles(0, false, nullptr), regions, bytes, nullptr, nullptr);
}

// Draws the region as one rectangle copy if it can. True means the region is dealt with, even when
// nothing needed drawing; false means the caller has to use triangles.
bool Painter::CopyUpright(const Polygon& region, const QuadInverse& inverse,
                          const TexturePatch& patch, const DrawSource& source, Color tint) {
    if (region.size() != 4) return false;
    float left = region[0].x, right = left, top = region[0].y, bottom = top;
    for (Vector2 p : region) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Every corner must sit on the bounding box's corners: an upright rectangle.
    for (Vector2 p : region)
        if ((p.x != left && p.x != right) || (p.y != top && p.y != bottom)) return false;
    double sx = patch.x1 - patch.x0, sy = patch.y1 - patch.y0;
    if (std::abs(inverse.ay * sx) > 1e-6 || std::abs(inverse.bx * sy) > 1e-6) return false;
    // Gives the texel under a surface point with rows counted from the top, while the patch counts
    // them from the bottom, hence the subtraction from the height.
    auto texel = [&](float x, float y) {
        Vector2 f = inverse.Fractions({x, y});
        return Vector2{static_cast<float>(patch.x0 + f.x * sx),
                       static_cast<float>(patch.height - (patch.y0 + f.y * sy))};
    };
    // Texels under two opposite corners. If the left one has the larger x the picture is mirrored,
    // and likewise for y; the flips below rest on this.
    Vector2 a = texel(left, top), b = texel(right, bottom);
    int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
    int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
    // Less than one whole texel after rounding can't be written as an integer source rectangle, so
    // triangles take over.
    if (x1 <= x0 || y1 <= y0) return false;
    int keptX0 = std::clamp(x0, 0, patch.width), keptX1 = std::clamp(x1, 0, patch.width);
    int keptY0 = std::clamp(y0, 0, patch.height), keptY1 = std::clamp(y1, 0, patch.height);
    if (keptX1 <= keptX0 || keptY1 <= keptY0) return true;  // wholly past a trimmed texture
    DrawCopy copy;
    copy.source = {keptX0, keptY0, keptX1 - keptX0, keptY1 - keptY0};
    // The same pixel edges as in Fill, so a picture and a plain colour with equal rects cover the
    // same pixels.
    float x0e = PixelEdge(left), y0e = PixelEdge(top);
    copy.target = {x0e, y0e, PixelEdge(right) - x0e, PixelEdge(bottom) - y0e};
    if (copy.target.w <= 0 || copy.target.h <= 0) return true;  // covers no pixel centre
    // A trimmed picture's texture is only part of what the quad spans: its share of the
    // whole picture's target, unrounded, so every texel lands where the whole picture
    // would have put it.
    auto cut = [](float& start, float& size, int low, int high, int keptLow, int keptHigh,
                  bool mirrored) {
        if (keptLow == low && keptHigh == high) return;
        float span = static_cast<float>(high - low);
        // If the quad spans texels -10 to 90 and the texture holds 0 to 90, f0 is 0.1 and f1 is 1,
        // so the target loses its first tenth. Mirrored, the loss moves to the other end and 0 to
        // 0.9 is kept.
        float f0 = (keptLow - low) / span, f1 = (keptHigh - low) / span;
        if (mirrored) {
            float from = 1 - f1, to = 1 - f0;
            f0 = from;
            f1 = to;
        }
        start += f0 * size;
        size *= f1 - f0;
    };
    cut(copy.target.x, copy.target.w, x0, x1, keptX0, keptX1, a.x > b.x);
    cut(copy.target.y, copy.target.h, y0, y1, keptY0, keptY1, a.y > b.y);
    int flip = SDL_FLIP_NONE;
    if (a.x > b.x) flip |= SDL_FLIP_HORIZONTAL;
    if (a.y > b.y) flip |= SDL_FLIP_VERTICAL;
    copy.flip = static_cast<SDL_RendererFlip>(flip);
    copy.tint = Bytes(tint);
    list_.Copy(patch.stamp, patch.smooth, source, copy);
    return true;
}

void Painter::DrawOnce(const Quad& quad, const TexturePatch& patch, Color tint,
                       const ShapeIn& shape) {
    std::vector<Polygon> regions = Regions(quad, shape);
    if (regions.empty()) return;
    QuadInverse inverse(quad);
    DrawSource source{patch.rgba, patch.width, patch.height, !patch.rowsFromTop, patch.keep};
    // Only a single region can be a copy; a quad split by an outside clip or a wipe goes out as
    // triangles.
    if (regions.size() == 1 && CopyUpright(regions[0], inverse, patch, source, tint)) return;
    // Texels past the texture (a trimmed picture): triangles over the part it holds.
    float w = static_cast<float>(patch.width), h = static_cast<float>(patch.height);
    TexturePatch kept = patch;
    kept.x0 = std::clamp(patch.x0, 0.0f, w);
    kept.x1 = std::clamp(patch.x1, 0.0f, w);
    kept.y0 = std::clamp(patch.y0, 0.0f, h);
    kept.y1 = std::clamp(patch.y1, 0.0f, h);
    if (kept.x0 != patch.x0 || kept.x1 != patch.x1 || kept.y0 != patch.y0 || kept.y1 != patch.y1) {
        // Nothing of the texture is left to show, or the patch has no extent and the fractions
        // below would divide by zero.
        if (kept.x0 == kept.x1 || kept.y0 == kept.y1 || patch.x0 == patch.x1 ||
            patch.y0 == patch.y1)
            return;
        auto fx = [&](float t) { return (t - patch.x0) / (patch.x1 - patch.x0); };
        auto fy = [&](float t) { return (t - patch.y0) / (patch.y1 - patch.y0); };
        // Texels -16 to 48 trimmed to start at 0 leave the quad from fraction 0.25 on. The nested
        // call finds its patch already within the texture and doesn't trim again. The shape keeps
        // its own quad, so a wipe stays measured over the full area.
        DrawOnce(quad.Sub(fx(kept.x0), fy(kept.y0), fx(kept.x1), fy(kept.y1)), kept, tint, shape);
        return;
    }
    AddFans(list_.Triangles(patch.stamp, patch.smooth, &source), regions, Bytes(tint), &inverse,
            &patch);
}

void Painter::Draw(const Quad& quad, const TexturePatch& patch, Color tint, const ShapeIn& shape) {
    if (!patch.rgba || patch.width <= 0 || patch.height <= 0 || !patch.stamp) return;
    if (Bytes(tint).a == 0) return;
    if (!patch.repeat) {
        DrawOnce(quad, patch, tint, shape);
        return;
    }
    // A wrapping texture: one cell per copy of the texture the patch spans, each drawn from
    // inside the texture (the renderer clamps coordinates rather than wrapping them).
    float w = static_cast<float>(patch.width), h = static_cast<float>(patch.height);
    float lowX = std::min(patch.x0, patch.x1), highX = std::max(patch.x0, patch.x1);
    float lowY = std::min(patch.y0, patch.y1), highY = std::max(patch.y0, patch.y1);
    // Cells are numbered in whole textures. For a width of 64 and texels 32 to 160 they run from 0
    // up to 3, and show texels 32 to 64, 0 to 64 and 0 to 32. Counting in double keeps the step of
    // one exact where a float would stop advancing.
    double firstX = std::floor(lowX / w), lastX = std::ceil(highX / w);
    double firstY = std::floor(lowY / h), lastY = std::ceil(highY / h);
    // An infinite or NaN coordinate makes the sum non-finite; it has to be caught before the
    // loops, which might otherwise never end.
    if (!std::isfinite(firstX + lastX + firstY + lastY) || highX <= lowX || highY <= lowY) return;
    // Too many cells to draw one by one: the patch is drawn once without repeating, and DrawOnce
    // trims it to the texels the texture holds.
    if ((lastX - firstX) * (lastY - firstY) > kMaxRepeats) {
        TexturePatch clamped = patch;
        clamped.repeat = false;
        DrawOnce(quad, clamped, tint, shape);
        return;
    }
    // Where a texel column lies across the quad. For a patch running backwards, from 64 to 0,
    // texel 0 gives 1 and texel 64 gives 0, so the cell's part of the quad is turned round and the
    // mirroring survives.
    auto fractionX = [&](float tx) { return (tx - patch.x0) / (patch.x1 - patch.x0); };
    auto fractionY = [&](float ty) { return (ty - patch.y0) / (patch.y1 - patch.y0); };
    for (double cy = firstY; cy < lastY; ++cy) {
        float y0 = std::max(lowY, static_cast<float>(cy * h));
        float y1 = std::min(highY, static_cast<float>((cy + 1) * h));
        if (y1 <= y0) continue;
        for (double cx = firstX; cx < lastX; ++cx) {
            float x0 = std::max(lowX, static_cast<float>(cx * w));
            float x1 = std::min(highX, static_cast<float>((cx + 1) * w));
            if (x1 <= x0) continue;
            TexturePatch cell = patch;
            cell.repeat = false;
            // Brings the cell back into the texture's own range: texels 128 to 160 in cell 2 of a
            // texture 64 wide become 0 to 32.
            cell.x0 = x0 - static_cast<float>(cx * w);
            cell.x1 = x1 - static_cast<float>(cx * w);
            cell.y0 = y0 - static_cast<float>(cy * h);
            cell.y1 = y1 - static_cast<float>(cy * h);
            DrawOnce(quad.Sub(fractionX(x0), fractionY(y0), fractionX(x1), fractionY(y1)), cell,
                     tint, shape);
        }
    }
}

}  // namespace engine::render
