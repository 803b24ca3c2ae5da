/*
 * Loads the day's layout from a JSON asset and answers questions about its blocks. Load parses the
 * asset into plain records that mirror the file, then ToTable converts the key and value lists
 * into the ordered period table. The queries work from that table and the durations: one walks it
 * to find a block's owner, one lays the whole day out, and one maps a date to a block number.
 * Table order matters, because each period's blocks begin where the previous one's end.
 */
#include "framework/time/TimeConfiguration.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/Json.h"

namespace Quorlin::TimeManager {

namespace {

// A day laid out block by block never needs more entries than this; a
// larger authored count is a typing slip, not a day.
constexpr size_t kMaxArrangedBlocks = 10000;

// The asset's file form. Colours default per field, as the run-time types do.
struct ColorRecord {
    float r = 1, g = 1, b = 1, a = 1;
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("r", &ColorRecord::r), Field("g", &ColorRecord::g),
                                        Field("b", &ColorRecord::b), Field("a", &ColorRecord::a));
    }
};

struct PeriodRecord {
    ColorRecord periodColor{1, 1, 1, 1};
    ColorRecord textColor{0, 0, 0, 1};
    int blocksOnDay = 1;
    int32_t ownerPeriod = 0;
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("periodColor", &PeriodRecord::periodColor),
                                        Field("textColor", &PeriodRecord::textColor),
                                        Field("blocksOnDay", &PeriodRecord::blocksOnDay),
                                        Field("ownerPeriod", &PeriodRecord::ownerPeriod));
    }
};

struct TableRecord {
    std::vector<int32_t> m_keys;
    std::vector<PeriodRecord> m_values;
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(Field("m_keys", &TableRecord::m_keys),
                                        Field("m_values", &TableRecord::m_values));
    }
};

struct ConfigRecord {
    int minuteDuration = 60;
    int hourDurationInMinutes = 60;
    int dayDuration = 24;
    std::vector<std::string> dayPeriodNames{"Day", "Night"};
    TableRecord colorByPeriod;
    static constexpr auto Fields() {
        using engine::serial::Field;
        return engine::serial::Describe(
            Field("minuteDuration", &ConfigRecord::minuteDuration),
            Field("hourDurationInMinutes", &ConfigRecord::hourDurationInMinutes),
            Field("dayDuration", &ConfigRecord::dayDuration),
            Field("dayPeriodNames", &ConfigRecord::dayPeriodNames),
            Field("colorByPeriod", &ConfigRecord::colorByPeriod));
    }
};

engine::Color ToColor(const ColorRecord& c) {
    return {c.r, c.g, c.b, c.a};
}

// Keys and values are paired by index; with 3 keys and 2 values, the first two pairs are used and
// the third key is dropped after the warning.
TimeManagementUIDictionary ToTable(const TableRecord& table, std::string_view path) {
    if (table.m_keys.size() != table.m_values.size()) {
        engine::Log::Warning("\"" + std::string(path) +
                             "\": the period table has keys and values of different counts");
    }
    TimeManagementUIDictionary result;
    size_t count = std::min(table.m_keys.size(), table.m_values.size());
    for (size_t i = 0; i < count; ++i) {
        auto period = static_cast<eDayPeriods>(table.m_keys[i]);
        const PeriodRecord& record = table.m_values[i];
        // The key decides the owner; the record's own ownerPeriod is not consulted.
        TimeManagementUI look{ToColor(record.periodColor), ToColor(record.textColor),
                              record.blocksOnDay, period};
        if (!result.Add(period, look)) {
            engine::Log::Warning("\"" + std::string(path) + "\": the period " +
                                 DayPeriodName(period) + " is listed twice; the first is kept");
        }
    }
    return result;
}

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace

std::string TimeConfiguration::AssetDef() {
    return std::string(AssetConfigPath) + AssetName;
}

