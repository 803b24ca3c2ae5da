#pragma once
// Link controls of the settings and credits screens: each opens one address
// in the phone's browser. The addresses are settings ("links.*").

#include "engine/scene/Component.h"

class ManejadorURL : public engine::Component {
    ENGINE_COMPONENT("ManejadorURL")
public:
    static constexpr const char* kPrivacyPolicySetting = "links.privacyPolicy";
    static constexpr const char* kStorePageSetting = "links.storePage";
    static constexpr const char* kFacebookSetting = "links.facebookPage";
    static constexpr const char* kInstagramSetting = "links.instagramPage";

    void openPolicy();
    // The second privacy-policy control opens the store page, as the two store controls do.
    void openPolicy2();
    void openStore();
    void openGamePlaystore();
    void openfbpage();
    void openIgpage();

    // Opens the address of a link setting; false (logged) when it is unset or refused.
    static bool OpenSetting(const char* setting);
};
