/*
 * Looks the key up on each call, so a stored object follows a language change without being
 * notified.
 */
#include "services/localisation/LocalizedString.h"

#include "services/localisation/Localization.h"

namespace Lexiwell {

std::string LocalizedString::Text() const {
    Localization* core = Localization::Instance();
    if (!core) return "[" + key_ + "]";
    return parameters_.empty() ? core->Get(key_) : core->GetFormat(key_, parameters_);
}

}  // namespace Lexiwell
