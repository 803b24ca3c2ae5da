#include "engine/render/PicturePrefetch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/Texture2D.h"

namespace engine::render {

// The worker: decodes the textures handed to it, in order, one at a time.
struct PicturePrefetch::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<const ui::Texture2D*> todo;
    std::vector<const ui::Texture2D*> done;
    bool stop = false;
    std::thread thread;

    Worker() : thread([this] { Run(); }) {}

    void Run() {
        for (;;) {
            const ui::Texture2D* texture = nullptr;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stop || !todo.empty(); });
                if (stop) return;
                texture = todo.front();
                todo.pop_front();
            }
            ui::Texture2D::LoadPending({texture});  // unless the painter got there first
            std::lock_guard lock(mutex);
            done.push_back(texture);
        }
    }

    void Hand(const ui::Texture2D* texture) {
        {
            std::lock_guard lock(mutex);
            todo.push_back(texture);
        }
        wake.notify_one();
    }

    void Join() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_one();
        thread.join();
    }
};

PicturePrefetch::PicturePrefetch() = default;

PicturePrefetch::~PicturePrefetch() {
    Stop();
}

void PicturePrefetch::Add(const std::vector<std::string>& paths) {
    Queue(paths, true);
}

void PicturePrefetch::AddUndrawn(const std::vector<std::string>& paths) {
    Queue(paths, false);
}

void PicturePrefetch::AddLater(std::function<Batch()> batch) {
    queue_.push_back({"", true, std::move(batch)});
    justAsked_ = true;
}

void PicturePrefetch::Queue(const std::vector<std::string>& paths, bool decode) {
    for (const std::string& path : paths)
        if (asked_.insert(path).second) queue_.push_back({path, decode, {}});
    justAsked_ = true;
}

bool PicturePrefetch::Done() const {
    return queue_.empty() && decoding_.empty();
}

size_t PicturePrefetch::Busy() {
    auto all = Object::FindObjectsOfType<PicturePrefetch>(true);
    return static_cast<size_t>(
        std::count_if(all.begin(), all.end(), [](const PicturePrefetch* p) { return !p->Done(); }));
}

void PicturePrefetch::Update() {
    LetGoDecoded();
    // The frame work is asked for in has what asked for it to show: loading starts after it.
    bool justAsked = std::exchange(justAsked_, false);
    if (!justAsked) {
        size_t budget = SpriteLibrary::KeptBudget();
        auto until = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(kLoadingShare * Time::unscaledDeltaTime));
        for (size_t loads = 0; !queue_.empty(); ++loads) {
            if (loads > 0 && std::chrono::steady_clock::now() >= until) break;
            LoadFront(budget);
        }
    }
    // All done (whether or not anything needed decoding): the worker ends and the paths are
    // forgotten; another worker starts if more is asked for.
    if (Done() && (worker_ || !asked_.empty())) Stop();
}

void PicturePrefetch::LoadFront(size_t budget) {
    Queued front = std::move(queue_.front());
    queue_.pop_front();
    if (front.later) {
        // In the batch's place: what it draws, then the rest (a path in both is drawn).
        Batch batch = front.later();
        std::vector<Queued> paths;
        for (bool decode : {true, false})
            for (std::string& path : decode ? batch.drawn : batch.undrawn)
                if (asked_.insert(path).second) paths.push_back({std::move(path), decode, {}});
        queue_.insert(queue_.begin(), std::make_move_iterator(paths.begin()),
                      std::make_move_iterator(paths.end()));
        return;
    }
    ui::SpritePtr sprite = SpriteLibrary::Load(front.path);
    // Not to be drawn, not listed, without a picture, with its pixels at hand (shown, or
    // kept: loading took them back, and letting go keeps them again), or already with the
    // worker (another sprite of the same picture).
    if (!front.decode || !sprite || !sprite->texture || !sprite->texture->pixelsPending() ||
        decoding_.contains(sprite->texture.get()))
        return;
    const ui::Texture2D& texture = *sprite->texture;
    size_t bytes = static_cast<size_t>(texture.width()) * texture.height() * 4;
    if (SpriteLibrary::KeptBytes() + decodingBytes_ + bytes > budget) {
        // No room to keep more: the rest is decoded when shown.
        queue_.clear();
        return;
    }
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Hand(&texture);
    decoding_.emplace(&texture, sprite->texture);
    decodingBytes_ += bytes;
}

// The pictures the worker has decoded are let go (their pixels kept).
void PicturePrefetch::LetGoDecoded() {
    std::vector<const ui::Texture2D*> done;
    if (worker_) {
        std::lock_guard lock(worker_->mutex);
        done.swap(worker_->done);
    }
    for (const ui::Texture2D* texture : done) {
        decodingBytes_ -= static_cast<size_t>(texture->width()) * texture->height() * 4;
        decoding_.erase(texture);
    }
}

void PicturePrefetch::OnDestroy() {
    Stop();
}

void PicturePrefetch::Stop() {
    if (worker_) worker_->Join();
    worker_.reset();
    queue_.clear();
    decoding_.clear();
    decodingBytes_ = 0;
    // Asked for again later, a path is looked at again (its pixels may have gone since).
    asked_.clear();
}

}  // namespace engine::render
