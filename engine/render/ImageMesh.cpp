/*
 * Works out which rectangles of an image show which fractions of its sprite, without touching any
 * pixels. Of settles the rect first, shrinking it when the aspect is kept, then lets the routine
 * for the image's type append patches to the mesh. Slicing without borders and tiling that can't
 * be done end in a single patch showing the whole sprite. A mesh with no patches is a valid result
 * and means nothing is drawn.
 */
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

using ui::Image;
using ui::Rect;

const Rect kWhole{0, 0, 1, 1};

// Shrinks one side and shares the spare room out by the pivot. A square sprite in a 200 by 100
// rect becomes 100 by 100, and a pivot of 0.5 moves it 50 to the right. Sizes of zero or less
// return the rect unchanged, before any division.
Rect PreserveAspect(const Rect& r, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteAspect = spriteSize.x / spriteSize.y;
    Rect out = r;
    if (spriteAspect > r.width / r.height) {
        out.height = r.width / spriteAspect;
        out.y += (r.height - out.height) * pivot.y;
    } else {
        out.width = r.height * spriteAspect;
        out.x += (r.width - out.width) * pivot.x;
    }
    return out;
}

// The part a horizontal or vertical bar at `amount` leaves.
ImagePatch Bar(const Rect& r, bool horizontal, int origin, float amount) {
    ImagePatch p{r, kWhole};
    // Origin 1 fills from the right or the top, any other value from the left or the bottom. A bar
    // 200 wide at 0.25 from the far side starts at 150, is 50 wide and shows the sprite from 0.75
    // on, so the picture is cut rather than squeezed.
    bool fromFar = origin == 1;
    if (horizontal) {
        p.local.width = r.width * amount;
        p.uv.width = amount;
        if (fromFar) {
            p.local.x = r.x + r.width - p.local.width;
            p.uv.x = 1 - amount;
        }
    } else {
        p.local.height = r.height * amount;
        p.uv.height = amount;
        if (fromFar) {
            p.local.y = r.y + r.height - p.local.height;
            p.uv.y = 1 - amount;
        }
    }
    return p;
}

void Filled(const Image& image, const Rect& r, ImageMesh& mesh) {
    float amount = image.fillAmount();
    // The mesh stays empty, so an image filled to nothing draws nothing.
    if (amount <= 0) return;
    using M = Image::FillMethod;
    if (image.fillMethod == M::Horizontal || image.fillMethod == M::Vertical) {
        mesh.patches.push_back(Bar(r, image.fillMethod == M::Horizontal, image.fillOrigin, amount));
        return;
    }
    mesh.patches.push_back({r, kWhole});
    // A complete wipe needs no shape and stays a plain rectangle, which the painter may be able to
    // copy directly.
    if (amount < 1) {
        mesh.radial.emplace(image.fillMethod, image.fillOrigin, image.fillClockwise, amount);
        mesh.radialArea = r;
    }
}

// One axis of a sliced image: the three spans (local start and size, uv start and size).
struct Spans {
    float local[4];  // edges
    float uv[4];
};

Spans SliceAxis(float start, float size, float lowBorder, float highBorder, float spritePixels,
                float lowPixels, float highPixels) {
    float sum = lowBorder + highBorder;
    // Borders larger than the rect shrink in proportion: 30 and 10 in a size of 20 become 15 and
    // 5, and the middle vanishes. The uv edges below use the unshrunk pixel borders, so corners
    // are squeezed, not cropped.
    if (sum > size && sum > 0) {
        lowBorder *= size / sum;
        highBorder *= size / sum;
    }
    Spans s;
    s.local[0] = start;
    s.local[1] = start + lowBorder;
    s.local[2] = start + size - highBorder;
    s.local[3] = start + size;
    s.uv[0] = 0;
    // A sprite without size can't be divided by; its borders then take no uv and the middle spans
    // 0 to 1.
    s.uv[1] = spritePixels > 0 ? lowPixels / spritePixels : 0;
    s.uv[2] = spritePixels > 0 ? 1 - highPixels / spritePixels : 1;
    s.uv[3] = 1;
    return s;
}

