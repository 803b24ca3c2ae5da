#pragma once
// The redeem-code screen: the player types a code and taps accept. A few
// local codes (settings) are handled here; every other code goes to the
// reward-claim service, and from there to the QA server when the service has
// no reward for it. The outcome replaces the text in the entry: the
// service's reply, "WRONG CODE!" or "u.u".

#include <string>

#include "framework/http/RewardResponseData.h"
#include "qa/redeem/PasswordsControllerBase.h"

namespace VarnoxFramework::Cheats {

class PasswordController : public PasswordsControllerBase {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.PasswordController")

    static constexpr const char* kCodesUsedKey = "CodesUsed";
    static constexpr const char* kPlayerAgeKey = "PlayerAge";
    static constexpr const char* kGiveEverythingSetting = "redeem.giveEverythingCode";
    static constexpr const char* kRevealDotsSetting = "redeem.revealDotsCode";
    static constexpr const char* kRevealPlusDotsSetting = "redeem.revealPlusDotsCode";
    static constexpr double kTapSpacingSeconds = 0.5;
    static constexpr double kBusySeconds = 2;

    // Time of the last accepted tap on the app's unscaled clock, which runs
    // on across scene loads; -1 before any.
    static double& waitToClick();
    static bool& isCheatBeingProcessed();

    void SendReward();
    void OnRewardSuccess(const RewardResponse* reward) override;
    void OnRewardFail(const RewardResponse* reward) override;
    void OnRewardFailed(const std::string& text) override;
    virtual void CheckExistingRewardBundlesAndDo(const RewardResponse& reward);
    virtual void CheckLocalCheats(const std::string& code, const std::string& parameter);
    virtual void GiveEverythingCheat() {}
    virtual void GiveGems(const Quorlin::Http::RewardResponseData& /*bundle*/) {}
    virtual void GiveCoins(const Quorlin::Http::RewardResponseData& /*bundle*/) {}
    virtual void DoSpecialReward(int /*quantity*/) {}
    void TimeoutCheat();
    static bool IsValidEmail(const std::string& text);

    // Whether "CodesUsed" holds `code` as one whole entry.
    static bool IsCodeUsed(const std::string& code);
    // The three local codes, from the settings.
    static std::vector<std::string> LocalCodes();

protected:
    void Bind() override;
    void OnDestroy() override;

private:
    bool holdsBusyFlag_ = false;
};

}  // namespace VarnoxFramework::Cheats
