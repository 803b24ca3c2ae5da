#pragma once
// The QA kit's prefabs: the redeem-code popup, the QA console button and the
// frame-rate overlay, and the app root's QA wiring.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace VarnoxFramework::Cheats {
class CheatsManager;
}

namespace content::prefabs {

void RegisterQaPrefabs();
// The QA console popup "Popups/CheatsPopup".
void RegisterCheatsPopup();
engine::GameObject* BuildRedeemCodePopup(engine::Scene& scene);
// Opens the redeem-code popup on the app root's popup stack.
void OpenRedeemCodePopup();
// On the app root's canvas: the menu the console button goes under, the
// frame-rate overlay and an HTTP request component for the kit's requests.
void AttachQaKit(engine::Scene& scene, engine::GameObject* rootCanvas,
                 VarnoxFramework::Cheats::CheatsManager* cheats);

}  // namespace content::prefabs
