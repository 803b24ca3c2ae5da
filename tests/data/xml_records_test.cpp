/*
 * Pins the exact XML text that Helper::Serialize produces for records, lists and plain values, and
 * checks what Helper::Deserialize makes of such text. The expected documents are put together from
 * a shared declaration line and a shared namespace string, so a change in either shows up across
 * the serialising tests. One sample character serves both the writing test and the round trip. The
 * later tests cover failed reads, which give an empty result plus a log entry, and the random draw
 * from a list, which involves no XML.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/neighbours/CurrencyPerAdTimer.h"
#include "data/records/ColorPanel.h"
#include "data/records/ItemIndividual.h"
#include "data/records/Level.h"
#include "data/records/ObjetoDragable.h"
#include "data/records/ObjetoDragableLetra.h"
#include "data/records/Personaje.h"
#include "data/smallvalues/Helper.h"
#include "engine/core/Log.h"

namespace {

// Ends in the one newline that separates the declaration from the root element. The expected texts
// have no newline after the closing root tag.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n";
// The leading space lets this follow a root element's name directly, as in "<Level" + kNs. The
// comparisons are exact, so xsi has to stay ahead of xsd.
const std::string kNs =
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

// Builds the same character on every call, so a test can compare a value read back with a fresh
// one. The fractions used (-1.25, 0.5, 0.25, 1.5) are exact in binary, so they survive the trip
// through text and still compare equal.
Personaje Ana() {
    Personaje ana("Ana");
    // Set to empty on purpose, while gustos is left unset. The empty text is written as <Edad />,
    // but the unset field gets no element at all.
    ana.edad = "";
    ana.x = -1.25f;
    ana.y = 3;
    ana.elementos = std::vector<Elemento>{
        Elemento("ojos_1", {engine::Color(1, 0.5f, 0.25f, 1)}, "ojos", false, {0, 1.5f, 0})};
    ana.ordenPartes = std::vector<std::string>{"cuerpo", "ojos"};
    return ana;
}

// Covers number, flag, enum, list and null forms in one table. Inside a record an unset field is
// left out, whereas a null text as the root becomes a string element with xsi:nil="true". That
// root needs the namespace declarations for its xsi prefix; the plain boolean and int roots carry
// none.
TEST(XmlRecords, RecordsListsAndValuesAreWrittenByteForByte) {
    struct Case {
        std::string written;
        std::string expected;
    };
    CurrencyPerAdTimer timer;
    timer.totalTime = 300.5f;
    // An integer too large for a float or double to hold every neighbouring value, so it must be
    // written as whole digits, without rounding or an exponent.
    timer.lastTimeUsed = 638500000000000000ull;
    timer.currentTimesUsed = 2;
    timer.totalTimesAvailable = 5;
    timer.firstTime = true;
    timer.coinType = CoinType::PremiumCurrency;
    // The Serialize calls run while this table is built, so the loop below only compares strings.
    // Floats are expected in short form: 0.1f gives 0.1 and 1.0f gives 1.
    const Case cases[] = {
        {Helper::Serialize(Level(0, 0, 100, 10)),
         "<Level" + kNs +
             ">\n"
             "  <LevelNumber>0</LevelNumber>\n"
             "  <Experience>0</Experience>\n"
             "  <ExperienceToNextLevel>100</ExperienceToNextLevel>\n"
             "  <Reward>10</Reward>\n"
             "</Level>"},
        {Helper::Serialize(std::vector<ItemIndividual>{
             ItemIndividual(3, "camisetaCompra_3", "camiseta", 100, false, true)}),
         "<ArrayOfItemIndividual" + kNs +
             ">\n"
             "  <ItemIndividual>\n"
             "    <Indice>3</Indice>\n"
             "    <Nombre>camisetaCompra_3</Nombre>\n"
             "    <Categoria>camiseta</Categoria>\n"
             "    <Precio>100</Precio>\n"
             "    <Disponible>false</Disponible>\n"
             "    <PorAd>true</PorAd>\n"
             "    <Tipo>Ad</Tipo>\n"
             "  </ItemIndividual>\n"
             "</ArrayOfItemIndividual>"},
        {Helper::Serialize(timer), "<CurrencyPerAdTimer" + kNs +
                                       ">\n"
                                       "  <TotalTime>300.5</TotalTime>\n"
                                       "  <LastTimeUsed>638500000000000000</LastTimeUsed>\n"
                                       "  <CurrentTimesUsed>2</CurrentTimesUsed>\n"
                                       "  <TotalTimesAvailable>5</TotalTimesAvailable>\n"
                                       "  <FirstTime>true</FirstTime>\n"
                                       "  <CoinType>PremiumCurrency</CoinType>\n"
                                       "</CurrencyPerAdTimer>"},
        {Helper::Serialize(Ana()), "<Personaje" + kNs +
                                       ">\n"
                                       "  <X>-1.25</X>\n"
                                       "  <Y>3</Y>\n"
                                       "  <Name>Ana</Name>\n"
                                       "  <Edad />\n"
                                       "  <Elementos>\n"
                                       "    <Elemento>\n"
                                       "      <Nombre>ojos_1</Nombre>\n"
                                       "      <Color>\n"
                                       "        <Color>\n"
                                       "          <r>1</r>\n"
                                       "          <g>0.5</g>\n"
                                       "          <b>0.25</b>\n"
                                       "          <a>1</a>\n"
                                       "        </Color>\n"
                                       "      </Color>\n"
                                       "      <Categoria>ojos</Categoria>\n"
                                       "      <Rotado>false</Rotado>\n"
                                       "      <Posicion>\n"
                                       "        <x>0</x>\n"
                                       "        <y>1.5</y>\n"
                                       "        <z>0</z>\n"
                                       "      </Posicion>\n"
                                       "    </Elemento>\n"
                                       "  </Elementos>\n"
                                       "  <OrdenPartes>\n"
                                       "    <string>cuerpo</string>\n"
                                       "    <string>ojos</string>\n"
                                       "  </OrdenPartes>\n"
                                       "</Personaje>"},
        {Helper::Serialize(std::vector<ColorPanel>{ColorPanel(engine::Color(0, 0.1f, 1, 1), 1)}),
         "<ArrayOfColorPanel" + kNs +
             ">\n"
             "  <ColorPanel>\n"
             "    <Color>\n"
             "      <r>0</r>\n"
             "      <g>0.1</g>\n"
             "      <b>1</b>\n"
             "      <a>1</a>\n"
             "    </Color>\n"
             "    <TipoColor>1</TipoColor>\n"
             "  </ColorPanel>\n"
             "</ArrayOfColorPanel>"},
        {Helper::Serialize(std::vector<std::string>{"Ana", "Ben"}), "<ArrayOfString" + kNs +
                                                                        ">\n"
                                                                        "  <string>Ana</string>\n"
                                                                        "  <string>Ben</string>\n"
                                                                        "</ArrayOfString>"},
        {Helper::Serialize(true), "<boolean>true</boolean>"},
        {Helper::Serialize(1), "<int>1</int>"},
        {Helper::Serialize(RecordText()), "<string" + kNs + " xsi:nil=\"true\" />"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.written, kHead + c.expected);
}

// Checks that a list of base pointers keeps the derived type of its entries. The text box is
// written under the base element name with an xsi:type attribute, and that attribute is what tells
// the two kinds apart when reading.
TEST(XmlRecords, StickerListKeepsTextBoxesAndTheirText) {
    // The text mixes characters that XML treats specially. A bare carriage return would be
    // normalised away by an XML parser, so it is written as &#xD;, and \x01 is not allowed in XML
    // 1.0, so it is dropped. The space after \x01 also ends the hex escape in the C++ literal.
    std::vector<std::shared_ptr<ObjetoDragable>> stickers{
        std::make_shared<ObjetoDragable>(1.5f, -2, "estrella"),
        std::make_shared<ObjetoDragableLetra>(0, 0.25f, "cuadro", "nube", " Hola\r\nmundo\x01 ")};
    std::string xml = Helper::Serialize(stickers);
    EXPECT_EQ(xml, kHead + "<ArrayOfObjetoDragable" + kNs +
                       ">\n"
                       "  <ObjetoDragable>\n"
                       "    <X>1.5</X>\n"
                       "    <Y>-2</Y>\n"
                       "    <Name>estrella</Name>\n"
                       "  </ObjetoDragable>\n"
                       "  <ObjetoDragable xsi:type=\"ObjetoDragableLetra\">\n"
                       "    <X>0</X>\n"
                       "    <Y>0.25</Y>\n"
                       "    <Name>cuadro</Name>\n"
                       "    <TipoCuadro>nube</TipoCuadro>\n"
                       "    <Texto> Hola&#xD;\nmundo </Texto>\n"
                       "  </ObjetoDragable>\n"
                       "</ArrayOfObjetoDragable>");

    auto back = Helper::Deserialize<std::vector<std::shared_ptr<ObjetoDragable>>>(xml);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    // The plain sticker has no xsi:type and must come back as the base type, not as a text box.
    EXPECT_EQ(dynamic_cast<ObjetoDragableLetra*>((*back)[0].get()), nullptr);
    EXPECT_EQ((*back)[0]->name, "estrella");
    auto* letra = dynamic_cast<ObjetoDragableLetra*>((*back)[1].get());
    ASSERT_NE(letra, nullptr);
    // Outer spaces and the \r\n pair survive the round trip; only the control character is lost.
    EXPECT_EQ(letra->texto, " Hola\r\nmundo ");
    EXPECT_EQ(letra->y, 0.25f);
}

// An empty element must read back as an empty text, and a missing one as an unset field. Code that
// tests whether a field is present depends on this difference.
TEST(XmlRecords, ReadingBackKeepsAbsentAndEmptyApart) {
    auto ana = Helper::Deserialize<Personaje>(Helper::Serialize(Ana()));
    ASSERT_TRUE(ana);
    EXPECT_EQ(*ana, Ana());
    EXPECT_EQ(ana->edad, std::string());
    EXPECT_FALSE(ana->gustos);

    // This root has no namespace declarations and just one child, which is still enough for a
    // successful read. The missing lists stay unset instead of becoming empty lists.
    auto bare = Helper::Deserialize<Personaje>(kHead + "<Personaje><Name>Bo</Name></Personaje>");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->name, "Bo");
    EXPECT_FALSE(bare->elementos);
    EXPECT_FALSE(bare->ordenPartes);

    auto item = Helper::Deserialize<std::vector<ItemIndividual>>(
        kHead +
        "<ArrayOfItemIndividual><ItemIndividual><Nombre>x</Nombre>"
        "<Tipo>AdFurniture</Tipo></ItemIndividual></ArrayOfItemIndividual>");
    ASSERT_TRUE(item);
    ASSERT_EQ(item->size(), 1u);
    EXPECT_EQ(item->front().tipo, ItemIndividual::TipoItem::AdFurniture);
    EXPECT_FALSE(item->front().paquete);
}

TEST(XmlRecords, UnreadableTextIsLoggedWithItsSource) {
    // Has to exist before the first failing read, because the checks below look at the entries it
    // collects.
    engine::ScopedLogCapture logs;
    // The second argument names the source of the text. The log must contain that name in quotes
    // as well as the element whose value, "diez", is not a number.
    EXPECT_FALSE(
        Helper::Deserialize<Level>(kHead + "<Level><Reward>diez</Reward></Level>", "LevelKey"));
    EXPECT_TRUE(logs->ContainsSubstring("\"LevelKey\""));
    EXPECT_TRUE(logs->ContainsSubstring("Reward"));
    // What is tested here is whether a result exists, not a boolean that was read: an int root
    // does not match the requested bool, so the result is empty.
    EXPECT_FALSE(Helper::Deserialize<bool>(kHead + "<int>1</int>"));
    // One entry per failed read: the bad Reward and the wrong root.
    EXPECT_EQ(logs->Entries().size(), 2u);
    EXPECT_EQ(logs->Entries().back().level, engine::LogLevel::Error);
}

TEST(XmlRecords, RandomDrawTakesDistinctPlaces) {
    const std::vector<int> three{1, 2, 3};
    // Asking for 5 out of 3 gives just the 3 there are. The order of a draw is random, so it is
    // sorted first; {3, 1, 2} then matches, while a repeated place such as {1, 1, 3} would not.
    for (int quantity : {3, 5}) {
        auto drawn = Helper::GetRandomItemsFromList(three, quantity);
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, three);
    }
    EXPECT_TRUE(Helper::GetRandomItemsFromList(three, 0).empty());
    EXPECT_TRUE(Helper::GetRandomItemsFromList(three, -1).empty());
    // Distinct means distinct positions, not distinct values, so equal items may both be drawn.
    EXPECT_EQ(Helper::GetRandomItemsFromList(std::vector<int>{7, 7}, 2), (std::vector<int>{7, 7}));
    EXPECT_EQ(Helper::GetRandomItemsFromList(three, 2).size(), 2u);
}

}  // namespace
