// The age screen with a keypad: the typed age, keys 1-9 and 0, back and
// confirm. It hides itself once the age is confirmed.

#include "content/prefabs/PrivacyPrefabs.h"
#include "content/prefabs/UiParts.h"
#include "content/prefabs/privacy/PrivacyScreenParts.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/privacy/AgeGateNumpad.h"

namespace content::prefabs {

namespace {

using engine::GameObject;
using Parts = PrivacyScreenParts;
using Quorlin::VarnoxFramework::AgeGateNumpad;

const engine::Color kBackdrop{0.93f, 0.9f, 1.0f, 1};
const Parts::Words kQuestion{"How old are you?", "¿Cuántos años tienes?"};
// Parts::Button takes words in both languages, so a symbol that needs no translation is given
// twice.
const Parts::Words kBack{"<", "<"};
const Parts::Words kConfirm{"OK", "OK"};

// Keys in keypad order; each is labelled with its digit.
void BuildKeys(engine::Scene& scene, GameObject* screen, AgeGateNumpad* pad) {
    // Centred at -250 and 900 high, the keypad runs from 200 down to -700. That keeps it below the
    // age, which ends at 380, and above the back and OK buttons, which start at -750.
    GameObject* keys = UiParts::Box(scene, "Keys", screen, {0, -250}, {700, 900});
    auto* grid = keys->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {200, 200};
    grid->spacing = {30, 30};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    // Three columns take 3 * 200 + 2 * 30 = 660 of the 700 width. Ten keys make four rows, 4 * 200
    // + 3 * 30 = 890 of the 900 height, with 0 alone in the last row.
    grid->constraintCount = 3;
    // Since 0 comes last, a position in numPadButtons is not the digit: index 0 holds the key 1
    // and index 9 holds the key 0.
    for (int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        std::string text = engine::NumberText::FormatInt(digit);
        GameObject* key = UiParts::Box(scene, "Key" + text, keys, {0, 0}, {200, 200});
        key->AddComponent<engine::ui::Image>();
        pad->numPadButtons.emplace_back(key->AddComponent<engine::ui::Button>());
        UiParts::Label(UiParts::Box(scene, "Digit", key, {0, 0}, {200, 200}), "", 90)->text = text;
    }
}

}  // namespace

// Adds no click listeners. The pad component is handed the keys, both buttons and the age label,
// and the screen itself as agegateUI.
GameObject* BuildAgeGateNumpad(engine::Scene& scene) {
    GameObject* screen = UiParts::Screen(scene, "AgeGate", nullptr, kBackdrop);
    auto* pad = screen->AddComponent<AgeGateNumpad>();
    Parts::Say(scene, "Question", screen, {0, 700}, {900, 150}, 72, kQuestion);
    pad->ageText =
        UiParts::Label(UiParts::Box(scene, "Age", screen, {0, 480}, {500, 200}), "", 120);
    BuildKeys(scene, screen, pad);
    pad->backButton = Parts::Button(scene, "BackButton", screen, {-250, -820}, {300, 140}, kBack);
    pad->okButton = Parts::Button(scene, "OkButton", screen, {250, -820}, {300, 140}, kConfirm);
    pad->agegateUI = screen;
    return screen;
}

}  // namespace content::prefabs
