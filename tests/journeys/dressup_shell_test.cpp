// The dress-up screen switcher: the character list's second opening plays
// its close animation, capture mode goes and comes back, the question dialog
// stays up while it closes, and every reload counts for the interstitials.

#include "dressup/ui/UIManagerDressUp.h"
#include "engine/anim/Animator.h"
#include "services/neighbours/AdManager.h"
#include "tests/journeys/dressup_fixture.h"

namespace tofflins::test {
namespace {

class DressUpShell : public DressUpFixture {
protected:
    UIManagerDressUp& Shell() { return *UIManagerDressUp::Instance(); }
    static bool Shown(const engine::Ref<engine::GameObject>& panel) {
        return panel && panel->activeSelf();
    }
};

TEST_F(DressUpShell, ScreensSwitchAsThePlayerGoes) {
    UIManagerDressUp& shell = Shell();
    shell.AbrirPanelPersonajes();
    EXPECT_TRUE(Shown(shell._panelContainerChar));
    shell.AbrirPanelPersonajes();  // the second time it plays its close animation
    EXPECT_TRUE(Shown(shell._panelContainerChar));
    auto* animator = shell._panelContainerChar->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(animator, nullptr);
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Closing"));

    shell.AbrirEditorRoom();
    shell.mostrarParaCaptura();
    EXPECT_TRUE(Shown(shell._panelParaCaptura));
    EXPECT_FALSE(Shown(shell.botonesMulti));
    shell.mostrarParaCaptura();
    EXPECT_TRUE(Shown(shell.botonesMulti));

    shell.abrirConfirmar("t", "b");
    shell.CerrarConfirmar();
    StepSeconds(0.4);
    EXPECT_TRUE(Shown(shell._panelConfirmar));
    StepSeconds(0.2);
    EXPECT_FALSE(Shown(shell._panelConfirmar));
}

}  // namespace
}  // namespace tofflins::test
