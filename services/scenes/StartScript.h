#pragma once
// The start menu's controls: the menu toggle, the menu music switch (on the
// kept intro object's music) and quit.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class StartScript : public engine::Component {
    ENGINE_COMPONENT("StartScript")
public:
    engine::Ref<engine::GameObject> panelMenu;
    bool isPlaying = true;

    void showMenu();
    // The first call mutes the music, the next unmutes it, and so on.
    void musicControl();
    void exitApp();
};
