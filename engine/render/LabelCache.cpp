#include "engine/render/LabelCache.h"

#include <cstring>

namespace engine::render {

namespace {

template <class T>
void AppendBytes(std::string& out, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

void AppendText(std::string& out, const std::string& text) {
    AppendBytes(out, text.size());
    out += text;
}

}  // namespace

std::string LabelCache::KeyOf(const TextRequest& r) {
    std::string key;
    for (const ui::TextRun& run : r.runs) {
        AppendText(key, run.text);
        AppendBytes(key, run.bold);
        AppendBytes(key, run.italic);
        AppendBytes(key, run.color);
        AppendBytes(key, run.size);
    }
    AppendText(key, r.fontPath);
    for (float f : {r.width, r.height, r.scale, r.lineSpacing, r.baseSize}) AppendBytes(key, f);
    for (bool b : {r.wrap, r.truncate, r.rightToLeft, r.bestFit}) AppendBytes(key, b);
    for (int i :
         {static_cast<int>(r.alignment), r.maxVisibleCharacters, r.bestFitMin, r.bestFitMax})
        AppendBytes(key, i);
    return key;
}

const TextPicture& LabelCache::Get(const void* label, const TextRequest& request) {
    std::string key = KeyOf(request);
    Entry& entry = entries_[label];
    if (entry.key != key) {
        entry.key = std::move(key);
        entry.picture = TextPainter::Render(request);
    }
    entry.used = true;
    return entry.picture;
}

void LabelCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace engine::render
