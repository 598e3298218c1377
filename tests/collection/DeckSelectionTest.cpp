#include "collection/deck_selection/DeckSelectionLayout.h"
#include "data/LocalPlayerPrefs.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/records/Account.h"
#include "modes/matchmaking/PlayButton.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::ElementsAre;
using testing::IsEmpty;

struct DeckSelection : test::ScreenTest {
    /// A deck with copies of cards, by id; thirty copies in all make it complete.
    void AddDeck(int parId, const QString& parName, const QList<std::pair<int, int>>& parCards,
                 bool parIsHidden = false) {
        Feed(QString("$sset|id:%1|t:DECK|dr:decks|name:%2|isHidden:%3")
                 .arg(parId)
                 .arg(parName)
                 .arg(parIsHidden ? "True" : "False"));
        for (const auto& [locCard, locCount] : parCards)
            Feed(QString("$add|id:%1|t:CARD|dr:deck%2|q:%3").arg(locCard).arg(parId).arg(locCount));
    }
    void Open() {
        Go(MessageType::GO_TO_PLAY_MENU);
        Go(MessageType::GO_TO_CONSTRUCTED_MODE);
    }
    DeckLayout& Tile(qint64 parDeckId) { return engine::Require(Selection().GetDeckLayout(parDeckId), "tile"); }
    DeckSelectionLayout& Selection() { return Find<DeckSelectionLayout>(); }
    static QString ArtOf(int parCardId) {
        return CardManager::Get().GetCardIllustationSprite(DataManager::Get().GetData<Card>(parCardId));
    }
};

TEST_F(DeckSelection, AMissingPickFallsOnTheFirstVisibleDeckAndOnlyChangesAreSent) {
    StartAtHome();
    AddDeck(10, "Hidden", {{3, 30}}, true);
    AddDeck(11, "Alpha", {{3, 30}});
    AddDeck(12, "Beta", {{8, 20}, {11, 10}});
    AddDeck(13, "Short", {{3, 10}});
    Set(You(), {{"pickedDeckId", "99"}});
    SentTo(world);
    Open();
    EXPECT_THAT(SentTo(world), ElementsAre("pickDeck|mode:classic|deckId:11"));
    EXPECT_EQ(Selection().GetDeckLayout(10), nullptr);
    EXPECT_TRUE(IsShown("searchButton"));
    Shot("deck-selection");

    Do("click deck:Alpha");
    EXPECT_THAT(SentTo(world), IsEmpty());
    Do("click deck:Beta");
    EXPECT_THAT(SentTo(world), ElementsAre("pickDeck|mode:classic|deckId:12"));
    EXPECT_TRUE(IsShown("deck:Beta") && Tile(12).selectionSprite->isVisible());
    EXPECT_FALSE(Tile(11).selectionSprite->isVisible());

    // On the production server a deck must be complete to be played.
    EXPECT_FALSE(Tile(13).selectButton->interactable);
    EXPECT_EQ(Tile(13).incompleteDeckText, "10/30");
    EXPECT_TRUE(Tile(12).selectButton->interactable);
}

TEST_F(DeckSelection, TheCoverIsTheDearestOrRarestCardAndTheAverageIsOfAllCopies) {
    StartAtHome();
    AddDeck(21, "Rare", {{8, 1}, {11, 1}});
    AddDeck(22, "Dear", {{3, 1}, {8, 3}});
    AddDeck(23, "Ties", {{9, 2}, {10, 1}});
    AddDeck(24, "Empty", {});
    Open();
    EXPECT_EQ(Tile(21).deckIllustation, ArtOf(11));
    EXPECT_EQ(Tile(22).deckIllustation, ArtOf(8));
    EXPECT_EQ(Tile(23).deckIllustation, ArtOf(9));
    EXPECT_EQ(Tile(24).deckIllustation, "");
    EXPECT_EQ(Tile(24).quorinAverageText, "0");
    EXPECT_EQ(Tile(22).quorinAverageText, "4.3") << "(2 + 3 * 5) / 4, to one decimal";
}

TEST_F(DeckSelection, TheRankedChoiceIsKeptForTheAccountAndPracticeLeavesIt) {
    StartAtHome();
    AddDeck(11, "Alpha", {{3, 30}});
    Open();
    EXPECT_EQ(GameStateManager::Get().GetSearchRankedMode(), RankedMode::CASUAL);
    Do("click rankedMode");
    EXPECT_EQ(LocalPlayerPrefs::GetInt(DeckSelectionLayout::IS_IN_RANKED_MODE_ID), 1);
    EXPECT_EQ(GameStateManager::Get().GetSearchRankedMode(), RankedMode::COMPETITIVE);
    EXPECT_THAT(Texts("DeckSelectionLayout"), testing::Contains("Ranked battle: climb the leagues"));
    Do("click practiceMode");
    EXPECT_TRUE(IsShown("practiceButton"));
    EXPECT_FALSE(IsShown("searchButton"));
    EXPECT_EQ(LocalPlayerPrefs::GetInt(DeckSelectionLayout::IS_IN_RANKED_MODE_ID), 1);
    Do("click practiceButton");
    EXPECT_THAT(SentTo(world), testing::Contains("startPracticeGame"));

    Go(MessageType::GO_BACK);
    Go(MessageType::GO_TO_CONSTRUCTED_MODE);
    EXPECT_EQ(GameStateManager::Get().GetSearchRankedMode(), RankedMode::COMPETITIVE);
}

TEST_F(DeckSelection, WithoutADeckThePlayerIsLedToBuildOne) {
    StartAtHome();
    Open();
    Do("await text:OK");
    EXPECT_THAT(Texts(), testing::Contains("You have no deck yet. Build one in your collection."));
    EXPECT_FALSE(Find<PublicPlayButton>().playButton->interactable);
    Do("click text:OK");
    Until([this] { return State() == "CollectionState" && IsShown("BlueprintSelectionLayout"); });
}

} // namespace
