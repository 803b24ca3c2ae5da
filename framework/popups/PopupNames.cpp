/*
 * Copies the stretches between markers in a single pass, so "Shop(Clone)(Clone)" becomes "Shop".
 */
#include "framework/popups/PopupNames.h"

namespace Quorlin::VarnoxFramework {

std::string ScreenName(std::string_view objectName) {
    static constexpr std::string_view kClone = "(Clone)";
    std::string out;
    out.reserve(objectName.size());
    size_t at = 0;
    while (at < objectName.size()) {
        size_t next = objectName.find(kClone, at);
        if (next == std::string_view::npos) next = objectName.size();
        out.append(objectName.substr(at, next - at));
        // Skips the marker just found; at the end of the name nothing is added and the loop stops.
        at = next + (next < objectName.size() ? kClone.size() : 0);
    }
    return out;
}

}  // namespace Quorlin::VarnoxFramework
