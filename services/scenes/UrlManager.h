#pragma once
// The privacy-policy control: opens the maker's privacy policy in the browser.

#include "engine/scene/Component.h"

class UrlManager : public engine::Component {
    ENGINE_COMPONENT("UrlManager")
public:
    void abrirPrivacyPolicy();
};
