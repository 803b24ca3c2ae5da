/*
 * Keeps a Box2D world in step with the scene's rigid bodies and colliders. Each step copies
 * transforms and shapes into Box2D, simulates, copies moved bodies back, compares trigger overlaps
 * with those of the step before, and then tells the handlers. Bodies are reached through slot
 * handles and colliders through their creation order, so a stale reference is found missing rather
 * than followed. Solid contacts come from Box2D's listener calls and triggers from a pass of their
 * own, but both wait in one queue until the scene is up to date.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <unordered_map>

#include "engine/core/StaticReset.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine::physics {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kSame = 1e-5f;

std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    static bool registered = RegisterStaticReset([] { world.reset(); });
    (void)registered;
    return world;
}

// Generations never repeat, not even across worlds, so a handle kept from an
// earlier run can't name a body of this one.
std::uint32_t NextGeneration() {
    static std::uint32_t generation = 0;
    return ++generation;
}

// The tolerance grows with the size of a: 0.00001 up to 1, but 0.01 at 1000, where floats are
// coarser.
bool Near(float a, float b) {
    return std::abs(a - b) <= kSame * std::max(1.0f, std::abs(a));
}
bool Near(Vector2 a, Vector2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}
bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.circle == b.circle && Near(a.center, b.center) && Near(a.halfExtents, b.halfExtents) &&
           Near(a.angle, b.angle) && Near(a.radius, b.radius);
}

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

using PairKey = std::pair<std::uint64_t, std::uint64_t>;
// The smaller order goes first, so 7 with 3 and 3 with 7 are both {3, 7} and a pair is stored
// once.
PairKey MakePair(std::uint64_t a, std::uint64_t b) {
    return a < b ? PairKey{a, b} : PairKey{b, a};
}

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener {
    // One place in the body table. The raw owner is for use while ref still holds; ref tells
    // whether the component is still there.
    struct Slot {
        b2Body* body = nullptr;
        Rigidbody2D* owner = nullptr;
        Ref<Rigidbody2D> ref;
        std::uint32_t generation = 0;
        // While false, SyncOut leaves the object's transform alone.
        bool enabled = true;
    };
    // The physics side of one collider. Its fixture sits either on a Rigidbody2D's body, named by
    // onBody, or on ownBody, and DropFixture must run before it changes from one to the other.
    struct Entry {
        Ref<Collider2D> ref;
        std::uint64_t order = 0;
        b2Body* ownBody = nullptr;  // a static body of its own, when not on a Rigidbody2D
        b2Fixture* fixture = nullptr;
        BodyHandle onBody;    // the Rigidbody2D body the fixture is on
        ColliderShape built;  // the fixture's shape, in its body's frame
        bool builtTrigger = false;
    };
    // A contact waiting for delivery. It holds Refs because either collider may be destroyed
    // before its turn comes.
    struct Pending {
        Ref<Collider2D> self, other;
        enum Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit } kind;
        Vector2 relativeVelocity;
    };

    b2World world{b2Vec2(0, -9.81f)};
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used
    std::vector<std::uint32_t> freeSlots;
    std::vector<Entry> entries;  // creation order
    // From creation order to position in entries; erasing an entry shifts the later ones, so
    // Reindex must follow.
    std::unordered_map<std::uint64_t, size_t> entryIndex;
    // Starts at 1, as an order of 0 marks a collider that was never added.
    std::uint64_t nextOrder = 1;
    // The pairs that overlapped at the last step, against which the next trigger pass finds enters
    // and exits.
    std::set<PairKey> triggerPairs;
    std::vector<Pending> pending;

    Impl() { world.SetContactListener(this); }
    // The members declared after the world are destroyed before it, so the listener is detached
    // first and no callback can reach them.
    ~Impl() override { world.SetContactListener(nullptr); }

    // Gives null unless the index is in the table, the slot has a body and the generations agree.
    // If slot 3 was reused with generation 9, the handle {3, 5} finds nothing. The pointer holds
    // only until the table grows.
    Slot* Find(BodyHandle h) {
        if (h.index == 0 || h.index >= slots.size()) return nullptr;
        Slot& s = slots[h.index];
        return s.body && s.generation == h.generation ? &s : nullptr;
    }

    // The pointer is good only until a collider is added or removed.
    Entry* EntryOf(std::uint64_t order) {
        auto it = entryIndex.find(order);
        return it == entryIndex.end() ? nullptr : &entries[it->second];
    }

    void Reindex() {
        entryIndex.clear();
        for (size_t i = 0; i < entries.size(); ++i) entryIndex[entries[i].order] = i;
    }

    // Solid contacts, from inside Box2D's step: only noted here.
    void Note(b2Contact* contact, Pending::Kind kind) {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Triggers are sensors in Box2D and are handled by TriggerPass, so reporting them here too
        // would deliver them twice.
        if (a->IsSensor() || b->IsSensor()) return;
        // Fixtures carry the creation order rather than a pointer, so a collider already removed
        // is simply not found.
        Entry* ea = EntryOf(a->GetUserData().pointer);
        Entry* eb = EntryOf(b->GetUserData().pointer);
        if (!ea || !eb) return;
        // The velocity of b as seen from a. With a moving at 2 and b at -1 along x this is -3, and
        // Deliver flips it to 3 for b's side.
        Vector2 rel = FromB2(b->GetBody()->GetLinearVelocity() - a->GetBody()->GetLinearVelocity());
        pending.push_back({ea->ref, eb->ref, kind, rel});
    }
    void BeginContact(b2Contact* contact) override { Note(contact, Pending::CollisionEnter); }
    void EndContact(b2Contact* contact) override { Note(contact, Pending::CollisionExit); }

    // Takes the collider out of Box2D altogether, its own static body included. It does nothing
    // harmful on an entry that has no fixture, so callers needn't check.
    void DropFixture(Entry& e) {
        if (e.fixture) {
            if (Slot* s = Find(e.onBody))
                s->body->DestroyFixture(e.fixture);
            else if (e.ownBody)
                e.ownBody->DestroyFixture(e.fixture);
        }
        e.fixture = nullptr;
        e.onBody = {};
        if (e.ownBody) world.DestroyBody(e.ownBody);
        e.ownBody = nullptr;
    }

    b2Fixture* MakeFixture(b2Body* body, const ColliderShape& local, bool trigger,
                           const Rigidbody2D* settings, std::uint64_t order) {
        // A local is enough, because Box2D copies the shape when it makes the fixture.
        WorldB2Shape shape(local);
        b2FixtureDef def;
        def.shape = &shape.get();
        def.isSensor = trigger;
        // Only the spread of mass over the shapes matters here; ApplyMass scales the total to the
        // mass that was asked for.
        def.density = 1;
        def.friction = settings ? settings->friction() : 0.4f;
        def.restitution = settings ? settings->bounciness() : 0;
        def.userData.pointer = static_cast<uintptr_t>(order);
        return body->CreateFixture(&def);
    }

    // Undoes the body's position and rotation. For a body at (1, 0) turned by 90 degrees, a shape
    // centred at (1, 2) is 2 up in the world, which comes out as (2, 0) in the body's frame.
    static ColliderShape InFrame(const ColliderShape& world, b2Vec2 origin, float angle) {
        ColliderShape local = world;
        float c = std::cos(-angle), s = std::sin(-angle);
        float dx = world.center.x - origin.x, dy = world.center.y - origin.y;
        local.center = {dx * c - dy * s, dx * s + dy * c};
        local.angle = world.angle - angle;
        return local;
    }

    // Gives a dynamic body its set mass while keeping the centre and the distribution its fixtures
    // produce. If the fixtures add up to mass 4 and inertia 2 and the mass is to be 10, the
    // inertia becomes 2 * 10 / 4 = 5.
    void ApplyMass(Slot& s) {
        if (s.body->GetType() != b2_dynamicBody) return;
        float mass = s.owner->mass();
        // Computes from the fixtures again, so that an earlier scaling doesn't feed into this one.
        s.body->ResetMassData();
        b2MassData md;
        s.body->GetMassData(&md);
        if (md.mass > 0) {
            md.I *= mass / md.mass;
        } else {
            // A body without fixtures, as when just created, has no mass to scale, so it gets a
            // small inertia of its own.
            md.center.SetZero();
            md.I = mass * 0.1f;
        }
        md.mass = mass;
        s.body->SetMassData(&md);
    }

    // Transforms into bodies and shapes, before a step.
    void SyncIn(float dt) {
        for (Slot& s : slots) {
            if (!s.body) continue;
            if (!s.ref) continue;
            Rigidbody2D* rb = s.owner;
            Vector3 p = rb->transform()->position();
            // A position other than the one SyncOut last wrote means that other code moved the
            // object, so the body jumps there. Otherwise Box2D's own state stands.
            if (!rb->written_ ||
                !Near(Vector2{p.x, p.y}, Vector2{rb->lastWritten_.x, rb->lastWritten_.y}))
                s.body->SetTransform(b2Vec2(p.x, p.y), rb->transform()->rotation() * kDegToRad);
            // The body is given the speed that reaches the target in this one step: 0.5 units in
            // 0.02 seconds is 25 units a second. A dt of 0 would divide by zero.
            if (rb->hasMoveTarget_ && dt > 0) {
                b2Vec2 from = s.body->GetPosition();
                b2Vec2 move(rb->moveTarget_.x - from.x, rb->moveTarget_.y - from.y);
                // Both sides are squared lengths; the 0.8 keeps the move clear of Box2D's limit.
                if (move.LengthSquared() < 0.8f * b2_maxTranslationSquared) {
                    s.body->SetLinearVelocity(b2Vec2(move.x / dt, move.y / dt));
                } else {
                    // Box2D caps a step's travel; a longer move is a jump.
                    s.body->SetTransform(ToB2(rb->moveTarget_), s.body->GetAngle());
                    s.body->SetLinearVelocity(b2Vec2(0, 0));
                }
            }
        }
        // Making a fixture sets the mass back to what the densities give, so masses are applied
        // once all fixtures are in place. A body listed twice is just worked out again. The
        // pointers hold because nothing here adds slots.
        std::vector<Slot*> massChanged;
        for (Entry& e : entries) {
            Collider2D* c = e.ref.get();
            if (!c || !c->isActiveAndEnabled()) {
                DropFixture(e);
                continue;
            }
            ColliderShape shape = c->worldShape();
            Rigidbody2D* rb = c->attachedRigidbody();
            Slot* slot = rb ? Find(rb->handle()) : nullptr;
            if (slot) {
                // The collider has come from a body of its own or from another Rigidbody2D. After
                // the drop it has no fixture, so a new one is made below.
                if (e.ownBody || !(e.onBody == rb->handle())) DropFixture(e);
                ColliderShape local =
                    InFrame(shape, slot->body->GetPosition(), slot->body->GetAngle());
                // Without this test each step would replace every fixture, ending its contacts and
                // starting them anew.
                if (e.fixture && SameShape(local, e.built) && e.builtTrigger == c->isTrigger)
                    continue;
                if (e.fixture) slot->body->DestroyFixture(e.fixture);
                e.fixture = MakeFixture(slot->body, local, c->isTrigger, rb, e.order);
                e.onBody = rb->handle();
                e.built = local;
                e.builtTrigger = c->isTrigger;
                massChanged.push_back(slot);
                continue;
            }
            // The Rigidbody2D it was on is gone or disabled, so the collider now stands alone.
            if (e.onBody.generation != 0) DropFixture(e);
            if (c->isTrigger) {  // triggers without a body only meet bodies in the trigger pass
                DropFixture(e);
                continue;
            }
            // The static body carries the position and angle and the fixture sits at its origin,
            // so moving the collider moves the body without rebuilding the shape.
            ColliderShape local = shape;
            local.center = {0, 0};
            local.angle = 0;
            if (!e.ownBody) {
                b2BodyDef def;
                def.type = b2_staticBody;
                e.ownBody = world.CreateBody(&def);
            }
            if (!Near(FromB2(e.ownBody->GetPosition()), shape.center) ||
                !Near(e.ownBody->GetAngle(), shape.angle))
                e.ownBody->SetTransform(ToB2(shape.center), shape.angle);
            // The trigger flag needs no test, since a fixture on an own body is always solid.
            if (e.fixture && SameShape(local, e.built)) continue;
            if (e.fixture) e.ownBody->DestroyFixture(e.fixture);
            e.fixture = MakeFixture(e.ownBody, local, false, nullptr, e.order);
            e.built = local;
            e.builtTrigger = false;
        }
        for (Slot* s : massChanged) ApplyMass(*s);
    }

    // Bodies into transforms, after a step.
    void SyncOut() {
        for (Slot& s : slots) {
            if (!s.body || !s.ref || !s.enabled) continue;
            Rigidbody2D* rb = s.owner;
            if (rb->hasMoveTarget_) {
                // A move target lasts for one step. A kinematic body then gets its set velocity
                // back, or it would go on at the speed of the move.
                rb->hasMoveTarget_ = false;
                if (s.body->GetType() == b2_kinematicBody)
                    s.body->SetLinearVelocity(ToB2(rb->velocity_));
            }
            if (s.body->GetType() == b2_staticBody) continue;
            Transform* t = rb->transform();
            b2Vec2 p = s.body->GetPosition();
            Vector3 old = t->position();
            // Physics knows nothing of z, so the object keeps the depth it had.
            t->SetPosition({p.x, p.y, old.z});
            if (!rb->freezeRotation()) t->SetRotation(s.body->GetAngle() * kRadToDeg);
            // Read back rather than taken from Box2D, so that rounding in the transform isn't
            // mistaken for a move by other code.
            rb->lastWritten_ = t->position();
            rb->written_ = true;
        }
    }

    // Every trigger against every other collider, one of the two on a body.
    void TriggerPass() {
        // Each shape is worked out once for the pass, after SyncOut, so the overlaps match where
        // the step left the objects.
        struct Live {
            Entry* entry;
            Collider2D* collider;
            ColliderShape shape;
            Rigidbody2D* body;
        };
        std::vector<Live> live;
        bool anyTrigger = false;
        for (Entry& e : entries) {
            Collider2D* c = e.ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            anyTrigger = anyTrigger || c->isTrigger;
            live.push_back({&e, c, c->worldShape(), c->attachedRigidbody()});
        }
        std::set<PairKey> now;
        // With no trigger active the pair tests are skipped and the new set stays empty, which
        // ends all the old pairs.
        if (anyTrigger) {
            for (size_t i = 0; i < live.size(); ++i) {
                // Starting past i visits each pair once and never a collider with itself: four
                // colliders give six pairs.
                for (size_t j = i + 1; j < live.size(); ++j) {
                    const Live& a = live[i];
                    const Live& b = live[j];
                    if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
                    if (!a.body && !b.body) continue;
                    // Colliders on one body move together, so they don't trigger each other.
                    if (a.body && a.body == b.body) continue;
                    if (ShapesOverlap(a.shape, b.shape))
                        now.insert(MakePair(a.entry->order, b.entry->order));
                }
            }
        }
        // Exits are queued before enters. If {1, 2} and {1, 3} overlapped before and {1, 3} and
        // {1, 4} do now, 1 and 2 exit, 1 and 4 enter, and 1 and 3 hear nothing.
        for (const PairKey& k : triggerPairs)
            if (!now.count(k)) QueuePair(k, Pending::TriggerExit);
        for (const PairKey& k : now)
            if (!triggerPairs.count(k)) QueuePair(k, Pending::TriggerEnter);
        triggerPairs = std::move(now);
    }

    void QueuePair(const PairKey& k, Pending::Kind kind) {
        Entry* a = EntryOf(k.first);
        Entry* b = EntryOf(k.second);
        // A collider removed since the last step has no entry, so its old pairs end in silence.
        if (!a || !b) return;
        pending.push_back({a->ref, b->ref, kind, {}});
    }

    static void Tell(Collider2D* self, Collider2D* other, Pending::Kind kind, Vector2 rel) {
        GameObject* object = self->gameObject();
        if (!object || object->IsDestroyed() || !object->activeInHierarchy()) return;
        // Gathered before the first call, as a handler may add or remove components and upset a
        // walk over the live list.
        std::vector<Ref<Component>> handlers;
        for (auto& c : object->components())
            if (dynamic_cast<ContactHandler*>(c.get()) && !IsDestroyPending(c.get()))
                handlers.emplace_back(c.get());
        // Seen from self: the other collider comes first and self's own second.
        Collision2D collision{other, self, other->attachedRigidbody(), rel};
        for (Ref<Component>& ref : handlers) {
            Component* c = ref.get();
            // An earlier handler destroyed this one.
            if (!c) continue;
            auto* h = dynamic_cast<ContactHandler*>(c);
            World::SafeCall(c, "contact", [&] {
                switch (kind) {
                    case Pending::TriggerEnter:
                        h->OnTriggerEnter2D(other);
                        break;
                    case Pending::TriggerExit:
                        h->OnTriggerExit2D(other);
                        break;
                    case Pending::CollisionEnter:
                        h->OnCollisionEnter2D(collision);
                        break;
                    case Pending::CollisionExit:
                        h->OnCollisionExit2D(collision);
                        break;
                }
            });
        }
    }

    void Deliver() {
        std::vector<Pending> batch;
        // Contacts that handlers cause, such as those ended by destroying a body, go into the
        // emptied queue and wait for the next step.
        batch.swap(pending);
        for (Pending& p : batch) {
            Collider2D* a = p.self.get();
            Collider2D* b = p.other.get();
            if (!a || !b)
                continue;  // a collider destroyed meanwhile hears nothing, and is not named
            Tell(a, b, p.kind, p.relativeVelocity);
            // The first side's handlers may have destroyed either collider, so both Refs are read
            // again.
            if ((a = p.self.get()) && (b = p.other.get()))
                Tell(b, a, p.kind, p.relativeVelocity * -1.0f);
        }
    }
};

PhysicsWorld& PhysicsWorld::Current() {
    auto& world = Instance();
    if (!world) world = std::make_unique<PhysicsWorld>();
    return *world;
}

void PhysicsWorld::StepExisting(float dt) {
    if (PhysicsWorld* world = Existing()) world->Step(dt);
}

PhysicsWorld* PhysicsWorld::Existing() {
    return Instance().get();
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() const {
    return FromB2(impl_->world.GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    impl_->world.SetGravity(ToB2(gravity));
}

void PhysicsWorld::Step(float dt) {
    impl_->SyncIn(dt);
    // The 8 and 3 are Box2D's velocity and position iterations: more is steadier but slower.
    impl_->world.Step(dt, 8, 3);
    impl_->SyncOut();
    impl_->TriggerPass();
    impl_->Deliver();
}

bool PhysicsWorld::IsAlive(BodyHandle handle) const {
    return impl_->Find(handle) != nullptr;
}

// Goes through the Ref, so it gives null for a component that is gone even while its slot remains.
Rigidbody2D* PhysicsWorld::BodyOwner(BodyHandle handle) const {
    Impl::Slot* s = impl_->Find(handle);
    return s ? s->ref.get() : nullptr;
}

// Counts the static bodies made for lone colliders as well as those of Rigidbody2Ds.
int PhysicsWorld::bodyCount() const {
    return impl_->world.GetBodyCount();
}

std::vector<Collider2D*> PhysicsWorld::ActiveColliders() const {
    std::vector<Collider2D*> out;
    // Walks backwards to put the latest created first, the order that SortTopmostFirst's stable
    // sort keeps among ties.
    for (auto it = impl_->entries.rbegin(); it != impl_->entries.rend(); ++it)
        if (Collider2D* c = it->ref.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

namespace {
// Sibling indices from the root down: later paths draw later, on top.
std::vector<int> DrawPath(const Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

// Paths compare number by number and a longer path beats its own beginning. A parent at {0, 2},
// its child at {0, 2, 0} and the parent's next sibling at {0, 3} come out as sibling, child,
// parent.
void PhysicsWorld::SortTopmostFirst(std::vector<Collider2D*>& colliders) {
    if (colliders.size() < 2) return;
    std::vector<std::pair<std::vector<int>, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* c : colliders) keyed.emplace_back(DrawPath(c->transform()), c);
    // Stable: colliders drawn at one place keep latest-created first.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

void PhysicsWorld::AddCollider(Collider2D* collider) {
    // Enabling a collider again keeps its entry, and with it its creation order.
    if (collider->order_ != 0 && impl_->EntryOf(collider->order_)) return;
    collider->order_ = impl_->nextOrder++;
    Impl::Entry entry;
    entry.ref = Ref<Collider2D>(collider);
    entry.order = collider->order_;
    impl_->entries.push_back(entry);
    impl_->entryIndex[collider->order_] = impl_->entries.size() - 1;
}

void PhysicsWorld::RemoveCollider(Collider2D* collider) {
    Impl::Entry* e = impl_->EntryOf(collider->order_);
    if (!e) return;
    // Comes before the erase because Box2D reports the contacts that end here, and Note looks the
    // entry up.
    impl_->DropFixture(*e);
    impl_->entries.erase(impl_->entries.begin() +
                         static_cast<long>(impl_->entryIndex[collider->order_]));
    impl_->Reindex();
}

// Takes a freed slot if there is one, otherwise adds one. The body starts without fixtures; the
// next SyncIn puts the object's colliders on it.
BodyHandle PhysicsWorld::CreateBody(Rigidbody2D* body) {
    std::uint32_t index;
    if (!impl_->freeSlots.empty()) {
        index = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(impl_->slots.size());
        impl_->slots.emplace_back();
    }
    Impl::Slot& s = impl_->slots[index];
    b2BodyDef def;
    Vector3 p = body->transform()->position();
    def.position.Set(p.x, p.y);
    def.angle = body->transform()->rotation() * kDegToRad;
    def.linearVelocity = ToB2(body->velocity_);
    s.body = impl_->world.CreateBody(&def);
    s.owner = body;
    s.ref = Ref<Rigidbody2D>(body);
    s.generation = NextGeneration();
    s.enabled = true;
    BodyHandle handle{index, s.generation};
    // Must be set before ApplySettings, which finds the body through it.
    body->handle_ = handle;
    ApplySettings(body);
    return handle;
}

void PhysicsWorld::DestroyBody(BodyHandle handle) {
    Impl::Slot* s = impl_->Find(handle);
    if (!s) return;
    // Box2D frees the fixtures along with the body, so the entries must let go of them first, or a
    // later DropFixture would use freed memory.
    for (Impl::Entry& e : impl_->entries)
        if (e.onBody == handle) {
            e.fixture = nullptr;  // goes with the body
            e.onBody = {};
        }
    impl_->world.DestroyBody(s->body);
    *s = Impl::Slot{};
    // The cleared slot has no body, so the old handle already reads as gone; the next user gets a
    // new generation.
    impl_->freeSlots.push_back(handle.index);
}

// A disabled body leaves the simulation but keeps its slot, so its handle stays alive.
void PhysicsWorld::SetBodyEnabled(BodyHandle handle, bool enabled) {
    if (Impl::Slot* s = impl_->Find(handle)) {
        s->enabled = enabled;
        s->body->SetEnabled(enabled);
    }
}

void PhysicsWorld::ApplySettings(Rigidbody2D* body) {
    Impl::Slot* s = impl_->Find(body->handle_);
    if (!s) return;
    b2BodyType type = body->bodyType() == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                      : body->bodyType() == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                       : b2_staticBody;
    if (s->body->GetType() != type) s->body->SetType(type);
    s->body->SetGravityScale(body->gravityScale());
    s->body->SetLinearDamping(body->drag());
    s->body->SetFixedRotation(body->freezeRotation());
    for (b2Fixture* f = s->body->GetFixtureList(); f; f = f->GetNext()) {
        f->SetFriction(body->friction());
        f->SetRestitution(body->bounciness());
    }
    // Comes last because changing the type or the fixed rotation makes Box2D compute the mass from
    // the fixtures again.
    impl_->ApplyMass(*s);
}

Vector2 PhysicsWorld::BodyVelocity(BodyHandle handle) const {
    Impl::Slot* s = impl_->Find(handle);
    // A handle to a body that is gone reads as zero velocity.
    return s ? FromB2(s->body->GetLinearVelocity()) : Vector2{};
}

void PhysicsWorld::SetBodyVelocity(BodyHandle handle, Vector2 velocity) {
    if (Impl::Slot* s = impl_->Find(handle)) s->body->SetLinearVelocity(ToB2(velocity));
}

Vector2 PhysicsWorld::BodyPosition(BodyHandle handle) const {
    Impl::Slot* s = impl_->Find(handle);
    return s ? FromB2(s->body->GetPosition()) : Vector2{};
}

void PhysicsWorld::ApplyForce(BodyHandle handle, Vector2 force, bool impulse) {
    Impl::Slot* s = impl_->Find(handle);
    if (!s) return;
    // An impulse changes the velocity at once, by 3 for an impulse of 6 on a mass of 2, while a
    // force acts over the next step. Both wake a sleeping body.
    if (impulse)
        s->body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        s->body->ApplyForceToCenter(ToB2(force), true);
}

}  // namespace engine::physics
