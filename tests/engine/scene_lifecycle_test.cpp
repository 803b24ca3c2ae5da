// Scene objects, hook order, destruction and finds, as the game relies on them.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::Scene;

// Every hook of the recording components appends one "label.Hook" entry here, so a test reads call
// order from positions and call counts from repeats. It is a namespace-level object and outlives
// each test.
std::vector<std::string> g_trace;

// Probe component: each hook leaves one trace entry, and the label tells instances apart. The
// public members are set by the tests through the pointer that AddComponent returns.
class Recorder : public Component {
    ENGINE_COMPONENT("Tests.Recorder")
    explicit Recorder(std::string label = "") : label_(std::move(label)) {}
    void Awake() override {
        g_trace.push_back(label_ + ".Awake");
        // The search happens inside Awake itself, so sawOther tells whether the named object
        // existed at that moment. lookFor must be set before Awake runs; setting it after
        // AddComponent works inside scene and prefab builders, because nothing wakes until the
        // builder has returned.
        if (!lookFor.empty()) sawOther = GameObject::Find(lookFor) != nullptr;
    }
    void OnEnable() override { g_trace.push_back(label_ + ".OnEnable"); }
    void Start() override { g_trace.push_back(label_ + ".Start"); }
    void Update() override {
        // Recorded before the throw, so an Update that fails still counts as called.
        g_trace.push_back(label_ + ".Update");
        if (throwInUpdate) throw std::runtime_error("boom");
    }
    void OnDisable() override { g_trace.push_back(label_ + ".OnDisable"); }
    void OnDestroy() override { g_trace.push_back(label_ + ".OnDestroy"); }
    std::string label_;
    std::string lookFor;
    bool sawOther = false;
    bool throwInUpdate = false;
};

// A Recorder that leaves the same entries but runs ahead of plain ones: a lower ExecutionOrder
// value comes first in the pass.
class Early : public Recorder {
    ENGINE_COMPONENT("Tests.Early")
    using Recorder::Recorder;
    int ExecutionOrder() const override { return -100; }
};

class SceneTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Cleared after the base set-up, so neither an earlier test nor the fixture's own start
        // leaves entries behind.
        g_trace.clear();
    }
    // Gives the position of the first match, or g_trace.size() when there is none. A missing entry
    // therefore compares as later than every recorded one: EXPECT_LT(IndexOf(x), IndexOf(y))
    // proves that x was recorded, but not y. Tests that need y as well check it against
    // g_trace.size() separately.
    size_t IndexOf(const std::string& entry) {
        for (size_t i = 0; i < g_trace.size(); ++i)
            if (g_trace[i] == entry) return i;
        return g_trace.size();
    }
};

// The builder only creates objects; waking is a second step over the finished scene. That is why
// the Awake of "a" can find "B", which the builder creates later.
TEST_F(SceneTest, LoadCreatesEveryObjectBeforeAnyAwakeThenWakesObjectByObject) {
    engine::SceneManager::Register(90, "HookOrder", [](Scene& s) {
        auto* a = s.CreateObject("A")->AddComponent<Recorder>("a");
        a->lookFor = "B";  // created after A, must already be findable
        s.CreateObject("B")->AddComponent<Recorder>("b");
    });
    LoadScene(90);
    // Exact equality fixes the pairing too: each object gets Awake and OnEnable together, rather
    // than all Awakes followed by all OnEnables.
    EXPECT_EQ(g_trace,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    EXPECT_TRUE(GameObject::Find("A")->GetComponent<Recorder>()->sawOther);

    // Start runs on the next frame, before the first Update, never inside the load.
    StepFrames(1);
    EXPECT_LT(IndexOf("a.Start"), IndexOf("a.Update"));
    // Compared with a.Update, not b.Update: every pending Start runs before the first Update of
    // the frame, not merely before the same component's own.
    EXPECT_LT(IndexOf("b.Start"), IndexOf("a.Update"));
}

// The object with the default order is created first, so creation order alone would give the
// opposite result.
TEST_F(SceneTest, ExecutionOrderRunsBeforeCreationOrder) {
    auto* late = GameObject::Create("late");
    late->AddComponent<Recorder>("late");
    GameObject::Create("early")->AddComponent<Early>("early");
    // Drops what was recorded during creation, leaving only the entries of the one frame that
    // follows.
    g_trace.clear();
    StepFrames(1);
    EXPECT_LT(IndexOf("early.Update"), IndexOf("late.Update"));
    EXPECT_LT(IndexOf("early.Start"), IndexOf("late.Start"));
}

// Destroy only marks the object; the removal happens in the frame stepped afterwards. From then on
// obj and rec dangle, so the test reads only the Refs and a fresh Find.
TEST_F(SceneTest, DestroyIsDeferredAndRefsReadEmptyAfterwards) {
    auto* obj = GameObject::Create("doomed");
    auto* rec = obj->AddComponent<Recorder>("d");
    engine::Ref<Recorder> ref(rec);
    engine::Ref<GameObject> objRef(obj);
    // One full frame first, so the component has been through its Start and Update before it is
    // destroyed.
    StepFrames(1);
    engine::Object::Destroy(obj);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_EQ(GameObject::Find("doomed"), obj);
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
    EXPECT_EQ(GameObject::Find("doomed"), nullptr);
    EXPECT_LT(IndexOf("d.OnDisable"), IndexOf("d.OnDestroy"));
}

// "bad" is created first and has the same execution order as "good", so its exception comes up
// before "good" has had its turn in the pass.
TEST_F(SceneTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    GameObject::Create("bad")->AddComponent<Recorder>("bad")->throwInUpdate = true;
    GameObject::Create("good")->AddComponent<Recorder>("good");
    StepFrames(2);
    // Two frames, two calls: the throw ends neither the current pass nor the following frame.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "good.Update"), 2);
    // The message is put together from the registered component name, the hook name and the
    // exception's what().
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error, "Exception in Tests.Recorder.Update: boom"));
}

