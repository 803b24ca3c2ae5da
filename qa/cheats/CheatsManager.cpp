/*
 * Decides at start whether the console button and the snapshot store are active, runs server
 * cheats and counts how often each code was used. Init loads the counter from PlayerPrefs into the
 * shared state and picks the store's mode from it; RedeemJSONCheats applies a cheat and then
 * passes its code to AddCheatUses, which saves the counter and may open the store. Counter, store
 * and events live in the object behind QaState, not in a manager instance, so the static methods
 * work on them without one.
 */
#include "qa/cheats/CheatsManager.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TextTrim.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/NativeToast.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneInstance.h"
#include "engine/scene/World.h"
#include "engine/serial/Json.h"
#include "engine/ui/Button.h"
#include "framework/core/Varnox.h"
#include "framework/popups/ModalWithClosePopup.h"
#include "framework/popups/PopupNavigationController.h"
#include "framework/save/queries/VariableOperations.h"
#include "qa/cheats/CheatDefinition.h"
#include "qa/cheats/CheatMethodInvoker.h"
#include "qa/cheats/CheatsManagerState.h"
#include "qa/cheats/CsvReader.h"
#include "qa/cheats/LogText.h"
#include "qa/cheats/QaAppInfo.h"

namespace VarnoxFramework::Cheats {

using engine::Log;
using engine::PlayerPrefs;
using Quorlin::VarnoxFramework::ModalWithClosePopup;
using Quorlin::VarnoxFramework::PopupNavigationController;
using Quorlin::VarnoxFramework::Varnox;

CheatsManagerState& QaState() {
    static auto state = std::make_unique<CheatsManagerState>();
    // The static flag registers the reset once, on the first call. A reset swaps in a new object,
    // so a reference into the old one, such as the result of cheats(), must not be kept across it.
    static const bool registered =
        engine::RegisterStaticReset([] { state = std::make_unique<CheatsManagerState>(); });
    (void)registered;
    return *state;
}

namespace {

// The scene's first manager, for scenes without an app root holding one.
using Registration = engine::SceneInstance<CheatsManager, engine::Wins::First>;

// Only the presence of the code matters, not its count. With no code configured nothing matches,
// not even an empty key in the counter.
bool HoldsOpenCheatsCode(const CheatsManager::CheatUses& uses) {
    std::string code = QaAppInfo::OpenCheatsCode();
    if (code.empty()) return false;
    for (const auto& [key, count] : uses)
        if (key == code) return true;
    return false;
}

// All or nothing: {"A":2,"B":"x"} is rejected as a whole, so a partly read counter is never
// returned.
std::optional<CheatsManager::CheatUses> ParseCheatUses(const std::string& text) {
    auto json = engine::serial::Parse(text);
    if (!json || !json->is_object()) return std::nullopt;
    CheatsManager::CheatUses uses;
    for (auto& [key, value] : json->items()) {
        if (!value.is_number_integer()) return std::nullopt;
        uses.emplace_back(key, value.get<int>());
    }
    return uses;
}

// Writes the object form that ParseCheatUses reads. Keys must be unique, as AddCheatUses keeps
// them; of a repeated key only the last count would remain.
std::string CheatUsesText(const CheatsManager::CheatUses& uses) {
    engine::serial::Json json = engine::serial::Json::object();
    for (const auto& [key, count] : uses) json[key] = count;
    return engine::serial::Dump(json);
}

// Every "%%" + digit + "%%", left to right, not overlapping.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    // A match is five characters long, so the bound keeps text[i + 4] inside the text. In
    // "a%%1%%%%2%%" the scan finds "%%1%%" at 1, jumps to 6 and finds "%%2%%" there. Two digits,
    // as in "%%12%%", do not match.
    for (size_t i = 0; i + 5 <= text.size();) {
        if (text[i] == '%' && text[i + 1] == '%' &&
            std::isdigit(static_cast<unsigned char>(text[i + 2])) && text[i + 3] == '%' &&
            text[i + 4] == '%') {
            found.push_back(text.substr(i, 5));
            i += 5;
        } else {
            ++i;
        }
    }
    return found;
}

}  // namespace

CheatsManager* CheatsManager::Instance() {
    // The cast gives null both when the root holds no manager and when it holds one of another
    // type; either way the scene's registered manager is used.
    if (auto* held = dynamic_cast<CheatsManager*>(Varnox::CheatsManager())) return held;
    return Registration::Get();
}

