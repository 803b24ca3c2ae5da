#pragma once
// On every cat: its level, read from the first run of digits of its name.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class ItemsGato : public engine::Component {
    ENGINE_COMPONENT("ItemsGato")
public:
    std::vector<engine::Ref<engine::GameObject>> items;  // kept with the cat; nothing reads them

    int ObtenerNumeroGato() const;
};
