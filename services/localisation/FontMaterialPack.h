#pragma once
// The materials (looks) of one language's rich-text font: regular, outline,
// shadow... A material is named "<font> <look>", so the same look can be
// found again in another language's pack by its second word.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Lexiwell {

struct FontMaterial {
    std::string name;
};

class FontMaterialPack {
public:
    std::string name = "MaterialPack";
    std::vector<std::shared_ptr<FontMaterial>> materials;

    // The material at `index`, or the first one beyond the count; none for an empty pack.
    std::shared_ptr<FontMaterial> GetMaterial(int index) const;
    // The first material whose name contains `namePart`, else 0.
    int GetMaterialIndex(std::string_view namePart) const;
};

}  // namespace Lexiwell
