/*
 * Settles which manager stays alive, sets it up, and supplies the service address and clock the
 * rest of the class uses. Awake first removes a duplicate, then claims the registration, prepares
 * the canvas and the random generator, and loads the configuration last, because a fresh cached
 * copy is activated within that very call.
 */
#include "framework/crosspromo/CrossPromoManager.h"

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/scene/World.h"
#include "engine/settings/Settings.h"

namespace QuorlinCrossPromo {

CrossPromoManager* CrossPromoManager::Instance() {
    return Registration::Get();
}

std::string CrossPromoManager::GraphApi() {
    return engine::Settings::GetString(kSchemeSetting, "https") + "://" +
           engine::Settings::GetString(kHostSetting) + "/graphql";
}

std::int64_t CrossPromoManager::NowSeconds() {
    return engine::DateTime::UtcNow().ToUnixTimeSeconds();
}

void CrossPromoManager::Awake() {
    if (CrossPromoManager* other = Instance(); other && other != this) {
        engine::Object::Destroy(this);  // the object stays; only this duplicate goes
        return;
    }
    Registration::Claim(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    if (!_canvasScaler) _canvasScaler = GetComponent<engine::ui::CanvasScaler>();
    // A 1080 by 1920 screen gives 0 and a 1920 by 1080 one gives 1; a square screen also gives 1.
    if (engine::ui::CanvasScaler* scaler = _canvasScaler.get())
        scaler->matchWidthOrHeight = engine::Screen::width() < engine::Screen::height() ? 0 : 1;
    // Drawn once, so quick successive placements don't repeat each other.
    if (!random_) random_ = std::make_shared<engine::RandomStream>();
    LoadConfigIfNecessary();
}

bool CrossPromoManager::CheckUrl(const std::string& address) {
    engine::Log::Info("[CrossPromo] can't check app url in editor, url: " + address);
    return false;
}

}  // namespace QuorlinCrossPromo
