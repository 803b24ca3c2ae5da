#pragma once
// The game's small helpers: the XML text of records, lists and simple values
// (kept by the small-value store and the colour picker), random draws from a
// list, and the short form of big numbers on balance labels.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/smallvalues/XmlRecordTypes.h"
#include "engine/core/RandomStream.h"
#include "engine/serial/Xml.h"

class Helper {
public:
    template <class T>
    static std::string Serialize(const T& value) {
        return engine::serial::ToXml(value);
    }

    // None when `text` is not T's XML; the reason is logged as an error,
    // naming `source` (a preference key, say) when given.
    template <class T>
    static std::optional<T> Deserialize(std::string_view text, std::string_view source = {}) {
        std::string error;
        auto value = engine::serial::FromXml<T>(text, &error);
        if (!value) LogUnreadable(source, error);
        return value;
    }

    // Up to `quantity` elements drawn at distinct places of `list`, in draw
    // order; equal elements at two places can both come out. Each call
    // draws from a newly seeded generator.
    template <class T>
    static std::vector<T> GetRandomItemsFromList(const std::vector<T>& list, int quantity) {
        std::vector<T> pool = list;
        std::vector<T> drawn;
        engine::RandomStream random;
        while (static_cast<int>(drawn.size()) < quantity && !pool.empty()) {
            auto at = pool.begin() + random.Next(static_cast<int>(pool.size()));
            drawn.push_back(std::move(*at));
            pool.erase(at);
        }
        return drawn;
    }

    // `number` in fixed-point form with `decimals` digits (clamped to 0..99),
    // below 1000 as it is (negatives included), else divided by the largest
    // power of a thousand up to 10^33 with its suffix: "1.23K", "1.50M",
    // "1000.00d". The unit is chosen before rounding, so 999999 gives "1000.00K".
    static std::string BigNumberAbbreviation(double number, int decimals);

private:
    static void LogUnreadable(std::string_view source, std::string_view reason);
};
