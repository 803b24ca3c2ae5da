/*
 * Turns one entry of the canvas draw list into calls on the shared painter. Paint works out where
 * the graphic lies on the surface and which masks cut it, sets those clips on the painter, then
 * hands over to the image, raw image or text routine. Pictures pass through a Source, which pairs
 * pixels with the texel rectangle they span, and Part cuts from it what each mesh patch shows.
 * Labels become a TextRequest whose picture comes from the label cache. The clips are state on the
 * painter, so they are set before any drawing and emptied after it.
 */
#include "engine/render/GraphicPainter.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/ImageMesh.h"
#include "engine/render/MaskClips.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/PlaceholderReport.h"
#include "engine/render/TextPainter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace engine::render {

namespace {

// Pixels per canvas unit between which a label is drawn. At 0.05 a box 100 units wide covers 5
// pixels, at 16 it covers 1600; the upper bound also limits how large a label picture can be asked
// for.
constexpr float kMinTextScale = 0.05f;
constexpr float kMaxTextScale = 16;

// Pixels to sample and the texel rectangle that fractions 0..1 of the source span.
struct Source {
    TexturePatch patch;
    ui::Rect region;
};

// An empty region stands for the whole texture. The offset moves a sprite's rect into the
// texture's own texels: a rect from 0 to 64 with an offset of 4 becomes -4 to 60. The region may
// therefore start below 0 or end past the texture, which the painter trims later.
Source FromTexture(const std::shared_ptr<ui::Texture2D>& shared, ui::Rect region,
                   Vector2 offset = {0, 0}) {
    const ui::Texture2D& texture = *shared;
    Source s;
    s.patch.stamp = texture.stamp();
    // The patch holds a share of the texture because rgba below is a bare pointer into its pixels.
    s.patch.keep = shared;
    s.patch.rgba = texture.rgba().data();
    s.patch.width = texture.width();
    s.patch.height = texture.height();
    s.patch.rowsFromTop = false;
    s.region = region.width > 0 && region.height > 0
                   ? region
                   : ui::Rect(0, 0, static_cast<float>(texture.width()),
                              static_cast<float>(texture.height()));
    s.region.x -= offset.x;
    s.region.y -= offset.y;
    return s;
}

// A card's region is always its whole picture, so fractions of the sprite land on the card as they
// would on the real art. Its rows start at the top, unlike a texture's.
Source FromPicture(const PlaceholderArt::Card& card) {
    const Image& picture = *card.image;
    Source s;
    s.patch.stamp = card.stamp;
    s.patch.keep = card.image;
    s.patch.rgba = picture.pixels().data();
    s.patch.width = picture.width();
    s.patch.height = picture.height();
    s.patch.rowsFromTop = true;
    s.region = {0, 0, static_cast<float>(picture.width()), static_cast<float>(picture.height())};
    return s;
}

// Checks the buffer's length as well as the size, at four bytes a texel: 64 by 32 needs 8192
// bytes. A shorter buffer counts as no pixels and placeholder art is used, since drawing would
// read past its end.
bool HasPixels(const std::shared_ptr<ui::Texture2D>& texture) {
    return texture && texture->hasPixels() && texture->width() > 0 && texture->height() > 0 &&
           std::as_const(*texture).rgba().size() >=
               static_cast<size_t>(texture->width()) * texture->height() * 4;
}

Source SourceOf(const ui::Graphic& on, const ui::Sprite& sprite, bool stretchesMiddle) {
    if (HasPixels(sprite.texture))
        return FromTexture(sprite.texture, sprite.rect, sprite.textureOffset);
    // Reached only without usable pixels. The report goes by the sprite's path, or by its name
    // when the path is empty.
    PlaceholderReport::NameCard(on, sprite.path.empty() ? sprite.name : sprite.path);
    return FromPicture(
        PlaceholderArt::For(sprite.name, sprite.rect.width, sprite.rect.height, !stretchesMiddle));
}

// The part of the source between fractions uv.
TexturePatch Part(const Source& source, const ui::Rect& uv) {
    TexturePatch p = source.patch;
    const ui::Rect& r = source.region;
    // A region starting at texel 32 and 64 wide, with uv.x 0.25 and uv.width 0.5, gives texels 48
    // to 80. Nothing is clamped: fractions beyond 0 to 1 give texels beyond the region, which a
    // repeating raw image relies on.
    p.x0 = r.x + uv.x * r.width;
    p.x1 = r.x + (uv.x + uv.width) * r.width;
    p.y0 = r.y + uv.y * r.height;
    p.y1 = r.y + (uv.y + uv.height) * r.height;
    return p;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Whether `quad` lies wholly outside one of the clips it is drawn through, with room
// between them (then nothing of it could be drawn).
bool OutsideAClip(const Quad& quad, const std::vector<Clip>& clips) {
    struct Box {
        float x0, y0, x1, y1;
    };
    // The upright box around a quad that may be turned. Comparing boxes can miss that a turned
    // quad is outside, which only costs some clipping work; it can't hide a quad that shows.
    auto boxOf = [](const Quad& q) {
        Vector2 corners[] = {q.origin, q.origin + q.u, q.origin + q.v, q.origin + q.u + q.v};
        Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const Vector2& c : corners) {
            box.x0 = std::min(box.x0, c.x);
            box.y0 = std::min(box.y0, c.y);
            box.x1 = std::max(box.x1, c.x);
            box.y1 = std::max(box.y1, c.y);
        }
        return box;
    };
    Box drawn = boxOf(quad);
    for (const Clip& clip : clips) {
        // An outside clip keeps what lies beyond its quad, so being far from it hides nothing.
        if (clip.outside) continue;
        Box inside = boxOf(clip.quad);
        // Strict comparisons: boxes that just touch, one ending at 100 where the other starts,
        // don't count as apart.
        if (drawn.x1 < inside.x0 || inside.x1 < drawn.x0 || drawn.y1 < inside.y0 ||
            inside.y1 < drawn.y0)
            return true;
    }
    return false;
}

}  // namespace