TEST_F(SceneTest, InactiveObjectsWakeWhenActivatedAndFindsSkipThem) {
    auto* obj = GameObject::Create("sleeper");
    // Deactivated before the component is added, so adding it must not wake it; the empty trace
    // below confirms that.
    obj->SetActive(false);
    obj->AddComponent<Recorder>("s");
    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(GameObject::Find("sleeper"), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<Recorder>(), nullptr);
    obj->SetActive(true);
    // No frame is stepped here: Awake and OnEnable run inside SetActive, and so does the OnDisable
    // checked below.
    EXPECT_EQ(g_trace, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    obj->SetActive(false);
    EXPECT_EQ(g_trace.back(), "s.OnDisable");
}

// A shown object by name anywhere, or by a path below it; a hidden step hides the rest.
TEST_F(SceneTest, FindShownTakesANameAnywhereThenAPathBelowIt) {
    auto* root = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel");
    panel->transform()->SetParent(root->transform());
    auto* button = GameObject::Create("Button");
    button->transform()->SetParent(panel->transform());
    EXPECT_EQ(GameObject::FindShown("Panel"), panel);  // not a root, found by name
    EXPECT_EQ(GameObject::FindShown("Panel/Button"), button);
    EXPECT_EQ(GameObject::FindShown("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::FindShown("Panel/Missing"), nullptr);
    // Only the middle step is switched off. Button's own flag is untouched, yet it counts as
    // hidden both by the full path and by its bare name.
    panel->SetActive(false);
    EXPECT_EQ(GameObject::FindShown("Canvas/Panel/Button"), nullptr);
    EXPECT_EQ(GameObject::FindShown("Button"), nullptr);
}

// Frames that wake nothing skip the first-frame pass; whatever wakes a component later, on
// a quiet scene, still gets its Start on the next frame, before its first Update.
class Activator : public Component {
    ENGINE_COMPONENT("Tests.Activator")
public:
    GameObject* target = nullptr;
    // Runs during the first-frame pass and wakes another component from inside it. target has to
    // be set by then; the test sets it right after AddComponent, before any frame is stepped.
    void Start() override {
        g_trace.push_back("activator.Start");
        target->SetActive(true);
    }
};

TEST_F(SceneTest, AComponentWokenOnAQuietSceneStartsBeforeItsFirstUpdate) {
    auto* host = GameObject::Create("host");
    auto* sleeper = GameObject::Create("sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Recorder>("inactive");
    auto* off = host->AddComponent<Recorder>("disabled");
    // Switched off by its own flag while its host object stays active, unlike the other two
    // sleepers, whose whole object is inactive.
    off->SetEnabled(false);
    auto* late = GameObject::Create("late");
    late->SetActive(false);
    late->AddComponent<Recorder>("started-by-a-start");
    struct Case {
        const char* label;
        std::function<void()> wake;
    };
    // One case for each way of waking: a new component, an activated object, an enabled component,
    // and an object activated from another component's Start. The label must equal the Recorder's
    // label, since the loop builds the trace entries from it.
    const Case cases[] = {
        {"added", [&] { host->AddComponent<Recorder>("added"); }},
        {"inactive", [&] { sleeper->SetActive(true); }},
        {"disabled", [&] { off->SetEnabled(true); }},
        {"started-by-a-start",
         [&] { GameObject::Create("activator")->AddComponent<Activator>()->target = late; }},
    };
    // The cases share one scene, and components woken by earlier rounds go on updating in later
    // ones, so each label has to be unique.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        StepFrames(30);  // quiet: nothing woke
        g_trace.clear();
        c.wake();
        // Two frames rather than one, so that the case woken from inside a Start has time for both
        // its own Start and an Update.
        StepFrames(2);
        std::string label = c.label;
        // Asserts that Start was recorded at all. Together with the last check, which does the
        // same for Update, it makes the comparison between them meaningful.
        ASSERT_LT(IndexOf(label + ".Start"), g_trace.size());
        EXPECT_LT(IndexOf(label + ".Start"), IndexOf(label + ".Update"));
        EXPECT_LT(IndexOf(label + ".Update"), g_trace.size());
    }
}

TEST_F(SceneTest, TagSearchReturnsCreationOrder) {
    for (const char* n : {"t1", "t2", "t3"}) GameObject::Create(n)->tag = "Cat";
    // Creates a second, untagged "t2" and moves it to the front of its siblings. The tag search
    // must leave it out despite the name, hence the size of three below.
    GameObject::Create("t2")->transform()->SetSiblingIndex(0);
    auto found = GameObject::FindGameObjectsWithTag("Cat");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->name, "t1");
    EXPECT_EQ(found[2]->name, "t3");
}

// "Keeper" opts out of replacement while the first scene is being built, and "Local" does not, so
// the second load must separate the two.
TEST_F(SceneTest, SingleLoadReplacesScenesButSurvivorsStay) {
    engine::SceneManager::Register(91, "First", [](Scene& s) {
        auto* keep = s.CreateObject("Keeper");
        keep->AddComponent<Recorder>("keep");
        engine::Object::DontDestroyOnLoad(keep);
        s.CreateObject("Local")->AddComponent<Recorder>("local");
    });
    engine::SceneManager::Register(92, "Second", [](Scene& s) { s.CreateObject("Other"); });
    LoadScene(91);
    // Requested by name, with no load mode given: this replaces the loaded scene instead of adding
    // to it.
    engine::SceneManager::LoadScene("Second");
    EXPECT_NE(GameObject::Find("Local"), nullptr);  // loads happen at the end of the frame
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("Local"), nullptr);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Other"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Second");
}

