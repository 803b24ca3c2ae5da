/*
 * Collects the sprites whose paths are the family name, an underscore and a number, in the order
 * of those numbers. Members that don't load are left out, so a position in the result need not
 * match the member's number.
 */
#include "engine/resources/SpriteLists.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "engine/render/SpriteLibrary.h"

namespace engine {

namespace {

// The member number of `path` in `family`, or -1.
long long MemberNumber(std::string_view path, std::string_view family) {
    if (path.size() <= family.size() + 1 || !path.starts_with(family) || path[family.size()] != '_')
        return -1;
    std::string_view digits = path.substr(family.size() + 1);
    // Longer digit strings are turned away before parsing.
    if (digits.size() > 9) return -1;
    long long number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The number must reach the end of the path, so "icon_12b" is no member of "icon".
    if (error != std::errc() || end != digits.data() + digits.size()) return -1;
    return number;
}

}  // namespace

std::vector<ui::SpritePtr> SpriteLists::LoadAll(std::string_view family) {
    std::vector<std::pair<long long, std::string>> members;
    for (std::string& path : render::SpriteLibrary::ListedPaths()) {
        long long number = MemberNumber(path, family);
        if (number >= 0) members.emplace_back(number, std::move(path));
    }
    // Sorts by value, putting "icon_2" before "icon_10"; equal numbers such as "icon_01" and
    // "icon_1" fall back to path order.
    std::sort(members.begin(), members.end());
    std::vector<ui::SpritePtr> sprites;
    sprites.reserve(members.size());
    for (const auto& [number, path] : members)
        if (ui::SpritePtr sprite = render::SpriteLibrary::Load(path)) sprites.push_back(sprite);
    return sprites;
}

}  // namespace engine
