// The popup stack: covering and uncovering, the screen-tracking keys, the
// time on screen, closing everything, and the cache.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/TimeSpan.h"
#include "framework/popups/NotificationPopup.h"
#include "tests/framework/popups_fixture.h"

namespace tofflins::test {
namespace {

// These must match the keys the controller writes; a changed key shows up here as the "-" default
// of Pref.
constexpr const char* kCurrent = "Current_Visited_Screen";
constexpr const char* kLast = "Last_Visited_Screen";

class PopupStackTest : public PopupFixture {};

TEST_F(PopupStackTest, PushCoversTheTopAndPopUncoversIt) {
    int opened = 0;
    PopupNavigationController::OnAnyPopupOpened().Add([&opened] { ++opened; });
    ModalPopup* a = Show("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "A(Clone)");
    EXPECT_EQ(a->memoryType, MemoryPopupType::Disposable);
    EXPECT_TRUE(a->animating);
    Settle();
    EXPECT_FALSE(a->animating);
    EXPECT_TRUE(a->CanvasGroup()->interactable);

    ModalPopup* b = Show("B");
    // A Ref turns false once its object is destroyed, so it can still be asked after the close,
    // when the raw pointer b must not be used.
    engine::Ref<ModalPopup> bRef(b);
    Settle();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(a->itemSaved);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "a covered disposable popup is hidden";
    EXPECT_FALSE(a->IsDestroyed());
    // The screen keys hold the template name, without the "(Clone)" of the instance.
    EXPECT_EQ(Pref(kCurrent), "B");

    controller->PopNavigationItem();
    Settle();
    EXPECT_FALSE(bRef) << "a closed disposable popup is destroyed";
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(a->itemSaved);
    EXPECT_EQ(a->CanvasGroup()->alpha, 1);
    EXPECT_TRUE(a->CanvasGroup()->interactable);
    // Uncovering A does not write the current screen, so it still reads "B". Only emptying the
    // stack sets it, to "Main".
    EXPECT_EQ(Pref(kCurrent), "B");
    EXPECT_EQ(Pref(kLast), "B");
    // A is still open, so the all-closed event must wait for the second pop.
    EXPECT_EQ(closedEvents, 0);

    controller->PopNavigationItem();
    Settle();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    EXPECT_EQ(Pref(kCurrent), "Main");
    EXPECT_EQ(Pref(kLast), "A");
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(PopupStackTest, CloseRequestsWhileTheTopAnimatesAreIgnored) {
    ModalPopup* a = Show("A");
    // Two frames are far less than the 0.25 s opening, so each of the three ways to close finds
    // the top animating.
    StepFrames(2);
    controller->PopNavigationItem();
    controller->PopPresentedNavigationItem();
    controller->PopNavigationItemWithOutWaitingForAnimation();
    EXPECT_EQ(controller->NavigationStackCount(), 1);
    Settle();
    EXPECT_TRUE(a->CanvasGroup()->interactable);
    controller->PopNavigationItem();
    // The count drops in the call itself; the closing animation plays on after the popup has left
    // the stack.
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    controller->PopNavigationItem();  // empty: nothing
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(PopupStackTest, TimeOnScreenAddsWholeSecondsPerPopupName) {
    struct Case {
        double seconds;
        int counted;
    };
    // The values go past a minute and an hour to show that the whole span is counted: 75 s must
    // give 75, not the 15 left after a full minute. Fractions are cut off, so 3600.9 gives 3600
    // and 0.4 gives 0.
    const Case cases[] = {{75, 75}, {59, 59}, {3600.9, 3600}, {0.4, 0}};
    // Sums over the passes as the stored value should: 75, 134, 3734 and again 3734.
    int total = 0;
    for (const Case& c : cases) {
        ModalPopup* a = Show("A");
        Settle();
        // Moves the date only. The time stepped by Settle does not count, or 59 would come out as
        // 60.
        AdvanceDate(engine::TimeSpan::FromSeconds(c.seconds));
        controller->PopNavigationItem();
        total += c.counted;
        // Read before the Settle below, after which the closed popup is destroyed and the pointer
        // is dead.
        EXPECT_EQ(a->timeSpent, c.counted) << c.seconds << " s";
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Total_Time_Spent_Looking_A", -1), total);
        EXPECT_EQ(a->GetTotalTimeOpened(), total);
        Settle();
    }
}

TEST_F(PopupStackTest, AClockMovedBackCountsNoTime) {
    ModalPopup* a = Show("A");
    Settle();
    // A negative span is held at zero, so the stored total cannot shrink.
    AdvanceDate(engine::TimeSpan::FromSeconds(-30));
    controller->PopNavigationItem();
    EXPECT_EQ(a->timeSpent, 0);
    // The default of -1 shows that a zero was really written, not that the key is absent.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Total_Time_Spent_Looking_A", -1), 0);
}

TEST_F(PopupStackTest, CoveredDisposablePopupClosesOnceAndIsDestroyedOnlyWhenPopped) {
    int opens = 0, closes = 0;
    ModalPopup* a = controller->GetPopup<ModalPopup>("A");
    // Set before the push, so that the open callback is in place when the opening animation ends.
    a->SetOpenCloseCallbacks([&] { ++opens; }, [&] { ++closes; });
    controller->PushNavigationItem(a);
    engine::Ref<ModalPopup> aRef(a);
    Settle();
    EXPECT_EQ(opens, 1);

    Show("B");
    StepFrames(3);
    EXPECT_EQ(closes, 0) << "the covering animation is still playing";
    Settle();
    // Being covered counts as a close: the callback runs when the cover animation ends, although
    // the popup stays on the stack and lives on.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(aRef);

    controller->PopNavigationItem();
    Settle();
    EXPECT_EQ(opens, 1) << "callbacks are one-shot";
    controller->PopNavigationItem();
    Settle();
    EXPECT_FALSE(aRef);
    // The pop that destroys the popup does not call it again, since the callback was used up when
    // B covered it.
    EXPECT_EQ(closes, 1);
}

TEST_F(PopupStackTest, ReopeningCutsALongCoveringAnimationShortWithoutClosing) {
    ModalPopup* slow = Show("SlowClose");
    engine::Ref<ModalPopup> slowRef(slow);
    Settle();
    Show("A");
    // At 0.4 s A's opening of 0.25 s is over, so the pop below is accepted, while the slow popup
    // is still within its 1.0 s close.
    StepSeconds(0.4);  // A has opened; the slow popup's cover is still closing
    ASSERT_TRUE(InState(slow, "close"));
    controller->PopNavigationItem();
    // Runs beyond the moment when the interrupted close would have ended; had it not been cut
    // short, it could hide the popup after it was reopened.
    Settle();
    ASSERT_TRUE(slowRef);
    EXPECT_TRUE(slow->gameObject()->activeSelf());
    EXPECT_FALSE(slow->animating);
    EXPECT_TRUE(slow->CanvasGroup()->interactable);
    EXPECT_TRUE(controller->IsPopupEnabled("SlowClose(Clone)"));
}

TEST_F(PopupStackTest, PopupWithoutAnimatorOpensAndClosesAtOnce) {
    ModalPopup* plain = Show("Plain");
    // No time is stepped: with no animation to wait for, the popup is ready as soon as the push
    // returns.
    EXPECT_FALSE(plain->animating);
    EXPECT_TRUE(plain->CanvasGroup()->interactable);

    Show("A");
    Settle();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "ON CLOSE : No animator attached to Navigation Item"));
    EXPECT_TRUE(plain->itemSaved);
    EXPECT_EQ(plain->CanvasGroup()->alpha, 1) << "stays visible under the new popup";

    controller->PopNavigationItem();
    Settle();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "ON OPEN : No animator attached to Navigation Item"));
    EXPECT_TRUE(plain->gameObject()->activeSelf());

