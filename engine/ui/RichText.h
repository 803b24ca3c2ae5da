#pragma once
// The rich label kind: a Text whose alignment is also readable and settable
// as the rich labels' codes (horizontal bits 1 left, 2 centre, 4 right,
// 8 justified, 16 flush; vertical 256 top, 512 middle, 1024 bottom, 2048
// baseline, 4096 midline, 8192 capline: top-left 257, right 516, ...), with
// a material name. Rich tags are always on.

#include <string>

#include "engine/ui/Text.h"

namespace engine::ui {

class RichText : public Text {
    ENGINE_COMPONENT("engine.ui.RichText")
public:
    std::string materialName;
    bool enableWordWrapping = true;

    // The code set last when it still matches the anchor, else the anchor's own code.
    int alignmentCode() const;
    // Sets the code and the nearest of the nine anchors.
    void SetAlignmentCode(int code);

    static int CodeFromAnchor(TextAnchor anchor);
    static TextAnchor AnchorFromCode(int code);

private:
    int code_ = 257;
};

}  // namespace engine::ui
