#pragma once
// Pictures of the labels drawn last frame, so a label that did not change is
// not laid out and rasterised again. An entry is kept while its label is
// drawn with the same request; labels not drawn in a frame are forgotten.

#include <map>
#include <string>

#include "engine/render/TextPainter.h"
#include "engine/render/TextRequest.h"

namespace engine::render {

class LabelCache {
public:
    const TextPicture& Get(const void* label, const TextRequest& request);
    // Forgets the labels not drawn since the last call.
    void EndFrame();
    size_t size() const { return entries_.size(); }

    // The request as a key: every field that changes the picture.
    static std::string KeyOf(const TextRequest& request);

private:
    struct Entry {
        std::string key;
        TextPicture picture;
        bool used = false;
    };
    std::map<const void*, Entry> entries_;
};

}  // namespace engine::render