// A missing key or unreadable text leaves the counter in memory as it was. Unreadable text stays
// stored until the next counted use overwrites it.
void CheatsManager::LoadCheatUses() {
    if (!PlayerPrefs::HasKey(kCheatUsesKey)) return;
    std::string text = PlayerPrefs::GetString(kCheatUsesKey);
    if (auto uses = ParseCheatUses(text)) {
        QaState().cheats = std::move(*uses);
    } else {
        Log::Error("\"CEMS\" holds \"" + text + "\", which is no code-use counter; it is ignored");
    }
}

void CheatsManager::Init() {
    if (PlayerPrefs::HasKey(kQaMenuKey) &&
        PlayerPrefs::GetString(kQaMenuKey) == engine::DeviceInfo::Id())
        ShowButtonInMenu();
    // Must run before the store decision below, which looks for the open-cheats code in the loaded
    // counter.
    LoadCheatUses();
    auto root = engine::DataFolder::Root();
    bool importFolderFound = engine::Files::IsFolder(root / "SnapShotsToAdd");
    if (HoldsOpenCheatsCode(QaState().cheats))
        OpenSnapshotStore(true);
    else
        CloseSnapshotStore(importFolderFound);
}

void CheatsManager::ShowButtonInMenu() {
    if (menu) return;  // a repeated start keeps the one button
    if (!MenuToShow || buttonTemplate.empty()) return;
    engine::GameObject* button =
        engine::Prefabs::Instantiate(buttonTemplate, MenuToShow->transform());
    if (!button) return;
    // Kept before the child checks, so an instance without a clickable first child still counts as
    // the one button and HideButtonMenu can destroy it.
    menu = engine::Ref<engine::GameObject>(button);
    if (button->transform()->childCount() == 0) return;
    engine::GameObject* first = button->transform()->GetChild(0)->gameObject();
    if (auto* clickable = first->GetComponent<engine::ui::Button>())
        clickable->onClick.AddListener([] { OpenCheatsMenu(); });
}

void CheatsManager::HideButtonMenu() {
    if (menu) engine::Object::Destroy(menu.get());
    // Emptying the reference lets ShowButtonInMenu create a button again.
    menu = {};
}

void CheatsManager::OpenCheatsMenu() {
    PopupNavigationController* popups = Varnox::PopUp();
    if (!popups) return;
    auto* popup = popups->GetPopup<ModalWithClosePopup>("CheatsPopup");
    if (!popup) return;
    // The callbacks look the controller up again when they run instead of capturing it, so they do
    // nothing if it is gone by then.
    popup->SetOnAccept([] {
        if (auto* p = Varnox::PopUp()) p->PopNavigationItem();
    });
    popup->SetonClose([] {
        if (auto* p = Varnox::PopUp()) p->PopNavigationItem();
    });
    popups->PushNavigationItem(popup);
}

void CheatsManager::TriggerResultNotification(const std::string& message) {
    if (OnResultNotifyCheatSystem().HasListeners()) OnResultNotifyCheatSystem().Invoke(message);
}

// Reads the stored counter, not the one in memory, and fills the caller's list whatever the
// result. Unreadable text leaves the list empty without a log entry.
bool CheatsManager::CheckSubscribeMe(CheatUses& uses) {
    uses.clear();
    if (PlayerPrefs::HasKey(kCheatUsesKey))
        if (auto parsed = ParseCheatUses(PlayerPrefs::GetString(kCheatUsesKey))) uses = *parsed;
    return HoldsOpenCheatsCode(uses) && PlayerPrefs::GetInt(kSubscribedKey) == 1;
}

bool CheatsManager::IsVerifiedTester() {
    return PlayerPrefs::GetInt(kSubscribedKey) == 1 && PlayerPrefs::GetInt(kVerifiedKey) == 1;
}

const CheatsManager::CheatUses& CheatsManager::cheats() {
    return QaState().cheats;
}

