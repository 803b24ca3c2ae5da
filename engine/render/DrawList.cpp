/*
 * Collects a frame as batches in draw order, then finds how much of it can show and draws only
 * that. Triangles and Copy both go through BatchFor, which extends the last batch or opens a new
 * one and records where a texture's pixels are. Submit asks VisibleStart for the first batch and
 * item worth drawing, clears only if the background can show, and draws from there to the end.
 * SameAs compares two finished lists without a renderer. Reset must come before a new frame, or
 * its commands land on top of the old ones.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/TextureCache.h"

namespace engine::render {

namespace {

// Out-of-range values are clamped and halves round up: 0.5 gives 127.5 and so 128, 1.5 gives 255.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Compares bit by bit, so 0.0 and -0.0 count as different. The empty case is settled first because
// an empty vector's data() may be null.
bool SameVertices(const std::vector<SDL_Vertex>& a, const std::vector<SDL_Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(SDL_Vertex)) == 0);
}

// Six corners (two triangles) that fill the rectangle they span, and that rectangle holds
// the whole list.
bool CoversAll(const SDL_Vertex* v, int width, int height) {
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int k = 1; k < 6; ++k) {
        x0 = std::min(x0, v[k].position.x), x1 = std::max(x1, v[k].position.x);
        y0 = std::min(y0, v[k].position.y), y1 = std::max(y1, v[k].position.y);
    }
    if (x0 > 0 || y0 > 0 || x1 < static_cast<float>(width) || y1 < static_cast<float>(height))
        return false;
    // Each corner must sit exactly on a corner of the bounding box and be fully opaque, so a
    // rotated shape is turned down here.
    for (int k = 0; k < 6; ++k) {
        const SDL_FPoint& p = v[k].position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1) || v[k].color.a != 255)
            return false;
    }
    auto area = [](const SDL_Vertex* t) {
        return std::fabs((t[1].position.x - t[0].position.x) * (t[2].position.y - t[0].position.y) -
                         (t[2].position.x - t[0].position.x) *
                             (t[1].position.y - t[0].position.y)) /
               2;
    };
    // In an 800x600 box a triangle on three different corners has area 240000, and two make the
    // whole 480000. A collapsed triangle leaves the sum short. The tolerance scales with the box
    // to absorb float rounding.
    float whole = (x1 - x0) * (y1 - y0);
    return std::fabs(area(v) + area(v + 3) - whole) <= whole * 1e-5f;
}

// Only the tint's alpha matters here: a colour tint changes the picture but lets nothing through.
bool CoversAll(const DrawCopy& c, int width, int height) {
    return c.tint.a == 255 && c.target.x <= 0 && c.target.y <= 0 &&
           c.target.x + c.target.w >= static_cast<float>(width) &&
           c.target.y + c.target.h >= static_cast<float>(height);
}

}  // namespace

// Searches from the last batch backwards, so the first hit hides the most. With no hit the default
// result draws everything, background included.
DrawStart DrawList::VisibleStart(const std::function<bool(uint64_t)>& opaque) const {
    for (size_t b = batches_.size(); b-- > 0;) {
        const DrawBatch& batch = batches_[b];
        if (batch.vertices.empty() && batch.rects.empty()) continue;
        if (batch.stamp && !opaque(batch.stamp)) continue;
        for (size_t k = batch.rects.size(); k-- > 0;)
            if (CoversAll(batch.rects[k], width_, height_)) return {b, k, false};
        // Tests neighbouring pairs of triangles, stepping back one triangle at a time: 9 vertices
        // are tried as 3 to 8, then 0 to 5. The returned item is therefore a multiple of three,
        // which keeps Submit's triangles aligned.
        for (size_t t = batch.vertices.size() - batch.vertices.size() % 3; t >= 6; t -= 3)
            if (CoversAll(batch.vertices.data() + t - 6, width_, height_)) return {b, t - 6, false};
    }
    return {};
}

// Clearing the sources also gives up this list's `keep` pointers, which hold the pixels from the
// first use of a stamp until here.
void DrawList::Reset(int width, int height, Color clear) {
    width_ = width;
    height_ = height;
    clear_ = clear;
    batches_.clear();
    sources_.clear();
}

size_t DrawList::vertexCount() const {
    size_t n = 0;
    for (const DrawBatch& b : batches_) n += b.vertices.size();
    return n;
}

// The first source given for a stamp stays until Reset; later ones are ignored. Flat batches
// ignore `smooth`, as they sample nothing. The returned reference lasts only until another batch
// is added, since batches_ may then move.
DrawBatch& DrawList::BatchFor(uint64_t stamp, bool smooth, bool copies, const DrawSource* source) {
    if (stamp && source && !sources_.count(stamp)) sources_.emplace(stamp, *source);
    if (batches_.empty() || batches_.back().stamp != stamp || batches_.back().copies != copies ||
        (stamp && batches_.back().smooth != smooth)) {
        DrawBatch batch;
        batch.stamp = stamp;
        batch.smooth = smooth;
        batch.copies = copies;
        batches_.push_back(std::move(batch));
    }
    return batches_.back();
}

std::vector<SDL_Vertex>& DrawList::Triangles(uint64_t stamp, bool smooth,
                                             const DrawSource* source) {
    return BatchFor(stamp, smooth, false, source).vertices;
}

void DrawList::Copy(uint64_t stamp, bool smooth, const DrawSource& source, const DrawCopy& copy) {
    BatchFor(stamp, smooth, true, &source).rects.push_back(copy);
}

const DrawSource* DrawList::SourceOf(uint64_t stamp) const {
    auto found = sources_.find(stamp);
    return found == sources_.end() ? nullptr : &found->second;
}

void DrawList::Submit(SDL_Renderer* renderer, TextureCache& cache) const {
    // What a whole-screen opaque picture covers is not drawn at all.
    DrawStart start = VisibleStart([&](uint64_t stamp) {
        // Get runs before Opaque, and a texture that can't be had counts as see-through. The loop
        // below skips such a batch, so it must not hide what lies under it.
        const DrawSource* source = SourceOf(stamp);
        return source && cache.Get(stamp, *source) && cache.Opaque(stamp);
    });
    if (start.clear) {
        // Without blending the clear colour replaces the old pixels even when its alpha is below
        // 1.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, Byte(clear_.r), Byte(clear_.g), Byte(clear_.b),
                               Byte(clear_.a));
        SDL_RenderFillRect(renderer, nullptr);  // the viewport only: bars around it stay
    }
    // Flat triangles have no texture, so they take their blend mode from the renderer.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (size_t b = start.batch; b < batches_.size(); ++b) {
        const DrawBatch& batch = batches_[b];
        // Only the starting batch is entered partway; the ones after it are drawn whole.
        size_t from = b == start.batch ? start.item : 0;
        if (batch.vertices.empty() && batch.rects.empty()) continue;
        SDL_Texture* texture = nullptr;
        if (batch.stamp) {
            const DrawSource* source = SourceOf(batch.stamp);
            texture = source ? cache.Get(batch.stamp, *source) : nullptr;
            if (!texture) continue;
            SDL_SetTextureScaleMode(texture,
                                    batch.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
        if (batch.copies) {
            // An opaque picture drawn opaque is copied without blending: the same pixels,
            // and far cheaper for SDL's software renderer.
            bool opaque = cache.Opaque(batch.stamp);
            for (size_t k = from; k < batch.rects.size(); ++k) {
                const DrawCopy& c = batch.rects[k];
                SDL_SetTextureColorMod(texture, c.tint.r, c.tint.g, c.tint.b);
                SDL_SetTextureAlphaMod(texture, c.tint.a);
                SDL_SetTextureBlendMode(
                    texture, opaque && c.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                SDL_RenderCopyExF(renderer, texture, &c.source, &c.target, 0, nullptr, c.flip);
            }
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            // Textures are shared between batches, and the triangle path below sets no blend mode
            // itself. Left at NONE, a later triangle batch with this texture would overwrite
            // instead of blend.
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            continue;
        }
        SDL_RenderGeometry(renderer, texture, batch.vertices.data() + from,
                           static_cast<int>(batch.vertices.size() - from), nullptr, 0);
    }
    cache.EndFrame();
}

// Sources are not compared: the stamp stands for the pixels, so changed pixels show up as a
// difference only under a new stamp.
bool DrawList::SameAs(const DrawList& other) const {
    if (width_ != other.width_ || height_ != other.height_ || !(clear_ == other.clear_) ||
        batches_.size() != other.batches_.size())
        return false;
    for (size_t i = 0; i < batches_.size(); ++i) {
        const DrawBatch& a = batches_[i];
        const DrawBatch& b = other.batches_[i];
        if (a.stamp != b.stamp || a.smooth != b.smooth || a.copies != b.copies ||
            !SameVertices(a.vertices, b.vertices) || a.rects.size() != b.rects.size())
            return false;
        if (!a.rects.empty() &&
            std::memcmp(a.rects.data(), b.rects.data(), a.rects.size() * sizeof(DrawCopy)) != 0)
            return false;
    }
    return true;
}

}  // namespace engine::render
