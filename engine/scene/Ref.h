#pragma once
// A reference to a scene object or component that reads as empty once the
// object is destroyed. Every object carries a small shared liveness block;
// a Ref holds the block and the pointer, never owning the object.

#include <memory>

namespace engine {

struct Liveness {
    bool alive = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* object) {
        if (object) {
            ptr_ = object;
            life_ = object->LivenessBlock();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : ptr_(other.RawUnchecked()), life_(other.LivenessBlockUnchecked()) {}

    T* get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return get() == other.get();
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* other) const { return get() == other; }

    T* RawUnchecked() const { return ptr_; }
    const std::shared_ptr<Liveness>& LivenessBlockUnchecked() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Liveness> life_;
};

}  // namespace engine
