/*
 * Finds materials by position or by part of a name. The name search skips empty slots and is
 * case-sensitive, and its 0 means either a match in the first slot or no match.
 */
#include "services/localisation/FontMaterialPack.h"

namespace Lexiwell {

std::shared_ptr<FontMaterial> FontMaterialPack::GetMaterial(int index) const {
    if (materials.empty()) return nullptr;
    if (index >= 0 && static_cast<size_t>(index) < materials.size()) {
        return materials[static_cast<size_t>(index)];
    }
    return materials.front();
}

int FontMaterialPack::GetMaterialIndex(std::string_view namePart) const {
    for (size_t i = 0; i < materials.size(); ++i) {
        if (materials[i] && materials[i]->name.find(namePart) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

}  // namespace Lexiwell
