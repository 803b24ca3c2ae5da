#pragma once
// The editor's category vocabulary: the 23 wearable categories in snapshot
// order, and the category classes that decide how a category behaves. A
// class is one text of member names each followed by "_"; membership is an
// ordinal substring test, so "mueble" is in the no-blank class through
// "muebles" and the empty text is in every class.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class CategoriasManager : public engine::Component {
    ENGINE_COMPONENT("CategoriasManager")
public:
    static CategoriasManager* Instance() { return Registration::Get(); }

    const std::vector<std::string>& Categorias() const { return Wearable(); }

    static bool EsUnaCategoriaCara(std::string_view categoria) {
        return In(Clases()._itemsCara, categoria);
    }
    static bool EsUnaCategoriaNoP(std::string_view categoria) {
        return In(Clases()._itemsNoP, categoria);
    }
    static bool EsUnaCategoriaDrag(std::string_view categoria) {
        return In(Clases()._itemsDrag, categoria);
    }
    static bool EsUnaCategoriaColor(std::string_view categoria) {
        return In(Clases()._itemsColor, categoria);
    }
    static bool EsUnaCategoriaPorComprar(std::string_view categoria) {
        return In(Clases()._itemsPorComprar, categoria);
    }
    static bool EsUnaCategoriaEscena(std::string_view categoria) {
        return In(Clases()._itemsEscena, categoria);
    }
    static bool EsUnaCategoriaSinBlanco(std::string_view categoria) {
        return In(Clases()._itemsSinBlanco, categoria);
    }
    static bool EsUnaCategoriaFondo(std::string_view categoria) {
        return In(Clases()._itemsFondo, categoria);
    }
    static bool EsUnaCategoriaFurniture(std::string_view categoria) {
        return In(Clases()._itemsFurniture, categoria);
    }
    // Without any "btn": one of the 23 exactly, or a member of the drag class.
    static bool EsUnaCategoria(std::string_view categoria);
    // The last drag-class member, in list order, that `idDrag` contains; "" when none.
    static std::string nombreCategoriaDrag(std::string_view idDrag);

    // The 23 categories, for code that runs without a scene instance.
    static const std::vector<std::string>& Wearable();

protected:
    void Awake() override;

    // The class texts, built once; they never change.
    struct Textos {
        std::vector<std::string> _itemsDragArray;
        std::string _itemsCara, _itemsNoP, _itemsDrag, _itemsColor, _itemsPorComprar, _itemsEscena,
            _itemsSinBlanco, _itemsFondo, _itemsFurniture;
    };
    static const Textos& Clases();

private:
    static bool In(const std::string& clase, std::string_view categoria) {
        return clase.find(categoria) != std::string::npos;
    }

    using Registration = engine::SceneInstance<CategoriasManager, engine::Wins::First>;
};
