/*
 * Picks an SDL_ttf font for a face, a character and a pixel size, and keeps the opened fonts for
 * reuse. FontFor starts with Primary, which makes sure SDL_ttf is running and resolves the face's
 * path, then tries other fonts if the glyph is missing. Every font comes from Open, whose cache
 * owns the handles, so callers must not close them.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::render {

namespace {

constexpr size_t kMaxOpenFaces = 96;
constexpr int kMaxPixelSize = 512;

// The error_code overload makes an unreadable path count as no file instead of throwing.
bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

const char* DefaultFile(const FontFace& face) {
    if (face.bold && face.italic) return FontLibrary::kSansBoldOblique;
    if (face.bold) return FontLibrary::kSansBold;
    if (face.italic) return FontLibrary::kSansOblique;
    return FontLibrary::kSans;
}

// Characters every face lays out the same way (spaces, controls).
bool Neutral(char32_t c) {
    return c < 0x21 || c == 0x3000;
}

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (state_ == 1) TTF_Quit();
}

// state_ is 0 before the first try, 1 when usable and -1 after a failure, which is final. Opening
// the default face serves as the test that text can be drawn at all.
bool FontLibrary::Ready() {
    if (state_ != 0) return state_ == 1;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text can't be drawn: ") + TTF_GetError());
        state_ = -1;
        return false;
    }
    state_ = 1;
    if (!Open(kSans, 16, TTF_STYLE_NORMAL)) {
        Log::Error(std::string("Text can't be drawn: no font at ") + kSans);
        state_ = -1;
    }
    return state_ == 1;
}

// An empty result means "use the default face". It is cached as well, so a missing file is
// searched for and logged once.
std::string FontLibrary::ResolvePath(const std::string& path) {
    if (path.empty()) return {};
    auto found = resolved_.find(path);
    if (found != resolved_.end()) return found->second;
    std::string file;
    std::filesystem::path p(path);
    std::filesystem::path candidates[] = {p, Resources::Root() / p,
                                          Resources::Root() / (path + ".ttf"),
                                          Resources::Root() / (path + ".otf")};
    for (const auto& c : candidates) {
        if (!IsFile(c)) continue;
        file = c.string();
        break;
    }
    if (file.empty()) Log::Warning("Font file not found, using the default face: " + path);
    resolved_[path] = file;
    return file;
}

TTF_Font* FontLibrary::Open(const std::string& path, int pixelSize, int style) {
    // Clamping comes before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // Style is part of the key because it is set on the font itself; one handle can't serve both
    // bold and normal text.
    auto key = std::make_tuple(path, pixelSize, style);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Warning("Font can't be opened: " + path + ": " + TTF_GetError());
    } else {
        TTF_SetFontStyle(font, style);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    fonts_[key] = font;  // a failure is remembered too, so it is said once
    return font;
}

TTF_Font* FontLibrary::Primary(const FontFace& face, int pixelSize) {
    if (!Ready()) return nullptr;
    std::string own = ResolvePath(face.path);
    // The default faces have separate bold and oblique files, so no style is added on top. A
    // face's own file gets its style from SDL_ttf instead.
    if (own.empty()) return Open(DefaultFile(face), pixelSize, TTF_STYLE_NORMAL);
    int style = (face.bold ? TTF_STYLE_BOLD : 0) | (face.italic ? TTF_STYLE_ITALIC : 0);
    TTF_Font* font = Open(own, pixelSize, style);
    return font ? font : Open(DefaultFile(face), pixelSize, TTF_STYLE_NORMAL);
}

TTF_Font* FontLibrary::Fallback(const FontFace& face, int pixelSize) {
    int style = (face.bold ? TTF_STYLE_BOLD : 0) | (face.italic ? TTF_STYLE_ITALIC : 0);
    return Open(kCjk, pixelSize, style);
}

TTF_Font* FontLibrary::FontFor(const FontFace& face, char32_t c, int pixelSize) {
    TTF_Font* primary = Primary(face, pixelSize);
    // Spaces and controls stay with the primary font even if it lacks them, so they cause no font
    // change.
    if (!primary || Neutral(c) || TTF_GlyphIsProvided32(primary, c)) return primary;
    // With an empty path the primary already is the default face, and trying it again would be
    // pointless.
    if (!face.path.empty()) {
        TTF_Font* sans = Open(DefaultFile(face), pixelSize, TTF_STYLE_NORMAL);
        if (sans && TTF_GlyphIsProvided32(sans, c)) return sans;
    }
    TTF_Font* cjk = Fallback(face, pixelSize);
    // If no font has the glyph, the primary is returned and draws its own missing-glyph mark.
    return cjk && TTF_GlyphIsProvided32(cjk, c) ? cjk : primary;
}

// Closes everything once there are more than 96 entries, remembered failures included. Font
// pointers handed out earlier are dead afterwards, so call it only when none is in use. Failed
// paths will be tried and logged again.
void FontLibrary::Trim() {
    if (fonts_.size() <= kMaxOpenFaces) return;
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
}

}  // namespace engine::render
