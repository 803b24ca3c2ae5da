#pragma once
// A looping bar: on every physics step while counting it fills by the step's
// time and starts over once it reaches its maximum.

#include "services/widgets/ProgressBar.h"

class ProgressBarCargasSpawn : public ProgressBar {
    ENGINE_COMPONENT("ProgressBarCargasSpawn")
public:
    bool IniciarConteoCargas = false;

protected:
    void FixedUpdate() override;
};
