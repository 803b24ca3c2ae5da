/*
 * A singleton with one call to show a panel and one to hide it; no count of opens is kept, so one
 * close undoes several.
 */
#pragma once
// The scene's overlay shown while a rewarded ad loads.

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/core/Singleton.h"

class UIControllerAdPanel : public Quorlin::VarnoxFramework::Singleton<UIControllerAdPanel> {
    ENGINE_COMPONENT("UIControllerAdPanel")
public:
    engine::Ref<engine::GameObject> _panelAdLoading;

    void abrirPanelLoadingAd() { SetShown(true); }
    void cerrarPanelLoadingAd() { SetShown(false); }

private:
    void SetShown(bool shown);
};
