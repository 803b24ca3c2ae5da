// The shared services' class-wide managers: which of two in one scene is the
// scene's (the first, or the last for the language controller), and that
// none is left once its scene has been replaced.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/currency/ChestScript.h"
#include "services/currency/CurrencyController.h"
#include "services/currency/DailyGiftManager.h"
#include "services/localisation/IdiomaController.h"
#include "services/neighbours/GiftManager.h"
#include "services/neighbours/UIManager.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::Component;
using engine::GameObject;

// Its opening does nothing because this test cares only about which object is registered as the
// instance.
class TestGifts : public GiftManager {
    ENGINE_COMPONENT("Tests.Gifts")
public:
    void AbrirRegaloObtenidoItem() override {}
};

// One row of the table. Both functions deal in Component*, so a single loop can handle managers of
// unrelated types and compare them by address.
struct Case {
    const char* name;
    bool lastWins;
    std::function<Component*(GameObject*)> add;
    std::function<Component*()> instance;
};

// Wraps a manager's typed accessor. The conversion to Component* gives the added object and the
// instance the same static type, and the accessor is captured by copy so that it outlives this
// call.
template <class T>
Case Rule(const char* name, bool lastWins, std::function<T*()> instance) {
    return {name, lastWins, [](GameObject* o) -> Component* { return o->AddComponent<T>(); },
            [instance] { return static_cast<Component*>(instance()); }};
}

// The gift manager's accessor is cast down because Rule<TestGifts> expects that type. A null
// instance stays null through dynamic_cast, which the check after the scene change relies on.
std::vector<Case> Cases() {
    return {
        Rule<UIManager>("UIManager", false, [] { return UIManager::instance(); }),
        Rule<TestGifts>("GiftManager", false,
                        [] { return dynamic_cast<TestGifts*>(GiftManager::Instance()); }),
        Rule<CurrencyController>("CurrencyController", false,
                                 [] { return CurrencyController::Instance(); }),
        Rule<DailyGiftManager>("DailyGiftManager", false,
                               [] { return DailyGiftManager::Instance(); }),
        Rule<ChestScript>("ChestScript", false, [] { return ChestScript::Instance(); }),
        Rule<IdiomaController>("IdiomaController", true,
                               [] { return IdiomaController::instance(); }),
    };
}

using SceneManagersTest = tofflins::test::AppFixture;

TEST_F(SceneManagersTest, TheRuleChoosesOneOfTwoAndNoneOutlivesItsScene) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        Component* first = nullptr;
        Component* second = nullptr;
        // The builder writes through references to this iteration's locals, so scene 86 has to be
        // registered again before each load.
        engine::SceneManager::Register(86, "Managers", [&](engine::Scene& scene) {
            first = c.add(scene.CreateObject("First"));
            second = c.add(scene.CreateObject("Second"));
        });
        // Holds no manager at all, so an instance found after loading it could only be a leftover
        // from scene 86.
        engine::SceneManager::Register(87, "Elsewhere",
                                       [](engine::Scene& scene) { scene.CreateObject("Other"); });
        LoadScene(86);
        StepFrames(1);
        // Only addresses are compared: a refused second component may already be destroyed and
        // must not be dereferenced.
        ASSERT_EQ(c.instance(), c.lastWins ? second : first);
        // A refused duplicate takes its own object away; with the last winning both stay.
        EXPECT_EQ(GameObject::Find("Second") != nullptr, c.lastWins);

        LoadScene(87);
        StepFrames(1);
        EXPECT_EQ(c.instance(), nullptr);
    }
}

}  // namespace