void Sliced(const Image& image, const Rect& r, ImageMesh& mesh) {
    const ui::Sprite& sprite = *image.activeSprite();
    ui::SpriteBorder b = sprite.border;
    float ppu = image.pixelsPerUnit();
    if (ppu <= 0) ppu = 1;
    // Borders are in sprite pixels. Divided by pixels per unit they give local edges, undivided
    // they give uv edges: a border of 20 at 2 pixels per unit is 10 units wide.
    Spans x =
        SliceAxis(r.x, r.width, b.left / ppu, b.right / ppu, sprite.rect.width, b.left, b.right);
    Spans y =
        SliceAxis(r.y, r.height, b.bottom / ppu, b.top / ppu, sprite.rect.height, b.bottom, b.top);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !image.fillCenter) continue;
            Rect local = Rect::MinMax(x.local[i], y.local[j], x.local[i + 1], y.local[j + 1]);
            // A border of zero leaves its row or column without area, and no patch is made for it.
            if (local.width <= 0 || local.height <= 0) continue;
            Rect uv = Rect::MinMax(x.uv[i], y.uv[j], x.uv[i + 1], y.uv[j + 1]);
            mesh.patches.push_back({local, uv});
        }
    }
}

// Returns false before adding any patch, so the caller can still fall back to one stretched patch.
bool Tiled(const Image& image, const Rect& r, ImageMesh& mesh) {
    Vector2 tile = image.activeSprite()->size() / std::max(image.pixelsPerUnit(), 1e-6f);
    if (tile.x <= 0 || tile.y <= 0) return false;
    float nx = std::ceil(r.width / tile.x), ny = std::ceil(r.height / tile.y);
    // The product is compared as a float, so a huge count can't overflow an int.
    if (nx * ny > ImageMesh::kMaxTiles) return false;
    for (float ty = 0; ty < ny; ++ty) {
        for (float tx = 0; tx < nx; ++tx) {
            float x0 = r.x + tx * tile.x, y0 = r.y + ty * tile.y;
            // The last column and row are cut, not squeezed: a rect 250 wide with tiles of 100
            // gets a third tile 50 wide that shows uv 0 to 0.5.
            float w = std::min(tile.x, r.x + r.width - x0),
                  h = std::min(tile.y, r.y + r.height - y0);
            if (w <= 0 || h <= 0) continue;
            mesh.patches.push_back({{x0, y0, w, h}, {0, 0, w / tile.x, h / tile.y}});
        }
    }
    return true;
}

}  // namespace

ImageMesh ImageMesh::Of(const Image& image, const Rect& rect, Vector2 pivot) {
    ImageMesh mesh;
    const ui::SpritePtr& sprite = image.activeSprite();
    Rect r = rect;
    bool keepsAspect = image.preserveAspect && sprite &&
                       (image.type == Image::Type::Simple || image.type == Image::Type::Filled);
    // Done before filling, so a bar or wipe is measured over the shrunken picture and not over the
    // full rect.
    if (keepsAspect) r = PreserveAspect(rect, sprite->size(), pivot);
    // A bar or a wipe fills a plain colour too; slicing and tiling need the sprite's size.
    switch (sprite || image.type == Image::Type::Filled ? image.type : Image::Type::Simple) {
        case Image::Type::Filled:
            Filled(image, r, mesh);
            return mesh;
        case Image::Type::Sliced: {
            // The sprite is set here, as the switch treats a sliced or tiled image without one as
            // Simple.
            const ui::SpriteBorder& b = sprite->border;
            if (b.left > 0 || b.right > 0 || b.top > 0 || b.bottom > 0) {
                Sliced(image, r, mesh);
                return mesh;
            }
            break;
        }
        case Image::Type::Tiled:
            if (Tiled(image, r, mesh)) return mesh;
            break;
        case Image::Type::Simple:
            break;
    }
    mesh.patches.push_back({r, kWhole});
    return mesh;
}

}  // namespace engine::render
