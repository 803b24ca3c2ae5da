/*
 * Turns a tap on the accept button into a local action or a request, and shows the outcome in the
 * entry. SendReward filters taps, raises a busy flag and splits the text; codes on the scene's
 * list end in CheckLocalCheats, others go on through the inherited OnButtonClick. Results come
 * back through the two static events wired in Bind. The tap time and busy flag are shared by all
 * screens, while holdsBusyFlag_ records whether this one raised the flag.
 */
#include "qa/redeem/PasswordController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/TextCase.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/settings/Settings.h"
#include "qa/cheats/CheatsManager.h"
#include "qa/cheats/QaAppInfo.h"
#include "qa/console/PointerInput.h"
#include "qa/redeem/EmailAddress.h"

namespace VarnoxFramework::Cheats {

using engine::Log;
using engine::PlayerPrefs;

namespace {

struct ScreenState {
    double waitToClick = -1;
    bool busy = false;
};

ScreenState& State() {
    static ScreenState state;
    // The static initialiser registers the reset once, on first use; the lambda needs no capture
    // because state is static.
    static const bool reset = engine::RegisterStaticReset([] { state = ScreenState{}; });
    (void)reset;
    return state;
}

std::string Upper(std::string text) {
    // toupper is undefined for negative char values, hence the detour through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool PasswordsControllerBase::IsCheat(const std::string& code) const {
    return std::find(cheats.begin(), cheats.end(), code) != cheats.end();
}

double& PasswordController::waitToClick() {
    return State().waitToClick;
}

bool& PasswordController::isCheatBeingProcessed() {
    return State().busy;
}

std::vector<std::string> PasswordController::LocalCodes() {
    std::vector<std::string> codes;
    for (const char* key : {kGiveEverythingSetting, kRevealDotsSetting, kRevealPlusDotsSetting}) {
        std::string code = engine::Settings::GetString(key);
        if (!code.empty()) codes.push_back(code);
    }
    return codes;
}

// Lifetime() is passed along because the two events are static and can outlive this screen.
void PasswordController::Bind() {
    successListener_ = OnSuccessCheat().Add(
        Lifetime(), [this](const RewardResponse* reward) { OnRewardSuccess(reward); });
    failListener_ = OnFailCheat().Add(
        Lifetime(), [this](const RewardResponse* reward) { OnRewardFail(reward); });
    if (_acceptButton) _acceptButton->onClick.AddListener([this] { SendReward(); });
}

void PasswordController::OnDestroy() {
    Unsubscribe();
    // The time-out dies with the screen, so the flag it would clear goes now.
    if (holdsBusyFlag_) isCheatBeingProcessed() = false;
}

void PasswordController::SendReward() {
    double t = engine::Time::unscaledTime;
    // The initial -1 lets a tap at time 0 through: 0 - (-1) = 1, which is above 0.5.
    if (t - waitToClick() < kTapSpacingSeconds) return;
    // Stored before the busy check, so a tap dropped as busy still restarts the half-second
    // spacing.
    waitToClick() = t;
    if (isCheatBeingProcessed()) return;
    isCheatBeingProcessed() = true;
    holdsBusyFlag_ = true;
    // Scheduled before the early returns below: empty input and local codes have no reply to clear
    // the flag, so they hold it for the full two seconds.
    Invoke("TimeoutCheat", kBusySeconds, [this] { TimeoutCheat(); });
    std::string input = inputText();
    if (input.empty()) return;
    SplitCode split = Split(input);
    // The scene's list decides alone; a code on it that matches no setting does nothing and isn't
    // sent.
    if (IsCheat(split.code)) {
        CheckLocalCheats(split.code, split.parameters);
        return;
    }
    OnButtonClick();
}

void PasswordController::TimeoutCheat() {
    isCheatBeingProcessed() = false;
    holdsBusyFlag_ = false;
}

bool PasswordController::IsCodeUsed(const std::string& code) {
    std::string used = PlayerPrefs::GetString(kCodesUsedKey);
    // The comma closes the entry and the check before the hit opens it. With "xabc,abc," and code
    // "abc", the hit at 1 follows "x" and is passed over; the one at 5 follows a comma and counts.
    std::string entry = code + ",";
    for (size_t at = used.find(entry); at != std::string::npos; at = used.find(entry, at + 1))
        if (at == 0 || used[at - 1] == ',') return true;
    return false;
}

void PasswordController::OnRewardSuccess(const RewardResponse* reward) {
    if (!reward) return;
    // Read before the reply overwrites the entry. Lower case makes "ABC" and "abc" the same used
    // code, and any typed parameters are part of what is stored.
    std::string input = engine::TextCase::ToLowerInvariant(inputText());
    if (reward->game == QaAppInfo::ProductName() && !IsCodeUsed(input)) {
        // Recorded before the bundles are handed out, so the same text is refused from here on.
        PlayerPrefs::SetString(kCodesUsedKey, PlayerPrefs::GetString(kCodesUsedKey) + input + ",");
        inputText(reward->reply);
        CheckExistingRewardBundlesAndDo(*reward);
        TimeoutCheat();
    } else {
        // Another game's reward or a used code leaves the busy flag to the time-out.
        inputText("u.u");
    }
}

void PasswordController::OnRewardFail(const RewardResponse* /*reward*/) {
    inputText("WRONG CODE!");
    TimeoutCheat();
}

void PasswordController::OnRewardFailed(const std::string& /*text*/) {
    inputText("WRONG CODE!");
    TimeoutCheat();
}

void PasswordController::CheckExistingRewardBundlesAndDo(const RewardResponse& reward) {
    if (!reward.bundles) return;
    for (const auto& bundle : *reward.bundles) {
        std::string type = Upper(bundle.reward_type);
        if (type == "GEMS") {
            GiveGems(bundle);
        } else if (type == "COINS") {
            GiveCoins(bundle);
        } else if (type == "AGEGATE") {
            // Keeps the stored age within 1 to 65: a quantity of 0 becomes 1, and 90 becomes 65.
            PlayerPrefs::SetInt(kPlayerAgeKey, std::clamp(bundle.quantity, 1, 65));
        }
    }
}

void PasswordController::CheckLocalCheats(const std::string& code, const std::string& parameter) {
    Log::Info("CheckLocalCheats");
    std::string clean;
    CheatsManager::CleanParameters(parameter, clean);
    std::string giveEverything = engine::Settings::GetString(kGiveEverythingSetting);
    std::string revealDots = engine::Settings::GetString(kRevealDotsSetting);
    std::string revealPlusDots = engine::Settings::GetString(kRevealPlusDotsSetting);
    // An unset code is skipped, so it can't match an empty one. If two settings hold the same
    // code, the earlier branch wins.
    if (!giveEverything.empty() && code == giveEverything) {
        GiveEverythingCheat();
    } else if (!revealDots.empty() && code == revealDots) {
        PointerInput::SetActive(!PointerInput::IsShown(), false);
    } else if (!revealPlusDots.empty() && code == revealPlusDots) {
        PointerInput::SetActive(!PointerInput::IsShown(), true);
    }
}

bool PasswordController::IsValidEmail(const std::string& text) {
    return EmailAddress::IsValid(text);
}

}  // namespace VarnoxFramework::Cheats
