#pragma once
// Mirrors a text alignment for the reading direction: in a right-to-left
// language a left alignment becomes its right partner, in a left-to-right
// one a right alignment its left partner; centred alignments never change.

#include <utility>
#include <vector>

#include "services/localisation/LanguageDirection.h"

namespace Lexiwell {

class AlignmentMirror {
public:
    // (left, right) partners.
    using Pairs = std::vector<std::pair<int, int>>;

    static const Pairs& UiAnchors();   // upper 0-2, middle 3-5, lower 6-8
    static const Pairs& WorldLabel();  // left 0 - right 2
    static const Pairs& RichCodes();   // top 257-260, middle 513-516, bottom 1025-1028

    static bool IsAlignmentLeft(int alignment, const Pairs& pairs);
    static bool IsAlignmentRight(int alignment, const Pairs& pairs);
    // Whether the alignment points against the reading direction.
    static bool IsOppositeDirection(int alignment, LanguageDirection direction, const Pairs& pairs);
    static int Mirror(int alignment, LanguageDirection direction, const Pairs& pairs);
};

}  // namespace Lexiwell
