/*
 * Plays chest openings through the real screens: a test clicks a chest, checks the request sent to
 * the world server, feeds the reply and turns over what flies out. The reply's id lists decide how
 * many reveals appear, and the continue panel comes only after the last of them is turned.
 * Requests and logs are compared whole, so the fixture empties the outgoing messages before a test
 * acts. Waits follow the scene's own timings, because reveals cannot be clicked while they are in
 * flight.
 */
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "collection/card_face/CardLayout.h"
#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "economy/chests/CardRevealFx.h"
#include "economy/chests/ChestMessages.h"
#include "economy/chests/ChestOpeningLayout.h"
#include "economy/chests/ChestOpeningSceneLayout.h"
#include "match/entities/GameCard.h"
#include "support/ScreenTest.h"

#include <QQuickWindow>

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

struct Chests : test::ScreenTest {
    // Brings the player to the chest screen with the given numbers of blue and pink chests and one
    // orange chest. It can run again within a test, as long as the player can return home first.
    void Open(int parBlue, int parPink) {
        StartAtHome();
        const std::pair<const char*, int> locCounts[]{{"BLUE", parBlue}, {"ORANGE", 1}, {"PINK", parPink}};
        for (qint64 locId = 900; const auto& [locType, locCount] : locCounts) {
            const QMap<QString, QString> locFields{{"chestType", locType}, {"count", QString::number(locCount)}};
            // A chest record the account already has is updated, so a second call does not add
            // another of the same type. The ids from 900 are used only for types that are lacking.
            if (AccountChest* locChests =
                    You().GetAccountChest(engine::Parse<AccountChest::ChestType>(QString(locType))))
                Set(*locChests, locFields);
            else
                Add<AccountChest>(locId++, "chests", locFields);
        }
        Go(MessageType::GO_TO_CHEST_OPENING);
        Wait(1.2);
        // Discards what was sent on the way here, so that the next SentTo holds only what the
        // test's own clicks send.
        SentTo(world);
    }
    ChestOpeningLayout& Scene() { return Find<ChestOpeningLayout>(); }
    ChestOpeningUiLayout& Controls() { return *Scene().chestOpeningUiLayout; }
    /// The match's card object that a reveal shows, out of any match.
    static const GameCard* CardObjectIn(QQuickItem* parReveal) {
        // Gives null unless the reveal holds exactly one card object and its gameId is -1, so a
        // test for non-null also proves that a replaced card left no second object behind.
        const QList<GameCard*> locCards = engine::GetComponentsInChildren<GameCard>(parReveal, true);
        return locCards.size() == 1 && locCards.first()->gameId == -1 ? locCards.first() : nullptr;
    }
    /// Runs until the elements have flown out and can be clicked.
    void AwaitLaunch() { Wait(Scene().timeToChestOpening + 1.5); }
};

TEST(ChestIdLists, AListOfIdsIsReadBetweenItsBrackets) {
    // The empty text and empty brackets both give an empty list, and a single id needs no comma.
    const std::pair<QString, QList<int>> locCases[]{{"", {}}, {"[]", {}}, {"[5]", {5}}, {"[12,40,7]", {12, 40, 7}}};
    for (const auto& [locText, locIds] : locCases) {
        QList<int> locTable;
        ChestOpening::feedTable(locText, locTable);
        EXPECT_EQ(locTable, locIds) << locText.toStdString();
    }
}

TEST_F(Chests, TheViewMovesOnlyOnceTheSceneHasSlidIn) {
    StartAtHome();
    // Sends the message directly and waits just until the layout exists, so that the camera can be
    // examined while the scene is still sliding in.
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_CHEST_OPENING);
    Until([] { return ChestOpeningSceneLayout::GetChestOpeningLayout(); }, 30);
    const QPointer<engine::Animator> locCamera = Scene().chestCameraAnimator;
    EXPECT_FALSE(locCamera->IsBehaviourEnabled());
    // The margin of 0.1 lets the slide end before the animator is expected to be enabled.
    Wait(QuorinSceneManager::Get().GetMovementDuration(SceneLayout::SceneType::CHEST_OPENING) + 0.1);
    EXPECT_TRUE(locCamera->IsBehaviourEnabled());
}

