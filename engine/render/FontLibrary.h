#pragma once
// The TrueType faces text is drawn with (SDL2_ttf), opened once per file,
// style and pixel size. A label's own font file comes first; a character it
// lacks falls back to DejaVu Sans (Latin, Cyrillic, Arabic) and then to Droid
// Sans Fallback (Chinese, Japanese), so each stretch of text uses the face
// that holds its characters. Main loop only.

#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

struct FontFace {
    std::string path;  // the label's font file; empty for the default faces
    bool bold = false;
    bool italic = false;
    bool operator==(const FontFace&) const = default;
};

class FontLibrary {
public:
    static constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kSansOblique =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf";
    static constexpr const char* kSansBoldOblique =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";
    static constexpr const char* kCjk = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

    static FontLibrary& Shared();
    FontLibrary() = default;
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False (said once) when SDL2_ttf or the default face can't be used: text is then not drawn.
    bool Ready();
    // The face to draw `c` with at `pixelSize`; none when no face opens.
    TTF_Font* FontFor(const FontFace& face, char32_t c, int pixelSize);
    TTF_Font* Primary(const FontFace& face, int pixelSize);
    // A label's font path as a file: absolute, or under the content root; empty when missing.
    std::string ResolvePath(const std::string& path);
    // Closes the faces when many sizes piled up. Call between frames only.
    void Trim();

private:
    TTF_Font* Open(const std::string& path, int pixelSize, int style);
    TTF_Font* Fallback(const FontFace& face, int pixelSize);

    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<std::string, std::string> resolved_;
    int state_ = 0;  // 0 unknown, 1 ready, -1 unusable
};

}  // namespace engine::render
