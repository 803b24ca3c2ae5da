#pragma once
// A sticker placed in the room. Text boxes (ObjetoDragableLetra) derive from
// it and share its list, so lists hold pointers.

#include <string>
#include <string_view>
#include <tuple>

#include "data/records/RecordField.h"
#include "data/records/RecordText.h"

class ObjetoDragable {
public:
    float x = 0;
    float y = 0;
    RecordText name;  // the sticker's item name

    static constexpr auto Fields() {
        return engine::serial::Describe(RecordField("x", &ObjetoDragable::x, "X", 0),
                                        RecordField("y", &ObjetoDragable::y, "Y", 1),
                                        RecordField("name", &ObjetoDragable::name, "Name", 2));
    }

    ObjetoDragable() = default;
    ObjetoDragable(float x, float y, std::string name) : x(x), y(y), name(std::move(name)) {}
    virtual ~ObjetoDragable() = default;
    ObjetoDragable(const ObjetoDragable&) = default;
    ObjetoDragable& operator=(const ObjetoDragable&) = default;
};
