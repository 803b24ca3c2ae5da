#include "framework/crosspromo/CrossPromoPromotedApplication.h"

#include "engine/net/UrlEncoding.h"
#include "engine/settings/Settings.h"

namespace QuorlinCrossPromo {

std::string CrossPromoPromotedApplication::GetStoreURL() const {
    if (!clickUrl.empty()) return clickUrl;
    // The id comes from the service: escaped, it stays one query value.
    return engine::Settings::GetString(kStoreAddressSetting) +
           "/store/apps/details?id=" + engine::UrlEncoding::Escape(googleId);
}

}  // namespace QuorlinCrossPromo