TEST_F(Chests, AChestWithNothingToTurnOverShowsContinueAtOnce) {
    Open(1, 0);
    Do("click ChestLayout.clickArea");
    EXPECT_THAT(SentTo(world), ElementsAre("openChest|type:BLUE"));
    // An empty list leaves no reveal to click, so nothing could ever bring up the continue panel
    // unless it appears by itself.
    Feed("$chestOpening|type:BLUE|cardIds:[]");
    Frames(2);
    EXPECT_TRUE(Controls().IsInChestOpening());
    EXPECT_TRUE(IsShown("ChestOpeningUiLayout.continuePanel"));
    Do("click text:Continue");
    EXPECT_FALSE(Controls().IsInChestOpening());
    // The fed messages never lowered the blue count, so the chest panel returns rather than the
    // shortcut to the market.
    EXPECT_TRUE(IsShown("ChestOpeningUiLayout.chestPanel"));
}

TEST_F(Chests, ABlueChestShowsItsCardsAndOneIsRerolledIntoTheGoldVersionOfAnother) {
    Open(2, 0);
    Do("click ChestLayout.clickArea");
    EXPECT_THAT(SentTo(world), ElementsAre("openChest|type:BLUE"));
    // Card 8 is the second id in cardIds and also stands in goldCardIds, so the second reveal
    // shows its gold version. The list of gold ids marks cards here and adds no sixth reveal.
    Feed("$chestOpening|type:BLUE|cardIds:[3,8,11,12,14]|goldCardIds:[8]|rerollCardIds:[8]");
    EXPECT_FALSE(IsShown("ChestOpeningUiLayout")) << "Hidden while the cards fly out";
    AwaitLaunch();
    Shot("chest-blue-launched");
    const QList<BlueChestCardRevealFx*> locReveals = Scene().CardReveals();
    ASSERT_EQ(locReveals.size(), 5);
    EXPECT_TRUE(locReveals[1]->GetCardLayout()->GetCard()->IsGold());
    for (int locIndex = 0; locIndex < 5; ++locIndex) {
        // Checked before each click, the fifth included, so the panel may not appear while one
        // card is still face down.
        EXPECT_FALSE(IsShown("ChestOpeningUiLayout.continuePanel")) << locIndex;
        Do(QString("click cardReveal%1").arg(locIndex));
    }
    Do("await ChestOpeningUiLayout.continuePanel 2");
    Shot("chest-blue-revealed");

    // The button says what it does before it is pressed.
    Do("hover text:Trade");
    Wait(1.5);
    EXPECT_THAT(Texts(), Contains("Trade this card for another one. Only one card of each chest can be traded."));
    Do("click text:Trade");
    EXPECT_THAT(SentTo(world), ElementsAre("rerollChestCard|cardId:8"));
    EXPECT_FALSE(IsShown("text:Trade")) << "One trade an opening";
    Feed("$chestCardRerolled|cardId:20");
    Wait(0.5);
    const Card* locNew = locReveals[1]->GetCardLayout()->GetCard();
    // A gold card has the same id as its plain version, so the id alone does not tell them apart
    // and IsGold is checked as well.
    EXPECT_EQ(locNew->id, 20);
    EXPECT_TRUE(locNew->IsGold()) << "A gold card is traded for a gold card";
    const GameCard* locObject = CardObjectIn(locReveals[1]);
    ASSERT_TRUE(locObject);
    EXPECT_EQ(locObject->card, locNew);
    // The new card's layout must sit inside the new card object, otherwise the reveal would show a
    // face that does not belong to the object.
    EXPECT_TRUE(locObject->isAncestorOf(locReveals[1]->GetCardLayout()));
}

