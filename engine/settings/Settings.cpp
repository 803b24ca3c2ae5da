/*
 * Resolves dotted setting keys to values and converts them to the type the caller asks for. The
 * getters go through Lookup, which tries the overrides, then the environment, then the flattened
 * settings file, and hands back a JSON value that each getter interprets for itself. One mutex
 * guards the shared state and is not recursive, so code that holds it must not call a function
 * that takes it. The file is read lazily, by the first lookup that neither an override nor the
 * environment answers, or by Keys or Reload.
 */
#include "engine/settings/Settings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/StaticReset.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kResourcePath = "settings";
constexpr std::string_view kEnvironmentPrefix = "TOFFLINS_SETTING_";

struct State {
    std::mutex mutex;
    bool loaded = false;
    // Leaf values under their full dotted key; lists stay whole. The std::less<> comparator lets
    // find take a string_view without building a string.
    std::map<std::string, Json, std::less<>> file;
    std::map<std::string, std::string, std::less<>> overrides;
    // Holds just the keys marked by hand; IsSecret also applies a naming rule that needs no entry
    // here.
    std::set<std::string, std::less<>> secrets;
};

void ResetState();

// Both statics are initialised on the first call, so the reset is registered once however often
// this runs.
State& TheState() {
    static State state;
    static bool registered = RegisterStaticReset(ResetState);
    (void)registered;
    return state;
}

// Secret marks go too, so a key that relies on MarkSecret has to be marked again after a reset.
void ResetState() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.file.clear();
    s.overrides.clear();
    s.secrets.clear();
}

// Walks nested objects depth first: {"ads": {"appKey": "x", "ids": [1, 2]}} gives "ads.appKey" and
// "ads.ids". An empty object leaves no key at all, and when two paths spell the same key the later
// one wins.
void Flatten(const Json& node, const std::string& prefix,
             std::map<std::string, Json, std::less<>>& out) {
    for (auto it = node.begin(); it != node.end(); ++it) {
        std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        if (it.value().is_object()) {
            Flatten(it.value(), key, out);
        } else {
            out[key] = it.value();
        }
    }
}

// Called with the mutex held.
void EnsureLoaded(State& s) {
    if (s.loaded) return;
    // Set before the file is tried, so a missing or broken file is reported once rather than on
    // every lookup.
    s.loaded = true;
    s.file.clear();
    if (!Resources::Exists(kResourcePath)) {
        Log::Warning("No settings file; every setting takes its default");
        return;
    }
    auto json = Resources::LoadJson(kResourcePath);
    if (!json) {
        Log::Error("The settings file could not be read; every setting takes its default");
        return;
    }
    if (!json->is_object()) {
        Log::Error("The settings file is not a JSON object; every setting takes its default");
        return;
    }
    Flatten(*json, "", s.file);
}

// The exact spelling is tried before the upper-case one. A variable that is found with empty text
// still counts as a value and hides the file's entry.
std::optional<std::string> FromEnvironment(std::string_view key) {
    std::string name = Settings::EnvironmentName(key);
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    std::string upper = name;
    // The parameter is unsigned char because std::toupper is undefined for negative values, which
    // a plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (const char* value = std::getenv(upper.c_str())) return std::string(value);
    return std::nullopt;
}

// The value in force for `key`, text sources as JSON strings.
std::optional<Json> Lookup(std::string_view key) {
    // The result is a copy, so callers can use it after the lock is gone, even if another thread
    // reloads the file.
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    if (auto it = s.overrides.find(key); it != s.overrides.end()) return Json(it->second);
    if (auto env = FromEnvironment(key)) return Json(*env);
    EnsureLoaded(s);
    // A JSON null counts as missing, so the caller's default applies without a warning.
    if (auto it = s.file.find(key); it != s.file.end() && !it->second.is_null()) return it->second;
    return std::nullopt;
}

std::optional<std::string> ScalarText(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Must come before the integer test, which is also true for unsigned numbers; values above the
    // int64_t range would otherwise come out wrong.
    if (value.is_number_unsigned()) return NumberText::FormatUInt(value.get<uint64_t>());
    if (value.is_number_integer()) return NumberText::FormatInt(value.get<int64_t>());
    if (value.is_number_float()) return NumberText::FormatRoundTrip(value.get<double>());
    return std::nullopt;
}

// Call this without the mutex held: Loggable looks the key up again and takes the lock itself.
void LogUnreadable(std::string_view key, std::string_view what) {
    Log::Warning("Setting " + std::string(key) + " is not " + std::string(what) + " (" +
                 Settings::Loggable(key) + "); using its default");
}

std::string Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> out;
    size_t start = 0;
    // The <= admits one last pass with start at the end of the text, which yields an empty entry
    // that is skipped. "a, ,b" gives "a" and "b".
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        std::string entry = Trim(text.substr(start, comma - start));
        if (!entry.empty()) out.push_back(std::move(entry));
        start = comma + 1;
    }
    return out;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

bool Settings::Has(std::string_view key) {
    return Lookup(key).has_value();
}

std::optional<std::string> Settings::Get(std::string_view key) {
    auto value = Lookup(key);
    if (!value) return std::nullopt;
    return ScalarText(*value);
}

