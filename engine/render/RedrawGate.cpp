/*
 * Decides whether a new draw list needs painting and, if so, which part of the surface differs.
 * Offer first asks LooksLike whether the list matches the last accepted one within a small
 * tolerance, and refuses it if so. Otherwise ChangedArea gathers the differing triangles and
 * copies into one rectangle, and the new list takes the old one's place. A refused list is not
 * stored, so slow movement adds up against the last accepted list until it passes the tolerance.
 */
#include "engine/render/RedrawGate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace engine::render {

namespace {

bool Near(float a, float b, float within) {
    return std::fabs(a - b) <= within;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool NearVertex(const SDL_Vertex& p, const SDL_Vertex& q, float pixels, float u, float v) {
    return SameColour(p.color, q.color) && Near(p.position.x, q.position.x, pixels) &&
           Near(p.position.y, q.position.y, pixels) && Near(p.tex_coord.x, q.tex_coord.x, u) &&
           Near(p.tex_coord.y, q.tex_coord.y, v);
}

// Triangle by triangle; texture corners may lie as far apart as `pixels` of the
// triangle's own span on screen.
bool NearVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b,
                  float pixels) {
    if (a.size() != b.size()) return false;
    size_t whole = a.size() - a.size() % 3;
    for (size_t i = 0; i < whole; i += 3) {
        float x0 = a[i].position.x, x1 = x0, y0 = a[i].position.y, y1 = y0;
        float u0 = a[i].tex_coord.x, u1 = u0, v0 = a[i].tex_coord.y, v1 = v0;
        for (size_t k = i + 1; k < i + 3; ++k) {
            x0 = std::min(x0, a[k].position.x), x1 = std::max(x1, a[k].position.x);
            y0 = std::min(y0, a[k].position.y), y1 = std::max(y1, a[k].position.y);
            u0 = std::min(u0, a[k].tex_coord.x), u1 = std::max(u1, a[k].tex_coord.x);
            v0 = std::min(v0, a[k].tex_coord.y), v1 = std::max(v1, a[k].tex_coord.y);
        }
        // Turns the pixel tolerance into texture units for this triangle. If it is 100 pixels wide
        // and covers 0.5 of the texture, half a pixel allows 0.5 * 0.5 / 100 = 0.0025. A triangle
        // without width or height gets no texture tolerance there, which also avoids dividing by
        // zero.
        float u = x1 > x0 ? pixels * (u1 - u0) / (x1 - x0) : 0;
        float v = y1 > y0 ? pixels * (v1 - v0) / (y1 - y0) : 0;
        for (size_t k = i; k < i + 3; ++k)
            if (!NearVertex(a[k], b[k], pixels, u, v)) return false;
    }
    // Vertices left over after the last full triangle have no span to measure, so their texture
    // corners must match exactly.
    for (size_t k = whole; k < a.size(); ++k)
        if (!NearVertex(a[k], b[k], pixels, 0, 0)) return false;
    return true;
}

bool NearCopies(const std::vector<DrawCopy>& a, const std::vector<DrawCopy>& b, float pixels) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const DrawCopy& p = a[i];
        const DrawCopy& q = b[i];
        // Compares the right and bottom edges rather than the sizes, since small errors in place
        // and size could add up: 0.2 in x and 0.2 in width move the right edge by 0.4. The source
        // rectangle must match exactly.
        if (std::memcmp(&p.source, &q.source, sizeof(SDL_Rect)) != 0 || p.flip != q.flip ||
            !SameColour(p.tint, q.tint) || !Near(p.target.x, q.target.x, pixels) ||
            !Near(p.target.y, q.target.y, pixels) ||
            !Near(p.target.x + p.target.w, q.target.x + q.target.w, pixels) ||
            !Near(p.target.y + p.target.h, q.target.y + q.target.h, pixels))
            return false;
    }
    return true;
}

// The pixels a triangle or copy may touch (and those its smoothing reaches), as a box.
struct Box {
    // Starts inside out, so the first point added sets all four sides, and a box that received
    // nothing still reports itself empty.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    void Add(float x, float y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    void Add(const SDL_FRect& r) {
        Add(r.x, r.y);
        Add(r.x + r.w, r.y + r.h);
    }
    bool empty() const { return x1 < x0; }
};

// Compares bytes with no tolerance, so once a list is being repainted even tiny shifts count
// towards its area.
bool SameVertex(const SDL_Vertex& p, const SDL_Vertex& q) {
    return std::memcmp(&p, &q, sizeof(SDL_Vertex)) == 0;
}

