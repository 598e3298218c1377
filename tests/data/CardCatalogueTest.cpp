/*
 * Starts the game on a small card table written by the test, or on the packaged one, and checks
 * what becomes of the card data: parsed columns, collection, pictures, deck limits, sorting and
 * markup. The table is read during the start, so the file and the configuration must be in place
 * before StartGame. TakeLog returns the log lines and clears them, so some tests call it only to
 * start from an empty log.
 */
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/cards/CardTextUtils.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "support/ClientTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

struct CardCatalogueTest : test::ClientTest {
    /// Starts the game on a card table of its own.
    void StartWith(const QByteArray& parTable) {
        test::WriteFile(folder.filePath("content/sorbel_shortened.txt"), parTable);
        configuration.Set("resources", folder.filePath("content"));
        StartGame();
    }
    static Card* Plain(qint64 parId) { return DataManager::Get().GetData<Card>(parId); }
    // The plain and the gold card of one id are separate objects under separate types; returning
    // both as Card lets the tests treat them alike.
    static Card* Gold(qint64 parId) { return DataManager::Get().GetData<GoldCard>(parId); }
    static bool IsCollected(const Card* parCard) { return DataManager::Get().GetCollection()->HasItem(parCard); }
};

TEST_F(CardCatalogueTest, ReadsTheColumnsAndSortsCardsByCodexId) {
    configuration.Set("isSoftInitialised", "true");
    StartWith("1;Green;a;Creature;;3;;2;1;;X;4;;;;106665;Rare\r\n"
              "2;red;b;event;;X;;;;;;;;;;106666;common\n"
              "3;red;c;event;;1;;;;;;;;;;107777;common\n"
              "4;red;d;land;;;;;;;;;;;;5;common\n"
              "5;red;e;land;;;;;;;;;;;;200000;common\n"
              "no;;;line\n");
    // Row 1 says Green but costs both green and red, so the card is multi. An X is stored as -2,
    // here for the power and in row 2 for the quorin cost.
    const Card& locCard = *Gold(1);
    EXPECT_EQ(std::tuple(locCard.color, locCard.rarity, locCard.power, locCard.life),
              std::tuple(CardColor::multi, ItemRarity::RARE, -2, 4));
    EXPECT_THAT(locCard.GetColors(), ElementsAre(CardColor::green, CardColor::red));
    // The three costs of row 1 add up: 3 + 2 + 1.
    EXPECT_EQ(Card::GetEstimatedCost(locCard.costs), 6);
    EXPECT_EQ(Plain(2)->costs[Currency::quorin], -2);
    // The row says red, but the card costs only quorin, and GetColors goes by the costs.
    EXPECT_THAT(Plain(2)->GetColors(), ElementsAre(CardColor::human));

    // Codex id 106665 puts both forms in the collection, 107777 only the plain one and 106666
    // neither.
    EXPECT_TRUE(IsCollected(Plain(1)) && IsCollected(Gold(1)) && IsCollected(Plain(3)));
    EXPECT_FALSE(IsCollected(Plain(2)) || IsCollected(Gold(3)));
    EXPECT_EQ(CardManager::Get().GetCollectionCardByReferenceName("Hayfield Recruit"), Plain(1));
    // The card exists in the store, but the lookup by name covers only collected cards.
    EXPECT_EQ(CardManager::Get().GetCollectionCardByReferenceName(Plain(2)->referenceName), nullptr);
    // Two rows are red lands; the one with codex id 200000 is chosen over the one with 5.
    EXPECT_EQ(DataManager::Get().GetLandCard(CardColor::red), Plain(5));
    // The packaged blueprints name cards that this small table lacks; nothing else goes wrong.
    EXPECT_THAT(TakeLog(),
                Each(Truly([](const QString& parLine) { return parLine.contains("unrecognized card name"); })));
}

TEST_F(CardCatalogueTest, ABadLineCostsOnlyItsOwnCard) {
    // Each row has one fault: an empty codex id, an unknown colour, a missing last column, an id
    // that is no number, and a cost that is no number.
    StartWith("1;red;a;event;;1;;;;;;;;;;;common\n"
              "2;pink;b;event;;1;;;;;;;;;;2;common\n"
              "3;red;c;event;;1;;;;;;;;;;3\n"
              "four;red;d;event;;1;;;;;;;;;;4;common\n"
              "5;red;e;event;;lots;;;2;;;;;;;5;common\n");
    // A superset, because the packaged blueprints add their own lines about cards that this table
    // lacks.
    EXPECT_THAT(TakeLog(), IsSupersetOf(std::vector<Matcher<QString>>{
                               QString("No CodexId for CardId : 1"), QString("Invalid cost: lots quorin"),
                               Truly([](const QString& parText) { return parText.contains("CardId : four"); })}));
    EXPECT_EQ(Plain(1), nullptr);
    EXPECT_FALSE(IsCollected(Plain(2)) || IsCollected(Plain(3)));
    // The bad quorin cost is reported and the red cost in the same row is still read.
    EXPECT_EQ(Plain(5)->costs[Currency::red], 2);
}

