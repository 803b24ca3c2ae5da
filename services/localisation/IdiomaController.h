#pragma once
// The scene's language controller: changes the language (the core selects
// and stores it, the game's own index positions the settings dropdown),
// renews the text facade and tells the game's listeners.

#include <string>
#include <vector>

#include "data/records/TypeDailyTask.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneInstance.h"
#include "engine/ui/Dropdown.h"
#include "services/localisation/IDIOMA.h"

class IdiomaController : public engine::Component {
    ENGINE_COMPONENT("IdiomaController")
public:
    static constexpr int INGLES = 0;
    static constexpr int ESPAÑOL = 1;
    static constexpr int PORTUGUES = 2;
    static constexpr int ARABE = 3;
    static constexpr int CHINO = 4;
    static constexpr int RUSO = 5;
    static constexpr int JAPONES = 6;

    // The last controller created; reads as none once it is destroyed.
    static IdiomaController* instance() { return Registration::Get(); }

    IDIOMA idiomaActual;
    engine::Ref<engine::ui::Dropdown> idiomaDropDown;  // may be absent
    // Raised after every language change; listeners of destroyed objects are skipped.
    engine::Event<> ChangingLanguage;

    IdiomaController() = default;
    explicit IdiomaController(engine::ui::Dropdown* dropdown) : idiomaDropDown(dropdown) {}

    // Selects, stores, renews the facade, logs and raises ChangingLanguage.
    void CambiarIdioma(int idioma);
    // The dropdown's choice (bound to its change).
    void CambiarIdioma();
    void ChangeLanguage() { ChangingLanguage.Invoke(); }
    const IDIOMA& obtenerIDIOMA() const { return idiomaActual; }
    // Shows the stored index on the dropdown without notifying.
    void EstablecerIdiomaMain();

    // The texts of the groups labels are filled with; empty for any other group.
    std::vector<std::string> GetStringsLanguage(typeText group) const;
    std::string GetStringsLanguage(typeText group, int index) const;
    std::string GetStringsDailyTaskDesc(TypeDailyTask kind, int index) const;

    // The language's name in the log: "Ingles", "Espanol"...; empty beyond the seven.
    static std::string NombreIdioma(int idioma);

protected:
    using Registration = engine::SceneInstance<IdiomaController, engine::Wins::Last>;
    void Awake() override;
};
