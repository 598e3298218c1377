/*
 * Checks the screen on which a deck is chosen: the default pick, the look of the tiles, ranked and
 * practice play, a player without decks, and signing decks up for a tournament. Decks arrive as
 * server messages, clicks and hovers are scripted, and SentTo(world) gives what the client sent
 * back. Reading SentTo also empties it, so each check sees just the messages since the previous
 * read, and a bare call throws away what came before.
 */
#include "app/ApplicationManager.h"
#include "collection/deck_selection/DeckSelectionLayout.h"
#include "collection/deck_selection/DeckSelectionSceneLayout.h"
#include "data/LocalPlayerPrefs.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/records/Account.h"
#include "modes/matchmaking/PlayButton.h"
#include "support/ScreenTest.h"
#include "ui/widgets/QuorinButtonDock.h"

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
    // The play menu comes first, so that going back from the deck screen leads there and the
    // constructed mode can be opened again.
    void Open() {
        Go(MessageType::GO_TO_PLAY_MENU);
        Go(MessageType::GO_TO_CONSTRUCTED_MODE);
    }
    DeckLayout& Tile(qint64 parDeckId) { return engine::Require(Selection().GetDeckLayout(parDeckId), "tile"); }
    DeckSelectionLayout& Selection() { return Find<DeckSelectionLayout>(); }
    // Covers are compared with what CardManager returns for a card, so the tests do not depend on
    // picture names.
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
    // No deck has id 99, so the pick must be replaced. Deck 10 comes first but is hidden, which
    // leaves deck 11, and the server is told of the new pick.
    Set(You(), {{"pickedDeckId", "99"}});
    // Drops the messages from starting up, so the next check holds only what opening the screen
    // sends.
    SentTo(world);
    Open();
    EXPECT_THAT(SentTo(world), ElementsAre("pickDeck|mode:classic|deckId:11"));
    EXPECT_EQ(Selection().GetDeckLayout(10), nullptr);
    EXPECT_TRUE(IsShown("searchButton"));
    Shot("deck-selection");

    // Alpha is already the pick, so choosing it again sends nothing.
    Do("click deck:Alpha");
    EXPECT_THAT(SentTo(world), IsEmpty());
    Do("click deck:Beta");
    EXPECT_THAT(SentTo(world), ElementsAre("pickDeck|mode:classic|deckId:12"));
    EXPECT_TRUE(IsShown("deck:Beta") && Tile(12).selectionSprite->isVisible());
    EXPECT_FALSE(Tile(11).selectionSprite->isVisible());
    // The deck under the pointer is not drawn as the chosen one.
    const auto locEdge = [&](qint64 parDeckId) {
        // The edge colour is read from the face item by property name, and compared as text so
        // that a failure prints readable colours.
        return engine::Require(Tile(parDeckId).findChild<QQuickItem*>("deckFace"), "face")
            .property("edgeTop")
            .value<QColor>()
            .name();
    };
    Do("hover deck:Alpha");
    EXPECT_NE(locEdge(11), locEdge(12));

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
    // Card 9 was added first, has the lower id and has more copies, so this fixes the result for a
    // tie but does not show which of these decides it.
    EXPECT_EQ(Tile(23).deckIllustation, ArtOf(9));
    // A deck without cards has no cover, and its average is 0 instead of a division by no copies.
    EXPECT_EQ(Tile(24).deckIllustation, "");
    EXPECT_EQ(Tile(24).quorinAverageText, "0");
    // The sum is 17 over 4 copies, which is 4.25 and rounds up to 4.3; counting each card once
    // would give 3.5.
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
    // Practice swaps the search button for its own but must not touch the stored ranked choice,
    // which stays at 1.
    Do("click practiceMode");
    EXPECT_TRUE(IsShown("practiceButton"));
    EXPECT_FALSE(IsShown("searchButton"));
    EXPECT_EQ(LocalPlayerPrefs::GetInt(DeckSelectionLayout::IS_IN_RANKED_MODE_ID), 1);
    Do("click practiceButton");
    EXPECT_THAT(SentTo(world), testing::Contains("startPracticeGame"));

    // Reopening the screen must bring back competitive play, although practice was the last thing
    // chosen.
    Go(MessageType::GO_BACK);
    Go(MessageType::GO_TO_CONSTRUCTED_MODE);
    EXPECT_EQ(GameStateManager::Get().GetSearchRankedMode(), RankedMode::COMPETITIVE);
}

TEST_F(DeckSelection, WithoutADeckThePlayerIsLedToBuildOne) {
    StartAtHome();
    Open();
    // The prompt opens some time after the screen, so it is awaited before its text is read.
    Do("await text:OK");
    EXPECT_THAT(Texts(), testing::Contains("You have no deck yet. Build one in your collection."));
    EXPECT_FALSE(Find<PublicPlayButton>().playButton->interactable);
    Do("click text:OK");
    // The state and the screen are polled together, since one may change before the other.
    Until([this] { return State() == "CollectionState" && IsShown("BlueprintSelectionLayout"); });
}

