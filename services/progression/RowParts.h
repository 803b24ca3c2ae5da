#pragma once
// The parts of an achievement or daily-task row, found by child index as
// the row templates lay them out: 0 the title, 1 the description, 3 the
// claim button (its image, its reward text, child 0 a currency icon), and a
// progress bar somewhere below the row.

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ProgressBarAchivements;

struct RowParts {
    engine::ui::Text* title = nullptr;
    engine::ui::Text* description = nullptr;
    engine::ui::Button* claim = nullptr;
    engine::ui::Image* claimImage = nullptr;
    engine::ui::Text* reward = nullptr;
    engine::ui::Image* currencyIcon = nullptr;
    ProgressBarAchivements* bar = nullptr;

    // Missing parts stay null; a row without a claim button is logged.
    static RowParts Of(engine::GameObject* row);
};
