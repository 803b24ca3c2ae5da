#pragma once
// Drives every running routine: resumes those whose wait is over, in the
// order they were started, once per phase.

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;

class RoutineRunner {
public:
    ~RoutineRunner();

    std::uint64_t Start(Component* owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Component* owner);
    void StopEverything();
    void Resume(ResumePhase phase);
    size_t RunningCount() const { return running_.size(); }

private:
    struct Running {
        std::uint64_t id;
        Routine::Handle handle;
        Component* owner;
        std::shared_ptr<Liveness> ownerLife;
        bool stopRequested = false;
    };
    // Runs one step of `r` if its wait is over; returns false when it has ended.
    bool Step(Routine::Handle root, ResumePhase phase);
    static Routine::Handle Leaf(Routine::Handle h);
    static bool WaitOver(const Routine::Wait& w, ResumePhase phase);
    void Remove(std::uint64_t id);

    std::vector<Running> running_;
    std::uint64_t nextId_ = 1;
    std::uint64_t stepping_ = 0;  // id of the routine being resumed
};

// Invoke / InvokeRepeating / CancelInvoke on scaled time.
class InvokeRunner {
public:
    void Add(Component* owner, const std::string& name, double delay, double rate,
             std::function<void()> call);
    void Cancel(const Component* owner);
    void Cancel(const Component* owner, const std::string& name);
    bool IsInvoking(const Component* owner, const std::string* name) const;
    void Run(double now);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        std::uint64_t id;
        Component* owner;
        std::shared_ptr<Liveness> ownerLife;
        std::string name;
        double due;
        double rate;  // <= 0: once
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
