#include "services/analytics/AnalyticsServiceManager.h"

#include <string>

#include "data/smallvalues/ManejadorDatos.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "framework/privacy/CCPA.h"
#include "services/analytics/QXAnalyticsAdapter.h"

namespace Quorlin::VarnoxFramework {

namespace {

// A process object, not a component: made at each app start, it gates the
// events of every scene, so it lives for the run rather than in a scene's
// registry. A new Application starts with none.
struct AnalyticsHome {
    std::shared_ptr<AnalyticsServiceManager> newest;
};

std::shared_ptr<AnalyticsServiceManager>& Registered() {
    return engine::RunState<AnalyticsHome>().newest;
}

}  // namespace

std::shared_ptr<AnalyticsServiceManager> AnalyticsServiceManager::Create() {
    if (CCPA::isMinor()) return nullptr;
    auto manager = std::make_shared<AnalyticsServiceManager>();
    Registered() = manager;
    std::weak_ptr<AnalyticsServiceManager> weak = manager;
    engine::AnalyticsService::Initialize([weak](engine::AnalyticsStatus status) {
        if (auto self = weak.lock()) self->OnDependencyCheck(status);
    });
    return manager;
}

AnalyticsServiceManager* AnalyticsServiceManager::instance() {
    return Registered().get();
}

std::optional<engine::AnalyticsApp> AnalyticsServiceManager::App() {
    AnalyticsServiceManager* manager = instance();
    return manager ? manager->app : std::nullopt;
}

void AnalyticsServiceManager::OnDependencyCheck(engine::AnalyticsStatus status) {
    checked_ = true;
    auto held = std::move(held_);
    held_.clear();
    std::string name(engine::AnalyticsStatusName(status));
    if (status != engine::AnalyticsStatus::Available) {
        engine::Log::Error("Could not resolve all analytics dependencies: " + name);
        return;
    }
    app = engine::AnalyticsService::DefaultApp();
    // Nothing is collected from a player who refused consent.
    engine::AnalyticsService::SetCollectionEnabled(QXAnalyticsAdapter::IsEnabled());
    engine::Log::Info("Analytics set up: " + name);
    SendEvents(kAppStart);
    isFirstTime();
    for (auto& [event, parameters] : held) SendEvents(event, parameters);
}

void AnalyticsServiceManager::isFirstTime() {
    ManejadorDatos& data = ManejadorDatos::Instance();
    if (data.GetAgeSet()) return;
    SendEvents(kAgeGateSet);
    data.SetAge();
}

void AnalyticsServiceManager::SendEvents(std::string_view eventName,
                                         const engine::AnalyticsParameters& parameters) {
    AnalyticsServiceManager* manager = instance();
    if (!manager || !QXAnalyticsAdapter::IsEnabled()) return;
    if (!manager->checked_) {
        manager->held_.emplace_back(std::string(eventName), parameters);
        return;
    }
    // Consent given after the service started switches collection on now.
    if (engine::AnalyticsService::IsReady() && !engine::AnalyticsService::CollectionEnabled())
        engine::AnalyticsService::SetCollectionEnabled(true);
    engine::AnalyticsService::LogEvent(eventName, parameters);
}

}  // namespace Quorlin::VarnoxFramework
