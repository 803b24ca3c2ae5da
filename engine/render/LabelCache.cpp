/*
 * Stores rendered label pictures under a byte string made from the request. Get returns the stored
 * picture or renders it, marking it with the current frame number; EndFrame, run after a frame's
 * labels are drawn, drops the stalest and advances that number. pixels_ is the running total of
 * stored picture areas, so adding and erasing must both adjust it.
 */
#include "engine/render/LabelCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine::render {

namespace {

template <class T>
void AppendBytes(std::string& out, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

void AppendText(std::string& out, const std::string& text) {
    // The length goes first, or the texts "ab" and "c" would give the same bytes as "a" and "bc".
    AppendBytes(out, text.size());
    out += text;
}

}  // namespace

// A request field that changes the picture but is left out here would make different labels share
// one picture.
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

std::shared_ptr<const TextPicture> LabelCache::Get(const TextRequest& request) {
    std::string key = KeyOf(request);
    auto found = entries_.find(key);
    if (found != entries_.end()) {
        found->second.lastFrame = frame_;
        return found->second.picture;
    }
    auto picture = std::make_shared<const TextPicture>(TextPainter::Render(request));
    pixels_ += static_cast<int64_t>(picture->image.width()) * picture->image.height();
    entries_.emplace(std::move(key), Entry{picture, frame_});
    return picture;
}

void LabelCache::EndFrame() {
    if (entries_.size() > kMaxEntries || pixels_ > kMaxPixels) {
        // Holds pointers to the map's own keys; erasing an entry leaves the other keys in place.
        std::vector<std::pair<uint64_t, const std::string*>> byAge;
        for (auto& [key, entry] : entries_)
            if (entry.lastFrame != frame_) byAge.push_back({entry.lastFrame, &key});
        std::sort(byAge.begin(), byAge.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [last, key] : byAge) {
            if (entries_.size() <= kMaxEntries && pixels_ <= kMaxPixels) break;
            auto it = entries_.find(*key);
            pixels_ -= static_cast<int64_t>(it->second.picture->image.width()) *
                       it->second.picture->image.height();
            entries_.erase(it);
        }
    }
    // Comes last, since the eviction above recognises this frame's pictures by the old number.
    ++frame_;
}

}  // namespace engine::render
