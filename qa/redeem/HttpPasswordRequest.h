#pragma once
// The request side of the redeem-code screen: the code entry, the accept
// button, the reward-claim request with the QA server's redeem request as
// its fallback, and the static events through which both report.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichInputField.h"
#include "framework/http/RewardResponse.h"

namespace engine {
class WebRequest;
}

namespace VarnoxFramework::Cheats {

class HttpPasswordRequest : public engine::Component {
    ENGINE_COMPONENT("VarnoxFramework.Cheats.HttpPasswordRequest")

    using RewardResponse = Quorlin::Http::RewardResponse;
    // The argument is none when there is no reward record.
    using CheatEvent = engine::Event<const RewardResponse*>;

    static constexpr const char* kClaimPath = "/api/claimV2/";
    static constexpr const char* RewardsNewURL = "/api/v2/cheats/game/redeem/";

    engine::Ref<engine::ui::Button> _acceptButton;
    engine::Ref<engine::ui::RichInputField> _inputField;
    engine::Ref<engine::ui::InputField> _inputFieldUI;

    static CheatEvent& OnSuccessCheat();
    static CheatEvent& OnFailCheat();
    Quorlin::Http::OnRewardResponse OnRequestSuccess;
    engine::Event<> OnRequestError;
    engine::Event<> OnRequestStart;

    // The reward-claim service's address followed by "/api/claimV2/".
    static std::string RewardsURL();

    std::string inputText() const;
    void inputText(const std::string& text);

    void OnButtonClick();
    static void RedeemCheat(const std::string& code);
    static void CallSafeCodeCheat(const std::string& cheat, const std::string& parameters);
    static void OnSuccess(const std::shared_ptr<engine::WebRequest>& request,
                          const std::string& cheat, const std::string& parameters);
    static void CallVarnoxCheat(const std::string& cheat, const std::string& parameters);
    static void OnSuccessNew(const std::shared_ptr<engine::WebRequest>& request,
                             const std::string& cheat);
    void OnSuccess(const RewardResponse* reward);
    void OnError(const RewardResponse* reward);

    // The code and its parameter text as typed: "code params" splits at the
    // first blank after a run of code characters; anything else is all code.
    struct SplitCode {
        std::string code;
        std::string parameters;
        bool hasParameters = false;
    };
    static SplitCode Split(const std::string& input);

protected:
    void Awake() override { Bind(); }
    void OnDestroy() override;
    // Wires the button and the events; the screen replaces it.
    virtual void Bind();
    void Unsubscribe();

    engine::ListenerId successListener_ = 0;
    engine::ListenerId failListener_ = 0;
};

}  // namespace VarnoxFramework::Cheats
