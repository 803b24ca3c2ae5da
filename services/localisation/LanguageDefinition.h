#pragma once
// One language of the key index. `languageCode` may hold several codes
// separated by ","; the first is the one stored as the player's choice.

#include <string>

#include "engine/serial/Describe.h"

namespace Lexiwell {

struct LanguageDefinition {
    std::string languageCode;
    std::string languageHeader;
    std::string languageEnName;
    std::string languageOrig;
    std::string languageDirection = "ltr";
    std::string fontTTF;   // asset path of the plain font
    std::string fontRich;  // asset path of the rich-text font; its material pack lies beside it

    static constexpr auto Fields() {
        using engine::serial::Field;
        using D = LanguageDefinition;
        return engine::serial::Describe(
            Field("languageCode", &D::languageCode), Field("languageHeader", &D::languageHeader),
            Field("languageEnName", &D::languageEnName), Field("languageOrig", &D::languageOrig),
            Field("languageDirection", &D::languageDirection), Field("fontTTF", &D::fontTTF),
            Field("fontRich", &D::fontRich));
    }
};

}  // namespace Lexiwell
