/*
 * Turns the "ads." settings into the values that drive the simulated ads: delays, outcomes, event
 * order and placement rewards. Each call reads the settings anew and keeps nothing here. Missing
 * or unknown values fall back to defaults that let the ad play normally, except that the offerwall
 * is off unless switched on.
 */
#include "engine/ads/AdSimulation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace engine {

namespace {

// Takes the key without its "ads." prefix, unlike the direct Settings calls in this file. Negative
// times become 0.
double Seconds(const std::string& key, double def) {
    return std::max(0.0, Settings::GetDouble("ads." + key, def));
}

// The match is exact and case-sensitive; a misspelt value is logged and plays as watched, so a
// typing error doesn't stop the ads.
RewardedOutcome ReadOutcome() {
    std::string text = Settings::GetString("ads.rewarded.outcome", "watched");
    if (text == "watched") return RewardedOutcome::Watched;
    if (text == "closedEarly") return RewardedOutcome::ClosedEarly;
    if (text == "showFailed") return RewardedOutcome::ShowFailed;
    Log::Warning("Unknown rewarded-video outcome \"" + text + "\"; playing it watched");
    return RewardedOutcome::Watched;
}

RewardOrder ReadOrder() {
    std::string text = Settings::GetString("ads.rewarded.order", "rewardedFirst");
    if (text == "rewardedFirst") return RewardOrder::RewardedFirst;
    if (text == "closedFirst") return RewardOrder::ClosedFirst;
    Log::Warning("Unknown rewarded-video event order \"" + text + "\"; rewarded comes first");
    return RewardOrder::RewardedFirst;
}

InterstitialOutcome ReadInterstitialOutcome() {
    std::string text = Settings::GetString("ads.interstitial.outcome", "shown");
    if (text == "shown") return InterstitialOutcome::Shown;
    if (text == "showFailed") return InterstitialOutcome::ShowFailed;
    Log::Warning("Unknown interstitial outcome \"" + text + "\"; showing it");
    return InterstitialOutcome::Shown;
}

// For a placement named "bonus" and the field "capped" this gives "ads.placements.bonus.capped".
std::string PlacementKey(std::string_view name, std::string_view field) {
    return "ads.placements." + std::string(name) + "." + std::string(field);
}

}  // namespace

RewardedSimulation AdSimulation::Rewarded() {
    RewardedSimulation sim;
    sim.fill = Settings::GetBool("ads.rewarded.fill", true);
    sim.loadSeconds = Seconds("rewarded.loadSeconds", 1);
    // The floor keeps a setting of 0 from causing retries without a pause: 0 becomes 0.1 seconds,
    // while the default of 30 is unchanged.
    sim.retrySeconds = std::max(0.1, Seconds("rewarded.retrySeconds", 30));
    sim.watchSeconds = Seconds("rewarded.watchSeconds", 3);
    sim.closeAfterSeconds = Seconds("rewarded.closeAfterSeconds", 1);
    sim.rewardDelaySeconds = Seconds("rewarded.rewardDelaySeconds", 0);
    sim.outcome = ReadOutcome();
    sim.order = ReadOrder();
    return sim;
}

InterstitialSimulation AdSimulation::Interstitial() {
    InterstitialSimulation sim;
    sim.fill = Settings::GetBool("ads.interstitial.fill", true);
    sim.loadSeconds = Seconds("interstitial.loadSeconds", 1);
    sim.showSeconds = Seconds("interstitial.showSeconds", 3);
    sim.outcome = ReadInterstitialOutcome();
    return sim;
}

bool AdSimulation::OfferwallAvailable() {
    return Settings::GetBool("ads.offerwall.available", false);
}

// A placement exists once either its reward name or its amount is set. The missing half is filled
// in with an empty name or an amount of 0, and a placement with only a "capped" setting still
// counts as unknown.
std::optional<AdPlacement> AdSimulation::Placement(std::string_view name) {
    if (name.empty()) return std::nullopt;
    auto rewardName = Settings::Get(PlacementKey(name, "rewardName"));
    bool hasAmount = Settings::Has(PlacementKey(name, "rewardAmount"));
    if (!rewardName && !hasAmount) return std::nullopt;
    return AdPlacement{std::string(name), rewardName.value_or(""),
                       Settings::GetInt(PlacementKey(name, "rewardAmount"), 0)};
}

// Always yields a reward: the placement's own, else the configured default placement's, else a
// built-in 1 "Reward". In the last two cases the result carries the default placement's name, not
// the one asked for.
AdPlacement AdSimulation::RewardFor(std::string_view name) {
    if (auto own = Placement(name)) return *own;
    if (auto fallback = Placement(kDefaultPlacement)) return *fallback;
    return AdPlacement{std::string(kDefaultPlacement), "Reward", 1};
}

// Independent of Placement: a name with no reward settings can still be capped, and without the
// setting it is not.
bool AdSimulation::IsCapped(std::string_view name) {
    return Settings::GetBool(PlacementKey(name, "capped"), false);
}

}  // namespace engine
