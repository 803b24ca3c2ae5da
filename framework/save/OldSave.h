#pragma once
// The legacy save shape, read only. It serves both the legacy save text (each
// entry's defaultData holds the value) and the mapping asset (each entry's
// idData holds the GUID of the variable that takes the value over).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Describe.h"

namespace Quorlin::VarnoxFramework {

class OldSave {
public:
    static constexpr const char* kFullName = "Quorlin.VarnoxFramework.OldSave";

    struct MValue2 {
        int32_t Type = 0;
        std::optional<std::string> defaultData;
        std::optional<std::string> idData;
        static constexpr auto Fields() {
            using engine::serial::Field;
            return engine::serial::Describe(Field("Type", &MValue2::Type),
                                            Field("defaultData", &MValue2::defaultData),
                                            Field("idData", &MValue2::idData));
        }
    };

    struct Collection {
        std::vector<std::string> m_keys;
        std::vector<MValue2> m_values;
        static constexpr auto Fields() {
            using engine::serial::Field;
            return engine::serial::Describe(Field("m_keys", &Collection::m_keys),
                                            Field("m_values", &Collection::m_values));
        }
    };

    struct MValue {
        OldSave::Collection Collection;
        static constexpr auto Fields() {
            return engine::serial::Describe(
                engine::serial::Field("Collection", &MValue::Collection));
        }
    };

    struct Database {
        std::vector<std::string> m_keys;
        std::vector<MValue> m_values;
        static constexpr auto Fields() {
            using engine::serial::Field;
            return engine::serial::Describe(Field("m_keys", &Database::m_keys),
                                            Field("m_values", &Database::m_values));
        }
    };

    Database DataBase;

    static constexpr auto Fields() {
        return engine::serial::Describe(engine::serial::Field("DataBase", &OldSave::DataBase));
    }
};

}  // namespace Quorlin::VarnoxFramework
