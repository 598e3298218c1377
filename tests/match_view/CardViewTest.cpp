/*
 * Checks how single cards and badges look and move outside a match: the colours of a card's
 * numbers, its moves and fades, its zoom, the token zoom and the ability badges. The fixture
 * builds one scene with two zones and a TokenHoverZoom, and the tests put their cards or badges
 * into the first zone. Results are read after waits in seconds, and the lengths matter: a wait is
 * meant to end before, within or after a certain move or fade.
 */
#include "data/store/DataManager.h"
#include "engine/world/World.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/cards/AbilityLayout.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/cards/PowerLifeLayout.h"
#include "match_view/cards/TokenHoverZoom.h"
#include "support/ClientTest.h"

using namespace Kestrom;
using namespace engine;
using namespace testing;

namespace {

struct CardViewTest : test::ClientTest {
    CardViewTest() {
        StartGame();
        Wait(3);
        // The z of 1000 draws this scene over siblings with a lower z. The object names are what
        // findChild looks the two zones up by.
        scene = Create(R"(Item {
            anchors.fill: parent; z: 1000
            readonly property AbilityBadges badges: AbilityBadges {}
            Backdrop {}
            World {
                anchors.fill: parent
                camera: Camera { localPosition: "0,0,-20" }
                WorldNode { objectName: "zone" }
                WorldNode { objectName: "otherZone" }
                TokenHoverZoom { localPosition: "-8,0,0" }
            }
        })");
        zone = scene->findChild<WorldNode*>("zone");
    }

    // The one number serves both as the catalogue key and as the first argument of Initialise, so
    // tests that build record 30 several times get cards that share it. The layout and the numbers
    // are filled separately, each from the same record.
    GameCard* NewCard(qint64 parId) {
        auto* locCard = GetComponent<GameCard>(Create("IngameCard {}", zone));
        Card* locRecord = DataManager::Get().GetData<Card>(parId);
        locCard->Initialise(int(parId), locRecord, false);
        LayoutOf(locCard).SetData(locRecord);
        GetComponent<PowerLifeComponent>(locCard)->InitialiseData(locRecord);
        return locCard;
    }
    static IngameCardLayout& LayoutOf(GameCard* parCard) { return *GetComponent<IngameCardLayout>(parCard); }

    // Makes one badge from each template in the scene's list and files it under the type the
    // finished badge reports. If two templates reported the same type, the map would keep the
    // later one, though both would hang in the dock.
    QMap<AbilityType, AbilityLayout*> NewBadges(WorldNode* parDock) {
        QMap<AbilityType, AbilityLayout*> locBadges;
        const QQmlListReference locTemplates(scene->property("badges").value<QObject*>(), "templates");
        for (qsizetype locIndex = 0; locIndex < locTemplates.count(); ++locIndex) {
            auto* locBadge =
                Instantiate<AbilityLayout>(qobject_cast<QQmlComponent*>(locTemplates.at(locIndex)), parDock);
            locBadges[locBadge->GetAbilityType()] = locBadge;
        }
        return locBadges;
    }

    QQuickItem* scene;
    WorldNode* zone;
};

TEST_F(CardViewTest, NumbersAreColouredAgainstThePrintedOnes) {
    // Record 30 is printed as 4/6. Power 4 with modifier 1 reads 5, above the print and so green;
    // power 3 is below it and red; life 6 equals it and stays white. A power of -2 reads as a red
    // x. Records 17 and 9999 give a life number alone.
    const struct {
        int id, power, modifier, life;
        const char* text;
    } CASES[] = {{30, 4, 1, 6, "<#00FF00>5</color>/<#FFFFFF>6</color>"},
                 {30, 3, 0, 7, "<#FF0000>3</color>/<#00FF00>7</color>"},
                 {30, -2, 0, 5, "<#FF0000>x</color>/<#FF0000>5</color>"},
                 {17, 2, 0, 3, "<#FFFFFF>3</color>"},
                 {9999, 0, 0, 14, "<#FFFFFF>14</color>"}};
    for (const auto& locCase : CASES)
        EXPECT_EQ(PowerLifeLayout::GetStatusInfoText(NewCard(locCase.id), Qt::white, Qt::green, Qt::red, locCase.power,
                                                     locCase.modifier, locCase.life),
                  locCase.text);

    GameCard* locCard = NewCard(30);
    // A power of -1 leaves the printed 4 in place while the life becomes 9.
    GetComponent<PowerLifeComponent>(locCard)->SetPowerLife(-1, 9);
    locCard->SetActive(true);
    EXPECT_THAT(Texts("PowerLifeLayout"), ElementsAre("4", "9"));
    // The first card is hidden before the next check, which expects a single number among the
    // texts.
    locCard->SetActive(false);
    NewCard(20)->SetActive(true);
    // The pattern keeps texts that are exactly one digit, so names and rules text drop out.
    EXPECT_THAT(Texts("CardLayout").filter(QRegularExpression("^\\d$")), ElementsAre("2"));
}

