/*
 * Keeps open popups on a stack of Refs, newest last, and reusable ones in a cache. Pushing saves
 * the popup below, and popping reopens it; presenting leaves the one below as it was, so it has a
 * pop of its own. The single pops do nothing while the top popup animates. Pushes and pops also
 * record screen names in the preferences, and two class-wide events report a push and the closing
 * of all popups. A Ref on the stack can become empty, so the stack helpers skip such entries.
 */
#include "framework/popups/PopupNavigationController.h"

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/World.h"
#include "framework/core/Varnox.h"
#include "framework/popups/ConfirmationPopup.h"
#include "framework/popups/PopupNames.h"

namespace Quorlin::VarnoxFramework {

using engine::PlayerPrefs;

namespace {

struct ClassWide {
    PopupNavigationController::AllPopupsClosedDelegate allClosed;
    PopupNavigationController::AllPopupsClosedDelegate anyOpened;
};

// Built on first use, so the events exist whatever order static initialisers run in.
ClassWide& Shared() {
    static ClassWide shared;
    return shared;
}

// Each reset restores both flags and drops all subscribers, so anyone still interested must
// subscribe again.
const bool kResetsRegistered = engine::RegisterStaticReset([] {
    PopupNavigationController::AllowBackButton = true;
    PopupNavigationController::BootRunning = false;
    Shared().allClosed.Clear();
    Shared().anyOpened.Clear();
});

}  // namespace

bool PopupNavigationController::AllowBackButton = true;
bool PopupNavigationController::BootRunning = false;

PopupNavigationController::AllPopupsClosedDelegate& PopupNavigationController::OnAllPopupsClosed() {
    return Shared().allClosed;
}

PopupNavigationController::AllPopupsClosedDelegate& PopupNavigationController::OnAnyPopupOpened() {
    return Shared().anyOpened;
}

// ---- life ----

void PopupNavigationController::Awake() {
    (void)kResetsRegistered;
    // The first controller to wake becomes the shared one; later ones leave it in place.
    if (!Varnox::PopUp()) Varnox::SetPopUp(engine::Ref<PopupNavigationController>(this));
}

void PopupNavigationController::Init() {
    for (auto& ref : _cachedPopups) {
        if (NavigationItem* popup = ref.get()) {
            popup->memoryType = MemoryPopupType::Cached;
            popup->controller = engine::Ref<PopupNavigationController>(this);
        }
    }
}

void PopupNavigationController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && AllowBackButton) HandleBackKey();
}

// The first match takes the key: an active menu dialog, then an open popup, then the exit prompt.
// While a popup is animating its pop is refused, yet the key is still used up, so the exit prompt
// can't appear over it.
void PopupNavigationController::HandleBackKey() {
    if (!menuDialog)
        menuDialog = engine::Ref<engine::GameObject>(engine::GameObject::Find("MenuDialog"));
    if (menuDialog && menuDialog->activeInHierarchy()) return;  // the dialog takes the key
    if (NavigationStackCount() > 0) {
        PopNavigationItem();
        return;
    }
    // During boot the key does nothing once no popup is open.
    if (BootRunning) return;
    auto* exitPopup = GetPopup<ConfirmationPopup>("AppExitPopup");
    if (!exitPopup) return;
    exitPopup->SetOnAccept([] {
        if (auto* app = engine::Application::Current()) app->Quit();
    });
    exitPopup->SetOnCancel(PopCall());
    PushNavigationItem(exitPopup);
}

// Captures a Ref rather than this and tests it when called, so a callback kept by a popup does
// nothing once the controller is gone.
std::function<void()> PopupNavigationController::PopCall() {
    return [self = engine::Ref<PopupNavigationController>(this)] {
        if (self) self->PopNavigationItem();
    };
}

// ---- getting popups ----

NavigationItem* PopupNavigationController::FindInCache(const Match& match) const {
    for (const auto& ref : _cachedPopups)
        if (NavigationItem* popup = ref.get(); popup && match(*popup)) return popup;
    return nullptr;
}

// Removes the popup it returns, so one in use can't be handed out twice; ReturnToCache lists it
// again when it is popped.
NavigationItem* PopupNavigationController::TakeFromCache(const Match& match) {
    NavigationItem* found = FindInCache(match);
    if (found) {
        auto at = std::find_if(_cachedPopups.begin(), _cachedPopups.end(),
                               [found](const auto& ref) { return ref.get() == found; });
        _cachedPopups.erase(at);
    }
    return found;
}