TEST_F(DeckSelection, UpToThreeDecksAreSignedUpForATournamentTheFirstAfterAConfirmation) {
    StartAtHome();
    AddDeck(11, "Alpha", {{3, 30}});
    AddDeck(12, "Beta", {{3, 30}});
    AddDeck(13, "Gamma", {{3, 30}});
    // The sign-up is started as a routine on the application manager instead of through the menus.
    // The call returns before the screen is up, hence the wait for its button.
    ApplicationManager::applicationManager->StartRoutine(DeckSelectionSceneLayout::SelectTournamentSignUpGui());
    Until([this] { return IsShown("tournamentSignUp"); });
    Settle();
    DeckSelectionLayout& locSelection = Selection();
    // Reads the keyword afresh on each call. Comparing the key instead of the translated text
    // shows directly which deck number is asked for next.
    const auto SignUpKey = [&] { return QString(locSelection.tournamentSignUpButton->textKeyword); };
    EXPECT_EQ(SignUpKey(), "TOURNAMENT_SIGNUP_DECK_1");
    // Nothing is signed up yet, so there is nothing to discard, and no match can be searched from
    // this mode.
    EXPECT_FALSE(IsShown("tournamentDiscard"));
    EXPECT_FALSE(IsShown("searchButton"));
    SentTo(world);

    // A pick on this screen stays with the screen until the deck is signed up.
    Do("click deck:Beta");
    EXPECT_THAT(SentTo(world), IsEmpty());
    Do("click tournamentSignUp");
    Do("await PromptPanelLayout");
    EXPECT_THAT(SentTo(world), IsEmpty()) << "The lead deck is confirmed first";
    Do("click PromptPanelLayout.okButton");
    EXPECT_THAT(SentTo(world), ElementsAre("pickDeck|mode:tournamentSignUp|deckId:12"));
    EXPECT_FALSE(Tile(12).tournamentPickedPanel->isVisible()) << "Only the server signs a deck up";

    // Stands for the server's answer: being in the tournamentDecks room is what marks a deck as
    // signed up. The number follows the order of arrival, not the id, so deck 12 becomes deck 1
    // and deck 11 later becomes deck 2.
    Feed("$add|id:12|t:DECK|dr:tournamentDecks");
    Settle();
    EXPECT_TRUE(Tile(12).tournamentPickedPanel->isVisible());
    EXPECT_EQ(Tile(12).tournamentPickedText, "Deck 1 of the tournament");
    EXPECT_EQ(SignUpKey(), "TOURNAMENT_SIGNUP_DECK_2");
    EXPECT_TRUE(IsShown("tournamentDiscard"));
    Shot("deck-selection-tournament");

    // Beta is still the chosen deck, so the client answers with a message of its own and sends
    // nothing.
    Do("click tournamentSignUp");
    EXPECT_THAT(SentTo(world), IsEmpty());
    EXPECT_THAT(Texts(), testing::Contains("This deck is already signed up."));

    // The second deck goes without a prompt.
    Do("click deck:Alpha");
    Do("click tournamentSignUp");
    EXPECT_THAT(SentTo(world), ElementsAre("pickDeck|mode:tournamentSignUp|deckId:11"));
    Feed("$add|id:11|t:DECK|dr:tournamentDecks");
    Settle();
    EXPECT_EQ(Tile(11).tournamentPickedText, "Deck 2 of the tournament");
    EXPECT_EQ(SignUpKey(), "TOURNAMENT_SIGNUP_DECK_3");
    EXPECT_TRUE(IsShown("tournamentDiscard"));
    // The third deck arrives without a click, because the button has to follow the room's content
    // and not the player's actions. With three decks the sign-up is full and discarding is no
    // longer offered.
    Feed("$add|id:13|t:DECK|dr:tournamentDecks");
    Settle();
    EXPECT_EQ(SignUpKey(), "TOURNAMENT_ALREADY_SIGNED_UP");
    EXPECT_FALSE(IsShown("tournamentDiscard"));

    // Decks 11 and 13 remain, so the button asks for deck 3 again, and the discard button, which
    // the click below needs, is back.
    Feed("$remove|id:12|t:DECK|dr:tournamentDecks");
    Settle();
    EXPECT_FALSE(Tile(12).tournamentPickedPanel->isVisible());
    EXPECT_EQ(SignUpKey(), "TOURNAMENT_SIGNUP_DECK_3");
    Do("click tournamentDiscard");
    EXPECT_THAT(SentTo(world), ElementsAre("discardTournamentDecks"));
}

} // namespace
