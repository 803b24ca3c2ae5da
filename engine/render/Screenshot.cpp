/*
 * Encodes a frame as PNG in memory, creates the parent folder if it is missing, then writes the
 * file; the first step that fails ends it with false.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/image/PngCodec.h"
#include "engine/io/Files.h"

namespace engine::render {

bool Screenshot::Write(const Image& frame, const std::filesystem::path& file) {
    if (frame.empty()) {
        Log::Error("Screenshot not written: no frame was drawn");
        return false;
    }
    CodecResult<std::string> png = PngCodec::Encode(frame);
    if (!png) {
        Log::Error("Screenshot not written: " + png.error());
        return false;
    }
    std::filesystem::path folder = file.parent_path();
    // A bare name such as shot.png has an empty parent, so no folder is checked or made.
    if (!folder.empty() && !Files::IsFolder(folder) && !Files::CreateDirectories(folder))
        return false;
    if (!Files::WriteAll(file, png.value())) return false;
    Log::Info("Screenshot written: " + file.string());
    return true;
}

}  // namespace engine::render
