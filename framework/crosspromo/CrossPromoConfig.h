#pragma once
// The service's answer for this app: the app (none when the service does not
// know it) and the base address of every media file, ending with "/".

#include <optional>
#include <string>

#include "engine/serial/Describe.h"
#include "framework/crosspromo/CrossPromoCurrentApplication.h"

namespace QuorlinCrossPromo {

struct CrossPromoConfig {
    std::optional<CrossPromoCurrentApplication> application;
    std::string cdnUrl;

    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("application", &CrossPromoConfig::application),
                                        Field("cdnUrl", &CrossPromoConfig::cdnUrl));
    }
};

}  // namespace QuorlinCrossPromo