TEST_F(Chests, APinkChestBurstsOpenAndShowsWhatItHolds) {
    Open(0, 1);
    // Open also gives an orange chest, but with no blue ones the selection still falls on pink.
    EXPECT_EQ(Controls().selectedChestType, AccountChest::ChestType::PINK) << "The only type left";
    Do("click ChestLayout.clickArea");
    EXPECT_THAT(SentTo(world), ElementsAre("openChest|type:PINK"));
    // One gold card, one avatar, one orb and one card back make four reveals; the empty lists add
    // none. Unlike in a blue chest, the gold id brings a reveal of its own, in first place.
    Feed("$chestOpening|type:PINK|goldCardIds:[14]|avatarIds:[2]|orbIds:[1]|cardbackIds:[3]|wellIds:[]|emoteIds:[]");
    AwaitLaunch();
    const QList<PinkChestItemRevealFx*> locReveals = Scene().ItemReveals();
    ASSERT_EQ(locReveals.size(), 4);
    for (int locIndex = 0; locIndex < 4; ++locIndex)
        Do(QString("click itemReveal%1").arg(locIndex));
    Do("await ChestOpeningUiLayout.continuePanel 3");
    Shot("chest-pink-revealed");
    EXPECT_FALSE(locReveals[0]->rarityNamePanel->isVisible()) << "A gold card has no rarity panel";
    ASSERT_TRUE(CardObjectIn(locReveals[0]));
    EXPECT_EQ(CardObjectIn(locReveals[0])->card->id, 14);
    EXPECT_TRUE(CardObjectIn(locReveals[0])->card->IsGold());
    EXPECT_TRUE(locReveals[1]->rarityNamePanel->isVisible());
    EXPECT_THAT(Texts("itemReveal1"), testing::Contains("Emberwitch"));

    // The count has to fall to zero before Continue is clicked, since it decides which panel
    // follows: the shortcut to the market instead of the chests.
    Set(*You().GetAccountChest(AccountChest::ChestType::PINK), {{"count", "0"}});
    Do("click text:Continue");
    EXPECT_THAT(Scene().ItemReveals(), IsEmpty()) << "Pink reveals go at the end of an opening";
    EXPECT_TRUE(IsShown("ChestOpeningUiLayout.marketShortcutPanel")) << "No chest is left";
}

TEST_F(Chests, EachItemOfAFullPinkChestHasAPlaceOfItsOwnOnTheScreen) {
    // The normal screen comes first because the switch to the small one applies to the round after
    // it.
    for (const bool locIsSmall : {false, true}) {
        SCOPED_TRACE(locIsSmall);
        if (locIsSmall)
            UseSmallScreen();
        Open(0, 1);
        Do("click ChestLayout.clickArea");
        // Two gold cards and one each of avatar, orb, card back and well make six reveals.
        Feed("$chestOpening|type:PINK|goldCardIds:[14,3]|avatarIds:[2]|orbIds:[1]|cardbackIds:[3]|wellIds:[1]|"
             "emoteIds:[]");
        AwaitLaunch();
        const QList<PinkChestItemRevealFx*> locReveals = Scene().ItemReveals();
        ASSERT_EQ(locReveals.size(), 6);
        const QRectF locWindow({0, 0}, QSizeF(locReveals.first()->window()->size()));
        QList<QRectF> locPlaces;
        for (const PinkChestItemRevealFx* locReveal : locReveals) {
            // Mapped to scene coordinates, so places are compared as they appear in the window,
            // whatever item each reveal is nested in.
            const QRectF locPlace = locReveal->mapRectToScene(locReveal->boundingRect());
            EXPECT_TRUE(locWindow.contains(locPlace)) << locPlace.x() << "," << locPlace.y();
            // Each place is compared with those before it, which covers all 15 pairs of the six.
            // Rectangles that only touch at an edge do not intersect.
            for (const QRectF& locOther : std::as_const(locPlaces))
                EXPECT_FALSE(locOther.intersects(locPlace)) << "Item " << locPlaces.size() + 1;
            locPlaces.append(locPlace);
        }
        // Two more than the four of the other pink chest fly out after them.
        Wait(0.5);
        for (int locIndex = 0; locIndex < 6; ++locIndex)
            Do(QString("click itemReveal%1").arg(locIndex));
        Do("await ChestOpeningUiLayout.continuePanel 3");
        Shot(locIsSmall ? "chest-pink-six-small" : "chest-pink-six");
        EXPECT_THAT(TakeLog(), IsEmpty());
        // Leaves the chest screen so that Open can enter it anew in the next round.
        Go(MessageType::GO_TO_HOME);
    }
}

} // namespace
