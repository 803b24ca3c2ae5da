#include "app/ControlsFile.h"

#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/settings/Settings.h"
#include "engine/ui/ControlMap.h"

namespace app {

std::string ControlsFile::PathFromSettings() {
    return engine::Settings::GetString("window.controlsFile");
}

std::string ControlsFile::Describe(engine::window::ViewRect layout, int windowWidth,
                                   int windowHeight, int screenWidth, int screenHeight) {
    std::string text = "scene " + engine::ui::ControlMap::ActiveSceneName() + "\n";
    if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return text;
    for (const auto& control : engine::ui::ControlMap::Collect()) {
        double x = layout.x + control.centre.x / screenWidth * layout.width;
        double y = layout.y + (1.0 - control.centre.y / screenHeight) * layout.height;
        double fx = x / windowWidth, fy = y / windowHeight;
        if (fx < 0 || fx > 1 || fy < 0 || fy > 1) continue;  // off the window: not clickable
        text += "control " + control.path + " " + engine::NumberText::FormatFixed(fx, 4) + " " +
                engine::NumberText::FormatFixed(fy, 4) + "\n";
    }
    return text;
}

void ControlsFile::Update(engine::window::ViewRect layout, int windowWidth, int windowHeight) {
    std::string text = Describe(layout, windowWidth, windowHeight, engine::Screen::width(),
                                engine::Screen::height());
    if (text == written_) return;
    std::string temporary = path_ + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            engine::Log::Warning("Could not write the controls file " + path_);
            return;
        }
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        engine::Log::Warning("Could not write the controls file " + path_);
        return;
    }
    written_ = std::move(text);
}

}  // namespace app
