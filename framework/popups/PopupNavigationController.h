#pragma once
// The framework's popup stack: one per run, under the app root (Varnox::PopUp).
// It keeps the stack (the top is the popup shown) and a cache of reusable
// popups, makes other popups from the resources under "Popups/", covers and
// uncovers popups as they are pushed and popped, handles the back key, and
// records which screen is shown in the preferences. Main loop only.
//
// A caller takes a popup with GetPopup, sets its button callbacks (as a rule
// to PopNavigationItem) and pushes it with PushNavigationItem.

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/VarnoxToolManager.h"
#include "framework/popups/NavigationItem.h"

namespace Quorlin::VarnoxFramework {

class PopupNavigationController final : public VarnoxToolManager {
    ENGINE_COMPONENT("Quorlin.VarnoxFramework.PopupNavigationController")

    using AllPopupsClosedDelegate = engine::Event<>;

    static constexpr const char* PopupPath = "Popups/";
    static constexpr const char* kCurrentScreenKey = "Current_Visited_Screen";
    static constexpr const char* kLastScreenKey = "Last_Visited_Screen";
    static constexpr const char* kMainScreen = "Main";

    // The back key is handled while this holds (true at the start of every run).
    static bool AllowBackButton;
    // Set while the boot runs: its screens are not popups, so the back key then only
    // closes an open popup, and never opens the quit prompt unseen behind them.
    static bool BootRunning;
    static AllPopupsClosedDelegate& OnAllPopupsClosed();
    static AllPopupsClosedDelegate& OnAnyPopupOpened();

    // The reusable popups, listed by the scene; closed cached popups come back here.
    std::vector<engine::Ref<NavigationItem>> _cachedPopups;
    engine::Ref<engine::GameObject> menuDialog;

    // A cached popup of exactly class T named `name` (taken out of the cache),
    // else a new disposable one made from "Popups/" + name; none (logged) when
    // there is no such template. The popup comes back active.
    template <class T>
    T* GetPopup(const std::string& name);
    // As above, by class alone, from the template "Popups/" + T's short name.
    template <class T>
    T* GetPopup();
    // The cached popup of exactly class T named `name`, left in the cache.
    template <class T>
    T* GetPopupReference(const std::string& name) const;

    void PushNavigationItem(NavigationItem* item);
    void PopNavigationItem();
    // Shows a popup over the top without covering it, raising or recording nothing.
    void PresentNavigationItem(NavigationItem* item);
    void PopPresentedNavigationItem();
    void PopNavigationItemWithOutWaitingForAnimation();
    void CloseAll();
    void CloseAllWithoutTriggeringAllClosedEvent();

    bool IsPopupEnabled(std::string_view name) const;
    NavigationItem* GetPopupIfIsOnTop(std::string_view name) const;
    bool IsAnyPopupOpen() const { return NavigationStackCount() > 0; }
    int NavigationStackCount() const;

    // Bound to controls.
    void GetGDPRPopup();
    void GetCCPAPopup();
    void GetIOS14Popup();
    void AcceptIOS14Prompt();
    void DenyIOS14Prompt();

    void Init() override;

protected:
    void Awake() override;
    void Update() override;

private:
    using Match = std::function<bool(NavigationItem&)>;

    NavigationItem* TakeFromCache(const Match& match);
    NavigationItem* FindInCache(const Match& match) const;
    engine::GameObject* MakeFromTemplate(const std::string& name, bool logMissing);
    // Marks a popup made from a template as ours; none when it lacks the popup class.
    NavigationItem* Adopt(engine::GameObject* made, NavigationItem* popup);
    static NavigationItem* Shown(NavigationItem* popup);
    static std::string ShortName(std::string_view fullTypeName);

    NavigationItem* Top() const;
    // Drops popups destroyed behind the stack's back, then tells whether a close may start.
    bool CanPop();
    NavigationItem* PopTop();
    void ReturnToCache(NavigationItem* item);
    void AllClosed();
    void PopAll(bool recordEach);
    void HandleBackKey();
    void ShowOptOut(const std::string& name);
    std::function<void()> PopCall();

    std::vector<engine::Ref<NavigationItem>> _navigationStack;
};

template <class T>
T* PopupNavigationController::GetPopup(const std::string& name) {
    Match match = [&name](NavigationItem& p) { return typeid(p) == typeid(T) && p.name() == name; };
    if (NavigationItem* cached = TakeFromCache(match)) return static_cast<T*>(Shown(cached));
    engine::GameObject* made = MakeFromTemplate(name, true);
    if (!made) return nullptr;
    return static_cast<T*>(Shown(Adopt(made, made->GetComponent<T>())));
}

template <class T>
T* PopupNavigationController::GetPopup() {
    Match match = [](NavigationItem& p) { return typeid(p) == typeid(T); };
    if (NavigationItem* cached = TakeFromCache(match)) return static_cast<T*>(Shown(cached));
    engine::GameObject* made = MakeFromTemplate(ShortName(T::kTypeName), false);
    if (!made) return nullptr;
    return static_cast<T*>(Shown(Adopt(made, made->GetComponent<T>())));
}

template <class T>
T* PopupNavigationController::GetPopupReference(const std::string& name) const {
    Match match = [&name](NavigationItem& p) { return typeid(p) == typeid(T) && p.name() == name; };
    return static_cast<T*>(FindInCache(match));
}

}  // namespace Quorlin::VarnoxFramework