std::optional<TimeConfiguration> TimeConfiguration::Load(std::string_view resourcePath) {
    std::string path(resourcePath);
    auto asset = engine::Resources::LoadDataAsset(path);
    if (!asset) {
        engine::Log::Error("The time configuration \"" + path + "\" is missing");
        return std::nullopt;
    }
    // An asset of another type is not parsed at all and ends in the same error as unreadable JSON.
    auto record = asset->type == kFullName ? engine::serial::FromJson<ConfigRecord>(asset->data)
                                           : std::nullopt;
    if (!record) {
        engine::Log::Error("The time configuration \"" + path + "\" can't be read");
        return std::nullopt;
    }
    TimeConfiguration config;
    config.minuteDuration = record->minuteDuration;
    config.hourDurationInMinutes = record->hourDurationInMinutes;
    config.dayDuration = record->dayDuration;
    config.dayPeriodNames = record->dayPeriodNames;
    config.colorByPeriod = ToTable(record->colorByPeriod, path);
    return config;
}

int TimeConfiguration::blockDuration() const {
    // Widened before multiplying so the product can't overflow an int: 60 by 60 gives 3600, while
    // 100000 by 100000 is clamped to 2147483647.
    return ClampToInt(int64_t{minuteDuration} * hourDurationInMinutes);
}

int TimeConfiguration::GetBlocksPerPeriod(eDayPeriods period) const {
    const TimeManagementUI* look = colorByPeriod.Find(period);
    return look ? look->blocksOnDay : 0;
}

eDayPeriods TimeConfiguration::GetPeriobByBlockIndex(int blockIndex) const {
    if (blockIndex < 0 || blockIndex > dayDuration) return eDayPeriods::none;
    // Running end of the blocks counted so far. With Day owning 12 blocks and then Night 12, index
    // 12 is not below 12 but is below 24, so it belongs to Night.
    int64_t start = 0;
    for (const auto& [period, look] : colorByPeriod.entries()) {
        // A negative count owns nothing, so it can't pull the end backwards.
        start += std::max(0, look.blocksOnDay);
        if (blockIndex < start) return period;
    }
    return eDayPeriods::none;
}

std::vector<TimeManagementUI> TimeConfiguration::GetArrangedTimeDay() const {
    std::vector<TimeManagementUI> day;
    bool truncated = false;
    for (const auto& [period, look] : colorByPeriod.entries()) {
        TimeManagementUI block = look;
        block.ownerPeriod = period;
        for (int i = 0; i < look.blocksOnDay && !truncated; ++i) {
            // Set only when a block beyond the limit is wanted, so exactly 10000 blocks are not
            // reported; once set, it also keeps later periods from adding blocks.
            truncated = day.size() >= kMaxArrangedBlocks;
            if (!truncated) day.push_back(block);
        }
    }
    if (truncated) {
        engine::Log::Error("The time configuration's periods own more blocks than a day can hold");
    }
    // Clamped before the cast, because a negative day length would turn into a huge size_t and the
    // padding below would exhaust memory.
    size_t fullDay =
        static_cast<size_t>(std::clamp<int64_t>(dayDuration, 0, int64_t{kMaxArrangedBlocks}));
    // Periods owning 20 blocks of a 24-block day get 4 ownerless ones added; a layout already
    // longer than dayDuration is not cut.
    while (day.size() < fullDay) {
        day.push_back({{1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 1}, 1, eDayPeriods::none});
    }
    return day;
}

int TimeConfiguration::GetCurrentTimePeriod(engine::DateTime time) const {
    // Both are divisors below. The 0 returned is also a valid block number, so only the log tells
    // the two apart.
    if (hourDurationInMinutes == 0 || dayDuration == 0) {
        engine::Log::Error("The time configuration has a block or a day of length 0");
        return 0;
    }
    static const engine::DateTime kOrigin(2000, 1, 1);
    // Whole minutes since the origin: 2000-01-02 03:30 is 1650 minutes, block 27 at 60 minutes a
    // block, and 27 % 24 gives block 3.
    int64_t minutes = (time - kOrigin).Ticks() / engine::TimeSpan::TicksPerMinute;
    int64_t block = minutes / hourDurationInMinutes;
    return static_cast<int>(block % dayDuration);
}

}  // namespace Quorlin::TimeManager
