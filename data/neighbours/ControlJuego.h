#pragma once
// What the layers below the dress-up editor know of it: the character-name
// rule and the editor of the scene being shown, reached through this base.
// The editor itself (dressup/editor/ControlJuego) derives from it and
// registers itself when it is created.

#include <string_view>

#include "engine/scene/SceneInstance.h"

class ItemIndividual;

class ControlJuegoBase {
public:
    virtual ~ControlJuegoBase() = default;

    // True (the editor refuses the name) when the text equals a layer name
    // ("ojos" is refused, "Ojos" is not), contains a character of the
    // editor's punctuation set (the underscore and the full stop among them),
    // or is empty or all white space.
    static bool hasSpecialChar(std::string_view input);

    // The registered editor; none when the scene has none or it was destroyed.
    static ControlJuegoBase* Registered() { return Registration::Get(); }

    // A shop handed over an item: it becomes owned in the editor.
    virtual void comprarItemIndividual(const ItemIndividual& obj) = 0;
    // The shop's wear button: the item on the edited character.
    virtual void PoneritemCompra(const ItemIndividual& itm) = 0;
    // Set while the dress-up tutorial's second run is on.
    virtual bool TutorialSecondPart() const = 0;
    virtual void SetTutorialSecondPart(bool value) = 0;

protected:
    using Registration = engine::SceneInstance<ControlJuegoBase, engine::Wins::Last>;
    // The registration lasts while the editor component `owner` does.
    static void Register(ControlJuegoBase* editor, const engine::Component& owner) {
        Registration::Claim(editor, owner);
    }
};
