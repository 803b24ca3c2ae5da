#pragma once
// Writes a frame's picture as a PNG file.

#include <filesystem>

#include "engine/image/Image.h"

namespace engine::render {

class Screenshot {
public:
    // False (logged) when the picture is empty or the file can't be written.
    static bool Write(const Image& frame, const std::filesystem::path& file);
};

}  // namespace engine::render