void CheatsManager::RedeemJSONCheats(const std::string& json, const std::string& code) {
    auto document = engine::serial::FromJsonText<CheatDefinition::cheat>(json);
    if (!document) {
        Log::Error("The server cheat " + code + " can't be read: " + LogText::Excerpt(json));
        return;
    }
    Log::Info("Success");
    // The raw JSON is scanned, so a placeholder in any field stops the cheat before a variable is
    // changed, a method called or a use counted.
    auto placeholders = Placeholders(json);
    if (!placeholders.empty()) {
        std::string list;
        for (size_t i = 0; i < placeholders.size(); ++i) list += (i ? "," : "") + placeholders[i];
        std::string message = "Missing parameters: " + list + " in the cheat " + code;
        engine::NativeToast::ShowLong(message);
        Log::Info(message);
        return;
    }
    // An unverified device skips just the variables; the methods below still run and the use is
    // still counted.
    if (!document->Variables.empty()) {
        if (IsVerifiedTester()) {
            Quorlin::VarnoxFramework::VariableOperations::VariablesAssimilation(
                document->Variables);
        } else {
            Log::Error("The server cheat " + code +
                       " changes saved variables, which only a verified tester device may "
                       "do; they are left as they are");
        }
    }
    // Calls run in list order after the variables. One whose arguments don't fit throws out of
    // this function, so the remaining calls and the count are skipped.
    for (const CheatMethodInvokeInfo& call : document->Methods) CheatMethodInvoker::Invoke(call);
    // A cheat run without a code is applied but not counted.
    if (code.empty()) return;
    if (CheatsManager* manager = Instance()) {
        manager->AddCheatUses(code);
    } else {
        Log::Error("No QA manager to count the use of " + code);
    }
}

void CheatsManager::AddCheatUses(const std::string& code) {
    CheatUses& uses = QaState().cheats;
    auto found = std::find_if(uses.begin(), uses.end(),
                              [&](const auto& entry) { return entry.first == code; });
    if (found != uses.end())
        ++found->second;
    else
        uses.emplace_back(code, 1);
    std::string text = CheatUsesText(uses);
    // The first use of the open-cheats code opens the store right away instead of at the next
    // Init; the shdb check keeps later uses from opening it again.
    if (HoldsOpenCheatsCode(uses) && !QaState().shdb) OpenSnapshotStore(true);
    PlayerPrefs::SetString(kCheatUsesKey, text);
}

int CheatsManager::GetCheatUses(const std::string& code) {
    for (const auto& [key, count] : QaState().cheats)
        if (key == code) return count;
    return 0;
}

// Fields " 1 " and " b" come back as "1" and "b", with "1,b" as the clean text. Rows after the
// first are ignored.
std::optional<std::vector<std::string>> CheatsManager::CleanParameters(const std::string& text,
                                                                       std::string& clean) {
    clean.clear();
    if (text.empty()) return std::nullopt;
    auto rows = CsvReader::Parse(text);
    if (rows.empty() || rows.front().empty()) return std::nullopt;
    std::vector<std::string> fields;
    for (const std::string& field : rows.front()) {
        // Tests the field list and not the clean text, which may still be empty after an empty
        // first field: "" and "b" must give ",b", not "b".
        if (!fields.empty()) clean += ",";
        fields.push_back(std::string(engine::TextTrim::Trim(field)));
        clean += fields.back();
    }
    return fields;
}

void CheatsManager::Awake() {
    Registration::Claim(this);
}

void CheatsManager::OnDestroy() {
    // Resets just the id, after which snapshotRoutineRunning() reports false; the shared state is
    // left alone.
    snapshotRoutine_ = 0;
}

// Defines an accessor that returns the shared state's event of the same name. Listeners therefore
// belong to that state and are lost when a static reset replaces it. The variadic part allows
// events without arguments.
#define QA_EVENT(Name, ...)                             \
    engine::Event<__VA_ARGS__>& CheatsManager::Name() { \
        return QaState().Name;                          \
    }
QA_EVENT(OnResultNotifyCheatSystem, const std::string&)
QA_EVENT(OnUploadSetSuccess, int)
QA_EVENT(OnUploadSetFail)
QA_EVENT(OnUpdateSetSuccess)
QA_EVENT(OnUpdateSetFail)
QA_EVENT(OnDownloadSetSuccess)
QA_EVENT(OnDownloadSetFail)
QA_EVENT(OnSnapshotCreated)
QA_EVENT(OnUploadDefSuccess, int)
#undef QA_EVENT

}  // namespace VarnoxFramework::Cheats
