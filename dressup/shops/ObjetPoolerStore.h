#pragma once
// Pools of shop item views, one under each shop's list. A view has a price
// text, a child "Image" (the item), a child "ImageForSold" (the sold mark)
// and a button whose background shows the for-sale or sold sprite.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"

class ObjetPoolerStore : public engine::Component {
    ENGINE_COMPONENT("ObjetPoolerStore")
public:
    using Template = std::function<engine::GameObject*(engine::GameObject* parent)>;

    static ObjetPoolerStore* Instance() { return Registration::Get(); }

    // Set in the scene.
    Template pooledObjectStore;
    int pooledAmount = 9;
    bool willGrow = true;
    engine::Ref<engine::GameObject> parentStoreclothing;
    engine::Ref<engine::GameObject> parentStoreFurniture;

    std::vector<engine::Ref<engine::GameObject>> pooledObjectsClothing;
    std::vector<engine::Ref<engine::GameObject>> pooledObjectsFurniture;

    // The first hidden view, or a new one when the pool may grow; none otherwise.
    engine::GameObject* getPooledObjectClothing() { return Pooled(true); }
    engine::GameObject* getPooledObjectFurniture() { return Pooled(false); }
    // Scrolls the list to its top and hides every view back under its parent.
    void ResetAllPooledObjectClothing() { ResetAll(true); }
    void ResetAllPooledObjectFurniture() { ResetAll(false); }
    // The first view of that name in the clothing pool (furniture when false).
    engine::GameObject* GetThisChildClothing(const std::string& name, bool esClothing);
    void hideThisChildClothing(const std::string& name, bool esClothing);

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::GameObject>>& Pool(bool clothing) {
        return clothing ? pooledObjectsClothing : pooledObjectsFurniture;
    }
    engine::GameObject* Parent(bool clothing) const {
        return (clothing ? parentStoreclothing : parentStoreFurniture).get();
    }
    engine::GameObject* NewView(bool clothing);
    engine::GameObject* Pooled(bool clothing);
    void ResetAll(bool clothing);

    using Registration = engine::SceneInstance<ObjetPoolerStore, engine::Wins::Last>;
};