// With activation held back the load stops just short of the end: progress stays at 0.9, the
// operation is not done, and the scene's objects cannot be found, however many frames pass.
TEST_F(SceneTest, AdditiveLoadWithActivationHeldThenMerged) {
    engine::SceneManager::Register(93, "Boot", [](Scene& s) { s.CreateObject("BootThing"); });
    engine::SceneManager::Register(
        94, "Game", [](Scene& s) { s.CreateObject("GameThing")->AddComponent<Recorder>("game"); });
    Scene* boot = LoadScene(93);
    auto op = engine::SceneManager::LoadSceneAsync(94, engine::LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    StepFrames(5);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(GameObject::Find("GameThing"), nullptr);
    op->allowSceneActivation = true;
    // A single frame after the release is enough to create and wake the scene.
    StepFrames(1);
    ASSERT_TRUE(op->IsDone());
    // The trace starts with this entry, so nothing of the held scene had woken earlier.
    EXPECT_EQ(g_trace.front(), "game.Awake");
    Scene* game = engine::SceneManager::GetSceneByName("Game");
    engine::SceneManager::SetActiveScene(game);
    // The first scene is emptied into the second and then disappears from the lookup by name. Its
    // objects live on and report the new scene as theirs; boot is not used again after this call.
    engine::SceneManager::MergeScenes(boot, game);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Boot"), nullptr);
    EXPECT_EQ(GameObject::Find("BootThing")->scene(), game);
}

TEST_F(SceneTest, PrefabInstancesAreNamedCloneAndWakeTogether) {
    engine::Prefabs::Register("Popups/Test", [](Scene& s) {
        auto* root = s.CreateObject("Test");
        auto* child = s.CreateObject("Child", root);
        // The child looks for its root under the instance name, so this passes only if the root is
        // renamed before anything in the prefab wakes.
        child->AddComponent<Recorder>("child")->lookFor = "Test(Clone)";
        return root;
    });
    GameObject* made = engine::Prefabs::Instantiate("Popups/Test");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, "Test(Clone)");
    EXPECT_TRUE(made->transform()->Find("Child")->gameObject()->GetComponent<Recorder>()->sawOther);
    // An unregistered name gives null instead of an exception.
    EXPECT_EQ(engine::Prefabs::Instantiate("Popups/Missing"), nullptr);
}

