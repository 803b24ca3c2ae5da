// Percent-encoding of query values and form bodies.

#include <gtest/gtest.h>

#include "engine/net/UrlEncoding.h"
#include "engine/net/WebForm.h"

namespace {

using engine::UrlEncoding;

TEST(UrlEncodingTest, EscapesEveryByteButTheUnreservedOnes) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a b", "a%20b"},       {"\xC3\xA9", "%C3%A9"},  // é, one escape per UTF-8 byte
        {"~-_.", "~-_."},       {"AZaz09", "AZaz09"},         {"1.5.2", "1.5.2"},
        {"a&b=c", "a%26b%3Dc"}, {"+/?#%", "%2B%2F%3F%23%25"}, {"", ""},
    };
    // Each row is checked in both directions, so the escaped form must be exact and must also
    // decode to the original bytes.
    for (const auto& c : cases) {
        EXPECT_EQ(UrlEncoding::Escape(c.text), c.escaped) << c.text;
        EXPECT_EQ(UrlEncoding::Unescape(c.escaped), c.text) << c.escaped;
    }
    // The view carries its length, so the leading NUL is escaped like any other byte and does not
    // end the text.
    EXPECT_EQ(UrlEncoding::Escape(std::string_view("\0\n\xFF", 3)), "%00%0A%FF");
}

TEST(UrlEncodingTest, UnescapeKeepsMalformedEscapesAndReadsPlusOnlyInForms) {
    EXPECT_EQ(UrlEncoding::Unescape("100%"), "100%");
    // Neither escape is complete: "zz" is not hexadecimal and "%4" lacks its second digit, so both
    // stay as written.
    EXPECT_EQ(UrlEncoding::Unescape("%zz%4"), "%zz%4");
    EXPECT_EQ(UrlEncoding::Unescape("%2e%2E"), "..");
    EXPECT_EQ(UrlEncoding::Unescape("a+b"), "a+b");
    EXPECT_EQ(UrlEncoding::Unescape("a+b", true), "a b");
}

TEST(UrlEncodingTest, PathSegmentsOfDotsCannotClimb) {
    // Dots are unreserved and Escape leaves them alone, so a segment made only of dots needs this
    // special case. In "../x" the escaped slash already keeps it one segment.
    EXPECT_EQ(UrlEncoding::EscapePathSegment(".."), "%2E%2E");
    EXPECT_EQ(UrlEncoding::EscapePathSegment("."), "%2E");
    EXPECT_EQ(UrlEncoding::EscapePathSegment("a.b"), "a.b");
    EXPECT_EQ(UrlEncoding::EscapePathSegment("../x"), "..%2Fx");
}

TEST(UrlEncodingTest, FormKeepsFieldOrderAndRepeatsAndRoundTrips) {
    engine::WebForm form;
    form.AddField("uuid", "dev 1");
    // The percent sign itself becomes %25, giving %2540, so one decode returns "%40" and not "@".
    form.AddField("reward", "%40");  // already escaped once: escaped again
    form.AddField("version", "1.2");
    form.AddField("version", "1.2");
    EXPECT_EQ(form.Encode(), "uuid=dev%201&reward=%2540&version=1.2&version=1.2");
    EXPECT_EQ(UrlEncoding::DecodeFields(form.Encode()), form.fields());
    // The empty piece between the two ampersands is skipped, "a" without an equals sign gets an
    // empty value, the plus reads as a space, and an empty name is kept.
    EXPECT_EQ(UrlEncoding::DecodeFields("a&&b=+1&=x"),
              (engine::TextFields{{"a", ""}, {"b", " 1"}, {"", "x"}}));
}

}  // namespace
