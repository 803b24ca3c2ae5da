/*
 * Scans the pattern left to right, copying literals itself and leaving the meaning of specifiers
 * to the callback; after a false return, out still holds what was written before the failure.
 */
#include "engine/core/CustomFormatPattern.h"

namespace engine {

bool CustomFormatPattern::Walk(std::string_view f, std::string& out, const Specifier& specifier) {
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        if (c == '\'' || c == '"') {
            size_t end = f.find(c, i + 1);
            if (end == std::string_view::npos) return false;
            out.append(f.substr(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == '\\') {
            if (i + 1 >= f.size()) return false;
            out += f[i + 1];
            i += 2;
        } else if (c == '%') {
            if (i + 1 >= f.size() || f[i + 1] == '%') return false;
            if (!specifier(f[i + 1], 1, true)) return false;
            i += 2;
        } else {
            // Separators reach the callback too: "dd-MM" gives d with 2, - with 1 and M with 2.
            size_t j = i;
            while (j < f.size() && f[j] == c) ++j;
            if (!specifier(c, static_cast<int>(j - i), false)) return false;
            i = j;
        }
    }
    return true;
}

}  // namespace engine
