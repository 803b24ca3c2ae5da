#pragma once
// A font handle: its name and the file the renderer loads it from. Labels
// without a font use the renderer's default.

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

struct Font {
    std::string name;
    std::string path;  // a TTF/OTF file; empty for the default face
    // Files tried in order for characters `path` lacks (a CJK face has no Latin digits).
    std::vector<std::string> fallbackPaths{};
    static std::shared_ptr<Font> Create(std::string name, std::string path = {}) {
        return std::make_shared<Font>(Font{std::move(name), std::move(path)});
    }
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine::ui
