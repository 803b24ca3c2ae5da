#pragma once
// The shop's tab highlight: the chosen tab's background takes the selected
// colour (the others the other colour) and its animator the trigger "Touch".

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class MainOptionsController : public engine::Component {
    ENGINE_COMPONENT("MainOptionsController")
public:
    std::vector<engine::Ref<engine::ui::Image>> myButtonsBackground;
    std::vector<engine::Color> myColors;  // 0 selected, 1 other
    std::string myImgTrigger = "Touch";

    void CambiarFondo(int indice);
    // Binds the button's click to CambiarFondo with that index.
    void EstablecerBotonesIndividualmente(engine::ui::Button& button, int indice);
};
