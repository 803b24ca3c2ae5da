/*
 * Keeps a single announcer pointer beside a weak lifetime token, so that the pointer is given out
 * only while the token lives; a later registration replaces the earlier one.
 */
#include "dressup/wardrobe/WorldAnnouncer.h"

namespace {

struct Registration {
    WorldAnnouncer* announcer = nullptr;
    std::weak_ptr<const void> lifetime;
};

Registration& Registered() {
    static Registration registration;
    return registration;
}

}  // namespace

void WorldAnnouncer::Register(WorldAnnouncer* announcer, std::weak_ptr<const void> lifetime) {
    Registered() = {announcer, std::move(lifetime)};
}

WorldAnnouncer* WorldAnnouncer::Current() {
    Registration& r = Registered();
    return r.lifetime.expired() ? nullptr : r.announcer;
}
