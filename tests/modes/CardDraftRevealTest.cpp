/*
 * Drives a row of face-down draft cards in a running client that is outside any match, and checks
 * what each slot shows over time. The fixture builds one row, and each test hands it cards through
 * SetCards, waits for the reveal and reads the pool. The timing matters, because a slot counts as
 * shown once its item is visible. The remaining tests cover how slots are reused, how a disabled
 * row comes back and which card counts are refused.
 */
#include "data/cards/Card.h"
#include "data/store/DataManager.h"
#include "economy/chests/CardRevealFx.h"
#include "engine/time/Random.h"
#include "match/entities/GameCard.h"
#include "modes/draft/CardDraftRevealController.h"
#include "support/ClientTest.h"

#include <set>

using namespace Kestrom;
using namespace testing;
using Mode = CardLayout::DisplayMode;

namespace {

struct CardDraftRevealTest : test::ClientTest {
    CardDraftRevealTest() {
        StartGame();
        Wait(3);
        row = engine::GetComponent<CardDraftRevealController>(
            Create("CardDraftRow { x: 640; y: 360; z: 1000; displayMode: CardLayout.DECK_CONTENT_CARD_PREVIEW }"));
        // Drops what the start of the game logged, so that a later check for an empty log speaks
        // of the row alone.
        TakeLog();
    }

    // Looks the cards up anew on each call and keeps the given order. The pointer comparisons in
    // the tests rely on one id giving the same Card each time.
    static QList<Card*> Cards(std::initializer_list<int> parIds) {
        QList<Card*> locCards;
        for (int locId : parIds)
            locCards.append(DataManager::Get().GetData<Card>(locId));
        return locCards;
    }
    /// The slots of the pool that show their card, by index.
    QList<int> Shown() const {
        QList<int> locShown;
        for (int locIndex = 0; locIndex < row->Pool().size(); ++locIndex)
            if (row->Pool()[locIndex]->isVisible())
                locShown.append(locIndex);
        return locShown;
    }

    CardDraftRevealController* row;
};

TEST_F(CardDraftRevealTest, ARowTurnsItsCardsUpOneByOneInEveryOrder) {
    std::set<QList<int>> locOrders;
    // Three cards have 3! = 6 orders. The loop ends once all six were seen, and the seed limit
    // turns a missing order into a failure instead of an endless loop.
    for (quint32 locSeed = 1; locSeed < 200 && locOrders.size() < 6; ++locSeed) {
        engine::random::Seed(locSeed);
        row->SetCards(Cards({12, 7, 3}));
        QList<int> locOrder;
        for (int locStep = 1; locStep <= 3; ++locStep) {
            // Samples fall at about 0.1, 0.35 and 0.6 seconds after SetCards, between two reveals
            // rather than on one.
            Wait(locStep == 1 ? 0.1 : 0.25);
            const QList<int> locShown = Shown();
            ASSERT_EQ(locShown.size(), locStep) << "One card a quarter of a second";
            // Shown() sorts by slot, so the newcomer is found by what is not yet recorded: {2},
            // then {0, 2}, then {0, 1, 2} gives the order 2, 0, 1.
            for (int locIndex : locShown)
                if (!locOrder.contains(locIndex))
                    locOrder.append(locIndex);
        }
        locOrders.insert(locOrder);
        Wait(0.3);
    }
    EXPECT_EQ(locOrders.size(), 6u);
    Shot("draft-row-three");
    // Only the reveal is shuffled; the slots keep the order of the request, so card 12 is in slot
    // 0.
    for (int locIndex = 0; locIndex < 3; ++locIndex)
        EXPECT_EQ(row->GetFxByCard(Cards({12, 7, 3})[locIndex]), row->Pool()[locIndex]);
    EXPECT_EQ(row->GetFxByCard(Cards({5})[0]), nullptr);
}

TEST_F(CardDraftRevealTest, EachSlotShowsItsCardAsTheMatchDoesOutsideAnyMatch) {
    const QList<Card*> locCards = Cards({12, 7});
    row->SetCards(locCards);
    Wait(1);
    for (Card* locCard : locCards) {
        SCOPED_TRACE(locCard->id);
        CardRevealFx* locFx = row->GetFxByCard(locCard);
        ASSERT_TRUE(locFx);
        const GameCard* locVisual = row->VisualOf(locFx);
        ASSERT_TRUE(locVisual);
        EXPECT_EQ(locVisual->card, locCard);
        EXPECT_EQ(locVisual->gameId, -1);
        EXPECT_FALSE(locVisual->IsOptionCard());
        EXPECT_TRUE(locVisual->isVisible());
        // The face that the row hands out is the visual's own, in the row's mode.
        ASSERT_TRUE(locFx->GetCardLayout());
        EXPECT_TRUE(locVisual->isAncestorOf(locFx->GetCardLayout()));
        EXPECT_EQ(locFx->GetCardLayout()->GetDisplayMode(), Mode::DECK_CONTENT_CARD_PREVIEW);
        EXPECT_EQ(locFx->GetCardLayout()->GetCard(), locCard);
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(CardDraftRevealTest, SlotsAreReusedAndALeftoverSlotStaysHidden) {
    row->SetCards(Cards({12, 7, 3}));
    Wait(1);
    // A copy, so that the comparison after the second SetCards would notice a slot that was added
    // or replaced.
    const QList<CardRevealFx*> locPool = row->Pool();
    QList<CardLayout*> locFaces;
    for (CardRevealFx* locFx : locPool)
        locFaces.append(locFx->GetCardLayout());

    row->SetCards(Cards({20, 21}));
    Wait(1);
    EXPECT_EQ(row->Pool(), locPool) << "No new effect for a shorter row";
    EXPECT_EQ(locPool[0]->GetCardLayout(), locFaces[0]);
    EXPECT_EQ(locPool[1]->GetCardLayout()->GetCard(), Cards({21})[0]);
    EXPECT_THAT(Shown(), ElementsAre(0, 1)) << "The card of the third slot is no longer offered";
    EXPECT_EQ(row->GetFxByCard(Cards({12})[0]), nullptr);

    row->ResetLayout();
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_EQ(row->GetFxByCard(Cards({20})[0]), nullptr);
}

TEST_F(CardDraftRevealTest, ADisabledRowCanBePickedFromAgainWithItsNextCards) {
    row->displayMode = Mode::ARENA_DRAFT;
    row->SetCards(Cards({12, 7}));
    Wait(1);
    row->DisableCards();
    for (CardRevealFx* locFx : row->Pool())
        EXPECT_EQ(locFx->GetCardLayout()->GetDisplayMode(), Mode::DECK_CONTENT_CARD_PREVIEW);
    row->SetCards(Cards({4, 5}));
    // Checked without a wait: SetCards itself puts the row's own mode back on the faces that
    // DisableCards had switched to the preview.
    for (CardRevealFx* locFx : row->Pool())
        EXPECT_EQ(locFx->GetCardLayout()->GetDisplayMode(), Mode::ARENA_DRAFT);
}

TEST_F(CardDraftRevealTest, MoreCardsThanTheRowHasPlacesForAreRefused) {
    EXPECT_EQ(row->Capacity(), 3);
    EXPECT_THROW(row->SetCards(Cards({1, 2, 3, 4})), engine::Failure);
    EXPECT_THROW(row->SetCards({}), engine::Failure);
    // Both refusals come before any slot is made, so a failed call leaves the pool as empty as it
    // was.
    EXPECT_THAT(row->Pool(), IsEmpty());
}

} // namespace