void GraphicPainter::Paint(const ui::UiDrawEntry& entry) {
    const ui::Graphic* graphic = entry.graphic;
    if (!graphic || !entry.canvas || !graphic->gameObject()) return;
    auto* mask = graphic->GetComponent<ui::Mask>();
    // Such a mask still clips its descendants through MaskClips; only its own picture is left out.
    if (mask && mask->enabled() && !mask->showMaskGraphic) return;
    auto* rt = graphic->GetComponent<ui::RectTransform>();
    if (!rt) return;
    CanvasSpace space(*entry.canvas, mapping_);
    if (!space.valid()) return;
    LocalFrame frame = space.FrameOf(*graphic->transform());
    std::vector<Clip> clips = MaskClips::For(*graphic, space);
    // A picture keeps within its rect (a text may run past it): one outside a mask it is
    // drawn through (an option scrolled out of its list) is left before its mesh is made.
    const ui::Rect r = rt->rect();
    // Must be worked out before the next line moves clips into the painter.
    bool hidden = !clips.empty() && OutsideAClip(frame.QuadOf(r.x, r.y, r.width, r.height), clips);
    raster_.SetClips(std::move(clips));
    if (auto* image = dynamic_cast<const ui::Image*>(graphic)) {
        PaintImage(*image, frame, hidden);
    } else if (auto* raw = dynamic_cast<const ui::RawImage*>(graphic)) {
        PaintRawImage(*raw, frame, hidden);
    } else if (auto* label = dynamic_cast<const ui::Text*>(graphic)) {
        PaintText(*label, frame);
    }
    // The painter is shared, and clips left on it would cut whatever is drawn next.
    raster_.SetClips({});
}

void GraphicPainter::PaintImage(const ui::Image& image, const LocalFrame& frame, bool hidden) {
    Color color = image.DrawColor();
    if (color.a <= 0) return;
    // Placeholder art is told even when a mask hides it: a missing picture further down a
    // list is found without scrolling to it.
    const ui::SpritePtr& sprite = image.activeSprite();
    if (!sprite) PlaceholderReport::FlatFill(image);
    bool stretchesMiddle =
        image.type == ui::Image::Type::Sliced || image.type == ui::Image::Type::Tiled;
    // Stays empty without a sprite, which later selects the plain colour fill. SourceOf runs
    // before the hidden test because it is what reports missing art.
    std::optional<Source> source;
    if (sprite) source = SourceOf(image, *sprite, stretchesMiddle);
    if (hidden) return;
    auto* rt = image.GetComponent<ui::RectTransform>();
    // rt needs no null test here, as Paint returns early for a graphic without a RectTransform.
    ImageMesh mesh = ImageMesh::Of(image, rt->rect(), rt->pivot());
    ShapeIn shape;
    if (mesh.radial) {
        const ui::Rect& a = mesh.radialArea;
        // The shape points into mesh.radial, so mesh has to stay alive and unchanged until the
        // last patch is drawn.
        shape = {&*mesh.radial, frame.QuadOf(a.x, a.y, a.width, a.height)};
    }
    if (!source) {
        for (const ImagePatch& p : mesh.patches)
            raster_.Fill(frame.QuadOf(p.local.x, p.local.y, p.local.width, p.local.height), color,
                         shape);
        return;
    }
    // A trimmed picture's patches reach past its texture; the painter draws the part it holds.
    for (const ImagePatch& p : mesh.patches)
        raster_.Draw(frame.QuadOf(p.local.x, p.local.y, p.local.width, p.local.height),
                     Part(*source, p.uv), color, shape);
}