engine::GameObject* PopupNavigationController::MakeFromTemplate(const std::string& name,
                                                                bool logMissing) {
    std::string path = std::string(PopupPath) + name;
    // Checked before instantiating so that a missing resource gives null, with an error only if
    // the caller asked for one.
    if (!engine::Prefabs::Exists(path)) {
        if (logMissing) engine::Log::Error("There's no popup called " + name + " on resources");
        return nullptr;
    }
    return engine::Prefabs::Instantiate(path, transform());
}

// Takes charge of a freshly made object. If it lacks the wanted component it is destroyed here, so
// made must not be null when popup is.
NavigationItem* PopupNavigationController::Adopt(engine::GameObject* made, NavigationItem* popup) {
    if (!popup) {
        engine::Log::Error("The popup " + made->name +
                           " has no popup component of the class asked for");
        engine::Object::Destroy(made);
        return nullptr;
    }
    popup->memoryType = MemoryPopupType::Disposable;
    popup->controller = engine::Ref<PopupNavigationController>(this);
    return popup;
}

NavigationItem* PopupNavigationController::Shown(NavigationItem* popup) {
    if (popup) popup->gameObject()->SetActive(true);
    return popup;
}

// "Quorlin.VarnoxFramework.ModalPopup" gives "ModalPopup"; a name without a dot comes back whole.
std::string PopupNavigationController::ShortName(std::string_view fullTypeName) {
    size_t dot = fullTypeName.rfind('.');
    return std::string(dot == std::string_view::npos ? fullTypeName : fullTypeName.substr(dot + 1));
}

// ---- the stack ----

NavigationItem* PopupNavigationController::Top() const {
    for (auto it = _navigationStack.rbegin(); it != _navigationStack.rend(); ++it)
        if (NavigationItem* popup = it->get()) return popup;
    return nullptr;
}

int PopupNavigationController::NavigationStackCount() const {
    return static_cast<int>(std::count_if(_navigationStack.begin(), _navigationStack.end(),
                                          [](const auto& ref) { return ref.get() != nullptr; }));
}

// Drops empty entries from the top first, so back() is a living popup when animating is read. A
// true result also means the next PopTop returns non-null, which the single pops rely on.
bool PopupNavigationController::CanPop() {
    while (!_navigationStack.empty() && !_navigationStack.back()) _navigationStack.pop_back();
    return !_navigationStack.empty() && !_navigationStack.back()->animating;
}

NavigationItem* PopupNavigationController::PopTop() {
    while (!_navigationStack.empty()) {
        NavigationItem* popup = _navigationStack.back().get();
        _navigationStack.pop_back();
        if (popup) return popup;
    }
    return nullptr;
}

void PopupNavigationController::ReturnToCache(NavigationItem* item) {
    if (item->memoryType != MemoryPopupType::Cached) return;
    // The search keeps a popup from being listed twice.
    if (!FindInCache([item](NavigationItem& p) { return &p == item; }))
        _cachedPopups.emplace_back(item);
}

void PopupNavigationController::AllClosed() {
    // Subscribers run before the main screen is recorded, so they still see the previous value of
    // the preference.
    OnAllPopupsClosed().Invoke();
    PlayerPrefs::SetString(kCurrentScreenKey, kMainScreen);
}

void PopupNavigationController::PushNavigationItem(NavigationItem* item) {
    if (!item) {
        engine::Log::Warning("PushNavigationItem: no popup to push");
        return;
    }
    // Has to precede the emplace_back, or Top would return the new item and save it instead of the
    // one it covers.
    if (NavigationItem* covered = Top()) covered->Save();
    _navigationStack.emplace_back(item);
    if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    item->Open();
    item->CountTimeStarts();
    OnAnyPopupOpened().Invoke();
    PlayerPrefs::SetString(kCurrentScreenKey, ScreenName(item->name()));
}

