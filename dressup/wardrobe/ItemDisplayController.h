#pragma once
// Shows one clothing item large, on the body-part base its category goes
// with: the reward panel's display and the wardrobe's. Sweaters get a second
// layer (the skin under the garment) and the base with the right arms.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

struct DisplayContainer {
    engine::Ref<engine::ui::Image> baseAsset;
    engine::Ref<engine::ui::Image> asset;
    engine::Ref<engine::ui::Image> assetDouble;
};

class ItemDisplayController : public engine::Component {
    ENGINE_COMPONENT("ItemDisplayController")
public:
    enum class TipoBase : int32_t {
        Face = 0,
        Head = 1,
        UpperBody = 2,
        Leg = 3,
        LowerBody = 4,
        Neck = 5,
        Other = 6,
        UpperBodyNoArms = 7,
        UpperBodyHalfArms = 8,
    };

    struct DataForDisplay {
        TipoBase tipo = TipoBase::Face;
        engine::ui::SpritePtr Base;
        engine::Vector2 baseSize, basePosition;
        std::vector<std::string> categories;
        std::vector<engine::Vector2> sizes, positions;  // parallel to categories
    };

    static constexpr int ASSETSRECOMPENZAS = 0;
    static constexpr int ASSETSVESTREL = 1;
    static constexpr int FACE = 0, HEAD = 1, UPPERBODY = 2, LEG = 3, LOWERBODY = 4, NECK = 5,
                         OTHER = 6, UPPERBODY_NOARMS = 7, UPPERBODY_HALFARMS = 8;
    static constexpr const char* sueter = "sueter";
    static inline const engine::Color kTinteSueter{234 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1};

    engine::Ref<engine::ui::Image> assetBase, asset, assetDouble;
    std::vector<DisplayContainer> displayers;  // set by the scene, by use
    engine::ui::SpritePtr mascara;             // set by the scene
    std::vector<DataForDisplay> data;          // set by the scene, by TipoBase value
    engine::Vector2 baseSize, basePosition, assetSize, assetPosition;

    void ColocarItem(const engine::ui::SpritePtr& spriteItem, int AssetTipo);
    void SetImageAsset(const DisplayContainer& container);
    // The base kind's value, parsed from ObtenerTipoBaseParaCategoria.
    int ObtenerTipoSegunCategoria(std::string_view categoria) const;
    // data index of a kind: itself for 1..8, else 0.
    int ObtenerTipoIndexSegunTipoBase(int tipo) const;
    static std::string ObtenerTipoBaseParaCategoria(std::string_view categoria);
    std::array<engine::ui::SpritePtr, 2> ObtenerSpriteSueter(const std::string& nombreItem) const;
    engine::ui::SpritePtr ObtenerBaseCorrectaSueter(const std::string& nombreItem) const;
};
