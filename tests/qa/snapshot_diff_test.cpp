// The comparison the snapshots tab copies: a value one side lacks is written
// as null, never as an empty text, and the override is always null.

#include <gtest/gtest.h>

#include "qa/console/SnapshotDiff.h"
#include "tests/qa/qa_fixture.h"

namespace {

using VarnoxFramework::Cheats::SnapshotDiff;

// The catalogue knows this id and its default is 300, so a document with no entry for it is
// compared as if it held "300".
constexpr const char* kCoins = "e7c2ed64-0ab2-4144-806a-cee73d645386";
constexpr const char* kUnknown = "00000000-0000-0000-0000-00000000beef";

// A null pointer becomes the bare JSON null and anything else a quoted string: "5" gives
// "value":"5". The text isn't escaped, so values must not contain quotes.
std::string Entry(const char* id, const char* value) {
    std::string text = value ? std::string("\"") + value + "\"" : "null";
    return std::string("{\"value\":") + text + ",\"IdVariable\":\"" + id + "\"}";
}

std::string Document(std::initializer_list<std::string> entries) {
    std::string text = "[";
    // The text starts as a lone bracket, one character long, so the first entry gets no comma. An
    // empty list gives "[]", a side that stores nothing.
    for (const auto& entry : entries) text += (text.size() > 1 ? "," : "") + entry;
    return text + "]";
}

class SnapshotDiffTest : public tofflins::test::QaFixture {};

TEST_F(SnapshotDiffTest, AMissingValueIsWrittenAsNull) {
    const struct {
        const char* name;
        std::string state1, state2;
        const char* values;  // the row's "val1" and "val2" members, or none for no row
    } cases[] = {
        {"changed", Document({Entry(kCoins, "5")}), Document({Entry(kCoins, "6")}),
         R"("val1":"5","val2":"6")"},
        {"null before", Document({Entry(kCoins, nullptr)}), Document({Entry(kCoins, "6")}),
         R"("val1":null,"val2":"6")"},
        {"null after", Document({Entry(kCoins, "5")}), Document({Entry(kCoins, nullptr)}),
         R"("val1":"5","val2":null)"},
        {"null after, absent before", Document({}), Document({Entry(kCoins, nullptr)}),
         R"("val1":"300","val2":null)"},
        {"both null", Document({Entry(kCoins, nullptr)}), Document({Entry(kCoins, nullptr)}),
         nullptr},
        {"first stored after, as its default", Document({}), Document({Entry(kCoins, "300")}),
         nullptr},
        {"not in the catalogue", Document({}), Document({Entry(kUnknown, "1")}), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string json = SnapshotDiff::ToJson(SnapshotDiff::Compare(c.state1, c.state2));
        // No expected values means that the pair must give no row at all, so the whole output is
        // compared instead of searched.
        if (!c.values) {
            EXPECT_EQ(json, "[]");
            continue;
        }
        // The override follows the two values directly in the searched text, so a match proves
        // that all three members belong to the same row.
        EXPECT_NE(json.find(std::string(c.values) + R"(,"overValue":null,"included":true})"),
                  std::string::npos)
            << json;
        EXPECT_NE(json.find(std::string(R"({"idVar":")") + kCoins + "\""), std::string::npos)
            << json;
    }
}

}  // namespace