std::string Settings::GetString(std::string_view key, std::string_view def) {
    auto value = Lookup(key);
    if (!value) return std::string(def);
    if (auto text = ScalarText(*value)) return *text;
    LogUnreadable(key, "a text");
    return std::string(def);
}

int Settings::GetInt(std::string_view key, int def) {
    auto value = Lookup(key);
    if (!value) return def;
    if (value->is_number_integer()) {
        auto n = value->get<int64_t>();
        // A number such as 5000000000 fits int64_t but not int, so it falls through to the warning
        // and the default.
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
    } else if (value->is_number_float()) {
        double d = value->get<double>();
        // Accepts 3.0 as 3 but refuses 3.5. NaN and infinity fail these comparisons, so the cast
        // only sees values an int can hold.
        if (std::trunc(d) == d && d >= INT32_MIN && d <= INT32_MAX) return static_cast<int>(d);
    } else if (value->is_string()) {
        if (auto n = NumberText::ParseInt32(value->get<std::string>())) return *n;
    }
    LogUnreadable(key, "a whole number");
    return def;
}

bool Settings::GetBool(std::string_view key, bool def) {
    auto value = Lookup(key);
    if (!value) return def;
    if (value->is_boolean()) return value->get<bool>();
    // Only 0 and 1 stand for a bool; a 2 is logged as unreadable.
    if (value->is_number_integer() && (value->get<int64_t>() == 0 || value->get<int64_t>() == 1))
        return value->get<int64_t>() == 1;
    if (value->is_string()) {
        std::string text = Trim(value->get<std::string>());
        if (text == "1") return true;
        if (text == "0") return false;
        if (auto b = NumberText::ParseBool(text)) return *b;
    }
    LogUnreadable(key, "true or false");
    return def;
}

double Settings::GetDouble(std::string_view key, double def) {
    auto value = Lookup(key);
    if (!value) return def;
    if (value->is_number()) return value->get<double>();
    if (value->is_string()) {
        // Text that parses to infinity or NaN is refused, so it cannot leak into the caller's
        // arithmetic.
        if (auto d = NumberText::ParseDouble(value->get<std::string>()); d && std::isfinite(*d))
            return *d;
    }
    LogUnreadable(key, "a number");
    return def;
}

std::vector<std::string> Settings::GetList(std::string_view key) {
    auto value = Lookup(key);
    if (!value) return {};
    // Overrides and environment values arrive as text, so this is how they supply a list. Entries
    // of a JSON list are not split and may contain commas.
    if (value->is_string()) return SplitList(value->get<std::string>());
    std::vector<std::string> out;
    if (!value->is_array()) {
        // A lone number or bool becomes a list of one: 5 gives {"5"}.
        if (auto text = ScalarText(*value)) out.push_back(*text);
        return out;
    }
    for (const auto& entry : *value) {
        auto text = ScalarText(entry);
        // One nested or null entry discards the whole list, so callers never get a partial one.
        if (!text) {
            LogUnreadable(key, "a list of plain values");
            return {};
        }
        out.push_back(*text);
    }
    return out;
}

// The value is kept as text and parsed by whichever getter reads it. Empty text is still an
// override and hides the sources below it.
void Settings::Override(std::string_view key, std::string_view value) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.overrides[std::string(key)] = std::string(value);
}

void Settings::ClearOverride(std::string_view key) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    // Erasing through the iterator avoids building a std::string, which erasing by key would need
    // here.
    if (auto it = s.overrides.find(key); it != s.overrides.end()) s.overrides.erase(it);
}

void Settings::ClearOverrides() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.overrides.clear();
}

bool Settings::IsSecret(std::string_view key) {
    size_t dot = key.rfind('.');
    std::string_view last = dot == std::string_view::npos ? key : key.substr(dot + 1);
    // Only the part after the last dot is tested, so "ads.appKey" is secret by name. This is
    // decided before the lock is taken.
    if (EndsWith(last, "Key") || EndsWith(last, "key")) return true;
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    return s.secrets.find(key) != s.secrets.end();
}

void Settings::MarkSecret(std::string_view key) {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.secrets.insert(std::string(key));
}

// Lookup and IsSecret each take and release the mutex in turn, so it must not be held here. An
// unset secret reports "(unset)", since presence is checked first.
std::string Settings::Loggable(std::string_view key) {
    auto value = Lookup(key);
    if (!value) return "(unset)";
    if (IsSecret(key)) return "(hidden)";
    if (auto text = ScalarText(*value)) return *text;
    // Reached for lists. The replace handler substitutes invalid UTF-8, where the default handler
    // would throw in the middle of logging.
    return value->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::vector<std::string> Settings::Keys() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    // The set sorts the keys and merges one that is in both sources. Keys given only by the
    // environment are not listed.
    std::set<std::string> keys;
    for (const auto& [key, value] : s.file) keys.insert(key);
    for (const auto& [key, value] : s.overrides) keys.insert(key);
    return {keys.begin(), keys.end()};
}

// Overrides and secret marks survive. The old file values are cleared before reading, so a failed
// reload leaves defaults rather than stale values.
void Settings::Reload() {
    State& s = TheState();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    EnsureLoaded(s);
}

std::string Settings::EnvironmentName(std::string_view key) {
    std::string name(kEnvironmentPrefix);
    for (char c : key) {
        if (c == '.') {
            name += "__";
        } else {
            name += c;
        }
    }
    return name;
}

}  // namespace engine
