// The QA kit's class-wide tools: which of two in a scene each accessor gives,
// and what it gives once that one is destroyed.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/console/PointerInput.h"
#include "qa/replay/ReadReplayInputs.h"
#include "qa/replay/SaveReplayInputs.h"
#include "qa/replay/VirtualKeyBoard.h"
#include "qa/replay/WriteReplayInputs.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Component;
using engine::GameObject;
using namespace Quorlin::VarnoxFramework::ReplayInputsSystem;
using VarnoxFramework::Cheats::CheatsManager;
using VarnoxFramework::Cheats::PointerInput;

// Checks, from one table, which of two instances a tool's static Instance() returns and what it
// returns after that one is destroyed. Tool<T> hides the component type behind two functions
// working on Component*, so a single loop can add, read and destroy every tool alike. Each row
// creates its own pair and destroys both, so nothing registered is left for the next row.
enum class Kept { First, Last };
// None means that the accessor gives null although the second instance is still alive; TheOther
// means that it finds the survivor.
enum class AfterDestroy { None, TheOther };

struct Case {
    const char* name;
    Kept kept;
    AfterDestroy after;
    std::function<Component*(GameObject*)> add;
    std::function<Component*()> instance;
};

// T needs a static Instance() and has to derive from Component. The cast keeps a null pointer
// null, which the checks after destruction rely on.
template <class T>
Case Tool(const char* name, Kept kept, AfterDestroy after) {
    return {name, kept, after, [](GameObject* o) -> Component* { return o->AddComponent<T>(); },
            [] { return static_cast<Component*>(T::Instance()); }};
}

using QaInstancesTest = tofflins::test::AppFixture;

TEST_F(QaInstancesTest, EachToolKeepsItsRuleAndADestroyedOneIsNotGiven) {
    for (const Case& c : std::vector<Case>{
             Tool<SaveReplayInputs>("SaveReplayInputs", Kept::First, AfterDestroy::None),
             Tool<WriteReplayInputs>("WriteReplayInputs", Kept::First, AfterDestroy::None),
             // The player is found in the scene when none is registered.
             Tool<ReadReplayInputs>("ReadReplayInputs", Kept::First, AfterDestroy::TheOther),
             Tool<VirtualKeyBoard>("VirtualKeyBoard", Kept::First, AfterDestroy::None),
             // The overlay registers on its first frame, the later one last.
             Tool<PointerInput>("PointerInput", Kept::Last, AfterDestroy::None),
             Tool<CheatsManager>("CheatsManager", Kept::First, AfterDestroy::None),
         }) {
        SCOPED_TRACE(c.name);
        Component* first = c.add(GameObject::Create("First"));
        Component* second = c.add(GameObject::Create("Second"));
        StepFrames(1);
        Component* kept = c.kept == Kept::First ? first : second;
        Component* other = kept == first ? second : first;
        ASSERT_EQ(c.instance(), kept);

        engine::Object::Destroy(kept->gameObject());
        StepFrames(1);
        // At this point the other instance still exists, so null here shows that the tool does not
        // look for a replacement.
        EXPECT_EQ(c.instance(), c.after == AfterDestroy::None ? nullptr : other);
        engine::Object::Destroy(other->gameObject());
        StepFrames(1);
        // With both gone, even the tool that searches the scene has nothing to give.
        EXPECT_EQ(c.instance(), nullptr);
    }
}

}  // namespace
