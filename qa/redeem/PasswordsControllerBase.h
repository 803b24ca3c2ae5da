#pragma once
// A redeem screen with a list of local codes it handles itself.

#include <string>
#include <vector>

#include "qa/redeem/HttpPasswordRequest.h"

namespace VarnoxFramework::Cheats {

class PasswordsControllerBase : public HttpPasswordRequest {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.PasswordsControllerBase")

    // Set in the scene.
    std::vector<std::string> cheats;

    virtual void OnRewardSuccess(const RewardResponse* reward) = 0;
    virtual void OnRewardFail(const RewardResponse* reward) = 0;
    // Whether the list holds the code exactly.
    virtual bool IsCheat(const std::string& code) const;
    virtual void OnRewardFailed(const std::string& text) = 0;
};

}  // namespace VarnoxFramework::Cheats
