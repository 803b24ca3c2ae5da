#pragma once
// The game's settings: service addresses, application keys, links, the store's
// base address, time servers and the switches of the local stand-in services.
// Nothing the game asks of the outside world is written into the code; it is
// read here by a dotted key ("ads.appKey").
//
// Where a value comes from, first match wins:
//   1. Settings::Override(key, value) (the command line, tests);
//   2. the environment: TOFFLINS_SETTING_ + the key with every "." written
//      "__" (TOFFLINS_SETTING_ads__appKey), or the same name in upper case
//      (TOFFLINS_SETTING_ADS__APPKEY);
//   3. the authored file settings.json under the content root, a JSON object
//      whose nested objects make the dotted keys;
//   4. the default the caller gives.
//
// Overrides and the loaded file are dropped by each new Application, so set
// overrides after creating it. Values of secret keys (application keys) are
// never written to the log: use Loggable() for any value that goes there.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
public:
    static bool Has(std::string_view key);
    // The value as text: a JSON number in its shortest round-trip form,
    // a bool as "true"/"false"; none for a missing key, an object or a list.
    static std::optional<std::string> Get(std::string_view key);

    static std::string GetString(std::string_view key, std::string_view def = "");
    // A value that is present but unreadable as the type is logged and gives `def`.
    static int GetInt(std::string_view key, int def = 0);
    static bool GetBool(std::string_view key, bool def = false);
    static double GetDouble(std::string_view key, double def = 0.0);
    // A JSON list of values, or a text of comma-separated entries (blanks
    // around entries dropped, empty entries skipped).
    static std::vector<std::string> GetList(std::string_view key);

    static void Override(std::string_view key, std::string_view value);
    static void ClearOverride(std::string_view key);
    static void ClearOverrides();

    // Keys whose last part ends in "Key"/"key", and keys marked secret.
    static bool IsSecret(std::string_view key);
    static void MarkSecret(std::string_view key);
    // The value as it may be logged: "(hidden)" for a secret, "(unset)" when missing.
    static std::string Loggable(std::string_view key);

    // Every key of the authored file and of the overrides, sorted.
    static std::vector<std::string> Keys();
    // Reads settings.json again (it is otherwise read once per run).
    static void Reload();
    // The environment variable that overrides `key`.
    static std::string EnvironmentName(std::string_view key);
};

}  // namespace engine
