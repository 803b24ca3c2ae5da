#pragma once
// Whether a label's text, laid out in its own box with the faces it is drawn
// with, shows every line and every word whole: what a layout check asks of a
// label in every language.

namespace engine::ui {
class Text;
}

namespace engine::render {

class LabelFit {
public:
    // False when a line is cut off, a word is broken across lines or the box has no area.
    // An empty text fits. Needs the faces (FontLibrary ready).
    static bool Fits(const ui::Text& label);
};

}  // namespace engine::render
