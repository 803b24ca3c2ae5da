#pragma once
// The pools of option buttons the category panels reuse: plain buttons and
// purchasable ones (with a "Compra" badge child), made inactive on the first
// frame and moved under whichever option container is current.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace engine {
class GameObject;
}

class ObjetPooler : public engine::Component {
    ENGINE_COMPONENT("ObjetPooler")
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // The pool created last.
    static ObjetPooler* current() { return Registration::Get(); }

    Template pooledObject;
    Template pooledObjectCompra;
    int pooledAmount = 50;
    int pooledAmountPurchase = 5;
    bool willGrow = true;
    engine::Ref<engine::GameObject> parentEditor;
    engine::Ref<engine::GameObject> parentScene;
    std::vector<engine::Ref<engine::GameObject>> pooledObjects;
    std::vector<engine::Ref<engine::GameObject>> pooledObjectsComprar;
    bool _isEditor = false;

    void setParentName(const std::string& newTheme, bool isEditor);
    engine::GameObject* getPooledObject(const std::string& newTheme);
    engine::GameObject* getPooledObjectComprar(const std::string& newTheme);
    engine::GameObject* CurrentParent() const;
    // Makes the pools now when the first frame has not come yet.
    void CrearPools();

protected:
    void Awake() override { Registration::Claim(this); }
    void Start() override { CrearPools(); }

private:
    engine::GameObject* Tomar(std::vector<engine::Ref<engine::GameObject>>& pool,
                              const Template& plantilla, bool resetImage);
    bool made_ = false;
    using Registration = engine::SceneInstance<ObjetPooler, engine::Wins::Last>;
};
