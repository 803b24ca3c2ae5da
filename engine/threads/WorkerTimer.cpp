/*
 * Forwards each call to a TimerThread under the id the constructor obtained; holding the shared
 * pointer keeps that object alive until Remove has returned.
 */
#include "engine/threads/WorkerTimer.h"

namespace engine {

WorkerTimer::WorkerTimer(std::shared_ptr<TimerThread> thread)
    : thread_(std::move(thread)), id_(thread_->Add()) {}

WorkerTimer::~WorkerTimer() {
    thread_->Remove(id_);
}

void WorkerTimer::Start(std::chrono::milliseconds delay, std::function<void()> callback) {
    thread_->Arm(id_, delay, std::move(callback));
}

void WorkerTimer::Cancel() {
    thread_->Disarm(id_);
}

bool WorkerTimer::Running() const {
    return thread_->Armed(id_);
}

}  // namespace engine
