/*
 * Owns the scenes and takes objects and components through their life: creation, waking, the frame
 * hooks and destruction. Components stand in one shared list sorted by execution order and then
 * creation number, and the frame passes work from copies of it, so hooks may change the list.
 * Waking is held back while a build is open and happens when the outermost one ends. Destroy only
 * marks and queues, ProcessDestroys carries the queue out, and DestroyNow acts at once. A
 * destroyed component leaves a null in the shared list until a later sweep.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

namespace {
// Worlds stack: a new one takes over as current and its destructor puts the previous one back, so
// they must end in the reverse order of their creation.
World* g_current = nullptr;
// Components woken so far (any world), and the count each world's start pass last saw.
std::uint64_t g_wakes = 0;
// Components destroyed so far, in any world: a frame pass checks whether any went while it ran.
std::uint64_t g_destroyedAtOnce = 0;
// The map is keyed by address, so the destructor removes its entry; a later World at the same
// address would otherwise inherit an old count.
std::unordered_map<const World*, std::uint64_t>& WakesSeen() {
    static std::unordered_map<const World*, std::uint64_t> seen;
    return seen;
}
}  // namespace

World::World()
    : routines_(std::make_unique<RoutineRunner>()), invokes_(std::make_unique<InvokeRunner>()) {
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Objects go first, while this World is still in place for their OnDisable and OnDestroy
    // hooks.
    DestroyAll();
    // Ends the routines that have no owner, which destroying components does not reach.
    routines_->StopEverything();
    WakesSeen().erase(this);
    g_current = previous_;
}

World* World::Current() {
    return g_current;
}

// Keeps a throwing hook from ending the pass that called it: the exception is logged with the
// component's type and the hook's name, and the caller carries on. A null component is logged as
// "?".
void World::SafeCall(Component* component, const char* hook, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") +
                   (component ? std::string(component->TypeName()) : std::string("?")) + "." +
                   hook + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") +
                   (component ? std::string(component->TypeName()) : std::string("?")) + "." +
                   hook);
    }
}

// ---- scenes ----

Scene* World::CreateScene(const std::string& name, int buildIndex) {
    scenes_.push_back(std::make_unique<Scene>(name, buildIndex, nextSceneHandle_++));
    Scene* s = scenes_.back().get();
    // The first scene becomes the active one, and so does the next scene created after the active
    // one is lost with none left.
    if (!active_) active_ = s;
    return s;
}

void World::SetActiveScene(Scene* scene) {
    if (scene) active_ = scene;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    if (dontDestroy_) out.push_back(dontDestroy_.get());
    return out;
}

// Returns the earliest created match. The survivors' scene is not searched, although LoadedScenes
// lists it.
Scene* World::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* World::FindScene(int buildIndex) const {
    for (auto& s : scenes_)
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

Scene* World::dontDestroyScene() {
    if (!dontDestroy_) dontDestroy_ = std::make_unique<Scene>("DontDestroyOnLoad", -1, 0);
    return dontDestroy_.get();
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, since a child cannot outlive a root that is unloaded without it.
    GameObject* root = object->transform()->root()->gameObject();
    // The second test covers the time before the survivors' scene exists, when a root without a
    // scene would compare equal to its null pointer.
    if (root->scene() == dontDestroy_.get() && dontDestroy_) return;
    MoveToScene(root, dontDestroyScene());
}

// Lists a parent before its children; DestroyNow relies on this when it walks the list backwards
// to free children first.
void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) const {
    out.push_back(root);
    for (Transform* child : root->transform()->children()) CollectSubtree(child->gameObject(), out);
}

void World::MoveToScene(GameObject* root, Scene* destination) {
    if (!root || !destination || root->scene() == destination) return;
    // Detaching comes first because Adopt lists as roots just those objects that have no parent.
    // The world position is kept.
    if (root->transform()->parent()) root->transform()->SetParent(nullptr);
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    for (GameObject* o : subtree) {
        Scene* from = o->scene();
        if (!from || from == destination) continue;
        auto owned = from->Release(o);
        if (owned) destination->Adopt(std::move(owned));
    }
}

void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    // A copy is walked, since DestroyNow takes each root out of the scene's own list.
    auto roots = scene->GetRootGameObjects();
    for (GameObject* root : roots) DestroyNow(root);
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == scene; });
    // The survivors' scene is not in scenes_, so unloading it destroys its objects but leaves the
    // scene itself in place.
    if (it == scenes_.end()) return;
    (*it)->loaded_ = false;
    if (active_ == scene) active_ = nullptr;
    scenes_.erase(it);
    // When the active scene goes, the first remaining one takes its place.
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void World::MergeScenes(Scene* source, Scene* destination) {
    if (!source || !destination || source == destination) return;
    auto roots = source->GetRootGameObjects();
    for (GameObject* root : roots) MoveToScene(root, destination);
    // Done before the unload, which would otherwise hand the active role to the first scene left
    // rather than to the destination.
    if (active_ == source) active_ = destination;
    UnloadScene(source);
}

// ---- construction and waking ----

void World::BeginConstruction(Scene* target) {
    constructionTargets_.push_back(target);
}

// Builds nest, and just the end of the outermost one wakes objects, so hooks see the finished
// tree.
void World::EndConstruction() {
    if (constructionTargets_.empty()) return;
    constructionTargets_.pop_back();
    if (!constructionTargets_.empty()) return;
    // The list is moved out because hooks run by Wake may open builds of their own and fill it
    // again. An object appears once per attached component, but the flags in WakeComponent keep
    // its hooks from running twice.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& ref : pending)
        if (GameObject* o = ref.get()) Wake(o);
}

GameObject* World::CreateObjectIn(Scene* scene, const std::string& name, GameObject* parent) {
    // Without a given scene, the innermost build's target is used, then the active scene, then a
    // new one.
    if (!scene)
        scene = !constructionTargets_.empty() && constructionTargets_.back()
                    ? constructionTargets_.back()
                    : active_;
    if (!scene) scene = CreateScene("Untitled", -1);
    auto owned = std::make_unique<GameObject>(name);
    GameObject* raw = owned.get();
    raw->sequence_ = nextSequence_++;
    scene->Adopt(std::move(owned));
    // Local placement is kept as it is, so a new object sits at its parent's origin.
    if (parent) raw->transform()->SetParent(parent->transform(), false);
    return raw;
}

void World::OnComponentAttached(Component* component) {
    component->sequence_ = nextSequence_++;
    auto key = [](const Component* c) { return std::pair(c->ExecutionOrder(), c->sequence_); };
    // Finds the place by execution order, then by creation. A new component with order 0 and
    // number 12 goes after (0, 9) and before (10, 3).
    auto pos = std::upper_bound(ordered_.begin(), ordered_.end(), component,
                                [&](const Component* a, const Component* b) {
                                    if (!b) return true;
                                    return key(a) < key(b);
                                });
    ordered_.insert(pos, component);
    if (constructing()) {
        pendingWake_.emplace_back(component->gameObject());
        return;
    }
    WakeComponent(component);
}

// May be called repeatedly: Awake runs once in a component's life, OnEnable once per enabling. A
// component on an inactive object is left untouched until activation brings it here again.
void World::WakeComponent(Component* c) {
    ++g_wakes;  // the only way a component comes to await its first-frame hook
    GameObject* o = c->gameObject();
    if (!o->activeInHierarchy() || c->destroyPending_ || o->destroyPending_) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        SafeCall(c, "Awake", [c] { c->Awake(); });
    }
    // State is checked again because Awake may have disabled the component, marked it for
    // destruction or deactivated its object.
    if (c->enabled_ && !c->enableCalled_ && !c->destroyPending_ && o->activeInHierarchy()) {
        c->enableCalled_ = true;
        SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

void World::Wake(GameObject* object) {
    if (!object->activeInHierarchy()) return;
    // The list is copied because a hook may attach components to the same object.
    std::vector<Component*> comps;
    for (auto& c : object->components_) comps.push_back(c.get());
    for (Component* c : comps) WakeComponent(c);
}

void World::DisableComponent(Component* c) {
    // Routines stop even if OnEnable was not called. The flag below pairs the hooks, so OnDisable
    // runs only after an OnEnable.
    routines_->StopAll(c);
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::SetComponentEnabled(Component* c, bool value) {
    if (c->enabled_ == value) return;
    c->enabled_ = value;
    // Inside a build, a component that has not awoken just stores the value; the wake at the end
    // of the build reads it.
    if (constructing() && !c->awoken_) return;
    if (value)
        WakeComponent(c);
    else
        DisableComponent(c);
}

// Compares activity in the hierarchy, not the object's own switch, so moving between two active
// parents runs no hooks.
void World::OnActiveChanged(GameObject* object, bool wasActive) {
    bool nowActive = object->activeInHierarchy();
    if (wasActive == nowActive) return;
    if (constructing() && nowActive) {
        pendingWake_.emplace_back(object);  // woken with the rest of the build
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) {
        if (nowActive) {
            // A descendant may be switched off itself, or an earlier hook in this loop may have
            // deactivated it.
            if (o->activeInHierarchy()) Wake(o);
            continue;
        }
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) DisableComponent(c);
    }
}

void World::OnObjectReparented(GameObject* object, bool wasActive) {
    OnActiveChanged(object, wasActive);
}

// ---- destruction ----

void World::Destroy(GameObject* object) {
    // The whole subtree is marked but only its top is queued, so a later Destroy on a child is
    // ignored. Marked objects are not woken any more.
    if (!object || object->destroyPending_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) o->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    // Queued as a Ref, which reads empty if the component is destroyed along with its object
    // before the queue is worked off.
    componentDestroyQueue_.emplace_back(component);
}

// Runs OnDisable before OnDestroy, and skips OnDestroy for a component that never awoke.
void World::DestroyComponentNow(Component* c) {
    DisableComponent(c);
    if (c->awoken_) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
    // Stops routines a second time, as the two hooks may have started new ones since
    // DisableComponent.
    routines_->StopAll(c);
    invokes_->Cancel(c);
    c->MarkDestroyed();
    // A null keeps the other positions unchanged; the sweeps in DestroyNow and ProcessDestroys
    // remove it.
    std::replace(ordered_.begin(), ordered_.end(), c, static_cast<Component*>(nullptr));
    // Tells a running ForEachLive that its saved pointers now need checking.
    ++g_destroyedAtOnce;
}

void World::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* o : subtree) o->destroyPending_ = true;
    // OnDisable runs over the entire subtree before the first OnDestroy, so no component is torn
    // down while others below the same root are still enabled.
    for (GameObject* o : subtree) {
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) DisableComponent(c);
    }
    for (GameObject* o : subtree) {
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->life_->alive) DestroyComponentNow(c);
        }
        // From here on a Ref to the object reads empty, though its memory lasts until the release
        // below.
        o->life_->alive = false;
    }
    // Release bottom-up so parents outlive their children's detach.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        o->transform()->DetachFromParent();
        if (Scene* s = o->scene()) s->Release(o).reset();
    }
    std::erase(ordered_, static_cast<Component*>(nullptr));
}

// Destroys what was created from a given number on, picking the topmost new objects. With 40 given
// and object 42 under 41 under 7, just 41 is picked, and 42 goes with it.
void World::DiscardSince(std::uint64_t sequence) {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* o : AllObjects(true)) {
        if (o->sequence() < sequence) continue;
        Transform* parent = o->transform()->parent();
        if (!parent || parent->gameObject()->sequence() < sequence) roots.emplace_back(o);
    }
    // Refs are used because destroying one root may, through its hooks, destroy another in the
    // list.
    for (const Ref<GameObject>& root : roots)
        if (GameObject* o = root.get()) DestroyNow(o);
}

void World::ProcessDestroys() {
    // Destroying can queue more destroys (OnDestroy hooks); run until quiet.
    for (int round = 0; round < 16; ++round) {
        if (destroyQueue_.empty() && componentDestroyQueue_.empty()) break;
        // The queue is moved out so that hooks add to an empty one, which the next round handles.
        // Whatever is left after 16 rounds waits for the next call.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : comps) {
            Component* c = ref.get();
            if (!c) continue;
            GameObject* o = c->gameObject();
            DestroyComponentNow(c);
            auto& list = o->components_;
            // Frees the component; until here it was only marked destroyed and dropped from the
            // order.
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* o = ref.get()) DestroyNow(o);
    }
    std::erase(ordered_, static_cast<Component*>(nullptr));
}

void World::DestroyAll() {
    // Includes the survivors' scene, which is then destroyed with the rest.
    std::vector<Scene*> all = LoadedScenes();
    for (Scene* s : all) {
        auto roots = s->GetRootGameObjects();
        for (GameObject* r : roots)
            if (!r->IsDestroyed()) DestroyNow(r);
    }
    scenes_.clear();
    dontDestroy_.reset();
    active_ = nullptr;
    // Hooks may have queued further destroys, which mean nothing once the scenes are gone.
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    invokes_->Clear();
}

// ---- frame phases ----

std::vector<Component*> World::OrderedSnapshot() const {
    std::vector<Component*> out;
    out.reserve(ordered_.size());
    for (Component* c : ordered_)
        if (c) out.push_back(c);
    return out;
}

namespace {
// Sharing ownership of the liveness block lets it be read after the component itself has been
// freed.
struct Live {
    Component* c;
    std::shared_ptr<Liveness> life;
};
std::vector<Live> WithLife(const std::vector<Component*>& list) {
    std::vector<Live> out;
    out.reserve(list.size());
    for (Component* c : list) out.push_back({c, c->LivenessBlock()});
    return out;
}
// A component a frame pass may call: its address and its creation number.
struct Entry {
    Component* c;
    std::uint64_t sequence;
};

// The components of `ordered` that `mayRun` picks when a pass begins, in order.
template <class MayRun, class SequenceOf>
std::vector<Entry> Pass(const std::vector<Component*>& ordered, MayRun mayRun,
                        SequenceOf sequenceOf) {
    // Candidates are fixed before the first hook runs, so components attached during a pass wait
    // for the next one.
    std::vector<Entry> out;
    for (Component* c : ordered)
        if (c && mayRun(c)) out.push_back({c, sequenceOf(c)});
    return out;
}

// Calls `call` on each entry whose component still exists when its turn comes. Hooks rarely
// destroy components at once (a scene unloaded in the middle of a frame); once one has,
// each entry is looked up among the live components, by address and creation number, since
// a new component may have taken a destroyed one's address.
template <class SequenceOf, class Call>
void ForEachLive(const std::vector<Entry>& entries, const std::vector<Component*>& ordered,
                 SequenceOf sequenceOf, Call call) {
    const std::uint64_t before = g_destroyedAtOnce;
    std::uint64_t seen = before;
    std::unordered_set<const Component*> live;
    for (const Entry& e : entries) {
        // While the count stands still, entries are called without a lookup. After a destruction
        // the set is built once and reused until the count moves again.
        if (g_destroyedAtOnce != before) {
            if (seen != g_destroyedAtOnce || live.empty()) {
                seen = g_destroyedAtOnce;
                live.clear();
                for (Component* c : ordered)
                    if (c) live.insert(c);
            }
            // The address is tested first, so a number is read only from a component that exists.
            // If number 17 is gone and number 90 sits at its address, the entry for 17 is skipped.
            if (!live.contains(e.c) || sequenceOf(e.c) != e.sequence) continue;
        }
        call(e.c);
    }
}
}  // namespace

void World::RunStarts() {
    // Most frames start nothing: the pass runs only when a component woke since the last.
    std::uint64_t& seen = WakesSeen()[this];
    // The count covers all worlds, so a wake in another one costs at most an extra pass here.
    if (seen == g_wakes) return;
    // Stored before the pass, so a component woken by a Start hook raises the count past it and
    // gets its turn in the next pass.
    seen = g_wakes;
    auto sequenceOf = [](const Component* c) { return c->sequence_; };
    // Only this pass starts a component, so one started before it is left out.
    auto entries = Pass(
        ordered_, [](const Component* c) { return !c->started_; }, sequenceOf);
    ForEachLive(entries, ordered_, sequenceOf, [](Component* c) {
        // An earlier Start may have disabled this component or started a nested pass. One that is
        // skipped while inactive stays unstarted, and waking it raises the count again.
        if (!c->isActiveAndEnabled() || c->started_ || !c->awoken_) return;
        // Set before the call, so a Start that throws is not tried again.
        c->started_ = true;
        SafeCall(c, "Start", [c] { c->Start(); });
    });
}

// A component not started when a pass begins is not started during it (only the start pass
// starts components), so the update passes take only the started ones, and of those only the
// ones whose class has the hook.
void World::RunUpdates() {
    auto sequenceOf = [](const Component* c) { return c->sequence_; };
    auto entries = Pass(
        ordered_, [](const Component* c) { return c->started_ && !c->noUpdate_; }, sequenceOf);
    ForEachLive(entries, ordered_, sequenceOf, [](Component* c) {
        // Activity is tested at the component's turn, so one disabled by an earlier Update in this
        // pass is left out.
        if (c->isActiveAndEnabled()) SafeCall(c, "Update", [c] { c->Update(); });
    });
}

void World::RunFixedUpdates() {
    auto sequenceOf = [](const Component* c) { return c->sequence_; };
    // Selection needs a finished start pass: a component that is awake but not started gets no
    // fixed step yet.
    auto entries = Pass(
        ordered_, [](const Component* c) { return c->started_ && !c->noFixedUpdate_; }, sequenceOf);
    ForEachLive(entries, ordered_, sequenceOf, [](Component* c) {
        if (c->isActiveAndEnabled()) SafeCall(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    });
}

void World::RunLateUpdates() {
    auto sequenceOf = [](const Component* c) { return c->sequence_; };
    auto entries = Pass(
        ordered_, [](const Component* c) { return c->started_ && !c->noLateUpdate_; }, sequenceOf);
    // A component disabled during the update pass gets no late update in the same frame.
    ForEachLive(entries, ordered_, sequenceOf, [](Component* c) {
        if (c->isActiveAndEnabled()) SafeCall(c, "LateUpdate", [c] { c->LateUpdate(); });
    });
}

void World::BroadcastPause(bool paused) {
    // Only the object's activity counts here, so disabled and not yet started components are told
    // too. Liveness is tested first because an earlier hook may have freed the component.
    for (auto& l : WithLife(OrderedSnapshot()))
        if (l.life->alive && l.c->gameObject()->activeInHierarchy())
            SafeCall(l.c, "OnApplicationPause", [&] { l.c->OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focused) {
    for (auto& l : WithLife(OrderedSnapshot()))
        if (l.life->alive && l.c->gameObject()->activeInHierarchy())
            SafeCall(l.c, "OnApplicationFocus", [&] { l.c->OnApplicationFocus(focused); });
}

void World::BroadcastQuit() {
    for (auto& l : WithLife(OrderedSnapshot()))
        if (l.life->alive && l.c->gameObject()->activeInHierarchy())
            SafeCall(l.c, "OnApplicationQuit", [&] { l.c->OnApplicationQuit(); });
}

std::vector<GameObject*> World::AllObjects(bool includeInactive) const {
    std::vector<GameObject*> out;
    for (Scene* s : LoadedScenes())
        for (auto& o : s->objects_)
            if (!o->IsDestroyed() && (includeInactive || o->activeInHierarchy()))
                out.push_back(o.get());
    // Objects come scene by scene and may have moved between scenes, so sorting by number restores
    // creation order across them.
    std::sort(out.begin(), out.end(),
              [](GameObject* a, GameObject* b) { return a->sequence() < b->sequence(); });
    return out;
}

// These static forwards act on the current World and do nothing when there is none.
void Object::Destroy(GameObject* object) {
    if (World* w = World::Current()) w->Destroy(object);
}
void Object::Destroy(Component* component) {
    if (World* w = World::Current()) w->Destroy(component);
}
void Object::DontDestroyOnLoad(GameObject* object) {
    if (World* w = World::Current()) w->DontDestroyOnLoad(object);
}

}  // namespace engine
