/*
 * Converts between the nine text anchors and the rich labels' alignment bits, keeping the code set
 * last so that its extra bits can be read back until the anchor changes.
 */
#include "engine/ui/RichText.h"

namespace engine::ui {

int RichText::CodeFromAnchor(TextAnchor anchor) {
    int a = static_cast<int>(anchor);
    static constexpr int kHorizontal[] = {1, 2, 4};
    static constexpr int kVertical[] = {256, 512, 1024};
    return kHorizontal[a % 3] | kVertical[a / 3];
}

TextAnchor RichText::AnchorFromCode(int code) {
    // Code 516 is 512 and 4: column 2, row 1, index 5.
    int column = (code & 4) ? 2 : (code & (2 | 32)) ? 1 : 0;
    int row = (code & 256) || (code & 8192) ? 0 : (code & 1024) ? 2 : 1;
    return static_cast<TextAnchor>(row * 3 + column);
}

int RichText::alignmentCode() const {
    return AnchorFromCode(code_) == alignment ? code_ : CodeFromAnchor(alignment);
}

void RichText::SetAlignmentCode(int code) {
    code_ = code;
    alignment = AnchorFromCode(code);
}

}  // namespace engine::ui