    engine::Ref<ModalPopup> plainRef(plain);
    controller->PopNavigationItem();
    // Hiding happens within the pop, but the object itself is gone only after the next frame.
    EXPECT_FALSE(plain->gameObject()->activeSelf());
    StepFrames(1);
    EXPECT_FALSE(plainRef);
}

TEST_F(PopupStackTest, PresentLeavesThePopupBelowAsItIs) {
    ModalPopup* a = Show("A");
    Settle();
    int opened = 0;
    // Added after A was pushed, so only an event for B could raise the count.
    PopupNavigationController::OnAnyPopupOpened().Add([&opened] { ++opened; });
    auto* b = controller->GetPopup<ModalPopup>("B");
    // Presenting, unlike pushing, does not save or cover the popup below, raises no opened event
    // and leaves the screen keys alone.
    controller->PresentNavigationItem(b);
    Settle();
    EXPECT_FALSE(a->itemSaved);
    EXPECT_TRUE(a->CanvasGroup()->interactable);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(Pref(kCurrent), "A");

    controller->PopPresentedNavigationItem();
    Settle();
    EXPECT_EQ(controller->NavigationStackCount(), 1);
    EXPECT_EQ(Pref(kLast), "-");
    // The time on screen is still recorded for a presented popup; it is zero because the date did
    // not move.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Total_Time_Spent_Looking_B", -1), 0);
}

TEST_F(PopupStackTest, PopWithoutWaitingHidesAtOnceAndRecordsNoTime) {
    ModalPopup* a = Show("A");
    Settle();
    AdvanceDate(engine::TimeSpan::FromSeconds(10));
    // The 10 s above are dropped: this way out skips both the animation and the time record, yet
    // still sets the current screen and raises the all-closed event.
    controller->PopNavigationItemWithOutWaitingForAnimation();
    EXPECT_EQ(a->CanvasGroup()->alpha, 0);
    EXPECT_FALSE(a->CanvasGroup()->blocksRaycasts);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Total_Time_Spent_Looking_A"));
    EXPECT_EQ(Pref(kLast), "-");
    EXPECT_EQ(Pref(kCurrent), "Main");
    EXPECT_EQ(closedEvents, 1);
}

TEST_F(PopupStackTest, CloseAllAnimatesTheTopOnlyAndReturnsCachedPopupsOnce) {
    ModalPopup* x = AddCachedPopup("X");
    ModalPopup* y = AddCachedPopup("Y");
    EXPECT_EQ(controller->GetPopupReference<ModalPopup>("X"), x);
    // The name matches but the class does not, so a cached popup is only given out as a type it
    // really has.
    EXPECT_EQ(controller->GetPopupReference<ModalWithClosePopup>("X"), nullptr);

    ASSERT_EQ(Show("X"), x);
    EXPECT_EQ(x->memoryType, MemoryPopupType::Cached);
    Settle();
    // Held as a Ref because CloseAll destroys this one while the two cached popups live on.
    engine::Ref<ModalPopup> b(Show("B"));
    Settle();
    ASSERT_EQ(Show("Y"), y);
    Settle();
    ASSERT_EQ(controller->NavigationStackCount(), 3);

    controller->CloseAll();
    // One frame is enough to destroy the covered disposable popup and to put the top one into its
    // close state.
    StepFrames(1);
    EXPECT_TRUE(InState(y, "close"));
    EXPECT_FALSE(InState(x, "close"));
    EXPECT_FALSE(b) << "disposable popups go at once";
    EXPECT_EQ(closedEvents, 1);
    EXPECT_EQ(Pref(kCurrent), "Main");
    // Each popup must be listed exactly once: a missing one would be lost for reuse, and one
    // returned twice would be listed twice.
    for (ModalPopup* cached : {x, y})
        EXPECT_EQ(std::count(controller->_cachedPopups.begin(), controller->_cachedPopups.end(),
                             engine::Ref<NavigationItem>(cached)),
                  1);
    Settle();
    EXPECT_EQ(controller->GetPopup<ModalPopup>("X"), x);
    EXPECT_EQ(controller->GetPopup<ModalPopup>("Y"), y);
}

TEST_F(PopupStackTest, CloseAllWithoutTheEventRecordsEachClosedScreen) {
    Show("A");
    Settle();
    Show("B");
    Settle();
    controller->CloseAllWithoutTriggeringAllClosedEvent();
    EXPECT_EQ(controller->NavigationStackCount(), 0);
    // Popups are closed from the top down, B and then A, so A is the last one written. With no
    // all-closed step, the current screen stays at B and is not set to "Main".
    EXPECT_EQ(Pref(kLast), "A");
    EXPECT_EQ(Pref(kCurrent), "B");
    EXPECT_EQ(closedEvents, 0);
}

TEST_F(PopupStackTest, PopupsAreFoundByTheirObjectNames) {
    EXPECT_FALSE(controller->IsAnyPopupOpen());
    Show("A");
    EXPECT_TRUE(controller->IsAnyPopupOpen());
    EXPECT_FALSE(controller->IsPopupEnabled("A")) << "the instance carries (Clone)";
    EXPECT_TRUE(controller->IsPopupEnabled("A(Clone)"));
    EXPECT_EQ(controller->GetPopupIfIsOnTop("A"), nullptr);
    EXPECT_NE(controller->GetPopupIfIsOnTop("A(Clone)"), nullptr);
}

TEST_F(PopupStackTest, MissingTemplatesGiveNone) {
    EXPECT_EQ(controller->GetPopup<ModalPopup>("Nope"), nullptr);
    EXPECT_TRUE(
        logs().Contains(engine::LogLevel::Error, "There's no popup called Nope on resources"));
    logs().Clear();
    // No template of this name is registered in this fixture, so the lookup fails just as the
    // named one above does.
    EXPECT_EQ(controller->GetPopup<Quorlin::VarnoxFramework::NotificationPopup>(), nullptr);
    EXPECT_TRUE(logs().Entries().empty()) << "the nameless form is silent";
    // Takes the null that a failed GetPopup gives, so a caller may pass the result on unchecked.
    controller->PushNavigationItem(nullptr);
    EXPECT_EQ(controller->NavigationStackCount(), 0);
}

TEST_F(PopupStackTest, NamelessGetPopupUsesTheClassShortName) {
    // The template name has to equal the class name without its namespace, as that is all the
    // nameless form has to search by.
    RegisterTemplate<ModalWithClosePopup>("ModalWithClosePopup");
    auto* popup = controller->GetPopup<ModalWithClosePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->name(), "ModalWithClosePopup(Clone)");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
}

TEST_F(PopupStackTest, TemplateWithoutTheAskedClassIsRefused) {
    // The template exists but carries the base class only, so the failure comes from the missing
    // component and not from a missing template.
    auto* made = controller->GetPopup<ModalWithClosePopup>("A");  // "A" holds a ModalPopup
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(logs().ContainsSubstring("has no popup component"));
}

}  // namespace
}  // namespace tofflins::test
