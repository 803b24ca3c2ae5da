#pragma once
// Depth-first search by exact name that also looks at inactive objects
// (scene finds only see active ones).

#include <string_view>

namespace engine {
class GameObject;
}

class EncontrarObjetoInactivo {
public:
    // `parent` itself first, then its descendants depth first; none when nothing matches.
    static engine::GameObject* EncontrarObjeto(engine::GameObject* parent, std::string_view name);
};