void GraphicPainter::PaintRawImage(const ui::RawImage& image, const LocalFrame& frame,
                                   bool hidden) {
    Color color = image.DrawColor();
    if (color.a <= 0) return;
    ui::Rect r = image.GetComponent<ui::RectTransform>()->rect();
    Quad quad = frame.QuadOf(r.x, r.y, r.width, r.height);
    // No texture at all means a plain colour and is not reported; a texture without pixels gets a
    // card and a report.
    if (!image.texture) {
        if (!hidden) raster_.Fill(quad, color);
        return;
    }
    const ui::Texture2D& t = *image.texture;
    bool real = HasPixels(image.texture);
    if (!real) PlaceholderReport::NameCard(image, "texture " + t.name);
    if (hidden) return;
    // The empty rect makes FromTexture take the whole texture, so uvRect is measured against all
    // of it.
    Source source = real ? FromTexture(image.texture, {})
                         : FromPicture(PlaceholderArt::For(t.name, static_cast<float>(t.width()),
                                                           static_cast<float>(t.height())));
    // With a uvRect 3 wide a real texture appears three times, while a placeholder card is drawn
    // once, over the part of the quad it covers.
    source.patch.repeat = real;
    raster_.Draw(quad, Part(source, image.uvRect), color);
}

// Painting and LabelFit both build their request here, so a label is measured under the same
// settings it is drawn with; only box and scale come from the caller. A setting that affects the
// layout belongs here and in LabelCache::KeyOf.
TextRequest GraphicPainter::RequestOf(const ui::Text& label, float width, float height,
                                      float scale) {
    TextRequest r;
    r.runs = label.AllRuns();
    r.fontPath = label.font ? label.font->path : std::string();
    r.width = width;
    r.height = height;
    r.scale = scale;
    auto* rich = dynamic_cast<const ui::RichText*>(&label);
    // Rich text has a second switch, and it wraps only when both allow it. A plain label has just
    // the overflow mode.
    r.wrap = label.horizontalOverflow == ui::Text::HorizontalWrapMode::Wrap &&
             (!rich || rich->enableWordWrapping);
    r.truncate = label.verticalOverflow == ui::Text::VerticalWrapMode::Truncate;
    r.lineSpacing = label.lineSpacing;
    r.alignment = label.alignment;
    r.rightToLeft = label.isRightToLeftText;
    r.maxVisibleCharacters = label.maxVisibleCharacters;
    r.bestFit = label.resizeTextForBestFit;
    r.bestFitMin = label.resizeTextMinSize;
    r.bestFitMax = label.resizeTextMaxSize;
    r.baseSize = static_cast<float>(label.fontSize);
    return r;
}

void GraphicPainter::PaintText(const ui::Text& label, const LocalFrame& frame) {
    float scale = frame.PixelsPerUnit();
    // The first test is negated so that a NaN scale, which fails every comparison, is turned away
    // as well.
    if (!(scale >= kMinTextScale) || scale > kMaxTextScale) return;
    ui::Rect r = label.GetComponent<ui::RectTransform>()->rect();
    TextRequest request = RequestOf(label, r.width, r.height, scale);
    if (request.runs.empty() || request.maxVisibleCharacters <= 0) return;
    // Run colours are baked into the picture; the tint and the fades multiply it here.
    const Color& t = label.transitionTint;
    // The fades multiply: a tint alpha of 0.5 under groups at 0.5 with a renderer alpha of 1 gives
    // 0.25. A result of 0 returns before the cache is asked, so an invisible label neither renders
    // a picture nor keeps one fresh.
    float alpha =
        Clamp01(t.a) * ui::CanvasGroup::AlphaAt(label.gameObject()) * Clamp01(label.rendererAlpha);
    if (alpha <= 0) return;
    std::shared_ptr<const TextPicture> picture = labels_.Get(request);
    TextPainter::Draw(raster_, picture, frame, r.x, r.y, r.width, r.height,
                      {Clamp01(t.r), Clamp01(t.g), Clamp01(t.b), alpha});
}

}  // namespace engine::render
