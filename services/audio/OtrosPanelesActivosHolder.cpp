/*
 * Remembers one holder together with a weak reference to its owner's lifetime. Current checks that
 * reference first, so it gives null before any registration and after the owner has gone.
 */
#include "services/audio/OtrosPanelesActivosHolder.h"

namespace {

struct Registration {
    OtrosPanelesActivosHolder* holder = nullptr;
    std::weak_ptr<const void> lifetime;
};

Registration& Registered() {
    static Registration registration;
    return registration;
}

}  // namespace

void OtrosPanelesActivosHolder::Register(OtrosPanelesActivosHolder* holder,
                                         std::weak_ptr<const void> lifetime) {
    Registered() = {holder, std::move(lifetime)};
}

OtrosPanelesActivosHolder* OtrosPanelesActivosHolder::Current() {
    Registration& r = Registered();
    return r.lifetime.expired() ? nullptr : r.holder;
}
