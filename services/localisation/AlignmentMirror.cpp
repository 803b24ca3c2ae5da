/*
 * Swaps integer alignment codes using a table of left and right partners that the caller passes
 * in. Mirror first asks IsOppositeDirection whether the code points against the reading direction
 * and only then looks up its partner, so a code absent from the table comes back unchanged.
 */
#include "services/localisation/AlignmentMirror.h"

namespace Lexiwell {

const AlignmentMirror::Pairs& AlignmentMirror::UiAnchors() {
    static const Pairs pairs{{0, 2}, {3, 5}, {6, 8}};
    return pairs;
}

const AlignmentMirror::Pairs& AlignmentMirror::WorldLabel() {
    static const Pairs pairs{{0, 2}};
    return pairs;
}

const AlignmentMirror::Pairs& AlignmentMirror::RichCodes() {
    static const Pairs pairs{{257, 260}, {513, 516}, {1025, 1028}};
    return pairs;
}

bool AlignmentMirror::IsAlignmentLeft(int alignment, const Pairs& pairs) {
    for (const auto& [left, right] : pairs) {
        if (alignment == left) return true;
    }
    return false;
}

bool AlignmentMirror::IsAlignmentRight(int alignment, const Pairs& pairs) {
    for (const auto& [left, right] : pairs) {
        if (alignment == right) return true;
    }
    return false;
}

bool AlignmentMirror::IsOppositeDirection(int alignment, LanguageDirection direction,
                                          const Pairs& pairs) {
    return direction == LanguageDirection::RightToLeft ? IsAlignmentLeft(alignment, pairs)
                                                       : IsAlignmentRight(alignment, pairs);
}

int AlignmentMirror::Mirror(int alignment, LanguageDirection direction, const Pairs& pairs) {
    // With UiAnchors and a right-to-left language, 0 passes this test and becomes 2, while 2 stops
    // here. Without it 2 would flip back to 0, and mirroring twice would undo the first call.
    if (!IsOppositeDirection(alignment, direction, pairs)) return alignment;
    for (const auto& [left, right] : pairs) {
        if (alignment == left) return right;
        if (alignment == right) return left;
    }
    return alignment;
}

}  // namespace Lexiwell
