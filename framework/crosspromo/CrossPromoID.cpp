/*
 * Loads the app's store ids from the authored asset, logging what is wrong and giving none when
 * they can't be read.
 */
#include "framework/crosspromo/CrossPromoID.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Json.h"

std::optional<CrossPromoID> CrossPromoID::Load() {
    // Checked first so that a missing asset gets a warning that says how to create it.
    if (!engine::Resources::Exists(kResourcePath)) {
        engine::Log::Warning(
            "CrossPromoID not found in Resources/CrossPromo. Please create one using the "
            "Quorlin/CrossPromo/Create Cross Promo ID menu");
        return std::nullopt;
    }
    auto asset = engine::Resources::LoadDataAsset(kResourcePath);
    if (!asset) return std::nullopt;
    auto ids = engine::serial::FromJson<CrossPromoID>(asset->data);
    if (!ids) engine::Log::Error(std::string(kResourcePath) + " has ids that are not texts");
    return ids;
}