// Unlike a push, this saves nothing below, fires no opened event and leaves the recorded screen
// alone. Pair it with PopPresentedNavigationItem, which doesn't reopen the popup beneath.
void PopupNavigationController::PresentNavigationItem(NavigationItem* item) {
    if (!item) {
        engine::Log::Warning("PresentNavigationItem: no popup to present");
        return;
    }
    _navigationStack.emplace_back(item);
    if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    item->Open();
    item->CountTimeStarts();
}

void PopupNavigationController::PopNavigationItem() {
    if (!CanPop()) return;
    NavigationItem* item = PopTop();
    // The name and the time are taken before Close, which without a playable animator destroys a
    // disposable popup right away.
    PlayerPrefs::SetString(kLastScreenKey, ScreenName(item->name()));
    ReturnToCache(item);
    item->CountTimeEnds();
    item->Close();
    // The item has already left the stack, so Top is now the popup it covered, or null when it was
    // the last.
    if (NavigationItem* below = Top())
        below->ReOpen();
    else
        AllClosed();
}

void PopupNavigationController::PopPresentedNavigationItem() {
    if (!CanPop()) return;
    NavigationItem* item = PopTop();
    ReturnToCache(item);
    item->CountTimeEnds();
    item->Close();
    if (!Top()) AllClosed();
}

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    if (!CanPop()) return;
    NavigationItem* item = PopTop();
    ReturnToCache(item);
    item->CloseWithoutWaitingForAnimation();
    if (NavigationItem* below = Top())
        below->ReOpen();
    else
        AllClosed();
}

// Empties the stack from the top down, ignoring any running animation. With recordEach and a stack
// of A, B, C, the key is written as C, B, then A, so A, the bottom popup, remains as the last
// screen.
void PopupNavigationController::PopAll(bool recordEach) {
    bool first = true;
    while (NavigationItem* item = PopTop()) {
        if (recordEach) PlayerPrefs::SetString(kLastScreenKey, ScreenName(item->name()));
        // The popups under the top were covered already: only the top closes.
        if (std::exchange(first, false)) item->Close();
        if (item->memoryType == MemoryPopupType::Disposable)
            engine::Object::Destroy(item->gameObject());
        else
            ReturnToCache(item);
    }
}

// The all-closed event fires even if the stack was already empty.
void PopupNavigationController::CloseAll() {
    PopAll(false);
    AllClosed();
}

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() {
    PopAll(true);
}

// Looks only at the top popup and compares its raw object name, without the clean-up ScreenName
// does.
bool PopupNavigationController::IsPopupEnabled(std::string_view name) const {
    NavigationItem* top = Top();
    return top && top->name() == name;
}

NavigationItem* PopupNavigationController::GetPopupIfIsOnTop(std::string_view name) const {
    return IsPopupEnabled(name) ? Top() : nullptr;
}

// ---- privacy popups ----

void PopupNavigationController::ShowOptOut(const std::string& name) {
    // Runs before the popup is fetched, so open popups are closed even if the named one can't be
    // obtained.
    CloseAll();
    auto* popup = GetPopup<ConfirmationPopup>(name);
    if (!popup) return;
    popup->SetOnAccept(PopCall());
    popup->SetOnCancel(PopCall());
    PushNavigationItem(popup);
}

void PopupNavigationController::GetGDPRPopup() {
    ShowOptOut("GDPR_OptOut");
}

void PopupNavigationController::GetCCPAPopup() {
    ShowOptOut("CCPA_OptOut");
}

void PopupNavigationController::GetIOS14Popup() {
    CloseAll();
    auto* popup = GetPopup<ConfirmationPopup>("IOS14PopUp");
    if (!popup) return;
    // The callbacks hold a Ref for the same reason as PopCall, but go through methods that also
    // store the player's answer.
    auto self = engine::Ref<PopupNavigationController>(this);
    popup->SetOnAccept([self] {
        if (self) self->AcceptIOS14Prompt();
    });
    popup->SetOnCancel([self] {
        if (self) self->DenyIOS14Prompt();
    });
    PushNavigationItem(popup);
}

void PopupNavigationController::AcceptIOS14Prompt() {
    PopNavigationItem();
    PlayerPrefs::SetInt("HasiOS14PopupSent", 1);
}

void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    // Stores the moment of refusal as text, under a different key from the one acceptance sets.
    PlayerPrefs::SetString("AppTrackingAskAgain", engine::DateTime::Now().ToString());
}

}  // namespace Quorlin::VarnoxFramework
