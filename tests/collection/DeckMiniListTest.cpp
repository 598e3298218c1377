/*
 * Feeds decks into a running game as server messages, opens the collection and checks the deck
 * tiles listed there: names, covers, averages, buttons and whether long names fit. AddDeck has to
 * run before the tiles are looked up, since they are found by deck id through the list layout. One
 * test clears the list and fills it by hand with recording callbacks, to see exactly which
 * handlers fire.
 */
#include "collection/browser/CollectionLayout.h"
#include "collection/editor/DeckContentLayout.h"
#include "collection/editor/DeckMiniListLayout.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/store/DataManager.h"
#include "support/ScreenTest.h"
#include "support/TextsFit.h"

namespace {

using namespace Kestrom;
using testing::ElementsAre;

struct DeckMiniList : test::ScreenTest {
    // The deck itself is fed before its cards, which go to a room named after the id: deck 21
    // keeps its copies in deck21. An empty list makes a deck without cards.
    void AddDeck(int parId, const QString& parName, const QList<std::pair<int, int>>& parCards) {
        Feed(QString("$sset|id:%1|t:DECK|dr:decks|name:%2|isHidden:False").arg(parId).arg(parName));
        for (const auto& [locCard, locCount] : parCards)
            Feed(QString("$add|id:%1|t:CARD|dr:deck%2|q:%3").arg(locCard).arg(parId).arg(locCount));
    }
    DeckMiniListLayout& List() { return Find<DeckMiniListLayout>(); }
    // For tiles that must exist; where a tile should be gone, call GetDeckMiniLayout directly and
    // compare with nullptr.
    DeckMiniLayout& Tile(qint64 parDeckId) { return engine::Require(List().GetDeckMiniLayout(parDeckId), "tile"); }
    /// The names of the tiles that are shown, from the top.
    QStringList Names() {
        QStringList locNames;
        // The names come in child order, not sorted by position, and the cast skips children that
        // are not tiles.
        for (QQuickItem* locItem : List().decksScrollPanel->childItems())
            if (auto* locTile = qobject_cast<DeckMiniLayout*>(locItem); locTile && locTile->isVisible())
                locNames << locTile->deckNameText;
        return locNames;
    }
};

TEST_F(DeckMiniList, TheCollectionShowsEachDeckWithItsCoverAndItsButtonsOpenOrDeleteIt) {
    StartAtHome();
    AddDeck(21, "Alpha", {{3, 20}, {8, 10}});
    AddDeck(22, "Empty", {});
    Go(MessageType::GO_TO_COLLECTION);
    EXPECT_THAT(Names(), ElementsAre("Alpha", "Empty"));
    EXPECT_NE(Tile(21).deckIllustation, "");
    // Card 8 is the cover although card 3 has twice as many copies, so the number of copies does
    // not decide it.
    EXPECT_EQ(Tile(21).deckIllustation,
              CardManager::Get().GetCardIllustationSprite(DataManager::Get().GetData<Card>(8)));
    EXPECT_EQ(Tile(22).quorinAverageText, "0");
    Shot("collection_deck_tiles");

    // The click script finds items by object name, so this tile's button gets a name that no other
    // tile shares.
    Tile(22).editButton->setObjectName("emptyEdit");
    Do("click emptyEdit");
    Settle();
    EXPECT_EQ(Find<CollectionLayout>().GetEditedDeck(), DataManager::Get().GetData<Deck>(22)) << "edit opens the deck";
}

TEST_F(DeckMiniList, ADeckAddedAgainIsRefreshedInPlaceAndKeepsItsFirstHandlers) {
    StartAtHome();
    AddDeck(21, "Alpha", {{3, 20}});
    AddDeck(22, "Beta", {{3, 20}});
    Go(MessageType::GO_TO_COLLECTION);
    DeckMiniListLayout& locList = List();
    // The collection has already filled the list with its own handlers; clearing it lets the
    // recording ones below be the first.
    locList.ClearDecks();
    Deck* locAlpha = DataManager::Get().GetData<Deck>(21);
    Deck* locBeta = DataManager::Get().GetData<Deck>(22);
    QList<std::pair<QString, Deck*>> locCalls;
    const auto locRecord = [&](const QString& parWhat) {
        // The label is captured by copy because the parameter is gone by the time a handler runs.
        return [&locCalls, parWhat](Deck* parDeck) { locCalls.append({parWhat, parDeck}); };
    };
    locList.AddDeck(locAlpha, locRecord("click"), locRecord("edit"), locRecord("delete"));
    locList.AddDeck(locBeta, locRecord("click"), {}, locRecord("delete"));
    locAlpha->name = "Alpha II";
    // The second add for the same deck changes the shown name but neither its place nor its
    // handlers: "again" must never be recorded.
    locList.AddDeck(locAlpha, locRecord("again"), locRecord("again"), locRecord("again"));
    EXPECT_THAT(Names(), ElementsAre("Alpha II", "Beta"));

    Tile(21).OnDeckLeftClick();
    Tile(21).OnEditButtonClicked();
    Tile(21).OnDeleteButtonClicked();
    // Beta was added with an empty edit handler, so this click must do nothing, and the right
    // click after it records nothing either.
    Tile(22).OnEditButtonClicked();
    Tile(22).OnDeckRightClick();
    EXPECT_THAT(locCalls, ElementsAre(std::pair{QString("click"), locAlpha}, std::pair{QString("edit"), locAlpha},
                                      std::pair{QString("delete"), locAlpha}));

    Tile(22).DeactivateDeleteButton();
    EXPECT_FALSE(Tile(22).deleteButton->interactable);
    // An id without a tile is accepted and leaves the list as it was.
    locList.RemoveDeck(999);
    locList.RemoveDeck(21);
    Settle();
    EXPECT_EQ(locList.GetDeckMiniLayout(21), nullptr);
    EXPECT_THAT(Names(), ElementsAre("Beta"));
}

struct DeckMiniListOnBothScreens : DeckMiniList, testing::WithParamInterface<bool> {};

// A name as long as the editor's box takes is shown whole, on the small screen too.
TEST_P(DeckMiniListOnBothScreens, ANameOfTheLongestLengthIsShownWhole) {
    // The screen size is chosen before the game starts.
    if (GetParam())
        UseSmallScreen();
    StartAtHome();
    AddDeck(21, "Mon deck de braises", {{3, 20}});
    AddDeck(22, "Wandering Woodwarden", {{3, 20}});
    Go(MessageType::GO_TO_COLLECTION);
    // An assertion that stops the test, since the fit check would prove nothing if the tiles were
    // missing.
    ASSERT_THAT(Names(), ElementsAre("Mon deck de braises", "Wandering Woodwarden"));
    Shot(GetParam() ? "small-deck-tiles-long-names" : "deck-tiles-long-names");
    test::ExpectTextsFit("deck tiles", &List());
}

INSTANTIATE_TEST_SUITE_P(, DeckMiniListOnBothScreens, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "Small" : "Large"; });

} // namespace
