/*
 * Checks the conversion between C++ values and JSON text in both directions. Small structs list
 * their members in Fields(); ToJson turns a value into a Json tree by that list and Dump writes
 * the tree as text. Parse and FromJson go the opposite way, and FromJsonText takes text straight
 * to a value. Reading reports failure through an empty result, so the tests check the result
 * before using it. The tests share no changing state; Sample() builds a fresh filled value on each
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/Json.h"

namespace serial = engine::serial;
using serial::Json;

namespace {

// The list in Fields() differs from the declaration in both order and spelling: "value" comes
// first, and idVariable is stored as "IdVariable". The JSON follows the list, not the declaration.
struct UserVariableBase {
    std::string idVariable;
    std::optional<std::string> value;
    static constexpr auto Fields() {
        return serial::Describe(serial::Field("value", &UserVariableBase::value),
                                serial::Field("IdVariable", &UserVariableBase::idVariable));
    }
    bool operator==(const UserVariableBase&) const = default;
};

// The narrow underlying type matters: 2 reads as Premium, while 300 does not fit into eight bits
// and is refused.
enum class Coin : std::int8_t { Soft = 0, Premium = 2 };

struct Inner {
    int level = 0;
    std::vector<std::string> tags;
    static constexpr auto Fields() {
        return serial::Describe(serial::Field("level", &Inner::level),
                                serial::Field("tags", &Inner::tags));
    }
    bool operator==(const Inner&) const = default;
};

// Holds one member for each kind of value the conversion supports. A new member has to be added to
// Fields(), and given a non-default value in Sample(), or the round trip cannot notice that it is
// lost.
struct Everything {
    bool flag = false;
    std::int8_t small = 0;
    std::uint16_t unsignedShort = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    Coin coin = Coin::Soft;
    float ratio = 0;
    double precise = 0;
    std::string text;
    std::optional<int> maybe;
    std::optional<Inner> maybeInner;
    Inner inner;
    std::vector<Inner> list;
    std::map<std::string, std::vector<int>> table;
    Json raw;
    static constexpr auto Fields() {
        using serial::Field;
        return serial::Describe(
            Field("flag", &Everything::flag), Field("small", &Everything::small),
            Field("unsignedShort", &Everything::unsignedShort), Field("big", &Everything::big),
            Field("huge", &Everything::huge), Field("coin", &Everything::coin),
            Field("ratio", &Everything::ratio), Field("precise", &Everything::precise),
            Field("text", &Everything::text), Field("maybe", &Everything::maybe),
            Field("maybeInner", &Everything::maybeInner), Field("inner", &Everything::inner),
            Field("list", &Everything::list), Field("table", &Everything::table),
            Field("raw", &Everything::raw));
    }
    bool operator==(const Everything&) const = default;
};

// Chooses values that are easily damaged on the way: integer limits, fractions without an exact
// binary form, and text with multi-byte characters, quotes, a backslash and a control character.
// maybe stays empty so that null is covered as well.
Everything Sample() {
    Everything e;
    e.flag = true;
    e.small = -128;
    e.unsignedShort = 65535;
    e.big = std::numeric_limits<std::int64_t>::min();
    e.huge = std::numeric_limits<std::uint64_t>::max();
    e.coin = Coin::Premium;
    e.ratio = 0.1f;
    e.precise = 0.1 + 0.2;
    e.text = "gato \xC3\xB1 \xE7\x8C\xAB / \"q\" \\ \x01";
    e.maybeInner = Inner{3, {}};
    e.inner = Inner{7, {"a", "b"}};
    e.list = {Inner{1, {"x"}}, Inner{2, {}}};
    // Given in reverse on purpose: std::map sorts its keys, so "alpha" is written before "zeta",
    // whereas the raw Json below keeps "b" before "a".
    e.table = {{"zeta", {1}}, {"alpha", {}}};
    e.raw = Json::parse(R"({"b":1,"a":[null]})");
    return e;
}

TEST(SerialJson, WritesFieldsInDescribedOrderCompactly) {
    std::vector<UserVariableBase> values = {
        {"3f2504e0-4f89-11d3-9a0c-0305e82c3301", "2.5"},
        {"00000000-0000-0000-0000-000000000000", std::nullopt},
    };
    // An empty optional is written as null rather than left out.
    EXPECT_EQ(serial::Dump(serial::ToJson(values)),
              R"([{"value":"2.5","IdVariable":"3f2504e0-4f89-11d3-9a0c-0305e82c3301"},)"
              R"({"value":null,"IdVariable":"00000000-0000-0000-0000-000000000000"}])");
    EXPECT_EQ(serial::Dump(serial::ToJson(std::vector<UserVariableBase>{})), "[]");

    std::vector<std::string> names;
    // Walks the described members without needing an instance, in the same order as the writer.
    serial::ForEachField<UserVariableBase>(
        [&](const auto& field) { names.emplace_back(field.name); });
    EXPECT_EQ(names, (std::vector<std::string>{"value", "IdVariable"}));
}

TEST(SerialJson, DumpEscapesOnlyWhatJsonNeeds) {
    Json text = "a/b \xC3\xA9\xE7\x8C\xAB \"q\" \\ \n \x01";
    EXPECT_EQ(serial::Dump(text), "\"a/b \xC3\xA9\xE7\x8C\xAB \\\"q\\\" \\\\ \\n \\u0001\"");
    // 0xC3 opens a two-byte sequence, but a space follows. The stray byte is replaced by U+FFFD,
    // the bytes EF BF BD, instead of making the dump fail.
    Json broken = std::string("bad \xC3 utf8");
    EXPECT_EQ(serial::Dump(broken), "\"bad \xEF\xBF\xBD utf8\"");
    // The shortest text that gives the same float. Widened to double first, 0.1f would come out as
    // 0.10000000149011612.
    EXPECT_EQ(serial::Dump(serial::ToJson(Sample()).at("ratio")), "0.1");
}

TEST(SerialJson, EverySupportedTypeRoundTripsThroughText) {
    const Everything original = Sample();
    std::string text = serial::Dump(serial::ToJson(original));
    auto parsed = serial::Parse(text);
    ASSERT_TRUE(parsed);
    auto back = serial::FromJson<Everything>(*parsed);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, original);
    // Writing the value again must give identical text, which also covers member order that
    // equality alone would not show.
    EXPECT_EQ(serial::Dump(serial::ToJson(*back)), text);
    EXPECT_NE(text.find(R"("table":{"alpha":[],"zeta":[1]},"raw":{"b":1,"a":[null]})"),
              std::string::npos)
        << text;
}

// A member absent from the text is not an error; it keeps the default of a newly made struct.
TEST(SerialJson, MissingMembersKeepDefaultsUnknownOnesAreIgnored) {
    auto read = serial::FromJsonText<UserVariableBase>(R"({"extra":[1,2],"IdVariable":"g"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->idVariable, "g");
    EXPECT_FALSE(read->value);

    auto inner = serial::FromJsonText<Inner>("{}");
    ASSERT_TRUE(inner);
    EXPECT_EQ(*inner, Inner{});
}

TEST(SerialJson, NamesMatchIgnoringCaseOnlyWhenAsked) {
    const std::string text = R"({"VALUE":"1","idvariable":"g"})";
    auto strict = serial::FromJsonText<UserVariableBase>(text);
    ASSERT_TRUE(strict);
    // Neither spelling matches exactly, so both members count as unknown and the read succeeds
    // with defaults only.
    EXPECT_EQ(*strict, UserVariableBase{});

    auto loose = serial::FromJsonText<UserVariableBase>(text, {.caseInsensitiveNames = true});
    ASSERT_TRUE(loose);
    EXPECT_EQ(*loose, (UserVariableBase{"g", "1"}));

    // Both names fit when case is ignored. The exact one is used, although the other stands first
    // in the text.
    auto exactWins = serial::FromJsonText<UserVariableBase>(R"({"Value":"loose","value":"exact"})",
                                                            {.caseInsensitiveNames = true});
    ASSERT_TRUE(exactWins);
    EXPECT_EQ(exactWins->value, "exact");
}

TEST(SerialJson, AMemberOfTheWrongTypeFailsTheWholeRead) {
    // null is refused here for IdVariable, a plain string; the optional member beside it would
    // accept null as empty. The last three have the wrong shape at the top level.
    const char* cases[] = {
        R"({"value":5})",
        R"({"value":["2.5"]})",
        R"({"IdVariable":null})",
        R"({"IdVariable":true})",
        R"([{"value":"ok"}])",
        R"("text")",
        R"(null)",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(serial::FromJsonText<UserVariableBase>(text)) << text;
    }
    // Several values lie just past a limit: 128 and -129 for eight signed bits, and
    // 9223372036854775808, one more than the largest int64. 1e300 is beyond the range of float.
    // The nested cases show that a fault deep inside fails the whole value.
    const char* everythingCases[] = {
        R"({"small":128})",
        R"({"small":-129})",
        R"({"unsignedShort":-1})",
        R"({"big":9223372036854775808})",
        R"({"inner":{"level":1.5}})",
        R"({"inner":{"level":"1"}})",
        R"({"flag":1})",
        R"({"ratio":1e300})",
        R"({"coin":300})",
        R"({"list":[{"level":1},7]})",
        R"({"table":{"a":[1,"2"]}})",
        R"({"maybe":"3"})",
        R"({"inner":[]})",
    };
    for (const char* text : everythingCases) {
        EXPECT_FALSE(serial::FromJsonText<Everything>(text)) << text;
    }
    auto list =
        serial::FromJsonText<std::vector<UserVariableBase>>(R"([{"value":"1"},{"value":2}])");
    // The good first element is not returned on its own.
    EXPECT_FALSE(list);
}

// A whole number is accepted for a floating-point member, while the failing cases above show that
// 1.5 is not accepted for an int.
TEST(SerialJson, NumbersReadAcrossJsonKinds) {
    auto e = serial::FromJsonText<Everything>(
        R"({"precise":3,"ratio":-2,"huge":18446744073709551615,"maybe":null,"coin":2})");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->precise, 3.0);
    EXPECT_EQ(e->ratio, -2.0f);
    EXPECT_EQ(e->huge, std::numeric_limits<std::uint64_t>::max());
    EXPECT_FALSE(e->maybe);
    EXPECT_EQ(e->coin, Coin::Premium);

    // JSON has no infinity or NaN, so both are written as null, and null reads back as NaN in a
    // floating-point member. Infinity thus does not survive the trip as infinity.
    Everything odd;
    odd.precise = std::numeric_limits<double>::infinity();
    odd.ratio = NAN;
    Json written = serial::ToJson(odd);
    EXPECT_TRUE(written.at("precise").is_null());
    auto back = serial::FromJson<Everything>(written);
    ASSERT_TRUE(back);
    EXPECT_TRUE(std::isnan(back->precise));
    EXPECT_TRUE(std::isnan(back->ratio));
}

TEST(SerialJson, ParseRefusesBadTextWithoutThrowing) {
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "[1,]",
        "nul",
        "{\"a\":1} trailing",
        "{'a':1}",
        "[1] [2]",
        std::string("\"a\0b\"", 5),
        "\"\\uD800\"",
        std::string(100000, '['),
        std::string(100000, '{'),
    };
    for (const auto& text : cases) {
        std::string error;
        // Only the first 20 characters are shown on failure, since two of the cases are 100000
        // characters long.
        EXPECT_FALSE(serial::Parse(text, &error)) << text.substr(0, 20);
        EXPECT_FALSE(error.empty()) << text.substr(0, 20);
    }
    // A parsed null is a filled result holding a null value, distinct from the empty result of a
    // failed parse.
    auto null = serial::Parse("null");
    ASSERT_TRUE(null);
    EXPECT_TRUE(null->is_null());
    // Deep nesting is refused far above this level, but 300 levels must still pass. Brackets
    // inside strings are plain text, as the next check shows, even after an escaped quote.
    std::string nested = std::string(300, '[') + std::string(300, ']');
    EXPECT_TRUE(serial::Parse(nested));
    EXPECT_TRUE(serial::Parse(R"(["[[[[[[", "\"[{"])"));
}

}  // namespace
