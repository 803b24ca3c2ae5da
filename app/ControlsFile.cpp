/*
 * Maps controls from game-screen pixels, with y pointing up, to fractions of the window, with y
 * pointing down, and keeps the result in a text file. Update builds the text through Describe,
 * compares it with the last text written and replaces the file only when they differ.
 */
#include "app/ControlsFile.h"

#include <cstdio>
#include <fstream>

#include "engine/ads/AdService.h"
#include "engine/ads/AdShow.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/settings/Settings.h"
#include "engine/ui/ControlMap.h"
#include "engine/window/AdOverlay.h"

namespace app {

std::string ControlsFile::PathFromSettings() {
    return engine::Settings::GetString("window.controlsFile");
}

std::string ControlsFile::Describe(engine::window::ViewRect layout, int windowWidth,
                                   int windowHeight, int screenWidth, int screenHeight,
                                   long picturesDrawn) {
    std::string text = "scene " + engine::ui::ControlMap::ActiveSceneName() + "\n" + "drawn " +
                       std::to_string(picturesDrawn) + "\n";
    // The sizes are divisors below; without them the text still carries the scene and the picture
    // count.
    if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return text;
    auto line = [&](const std::string& path, engine::Vector2 centre, engine::Vector2 size) {
        double x = layout.x + centre.x / screenWidth * layout.width;
        // Flips y: with a 1080x1920 screen filling a 540x960 window, a centre at (540, 360) lands
        // at (270, 780), written as 0.5000 0.8125.
        double y = layout.y + (1.0 - centre.y / screenHeight) * layout.height;
        double fx = x / windowWidth, fy = y / windowHeight;
        // Only the centre decides, so a control partly over the edge is still listed.
        if (fx < 0 || fx > 1 || fy < 0 || fy > 1) return;  // off the window: not clickable
        double fw = size.x / screenWidth * layout.width / windowWidth;
        double fh = size.y / screenHeight * layout.height / windowHeight;
        using engine::NumberText;
        text += "control " + path + " " + NumberText::FormatFixed(fx, 4) + " " +
                NumberText::FormatFixed(fy, 4) + " " + NumberText::FormatFixed(fw, 4) + " " +
                NumberText::FormatFixed(fh, 4) + "\n";
    };
    if (auto show = engine::AdService::Instance().CurrentShow(); show && !show->Closed()) {
        engine::ui::Rect close = engine::window::AdOverlay::CloseButton();
        line("AdOverlay/Close", close.position() + close.size() / 2, close.size());
        return text;  // the ad takes every tap while it is up
    }
    for (const auto& control : engine::ui::ControlMap::Collect())
        line(control.path, control.centre, control.size);
    return text;
}

void ControlsFile::Update(engine::window::ViewRect layout, int windowWidth, int windowHeight,
                          long picturesDrawn) {
    std::string text = Describe(layout, windowWidth, windowHeight, engine::Screen::width(),
                                engine::Screen::height(), picturesDrawn);
    // The picture count is part of the text, so a newly drawn picture alone causes a rewrite.
    if (text == written_) return;
    std::string temporary = path_ + ".part";
    {
        // The enclosing block closes the stream, flushing the text before the rename.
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
    // Remembered only after the rename succeeded, so a failed write is tried again on the next
    // call.
    written_ = std::move(text);
}

}  // namespace app