TEST_F(SceneTest, APrefabBuilderThatThrowsLeavesNothingBehind) {
    // The return type is spelled out because the body only throws; it would otherwise be deduced
    // as void.
    engine::Prefabs::Register("Popups/Broken", [](Scene& s) -> GameObject* {
        auto* root = s.CreateObject("Broken");
        s.CreateObject("Half", root)->AddComponent<Recorder>("half");
        throw std::runtime_error("no art");
    });
    auto* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<Recorder>("keeper");
    g_trace.clear();

    // The exception stops at Instantiate, which returns null. The parent passed in belongs to the
    // caller and must survive the clean-up, as the last Find checks.
    EXPECT_EQ(engine::Prefabs::Instantiate("Popups/Broken", keeper->transform()), nullptr);
    // Frames are stepped so that any leftover would have the chance to wake and update, and so
    // show up in the trace.
    StepFrames(2);
    EXPECT_EQ(GameObject::Find("Broken"), nullptr);
    EXPECT_EQ(GameObject::Find("Half"), nullptr);
    EXPECT_EQ(IndexOf("half.Awake"), g_trace.size()) << "a half-built object never wakes";
    EXPECT_EQ(IndexOf("half.Update"), g_trace.size());
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_TRUE(logs().Contains("Exception while building prefab Popups/Broken: no art"));
}

TEST_F(SceneTest, DestroyingAParentTakesItsChildren) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>("c");
    engine::Ref<GameObject> childRef(child);
    // Only the parent is named here; the child goes with it in the same frame and still gets its
    // OnDestroy.
    engine::Object::Destroy(parent);
    StepFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_NE(IndexOf("c.OnDestroy"), g_trace.size());
}

}  // namespace

// A hook that destroys components at once (a scene unloaded in the middle of a frame): the
// rest of the frame's pass leaves them out, and a component made in their place is not called
// before its Start.
class Unloader : public Component {
    ENGINE_COMPONENT("Tests.Unloader")
public:
    Scene* doomed = nullptr;
    // Runs ahead of the default-order recorders, so their Updates still lie ahead in the same pass
    // when the scene is unloaded.
    int ExecutionOrder() const override { return -100; }
    void Update() override {
        if (!doomed) return;
        // The unloader may stand in the scene it unloads: nothing of it is read afterwards.
        Scene* scene = std::exchange(doomed, nullptr);
        engine::World::Current()->UnloadScene(scene);
        // Made right after the unload, while the pass is still running, in the same number as the
        // components the test puts in the doomed scene.
        for (int i = 0; i < 4; ++i) GameObject::Create("fresh")->AddComponent<Recorder>("fresh");
    }
};

TEST_F(SceneTest, ComponentsDestroyedAtOnceDuringAPassAreLeftOutOfItsRest) {
    Scene* other = engine::World::Current()->CreateScene("Other", 93);
    for (int i = 0; i < 4; ++i) other->CreateObject("gone")->AddComponent<Recorder>("gone");
    auto* unloader = GameObject::Create("unloader")->AddComponent<Unloader>();
    // The doomed components must already be taking part in the pass; four recorded Updates confirm
    // it before the unload is tried.
    StepFrames(1);
    ASSERT_EQ(std::count(g_trace.begin(), g_trace.end(), "gone.Update"), 4);
    g_trace.clear();

    unloader->doomed = other;
    StepFrames(1);
    // All four are destroyed within the frame, yet none gets an Update, and neither do the four
    // replacements until the next frame has given them a Start.
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "gone.OnDestroy"), 4);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "gone.Update"), 0);
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "fresh.Update"), 0);
    g_trace.clear();
    StepFrames(1);
    EXPECT_LT(IndexOf("fresh.Start"), IndexOf("fresh.Update"));
    EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "fresh.Update"), 4);
}