TEST_F(CardViewTest, AFadingCardIsLockedUntilItIsGone) {
    GameCard* locCard = NewCard(30);
    IngameCardLayout& locLayout = LayoutOf(locCard);
    locCard->SetActive(true);
    // The fade is appended to the move of 0.3 seconds, so the card reaches (3, 0, 0) first and
    // then fades there.
    locLayout.AddFadeOutToSequence(locLayout.MakeTransformSequence({3, 0, 0}, {}, {1, 1, 1}, Ease::Linear, 0.3, true));
    // At 0.8 seconds the move is over but the fade is not, so the card still shows and is still
    // locked. At 1 second both must have ended.
    Wait(0.8);
    EXPECT_EQ(locCard->Position(), QVector3D(3, 0, 0));
    EXPECT_TRUE(locCard->isVisible() && MoveAnimationLockHelper::IsLocked(locCard));
    Wait(0.2);
    EXPECT_FALSE(locCard->isVisible() || MoveAnimationLockHelper::IsLocked(locCard));
    locLayout.ResetLayout();
    // A fade still at work after the reset would lower the opacity again during this wait.
    Wait(0.2);
    EXPECT_EQ(locLayout.cardCanvasGroup->opacity(), 1);
}

TEST_F(CardViewTest, MovesInTheHandTakeTurnsAndEndOnceTheCardIsPlayed) {
    GameCard* locCard = NewCard(30);
    IngameCardLayout& locLayout = LayoutOf(locCard);
    // The target changes at once, but the routine that moves the card may have to wait for an
    // earlier one.
    const auto locMoveTo = [&](float parX) {
        locLayout.targetPosition = {parX, 0, 0};
        zone->StartRoutine(locLayout.UpdatePositionAnimation());
    };
    // The card has not been put in the hand yet, so this move must not make it show.
    locMoveTo(1);
    EXPECT_FALSE(locCard->isVisible());

    locLayout.SetIsInHand(true);
    locMoveTo(2);
    locMoveTo(-2);
    // The target is already -2 here, yet the card is past 1 on its way to 2: the first move keeps
    // the place it was started for, and the second begins after it.
    Wait(0.45);
    EXPECT_GT(locCard->LocalPosition().x(), 1);
    Wait(0.8);
    EXPECT_EQ(locCard->LocalPosition().x(), -2);

    locMoveTo(4);
    locMoveTo(6);
    // Leaving the hand lets the running move to 4 finish and drops the waiting one to 6. The 1.5
    // seconds exceed the 1.25 that were enough for two moves above.
    locLayout.SetIsInHand(false);
    Wait(1.5);
    EXPECT_EQ(locCard->LocalPosition().x(), 4);
}

TEST_F(CardViewTest, AZoomedCardHasItsSizeWhateverTheHandsAndStaysOnScreen) {
    GameCard* locCard = NewCard(118);
    locCard->SetActive(true);
    locCard->SetLocalScale({0.5, 0.5, 0.5});
    locCard->SetLocalPosition({11, -3, 0});
    auto& locZoom = *GetComponent<CardZoomComponent>(locCard);
    locZoom.SetZoomScaleFactor(1.5);
    locZoom.SetZoomPositionOffset({0, 3, -5});
    locZoom.SetMaxWorldZoomPosition({9, 0, 0});
    locZoom.ZoomIn(false);
    Wait(0.5);
    // The card at (11, -3, 0) plus the offset (0, 3, -5) gives (11, 0, -5), and the limit cuts x
    // to 9.
    EXPECT_EQ(locZoom.zoomableTransform->Position(), QVector3D(9, 0, -5));
    // The zoom factor is a world size: the card's own 0.5 does not shrink it to 0.75.
    EXPECT_EQ(locZoom.zoomableTransform->WorldScale().x(), 1.5);
    EXPECT_LT(ScreenPointOf(drive::ItemOf(drive::FindTarget("TooltipLayout"))).x(),
              ScreenPointOf(locZoom.zoomableTransform).x());
    Shot("card_in_hand_zoomed");

    locZoom.ZoomOut();
    Wait(0.6);
    EXPECT_EQ(locZoom.zoomableTransform->Position(), locCard->Position());
    EXPECT_FALSE(IsShown("TooltipLayout"));
}

