/*
 * Registers the general cheats and carries them out as thin wrappers around the manager, the
 * password request, the pointer overlay and the privacy preferences. Those that take an email or a
 * key check it first; rejected input ends in a toast and an error line, and the manager isn't
 * called. The methods are static and keep no state of their own.
 */
#include "qa/cheats/VarnoxframeworkCheats.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/TextCase.h"
#include "engine/platform/NativeToast.h"
#include "framework/core/Varnox.h"
#include "framework/popups/ModalWithClosePopup.h"
#include "framework/popups/PopupNavigationController.h"
#include "framework/privacy/SetPrivacyPreferences.h"
#include "qa/cheats/CheatOrder.h"
#include "qa/cheats/CheatSystemUtility.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/LogText.h"
#include "qa/cheats/QaAppInfo.h"
#include "qa/console/PointerInput.h"
#include "qa/redeem/HttpPasswordRequest.h"
#include "qa/redeem/PasswordController.h"

namespace VarnoxFramework::Cheats {

using engine::Log;
using engine::NativeToast;
using Quorlin::VarnoxFramework::SetPrivacyPreferences;

namespace {

// Runs once during static initialisation. Only methods chained here are registered, and their
// parameter names follow the order of the arguments.
const bool kDeclared = [] {
    using C = VarnoxframeworkCheats;
    CheatClassDeclaration<C>(kVarnoxframeworkCheatsOrder, "VarnoxframeworkCheats",
                             {"9D99A232-12D2-4E5C-B411-698E98A24CE7",
                              "Contains the cheats for any Varnoxframework based game"})
        .Method(
            "OpenCheatsPopup", &C::OpenCheatsPopup,
            {"C6189084-7BD0-4E3C-9FCC-7B7E8B67E6C4", "ñBrimfalloq: Snapshots, GodMode...", true})
        .Method("RunCheat", &C::RunCheat,
                {"6C9C9D04-B4DB-47E5-8701-D0FB6A007882", "Run a cheat", true},
                {"cheat", "parameter"})
        .Method("SubscribeUser", &C::SubscribeUser,
                {"BBA2DE0D-49D3-41B4-8624-6407988B71D5", "Subscribe a user to cheats system", true},
                {"email"})
        .Method(
            "VerifyUser", &C::VerifyUser,
            {"FAAC838E-BC28-468F-9750-78F4275EDF6B", "Validate device to use cheats system", true},
            {"key"})
        .Method("DownloadSnapshot", &C::DownloadSnapshot,
                {"E0CDC787-6BB0-4C13-9543-D3C2858D0830", "Download Snapshot", true}, {"key"})
        .Method("ShowPointers", &C::ShowPointers,
                {"4EC3BB66-D2A3-46C4-B4E5-90176608AC5F",
                 "Show touch points in screen. Param: With cross = true", true},
                {"withCross"});
    return true;
}();

}  // namespace

bool VarnoxframeworkCheats::IsSixDigitKey(const std::string& key) {
    // The length is that of the text, not the number, so "000042" passes while "42" fails. The
    // parse then rejects six characters such as "12a456".
    return key.size() == 6 && engine::NumberText::ParseInt32(key).has_value();
}

void VarnoxframeworkCheats::OpenCheatsPopup() {
    using namespace Quorlin::VarnoxFramework;
    PopupNavigationController* popups = Varnox::PopUp();
    // Without a popup controller the menu isn't opened either.
    if (!popups) return;
    // Open popups go before the menu is requested, so this call can't touch the menu.
    popups->CloseAll();
    CheatsManager::OpenCheatsMenu();
}

void VarnoxframeworkCheats::RunCheat(std::string cheat, std::string parameter) {
    HttpPasswordRequest::CallVarnoxCheat(cheat, parameter);
}

void VarnoxframeworkCheats::SubscribeUser(std::string email) {
    // Lowercased first, so the check and the subscription see the same form.
    std::string address = engine::TextCase::ToLowerInvariant(email);
    // A bare name gets the configured mail domain: "Tester1" becomes "tester1@" and that domain.
    // Input that already has an @ keeps its own.
    if (address.find('@') == std::string::npos) address += "@" + QaAppInfo::MailDomain();
    if (PasswordController::IsValidEmail(address)) {
        CheatsManager::SubscribeMe(address);
        return;
    }
    NativeToast::ShowShort("SubscribeMe: Not subscribed (Invalid email address: " + address + ")");
    Log::Error("ñEnrollMeNow - Invalid email address: " + address);
}

void VarnoxframeworkCheats::VerifyUser(std::string key) {
    if (IsSixDigitKey(key)) {
        // Passed on as text, which keeps leading zeros.
        CheatsManager::VerifyMe(key);
        return;
    }
    // Only its start: the toast goes to the log as well, and a near miss of a
    // real key must not be readable there.
    std::string shown = LogText::Shortened(key, 2);
    NativeToast::ShowShort("VerifyUser - Invalid key: " + shown);
    Log::Error("VerifyUser - Invalid key: " + shown);
}

void VarnoxframeworkCheats::DownloadSnapshot(std::string key) {
    if (IsSixDigitKey(key)) {
        CheatsManager::DownloadSnapshot(key);
        return;
    }
    NativeToast::ShowShort("DownloadSnapshot - Invalid key: " + key);
    Log::Error("DownloadSnapshot - Invalid key: " + key);
}

void VarnoxframeworkCheats::ShowPointers(bool withCross) {
    // Works as a toggle: a call while the pointers are shown turns them off, whatever withCross
    // says.
    PointerInput::SetActive(!PointerInput::IsShown(), withCross);
}

// The consent switches set true or false outright and don't toggle, so repeating a call passes the
// same value again.
void VarnoxframeworkCheats::EnableGDPRTracking() {
    SetPrivacyPreferences::SetGDPRConsent(true);
}

void VarnoxframeworkCheats::DisableGDPRTracking() {
    SetPrivacyPreferences::SetGDPRConsent(false);
}

void VarnoxframeworkCheats::EnableCCPATracking() {
    SetPrivacyPreferences::SetCCPAConsent(true);
}

void VarnoxframeworkCheats::DisableCCPATracking() {
    SetPrivacyPreferences::SetCCPAConsent(false);
}

}  // namespace VarnoxFramework::Cheats
