/*
 * Checks the XML form of C++ values, both the exact text that ToXml writes and what FromXml makes
 * of it. Structs describe themselves through kTypeName and Fields(), from which the element names
 * and their order follow. Expected documents are built with Doc() and kNs and mostly compared
 * whole, so indentation and attribute order count too. FromXml returns an empty result on failure
 * and can give the reason through a string argument. The later tests feed it text in other
 * layouts, and damaged text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/serial/Xml.h"

namespace serial = engine::serial;
using engine::DateTime;
using engine::DateTimeKind;

namespace {

// The declaration says utf-16 although the strings here hold UTF-8 bytes. The writer must produce
// this exact line, and the reader must take the text that follows as UTF-8 all the same.
constexpr const char* kHead = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
// Starts with a space so that it can follow a tag name directly. Structs, lists and a nil value
// carry these attributes on the root element; plain values such as an int do not.
constexpr const char* kNs =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

std::string Doc(const std::string& rootAndBody) {
    return kHead + rootAndBody;
}

// The described names start in lower case, but the elements are written with a capital:
// levelNumber becomes LevelNumber.
struct Score {
    int levelNumber = 0;
    int reward = 0;
    static constexpr std::string_view kTypeName = "Score";
    static constexpr auto Fields() {
        return serial::Describe(serial::Field("levelNumber", &Score::levelNumber),
                                serial::Field("reward", &Score::reward));
    }
    bool operator==(const Score&) const = default;
};

enum class Kind { Gratis, Ad, Mundo };
// The names stand in the order of the enumerators, so the two lists have to be changed together.
// The unnamed parameter only ties the function to its enum. XML holds the name, as in "Mundo", not
// the number.
constexpr std::array<std::string_view, 3> EnumNames(Kind) {
    return {"Gratis", "Ad", "Mundo"};
}

struct Part {
    std::optional<std::string> nombre;
    // A list member gives an outer element named after the member and an inner one named after the
    // element type. For this member both are called Color.
    std::vector<engine::Color> color;
    bool rotado = false;
    engine::Vector3 posicion;
    static constexpr std::string_view kTypeName = "Part";
    static constexpr auto Fields() {
        using serial::Field;
        return serial::Describe(Field("nombre", &Part::nombre), Field("color", &Part::color),
                                Field("rotado", &Part::rotado), Field("posicion", &Part::posicion));
    }
    bool operator==(const Part&) const = default;
};

// Stored order differs from the property order, and one property is renamed.
struct Figure {
    std::optional<std::string> _name;
    std::optional<std::string> edad;
    std::optional<std::vector<Part>> parts;
    Kind tipo = Kind::Gratis;
    float x = 0;
    static constexpr std::string_view kTypeName = "Figure";
    static constexpr auto Fields() {
        using serial::Field;
        // The numbers decide the XML order: x is described last but has order 0 and is written
        // first. Property() replaces the derived name, so parts becomes Elementos, while _name
        // becomes Name without its underscore.
        return serial::Describe(
            Field("_name", &Figure::_name).PropertyOrder(1),
            Field("edad", &Figure::edad).PropertyOrder(2),
            Field("parts", &Figure::parts).Property("Elementos").PropertyOrder(3),
            Field("tipo", &Figure::tipo).PropertyOrder(4), Field("x", &Figure::x).PropertyOrder(0));
    }
    bool operator==(const Figure&) const = default;
};

// Declared ahead because Sticker names Label in XmlDerived before Label can be defined; as a type
// argument it may still be incomplete there.
struct Label;

// XmlDerived lists the types that may stand in for a Sticker in a list. A type name in the text
// that is neither this one nor in that list makes the read fail.
struct Sticker {
    float x = 0;
    std::string name;
    // Has to be stated because the constructor below suppresses the implicit one, which Label's
    // own default construction relies on.
    Sticker() = default;
    Sticker(float x_, std::string name_) : x(x_), name(std::move(name_)) {}
    // Makes the type polymorphic, which the dynamic_cast checks in the tests depend on.
    virtual ~Sticker() = default;
    static constexpr std::string_view kTypeName = "Sticker";
    using XmlDerived = std::tuple<Label>;
    static constexpr auto Fields() {
        return serial::Describe(serial::Field("x", &Sticker::x),
                                serial::Field("name", &Sticker::name));
    }
};

struct Label : Sticker {
    std::string texto;
    static constexpr std::string_view kTypeName = "Label";
    static constexpr auto Fields() {
        // The base fields come first, so X and Name are written before Texto.
        return std::tuple_cat(Sticker::Fields(),
                              serial::Describe(serial::Field("texto", &Label::texto)));
    }
};

TEST(SerialXml, WritesTheStoredShapesByteForByte) {
    EXPECT_EQ(serial::ToXml(Score{0, 10}), Doc(std::string("<Score") + kNs +
                                               ">\n"
                                               "  <LevelNumber>0</LevelNumber>\n"
                                               "  <Reward>10</Reward>\n"
                                               "</Score>"));
    // An empty string still gets its element, in the short form, whereas an empty list shortens
    // the root itself.
    EXPECT_EQ(serial::ToXml(std::vector<std::string>{"Ana", ""}),
              Doc(std::string("<ArrayOfString") + kNs +
                  ">\n"
                  "  <string>Ana</string>\n"
                  "  <string />\n"
                  "</ArrayOfString>"));
    EXPECT_EQ(serial::ToXml(std::vector<std::string>{}),
              Doc(std::string("<ArrayOfString") + kNs + " />"));
    EXPECT_EQ(serial::ToXml(true), Doc("<boolean>true</boolean>"));
    EXPECT_EQ(serial::ToXml(-7), Doc("<int>-7</int>"));
    EXPECT_EQ(serial::ToXml(std::string("fondo1")), Doc("<string>fondo1</string>"));
    EXPECT_EQ(serial::ToXml(DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc)),
              Doc("<dateTime>2024-05-01T00:00:00Z</dateTime>"));
    // An absent value at the root cannot simply be left out, since a document needs a root
    // element; it is marked with xsi:nil instead.
    EXPECT_EQ(serial::ToXml(std::optional<std::string>()),
              Doc(std::string("<string") + kNs + " xsi:nil=\"true\" />"));
    // The components keep their lower-case names, unlike the members of the described structs.
    EXPECT_EQ(serial::ToXml(std::vector<engine::Vector3>{{1.5f, -2, 0}}),
              Doc(std::string("<ArrayOfVector3") + kNs +
                  ">\n"
                  "  <Vector3>\n"
                  "    <x>1.5</x>\n"
                  "    <y>-2</y>\n"
                  "    <z>0</z>\n"
                  "  </Vector3>\n"
                  "</ArrayOfVector3>"));
}

TEST(SerialXml, DerivedListElementCarriesItsTypeAndReadsBackAsIt) {
    auto label = std::make_shared<Label>();
    label->x = 2;
    label->name = "caja";
    label->texto = "hola";
    // One plain element and one derived element in the same list. Both are written under the name
    // Sticker, and only the derived one carries an xsi:type attribute.
    std::vector<std::shared_ptr<Sticker>> stickers{std::make_shared<Sticker>(0.25f, "sol"), label};
    std::string xml = serial::ToXml(stickers);
    EXPECT_EQ(xml, Doc(std::string("<ArrayOfSticker") + kNs +
                       ">\n"
                       "  <Sticker>\n"
                       "    <X>0.25</X>\n"
                       "    <Name>sol</Name>\n"
                       "  </Sticker>\n"
                       "  <Sticker xsi:type=\"Label\">\n"
                       "    <X>2</X>\n"
                       "    <Name>caja</Name>\n"
                       "    <Texto>hola</Texto>\n"
                       "  </Sticker>\n"
                       "</ArrayOfSticker>"));

    auto back = serial::FromXml<std::vector<std::shared_ptr<Sticker>>>(xml);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    // Without the attribute, the element must come back as the base type and nothing more.
    EXPECT_EQ(dynamic_cast<Label*>((*back)[0].get()), nullptr);
    EXPECT_EQ((*back)[0]->name, "sol");
    auto* readLabel = dynamic_cast<Label*>((*back)[1].get());
    ASSERT_NE(readLabel, nullptr);
    EXPECT_EQ(readLabel->texto, "hola");
    EXPECT_EQ(readLabel->x, 2);
}

// Covers three states of an optional member: filled, present but empty, and absent.
TEST(SerialXml, PropertiesInPropertyOrderAbsentLeftOutEmptyKept) {
    Figure figure;
    figure._name = "Ana";
    figure.edad = "";
    figure.x = 0.1f;
    figure.tipo = Kind::Mundo;
    // nombre is absent here and so must leave no element in the Part, while the empty edad above
    // is written as an empty element.
    figure.parts = std::vector<Part>{Part{std::nullopt, {engine::Color(1, 0.5f, 0, 1)}, true, {}}};
    std::string xml = serial::ToXml(figure);
    EXPECT_EQ(xml, Doc(std::string("<Figure") + kNs +
                       ">\n"
                       "  <X>0.1</X>\n"
                       "  <Name>Ana</Name>\n"
                       "  <Edad />\n"
                       "  <Elementos>\n"
                       "    <Part>\n"
                       "      <Color>\n"
                       "        <Color>\n"
                       "          <r>1</r>\n"
                       "          <g>0.5</g>\n"
                       "          <b>0</b>\n"
                       "          <a>1</a>\n"
                       "        </Color>\n"
                       "      </Color>\n"
                       "      <Rotado>true</Rotado>\n"
                       "      <Posicion>\n"
                       "        <x>0</x>\n"
                       "        <y>0</y>\n"
                       "        <z>0</z>\n"
                       "      </Posicion>\n"
                       "    </Part>\n"
                       "  </Elementos>\n"
                       "  <Tipo>Mundo</Tipo>\n"
                       "</Figure>"));
    auto back = serial::FromXml<Figure>(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, figure);

    // An empty list reads back empty, an absent one stays absent.
    figure.parts = std::vector<Part>{};
    figure.edad.reset();
    xml = serial::ToXml(figure);
    // The self-closing element is what separates an empty list from an absent one, which leaves no
    // element at all.
    EXPECT_NE(xml.find("  <Elementos />\n"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("Edad"), std::string::npos) << xml;
    back = serial::FromXml<Figure>(xml);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, figure);
    figure.parts.reset();
    back = serial::FromXml<Figure>(serial::ToXml(figure));
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->parts);
}

TEST(SerialXml, ValueTexts) {
    struct Case {
        std::string written;
        std::string expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Floats use the shortest digits that read back the same, so 0.1 + 0.2 as a double needs
    // seventeen digits. A tick is 100 nanoseconds: 1234500 ticks are 0.12345 seconds, and trailing
    // zeros of the fraction are dropped. Only UTC times end in Z.
    const Case cases[] = {
        {serial::ToXml(0.1f), "<float>0.1</float>"},
        {serial::ToXml(1e20f), "<float>1E+20</float>"},
        {serial::ToXml(inf), "<float>INF</float>"},
        {serial::ToXml(-inf), "<float>-INF</float>"},
        {serial::ToXml(std::numeric_limits<float>::quiet_NaN()), "<float>NaN</float>"},
        {serial::ToXml(0.1 + 0.2), "<double>0.30000000000000004</double>"},
        {serial::ToXml(std::numeric_limits<std::uint64_t>::max()),
         "<unsignedLong>18446744073709551615</unsignedLong>"},
        {serial::ToXml(false), "<boolean>false</boolean>"},
        {serial::ToXml(DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1234500)),
         "<dateTime>2024-03-05T14:07:09.12345</dateTime>"},
        {serial::ToXml(DateTime(2024, 3, 5, 14, 7, 9, 500)),
         "<dateTime>2024-03-05T14:07:09.5</dateTime>"},
        {serial::ToXml(DateTime(1, 1, 1)), "<dateTime>0001-01-01T00:00:00</dateTime>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, Doc(c.expected));

    // White space around a number is ignored when reading.
    EXPECT_EQ(serial::FromXml<float>(Doc("<float> -INF </float>")), -inf);
    EXPECT_TRUE(std::isnan(*serial::FromXml<float>(Doc("<float>NaN</float>"))));
    EXPECT_EQ(serial::FromXml<float>(Doc("<float>1E+20</float>")), 1e20f);
    // The digit form is accepted on reading, although the writer produces only the words true and
    // false.
    EXPECT_EQ(serial::FromXml<bool>(Doc("<boolean>1</boolean>")), true);
    auto utc = serial::FromXml<DateTime>(Doc("<dateTime>2024-05-01T00:00:00Z</dateTime>"));
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    // The right-hand date is built without a kind, so equality compares the point in time and not
    // the kind; that is why the kind has its own check.
    EXPECT_EQ(*utc, DateTime(2024, 5, 1));
}

TEST(SerialXml, TextSurvivesExceptWhatXmlForbids) {
    struct Case {
        std::string given;
        std::string readBack;
    };
    // Characters that XML 1.0 does not allow are dropped: the control characters, and U+FFFF in
    // the bytes EF BF BF. A broken UTF-8 sequence becomes U+FFFD instead. The "nochar" literal is
    // split because the c of "char" would otherwise be read as part of the hex escape.
    const Case cases[] = {
        {"  edge spaces  ", "  edge spaces  "},
        {"   ", "   "},
        {"line1\r\nline2\rline3\n", "line1\r\nline2\rline3\n"},
        {"\ttab & <tag> \"q\" 'a'", "\ttab & <tag> \"q\" 'a'"},
        {"bell\x07 nul\x01 esc\x1B!", "bell nul esc!"},
        {"gato \xC3\xB1 \xE7\x8C\xAB \xF0\x9F\x98\xBA",
         "gato \xC3\xB1 \xE7\x8C\xAB \xF0\x9F\x98\xBA"},
        {"no\xEF\xBF\xBF"
         "char",
         "nochar"},
        {"broken \xC3 utf8", "broken \xEF\xBF\xBD utf8"},
    };
    for (const auto& c : cases) {
        // Wrapped in a list, so the text sits in a nested element between indentation; spaces that
        // belong to the value must still be told apart from layout.
        std::string xml = serial::ToXml(std::vector<std::string>{c.given});
        auto back = serial::FromXml<std::vector<std::string>>(xml);
        ASSERT_TRUE(back) << xml;
        ASSERT_EQ(back->size(), 1u);
        EXPECT_EQ(back->front(), c.readBack) << xml;
    }
    // An XML reader turns a bare carriage return into a line feed, so it is written as a character
    // reference to survive.
    EXPECT_EQ(serial::ToXml(std::string("a\rb")), Doc("<string>a&#xD;b</string>"));
}

TEST(SerialXml, ReadsAnyWellFormedTextOfTheShape) {
    // Other prefix names and order, CRLF, a comment, unknown and reordered
    // elements, a missing one: all read; the missing one keeps its default.
    std::string text =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- saved -->\r\n"
        "<ArrayOfSticker xmlns:q=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
        "<Sticker q:type=\"Label\"><Texto>t</Texto><Extra><X>9</X></Extra><X> 3 </X></Sticker>"
        "<Other/><Sticker/>"
        "</ArrayOfSticker>";
    auto back = serial::FromXml<std::vector<std::shared_ptr<Sticker>>>(text);
    ASSERT_TRUE(back);
    // The unknown element Other is passed over, leaving the two Stickers.
    ASSERT_EQ(back->size(), 2u);
    auto* label = dynamic_cast<Label*>((*back)[0].get());
    ASSERT_NE(label, nullptr);
    // The X with 9 sits inside the unknown Extra element and must not reach the label. The label's
    // own X is " 3 ", read with its spaces ignored.
    EXPECT_EQ(label->x, 3);
    EXPECT_EQ(label->texto, "t");
    EXPECT_EQ(label->name, "");
    EXPECT_EQ((*back)[1]->name, "");

    auto root =
        serial::FromXml<std::optional<std::string>>(serial::ToXml(std::optional<std::string>()));
    // The outer optional says that the read succeeded, the inner one that the value is nil.
    ASSERT_TRUE(root);
    EXPECT_FALSE(*root);
}

TEST(SerialXml, DamagedTextFailsWithAReason) {
    // A good document without LevelNumber. The last check reads it successfully, so the truncated
    // case can fail only because of the cut.
    const std::string score = Doc(std::string("<Score") + kNs + "><Reward>10</Reward></Score>");
    // Besides empty and non-XML text, these cover a closing tag cut off by four characters, a
    // wrong root name, a word in place of a number, a number too large for int, and two roots.
    const std::string cases[] = {
        "",
        "not xml",
        score.substr(0, score.size() - 4),
        Doc("<Level><Reward>10</Reward></Level>"),
        Doc("<Score><Reward>ten</Reward></Score>"),
        Doc("<Score><Reward>99999999999</Reward></Score>"),
        Doc("<Score /><Score />"),
    };
    for (const auto& text : cases) {
        // A new string for each case, so a reason left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(serial::FromXml<Score>(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // Case matters for booleans: True is refused, although the word true is accepted.
    EXPECT_FALSE(serial::FromXml<bool>(Doc("<boolean>True</boolean>"), &error));
    EXPECT_FALSE(serial::FromXml<Figure>(Doc("<Figure><Tipo>Nada</Tipo></Figure>"), &error));
    EXPECT_FALSE(serial::FromXml<std::vector<std::shared_ptr<Sticker>>>(
        Doc(std::string("<ArrayOfSticker") + kNs +
            "><Sticker xsi:type=\"Balloon\" /></ArrayOfSticker>"),
        &error));
    // The reason names the type that was not recognised, so a bad file can be traced to the
    // element at fault.
    EXPECT_NE(error.find("Balloon"), std::string::npos) << error;
    EXPECT_TRUE(serial::FromXml<Score>(score));
}

}  // namespace