// The area where two lists of one shape (same batches, same sizes) differ; none when
// their shapes differ.
std::optional<SDL_Rect> ChangedArea(const DrawList& a, const DrawList& b) {
    if (a.width() != b.width() || a.height() != b.height() || !(a.clearColor() == b.clearColor()) ||
        a.batches().size() != b.batches().size())
        return std::nullopt;
    Box box;
    for (size_t i = 0; i < a.batches().size(); ++i) {
        const DrawBatch& p = a.batches()[i];
        const DrawBatch& q = b.batches()[i];
        // A batch that differs in these settings, or holds a partial triangle, cannot be matched
        // piece by piece, so no area is given for the whole list.
        if (p.smooth != q.smooth || p.copies != q.copies || p.vertices.size() % 3 != 0 ||
            q.vertices.size() % 3 != 0)
            return std::nullopt;
        // Another picture in the same place (a label whose text changed), or more or fewer
        // triangles (live particles): all that either covers.
        if (p.stamp != q.stamp || p.vertices.size() != q.vertices.size() ||
            p.rects.size() != q.rects.size()) {
            // Both the old and the new coverage count, because the old picture must be cleared
            // away where the new one does not reach.
            for (const DrawBatch* batch : {&p, &q}) {
                for (const SDL_Vertex& v : batch->vertices) box.Add(v.position.x, v.position.y);
                for (const DrawCopy& c : batch->rects) box.Add(c.target);
            }
            continue;
        }
        for (size_t t = 0; t < p.vertices.size(); t += 3) {
            if (SameVertex(p.vertices[t], q.vertices[t]) &&
                SameVertex(p.vertices[t + 1], q.vertices[t + 1]) &&
                SameVertex(p.vertices[t + 2], q.vertices[t + 2]))
                continue;
            for (size_t k = t; k < t + 3; ++k) {
                // Takes in the triangle's old and new places, so something that moved is both
                // removed and redrawn.
                box.Add(p.vertices[k].position.x, p.vertices[k].position.y);
                box.Add(q.vertices[k].position.x, q.vertices[k].position.y);
            }
        }
        for (size_t k = 0; k < p.rects.size(); ++k) {
            if (std::memcmp(&p.rects[k], &q.rects[k], sizeof(DrawCopy)) == 0) continue;
            box.Add(p.rects[k].target);
            box.Add(q.rects[k].target);
        }
    }
    // An empty rectangle means that no difference was found, unlike nullopt, which means that no
    // area could be worked out.
    if (box.empty()) return SDL_Rect{0, 0, 0, 0};
    // Two pixels of margin for smoothing and for edges rounded either way.
    int x0 = std::max(0, static_cast<int>(std::floor(box.x0)) - 2);
    // Rounds outwards before adding the margin and keeps to the surface: a box from 10.4 to 20.2
    // becomes 8 to 23. If the change lies wholly off the surface, the sides meet or cross and the
    // result is empty.
    int y0 = std::max(0, static_cast<int>(std::floor(box.y0)) - 2);
    int x1 = std::min(a.width(), static_cast<int>(std::ceil(box.x1)) + 2);
    int y1 = std::min(a.height(), static_cast<int>(std::ceil(box.y1)) + 2);
    if (x1 <= x0 || y1 <= y0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

bool RedrawGate::LooksLike(const DrawList& a, const DrawList& b, float pixels) {
    if (a.width() != b.width() || a.height() != b.height() || !(a.clearColor() == b.clearColor()) ||
        a.batches().size() != b.batches().size())
        return false;
    for (size_t i = 0; i < a.batches().size(); ++i) {
        const DrawBatch& p = a.batches()[i];
        const DrawBatch& q = b.batches()[i];
        // The stamp must match exactly, since equal geometry may still show another picture.
        if (p.stamp != q.stamp || p.smooth != q.smooth || p.copies != q.copies) return false;
        if (!NearVertices(p.vertices, q.vertices, pixels) || !NearCopies(p.rects, q.rects, pixels))
            return false;
    }
    return true;
}

bool RedrawGate::Offer(DrawList& list) {
    // After invalidation the comparison is skipped, so even an identical list is accepted. A
    // refused list is left as the caller built it.
    if (!invalid_ && LooksLike(list, last_, kUnseenPixels)) return false;
    // Must come before the swap, while last_ still holds the previous list. After invalidation
    // that list is no guide to what is on the surface, so no area is given.
    changed_ = invalid_ ? std::nullopt : ChangedArea(list, last_);
    invalid_ = false;
    // Hands the previous list back through the caller's variable, where it is emptied; after a
    // true result the accepted content is in last_ and no longer in `list`.
    std::swap(list, last_);
    // The picture before lets go of its pixels now: what only it showed (a scene that has
    // gone) is released with the frame that replaces it.
    list.Reset(0, 0, list.clearColor());
    return true;
}

}  // namespace engine::render
