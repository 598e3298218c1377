/*
 * Checks cards within a running match: which cards zoom under the pointer, and whether a zoomed
 * card stays clear of the display around the board. Each test runs twice, on the desktop and on
 * the small screen, and sets up its cards before the turn begins. Overlaps are judged by mapping
 * items to the coordinates of the stage's canvas and comparing rectangles there, after the layout
 * and the zoom have had time to settle.
 */
#include "collection/card_face/KeywordTooltips.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "match/IngameSceneLayout.h"
#include "match/zones/Zone.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/TokenHoverZoom.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/emotes/EmoteMenuLayout.h"
#include "support/MatchTest.h"

using namespace Kestrom;
using namespace engine;
using namespace testing;

namespace {

struct CardsInMatchTest : test::MatchTest, WithParamInterface<bool> {
    CardsInMatchTest() {
        // The screen is chosen before the match is set up, so that the match is laid out for it
        // from the start.
        if (GetParam())
            UseSmallScreen();
        SetUpMatch();
    }
    // The suffix keeps the pictures of the two runs apart, which would otherwise share one name.
    void Picture(const QString& parName) { Shot(parName + (GetParam() ? "_small" : "")); }
};

TEST_P(CardsInMatchTest, OnlyOwnHandCardsZoomUnderThePointer) {
    // The ids count up with the records, so 200 holds record 27 and 204 holds record 82.
    for (int locId = 200; const int locRecord : {27, 6, 118, 90, 82})
        PutInHand(locId++, locRecord);
    PutInHand(210, 0, HIM);
    BeginTurn();
    Wait(3);
    const auto locIsZoomed = [](int parId) { return GetComponent<CardZoomComponent>(&Entity(parId))->IsZoomed(); };

    On("hover", 204);
    Wait(0.5);
    EXPECT_TRUE(locIsZoomed(204));
    EXPECT_THAT(Texts("KeywordTooltips"), SizeIs(3));
    Picture("hand_zoom");
    On("hover", 210);
    // There is no wait after the pointer moves to the opponent's card, so the zoom of 204 and its
    // tips have to end at once.
    EXPECT_FALSE(locIsZoomed(204) || locIsZoomed(210) || IsShown("KeywordTooltips"));
}

// A full hand is reached, and a zoomed card read, whole: the display's panel, emote button and actions, drawn over the
// board, cover none of it.
TEST_P(CardsInMatchTest, AZoomedHandCardIsClearOfTheDisplay) {
    // Nine cards with the ids 200 to 208. The records start over after the fifth, which does not
    // matter as the cards are told apart by id.
    for (int locId = 200; const int locRecord : {27, 6, 118, 90, 82, 27, 6, 118, 90})
        PutInHand(locId++, locRecord);
    BeginTurn();
    IngameSceneLayout::Get().GetIngameGui()->ShowUi();
    Wait(3);
    const QQuickItem* locCanvas = Stage::Get().Canvas();
    const auto locRectOf = [&](const QQuickItem* parItem) {
        return parItem->mapRectToItem(locCanvas, parItem->boundingRect());
    };
    auto& locDisplay = *IngameSceneLayout::Get().GetIngameGui();
    // The small screen offers its actions in a column and the desktop in a wheel, so the item to
    // stay clear of depends on the run.
    const QQuickItem* locActions = drive::ItemOf(drive::FindTarget(GetParam() ? "ActionColumn" : "ActionWheel"));
    ASSERT_TRUE(locActions && locActions->isVisible());
    const std::pair<const char*, QRectF> locCovers[] = {
        {"the player's panel", locRectOf(locDisplay.playerGameInfoPanel)},
        {"the emote button", locRectOf(locDisplay.emoteMenuLayout->emoteShowButton)},
        {"the actions", locRectOf(locActions)}};
    for (int locId = 200; locId < 209; ++locId) {
        const QRectF locResting = locRectOf(Entity(locId).Layout()->GetCardLayout()->Item());
        EXPECT_FALSE(locCovers[0].second.contains(locResting.center())) << "card " << locId << " in the hand";
        // Fanned this close, a card is pointed at by the strip of it that shows, not by its centre.
        auto& locZoom = *GetComponent<CardZoomComponent>(&Entity(locId));
        locZoom.ZoomIn(false);
        // The rectangle is taken once the zoom has come to rest. Measured earlier, it would
        // describe a card still growing.
        Wait(0.8);
        const QRectF locCard = locRectOf(Entity(locId).Layout()->GetCardLayout()->Item());
        // The whole card has to lie on the canvas, not just its centre as with the panel check for
        // the resting card.
        EXPECT_TRUE(locCanvas->boundingRect().contains(locCard)) << "card " << locId;
        for (const auto& [locWhat, locCover] : locCovers)
            EXPECT_FALSE(locCover.intersects(locCard))
                << "card " << locId << " at " << locCard.x() << "," << locCard.y() << " reaches " << locWhat;
        // Its keyword tips go to the side that the actions leave free.
        if (const KeywordTooltips* locTips = Entity(locId).Layout()->GetCardLayout()->tooltipPanel;
            locTips->isVisible()) {
            EXPECT_FALSE(locRectOf(locActions).intersects(locRectOf(locTips->tooltipDock))) << "tips of card " << locId;
        }
        if (locId == 200)
            Picture("hand_zoom_first");
        locZoom.ZoomOut();
    }
    // A card still on its way into the hand carries its zoom along.
    GetComponent<CardZoomComponent>(&Entity(200))->ZoomIn(false);
    Wait(0.1);
    // The card is shifted three units to the left a tenth of a second after its zoom began, so the
    // zoomed rectangle has to be worked out from the new place.
    Entity(200).SetLocalPosition(Entity(200).LocalPosition() - QVector3D(3, 0, 0));
    Wait(0.1);
    const QRectF locCard = locRectOf(Entity(200).Layout()->GetCardLayout()->Item());
    EXPECT_FALSE(locCovers[0].second.intersects(locCard)) << "card 200 after it moved, at " << locCard.x();
}

TEST_P(CardsInMatchTest, ATokenShowsItsCardUntilThatLeavesPlay) {
    using enum AbilityType;
    const std::pair<int, QList<AbilityType>> TOKENS[] = {{30, {TAUNT}},
                                                         {104, {FLYING, HASTE, PROTECTOR}},
                                                         {61, {AQUATIC, JUMP}},
                                                         {98, {DEATHTOUCH, RANGED_ATTACK, CHARGE, SUMMONING_SICKNESS}},
                                                         {118, {TAUNT, AQUATIC, JUMP, PROTECTOR}}};
    // Ids follow the columns, and odd columns are mine while even ones are his. Column 2 thus
    // holds card 202, his, made from record 104 and given FLYING, HASTE and PROTECTOR.
    for (int locColumn = 1; const auto& [locRecord, locAbilities] : TOKENS) {
        GameCard& locCard = PutOnBoard(200 + locColumn, locRecord, locColumn % 2 ? ME : HIM, CellId(locColumn, 3));
        // The abilities are set on the look of the token and not on the card, so the badges show
        // whatever the record says.
        for (const AbilityType locAbility : locAbilities)
            GetComponent<TokenLayout>(locCard.SymbolicEntity())->SetAbilityValue(locAbility, true);
        ++locColumn;
    }
    BeginTurn();
    IngameLayout& locDisplay = *IngameSceneLayout::Get().GetIngameGui();
    locDisplay.ShowUi();
    Wait(3);
    On("hover", 202);
    Wait(0.5);
    GameCard& locCard = Entity(202);
    // The pointer is over the token on the board, and the zoom has to hold the very card that
    // token stands for.
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), &locCard);
    // Beside the board, clear of both panels and of the emote button.
    const QQuickItem* locCanvas = Stage::Get().Canvas();
    const auto locRectOf = [&](const QQuickItem* parItem) {
        return parItem->mapRectToItem(locCanvas, parItem->boundingRect());
    };
    const QRectF locZoomed = locRectOf(locCard.Layout()->GetCardLayout()->Item());
    // The casts give the list a single element type, without which it could not be deduced from
    // panels of different classes.
    for (const QQuickItem* locPanel :
         {static_cast<QQuickItem*>(locDisplay.playerGameInfoPanel),
          static_cast<QQuickItem*>(locDisplay.opponentGameInfoPanel), locDisplay.opponentTimerCanvasGroup.data(),
          static_cast<QQuickItem*>(locDisplay.emoteMenuLayout->emoteShowButton)})
        EXPECT_FALSE(locRectOf(locPanel).intersects(locZoomed))
            << locPanel->metaObject()->className() << " " << locRectOf(locPanel).top() << "-"
            << locRectOf(locPanel).bottom() << " card " << locZoomed.top() << "-" << locZoomed.bottom();
    EXPECT_THAT(Texts("KeywordTooltips"), SizeIs(4));
    // Its tips are read at arm's length on the small screen: their letters stand at least 20 of the 1080 rows tall.
    for (const Label* locTip : locCard.Layout()->GetCardLayout()->tooltipPanel->tooltipDock->findChildren<Label*>()) {
        // The font size is mapped through the label's own scaling to the canvas and then counted
        // in rows of a picture 1080 high. Letters of 16 on a canvas 720 high count as 16 * 1080 /
        // 720 = 24.
        const double locHeight =
            locTip->mapRectToItem(locCanvas, QRectF(0, 0, 1, locTip->font().pixelSize())).height() * 1080 /
            locCanvas->height();
        EXPECT_GE(locHeight, GetParam() ? 20 : 14) << locTip->ShownText().toStdString();
    }
    Picture("token_zoom");

    // The pointer stays where it is. Leaving the zone alone must end the zoom and hide the card,
    // with no wait in between.
    locCard.GetOwner()->GetZone(ZoneType::creatures)->RemoveCard(&locCard);
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), nullptr);
    EXPECT_FALSE(locCard.isVisible());
}

// Bool gives false and then true, and the function turns these into the names Desktop and
// SmallScreen, as a test name may hold letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(, CardsInMatchTest, Bool(),
                         [](const auto& parCase) { return parCase.param ? "SmallScreen" : "Desktop"; });

} // namespace