TEST_F(CardCatalogueTest, FindsPicturesAndFallsBackOnce) {
    StartGame();
    CardManager& locArt = CardManager::Get();
    EXPECT_EQ(locArt.GetTokenIllustationSprite(Gold(7)), "007_token");
    EXPECT_EQ(locArt.GetCardBackgroundSprite(Gold(113)), "cards/frames/cardbg_mythic_multi_creature");
    EXPECT_EQ(locArt.GetCardBackgroundSprite(Plain(301)), "cards/frames/cardbg_pandora_artifact");
    EXPECT_EQ(locArt.GetCardOverlaySprite(Plain(301), CardManager::CardOverlayType::FLASH),
              "cards/frames/card_flash_event");
    EXPECT_EQ(locArt.GetCardOverlaySprite(Plain(901), CardManager::CardOverlayType::GLOW), "");
    EXPECT_EQ(locArt.GetLandCurrencySprite(Currency::red), "cards/gems/red");
    EXPECT_EQ(locArt.GetCardRaritySprite(ItemRarity::EPIC), "cards/rarity/epic");

    // This card is created on the spot and has no picture, so both calls give the fallback, but
    // only the first one logs it.
    const Card* locStranger = DataManager::Get().DataNew<Card>(1234);
    TakeLog();
    EXPECT_EQ(locArt.GetMiniCardIllustationSprite(locStranger), "415");
    EXPECT_EQ(locArt.GetMiniCardIllustationSprite(locStranger), "415");
    EXPECT_THAT(TakeLog(), ElementsAre("Image MINICARD for card 1234 not found!"));
}

TEST_F(CardCatalogueTest, ADeckTakesNoCopyAtOrAboveALimit) {
    StartGame();
    QStringList locMessages;
    QObject locListener;
    engine::Subscribe(&DataManager::Get(), &DataManager::onMessageToDisplay, &locListener,
                      [&](const QString& parText) { locMessages.append(parText); });
    DataRoomDeck locDeck("deck1");
    locDeck.AddData(Plain(1), 2);
    // Two copies are held, so a third is still allowed.
    EXPECT_TRUE(Plain(1)->CanDeckIn(&locDeck, false, 30));
    for (int locExtra = 0; locExtra < 2; ++locExtra) {
        // Gold copies count together with plain ones: the loop checks a deck of three and then of
        // four. Passing true keeps a refusal silent, which is why neither shows up in locMessages.
        locDeck.AddData(Gold(1), 1);
        EXPECT_FALSE(Plain(1)->CanDeckIn(&locDeck, true, 30));
    }
    locDeck.AddData(Plain(16), 1);
    EXPECT_FALSE(Gold(16)->CanDeckIn(&locDeck, false, 30));
    // The deck now holds 2 + 2 + 1 = 5 cards, so a limit of 5 refuses any other card.
    EXPECT_FALSE(Plain(2)->CanDeckIn(&locDeck, false, 5));
    EXPECT_THAT(locMessages,
                ElementsAre("A deck holds only one copy of a legendary card.", "A deck holds at most 5 cards."));
}

TEST_F(CardCatalogueTest, SortsByColourCostLandsNameAndGoldFirst) {
    StartGame();
    const QList<Card*> locSorted{Plain(2), Gold(1), Plain(1), Plain(16), Plain(33), Plain(32), Plain(48)};
    // The expected order is reversed, so that the sort cannot pass by leaving its input alone.
    QList<Card*> locCards(locSorted.rbegin(), locSorted.rend());
    std::ranges::sort(locCards, [](Card* parX, Card* parY) { return Card::CompareCard(parX, parY) < 0; });
    EXPECT_EQ(locCards, locSorted);
}

TEST_F(CardCatalogueTest, ExpandsAndListsMarkup) {
    using namespace CardTextUtils;
    StartGame();
    // A line break may be written with one backslash or two. A keyword nested in a number's place
    // yields nothing, a stray closing brace drops both stretches of "lost", and an unclosed brace
    // drops the rest of the text.
    const std::pair<QString, QString> CASES[] = {
        {R"(a|b\nc\\nd\!)", "a|b\nc\nd!"}, {"{taunt}, {TAUNT}", "<b>Sentinel</b>, <b>Sentinel</b>"},
        {"{bonus|1|2}", "<b>+1/+2</b>"},   {"{bonus|1|{taunt|x}}", "<b>+1/+</b>"},
        {"a}lost{b}lost", "ab"},           {"a{unclosed", "a"}};
    for (const auto& [locRaw, locShown] : CASES)
        EXPECT_EQ(ConvertKeywords(locRaw), locShown);
    // Parts are split only at the outer bars, so a nested keyword stays whole as an argument and
    // is not listed by itself.
    EXPECT_THAT(ExtractKeywords("x{a|{b|c}}y{d}"), ElementsAre(QStringList{"a", "{b|c}"}, QStringList{"d"}));

    // Options count from 0 and the cost is not one of them, so index 1 is B and index 2 is past
    // the end, which gives an empty text.
    EXPECT_EQ(GetOptionText("{taunt}{splendor|2|A|B}", 1), "B");
    EXPECT_EQ(GetOptionText("{splendor|2|A|B}", 2), "");
    EXPECT_EQ(GetOptionText("{options|A|B}", 0), "A");
    EXPECT_EQ(GetSplendorCost("{splendor|2|A|B}"), 2);
    // Plain options carry no cost and give 0, whereas a cost that is no number throws.
    EXPECT_EQ(GetSplendorCost("{options|A|B}"), 0);
    EXPECT_THROW(GetSplendorCost("{splendor|much}"), engine::Failure);
}

} // namespace
