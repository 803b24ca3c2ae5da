#pragma once
// The component lookups' cast: dynamic_cast<T*> learnt once per concrete class
// and then replayed as the pointer adjustment it came to. A component's class
// fixes where (and whether) its T part lies, and GetComponent runs over every
// component of an object many times a frame, where dynamic_cast across the UI's
// interfaces compares class names.

#include <climits>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

namespace engine::detail {

template <class T, class C>
T* CastComponent(C* c) {
    if (!c) return nullptr;
    constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    thread_local const std::type_info* lastType = nullptr;
    thread_local std::ptrdiff_t lastOffset = kNotA;
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> known;
    const std::type_info* type = &typeid(*c);
    if (type != lastType) {
        auto [it, fresh] = known.try_emplace(type, kNotA);
        if (fresh)
            if (T* t = dynamic_cast<T*>(c))
                it->second = reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c);
        lastType = type;
        lastOffset = it->second;
    }
    return lastOffset == kNotA ? nullptr
                               : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + lastOffset);
}

}  // namespace engine::detail