TEST_F(CardViewTest, TheTokenZoomShowsOneCardAndGivesItBack) {
    auto& locZoom = Find<TokenHoverZoom>();
    GameCard* locFirst = NewCard(30);
    GameCard* locSecond = NewCard(31);
    locZoom.SetCard(locFirst);
    locZoom.StartFadeTimer();
    Wait(1);
    locZoom.SetCard(locSecond);
    // The timer was started for the first card. Three seconds later the second must still be held,
    // so the old timer may not run out on it.
    Wait(3);
    EXPECT_TRUE(ParentOf(locFirst) == zone && !locFirst->isVisible());
    EXPECT_EQ(locZoom.GetCurrentGameCard(), locSecond);

    // Pointing again during the fade brings the card back for good.
    locZoom.StartFadeTimer();
    Wait(2.3);
    locZoom.SetCard(locSecond);
    // Together with the 2.3 seconds before, this goes past the 3 seconds in which a whole fade
    // ends, as the last step of this test shows.
    Wait(1);
    EXPECT_TRUE(locSecond->isVisible() && LayoutOf(locSecond).cardCanvasGroup->opacity() == 1);

    locZoom.StartFadeTimer();
    Wait(3);
    EXPECT_TRUE(ParentOf(locSecond) == zone && !locSecond->isVisible());
}

TEST_F(CardViewTest, TheTokenZoomLeavesACardAloneThatMovedOnOrDied) {
    auto& locZoom = Find<TokenHoverZoom>();
    auto* locHand = scene->findChild<WorldNode*>("otherZone");
    GameCard* locBounced = NewCard(30);
    locZoom.SetCard(locBounced);
    locZoom.StartFadeTimer();
    Wait(2.3);
    // The card is let go in the middle of its fade. Without this the zoom could still hide it or
    // take it back to its old zone after it has joined the other one.
    locZoom.Release(locBounced);
    SetParent(locBounced, locHand);
    locBounced->SetActive(true);
    GameCard* locDying = NewCard(31);
    locZoom.SetCard(locDying);
    locZoom.StartFadeTimer();
    // Destroyed while its timer runs: the zoom has to forget the card and not return a pointer to
    // it.
    Destroy(locDying);
    Wait(3);
    EXPECT_TRUE(ParentOf(locBounced) == locHand && locBounced->isVisible());
    EXPECT_EQ(LayoutOf(locBounced).cardCanvasGroup->opacity(), 1);
    EXPECT_EQ(locZoom.GetCurrentGameCard(), nullptr);
}

TEST_F(CardViewTest, ABadgeRegainedWhileItFadesStaysAsItWasDrawn) {
    for (AbilityLayout* locBadge : NewBadges(zone)) {
        SCOPED_TRACE(int(locBadge->GetAbilityType()));
        const auto* locShield = qobject_cast<AbilityProtectorLayout*>(locBadge);
        // The protector badge draws an object of its own, while the others are judged by their
        // first icon.
        auto* locIcon = locShield ? qobject_cast<WorldNode*>(locShield->protectorObject) : locBadge->abilityIcons[0];
        const auto locPose = [&] { return std::tuple(locIcon->LocalPosition(), locIcon->LocalScale()); };
        const auto locRest = locPose();
        // The badge is lost and regained within 0.1 seconds, so its fade is still under way when
        // it has to come back.
        for (const bool locIsActive : {true, false, true}) {
            locBadge->RefreshAbility(locIsActive);
            Wait(0.1);
        }
        Wait(1.2);
        EXPECT_TRUE(locIcon->isVisible() && locIcon->opacity() == 1 && locPose() == locRest);
        // The pose holds place and scale but no rotation, so the upright stand is checked here.
        EXPECT_NEAR(locIcon->Upward().y(), 1, 0.001);
        locBadge->RefreshAbility(false);
        Wait(1.2);
        EXPECT_FALSE(locIcon->isVisible());
    }
}

TEST_F(CardViewTest, SmallBadgesOfOneTokenDoNotCoverEachOther) {
    const auto locBadges = NewBadges(zone);
    QList<QVector3D> locPlaces;
    for (const AbilityType locType : {AbilityType::HASTE, AbilityType::JUMP, AbilityType::DEATHTOUCH}) {
        locBadges[locType]->Activate();
        // Checked before the place is added, or a badge would collide with itself. For the first
        // badge the list is empty and the check passes.
        EXPECT_THAT(locPlaces, Not(Contains(locBadges[locType]->LocalPosition())));
        locPlaces.append(locBadges[locType]->LocalPosition());
    }
}

} // namespace
