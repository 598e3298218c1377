/*
 * Checks what the board draws, largely by the names of the sprites under an item, and how it
 * answers the pointer. After Begin, pieces such as MINE and HIS_LAND are there to work with;
 * further cards get ids from FREE_ID upwards, and their looks are read through LookOf and TokenOf.
 * Abilities, zones, queries and effects then change the scene, with a Wait where an animation has
 * to run before the check. The two suites with a parameter run on the normal and on the small
 * screen, chosen before Begin, and also save pictures.
 */
#include "BoardViewTest.h"

#include "engine/picture/Sprite.h"
#include "engine/scene/Stage.h"
#include "match/input/InputManager.h"
#include "match/zones/Zone.h"
#include "match_view/board/LandLayout.h"
#include "match_view/board/LocationLayout.h"
#include "match_view/cards/AbilityLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/cards/PowerLifeLayout.h"
#include "match_view/fx/zone_moves/ZoneMoveFx.h"
#include "match_view/highlight/HighlightComponent.h"
#include "match_view/highlight/InfoHighlightComponent.h"

using namespace engine;
using namespace Kestrom;
using test::BoardViewTest;
using test::TopItemAt;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

using Reach = InfoHighlightTriggerComponent::InfoHighlightMode;

// Lists the sprites below an item in the order the search finds them. ElementsAre on the result
// therefore shows that nothing else is drawn there, while Contains ignores the rest.
QStringList PicturesOf(QQuickItem& parItem) {
    QStringList locNames;
    for (const Sprite* locSprite : GetComponentsInChildren<Sprite>(&parItem))
        locNames.append(locSprite->name);
    return locNames;
}

TEST_F(BoardViewTest, ATokenShowsItsKindItsControllerAndItsNumbers) {
    Begin();
    // The picture's name follows the kind, the rank and the side: a legendary creature of HIM is
    // creature_legendary_black, a plain structure of ME is structure_white.
    PutOnBoard(FREE_ID, RecordOf(CardType::CREATURE, true), HIM, CellId(2, 2));
    PutOnBoard(FREE_ID + 1, RecordOf(CardType::STRUCTURE), ME, CellId(2, 3));
    EXPECT_THAT(PicturesOf(TokenOf(MINE)), Contains("board/creature_white"));
    EXPECT_THAT(PicturesOf(TokenOf(FREE_ID)), Contains("board/creature_legendary_black"));
    EXPECT_THAT(PicturesOf(TokenOf(FREE_ID + 1)), Contains("board/structure_white"));

    // Joining the other player's zone is enough to change sides. The token has to repaint from
    // white to black without a call to its layout.
    Entity<Player>(HIM).GetZone(ZoneType::creatures)->AddCard(&Entity(MINE));
    EXPECT_THAT(PicturesOf(TokenOf(MINE)),
                testing::AllOf(Contains("board/creature_black"), Not(Contains("board/creature_white"))));

    GetComponent<PowerLifeComponent>(&Entity(MINE))->SetPowerLife(7, 11);
    EXPECT_EQ(LookOf(MINE).powerLifeLayout->cardPowerText->ShownText(), "7");
    EXPECT_EQ(LookOf(MINE).powerLifeLayout->cardLifeText->ShownText(), "11");
}

TEST_F(BoardViewTest, AFlyerHoversOnceKeepsItsShadowThroughAMoveAndComesDown) {
    Begin();
    TokenLayout& locLook = LookOf(MINE);
    // Taunt is taken away first so that flying is the one ability left to count. Setting flying
    // twice must not add a second layout.
    locLook.SetAbilityValue(AbilityType::TAUNT, false);
    locLook.SetAbilityValue(AbilityType::FLYING, true);
    locLook.SetAbilityValue(AbilityType::FLYING, true);
    EXPECT_EQ(All<AbilityLayout>().size(), 1);

    // The effect gets its target cell and its token as named parameters, set before PlayFx starts
    // it.
    Effects()
        .Param("location", &CellAt(2, 3))
        .Param("visitorSymbolicToken", &TokenOf(MINE))
        .PlayFx(Effects().tokenMoveFlyingFxTemplate);
    Wait(2);
    EXPECT_LT(TokenOf(MINE).Position().distanceToPoint(CellAt(2, 3).Position()), 0.001);
    // The item moves along the ground while the height belongs to the anchor inside it. The
    // tolerance leaves room for the hovering: from 0.295 to 0.355 is accepted.
    EXPECT_NEAR(locLook.tokenAnchor->LocalPosition().y(), 0.325, 0.03);
    EXPECT_TRUE(IsActiveSelf(locLook.tokenGroundShadow));

    locLook.SetAbilityValue(AbilityType::FLYING, false);
    Wait(0.5);
    EXPECT_EQ(locLook.tokenAnchor->LocalPosition(), QVector3D());
    EXPECT_FALSE(IsActiveSelf(locLook.tokenGroundShadow));
}

TEST_F(BoardViewTest, ALandChangesItsSceneryAndAWellShowsWhetherItIsFull) {
    Begin();
    for (const auto& [locColor, locPicture] : {std::pair{CardColor::red, "board/land_red_black"},
                                               {CardColor::blue, "board/land_blue_black"},
                                               {CardColor::multi, "board/land_human_black"}}) {
        LookOf<LandLayout>(HIS_LAND).SetLandColor(locColor, true);
        Wait(2);
        // Exactly one picture may be left after the wait, so the old scenery has to be gone by
        // then.
        EXPECT_THAT(PicturesOf(Entity(HIS_LAND)), ElementsAre(locPicture));
    }

    auto& locWell = Entity<QuorinLocation>(CellId(0, 1));
    const WorldNode& locCrystals = *GetComponent<QuorinLocationLayout>(&locWell)->quorinTransform;
    EXPECT_EQ(locCrystals.LocalScale(), QVector3D());
    // The well fills, empties and fills again 0.15 apart, and the last count must win over what
    // the earlier ones started. Count 2 ends at scale 1, so the size tells full from empty and not
    // how many there are.
    for (const int locCount : {3, 0, 2}) {
        locWell.SetQuorinCount(locCount);
        Wait(0.15);
    }
    Wait(0.5);
    EXPECT_EQ(locCrystals.LocalScale(), QVector3D(1, 1, 1));
}

TEST_F(BoardViewTest, AnAnswerIsMarkedFollowsThePointerAndAnythingElseCancels) {
    Begin();
    const auto& locMark = *GetComponent<HighlightWorldComponent>(&CellAt(1, 3));
    // The query has one answer and no CANCEL, so the click on (1, 2) below gets no reply and
    // leaves the query open.
    Tell("~query", GAME, CellId(1, 3));
    EXPECT_THAT(PicturesOf(CellAt(1, 3)), Contains("board/cell_choice"));
    EXPECT_THAT(PicturesOf(CellAt(1, 2)), Not(Contains("board/cell_choice")));
    On("hover", CellId(1, 3));
    EXPECT_EQ(locMark.highlight3DRenderer->opacity(), locMark.overHighlightValue);
    On("click", CellId(1, 2));
    // The click took the pointer to (1, 2), so the mark falls back from its hover opacity to the
    // normal one but stays on the cell.
    EXPECT_EQ(locMark.highlight3DRenderer->opacity(), locMark.normalHighlightValue);
    EXPECT_THAT(Replies(), ElementsAre());

    On("click", CellId(1, 3));
    EXPECT_THAT(Replies(), ElementsAre(QString::number(CellId(1, 3))));
    EXPECT_FALSE(IsActiveSelf(locMark.highlightObject));

    // With CANCEL among the answers, the same click on (1, 2) is now answered.
    Tell("~query", GAME, CellId(1, 3), CANCEL);
    On("click", CellId(1, 2));
    EXPECT_THAT(Replies(), ElementsAre(QString::number(CANCEL)));
}

TEST_F(BoardViewTest, ATokenShowsItsReachOnlyWhileThePointerRestsOnIt) {
    Begin();
    auto& locTrigger = LookOf<InfoHighlightTriggerComponent>(MINE);
    locTrigger.SetHighlightMode({&CellAt(2, 3)}, Reach::ATTACK);
    TokenOf(MINE).OnMouseEnterEntity();
    EXPECT_THAT(PicturesOf(CellAt(2, 3)), Contains("board/reach_attack"));

    // A new reach is set while the old one is showing, and the pointer enters again without having
    // left. The old cell must return to its bare picture, or the marks of two reaches would be
    // seen together.
    locTrigger.SetHighlightMode({&CellAt(4, 3)}, Reach::MOVE);
    TokenOf(MINE).OnMouseEnterEntity();
    EXPECT_THAT(PicturesOf(CellAt(2, 3)), ElementsAre("board/cell"));
    EXPECT_THAT(PicturesOf(CellAt(4, 3)), Contains("board/reach_move"));
    TokenOf(MINE).OnMouseExitEntity();
    EXPECT_THAT(PicturesOf(CellAt(4, 3)), ElementsAre("board/cell"));
}

// The parameter picks the screen: false is the normal one, true the small one.
struct OrbBehindTokens : BoardViewTest, testing::WithParamInterface<bool> {};

// Tokens stand on the cells in front of both orbs; each orb's life stays readable over them.
TEST_P(OrbBehindTokens, ShowsItsLifeOverTheTokensInFrontOfIt) {
    if (GetParam())
        UseSmallScreen();
    Begin();
    int locId = FREE_ID;
    // A cell's id ends in its row, so % 10 tells the sides apart: CellId(2, 1) ends in 1 and goes
    // to HIM, CellId(2, 5) ends in 5 and goes to ME.
    for (const int locCell : {CellId(2, 1), CellId(3, 1), CellId(4, 1), CellId(2, 5), CellId(3, 5), CellId(4, 5)})
        PutOnBoard(locId++, RecordOf(CardType::CREATURE), locCell % 10 == 1 ? HIM : ME, locCell);
    Wait(1);
    Shot(GetParam() ? "small_orbs_behind_tokens" : "orbs_behind_tokens");
    const QQuickItem* locCanvas = Stage::Get().Canvas();
    for (const int locOrb : {HIS_ORB, MY_ORB}) {
        const QQuickItem* locLife =
            Require(GetComponent<LifeEntityLayout>(&Entity(locOrb)), "orb").powerLifeLayout->cardLife;
        // Fractions of the life label's width and height: its centre, a point towards either side
        // and one near the bottom. They are mapped to the canvas because the search for the top
        // item starts there.
        for (const QPointF locAt : {QPointF(0.5, 0.5), QPointF(0.2, 0.5), QPointF(0.8, 0.5), QPointF(0.5, 0.9)}) {
            const QQuickItem* locSeen =
                TopItemAt(locCanvas,
                          locLife->mapToItem(locCanvas, {locLife->width() * locAt.x(), locLife->height() * locAt.y()}));
            // The label itself or something inside it has to be on top. Otherwise the message
            // names the class and, for a sprite, the picture that covers it.
            EXPECT_TRUE(locSeen && (locSeen == locLife || locLife->isAncestorOf(locSeen)))
                << locOrb << " at " << locAt.x() << "," << locAt.y() << ": "
                << (locSeen ? locSeen->metaObject()->className() : "nothing") << " "
                << (qobject_cast<const Sprite*>(locSeen)
                        ? QString(qobject_cast<const Sprite*>(locSeen)->name).toStdString()
                        : std::string());
        }
    }
}

// Bool() gives false and then true. The prefix is left empty, so the tests are named after the
// suite alone, with /0 for the normal screen and /1 for the small one.
INSTANTIATE_TEST_SUITE_P(, OrbBehindTokens, testing::Bool());

struct FullBoard : BoardViewTest, testing::WithParamInterface<bool> {};

TEST_P(FullBoard, StaysInViewWhileEffectsPlay) {
    const QString locName = GetParam() ? "small_" : "";
    if (GetParam())
        UseSmallScreen();
    Begin();
    int locId = FREE_ID;
    // Fourteen cells, seven for either player: rows 3 to 5 go to ME, rows 1 and 2 to HIM.
    for (const auto& [locColumn, locRow] : {std::pair{3, 5},
                                            {2, 4},
                                            {4, 4},
                                            {1, 4},
                                            {5, 4},
                                            {1, 5},
                                            {4, 3},
                                            {3, 1},
                                            {3, 2},
                                            {2, 1},
                                            {4, 1},
                                            {1, 2},
                                            {5, 2},
                                            {5, 1}}) {
        const int locOwner = locRow > 2 ? ME : HIM;
        // % binds before +, so the records run in turn from PRAIRIE_RECORD to PRAIRIE_RECORD + 4.
        // The id is raised in a statement of its own because this call reads it twice, and the
        // order in which arguments are evaluated is not fixed.
        PutOnBoard(locId, PRAIRIE_RECORD + locId % 5, locOwner, CellId(locColumn, locRow));
        ++locId;
    }
    // These four pieces go onto cells already filled by the loop. Their ids are kept because the
    // calls below look them up by id.
    const int locFlyer = PutOnBoard(locId++, RecordOf(CardType::CREATURE, true, 47), ME, CellId(5, 4)).gameId;
    const int locTower = PutOnBoard(locId++, RecordOf(CardType::STRUCTURE, false, 25), ME, CellId(1, 4)).gameId;
    const int locArcher = PutOnBoard(locId++, RecordOf(CardType::CREATURE, true, 69), HIM, CellId(1, 2)).gameId;
    const int locWall = PutOnBoard(locId++, RecordOf(CardType::STRUCTURE, false, 91), HIM, CellId(4, 1)).gameId;
    const int locInHand = PutInHand(locId++, 26).gameId;
    LookOf(locFlyer).SetAbilityValue(AbilityType::FLYING, true);
    LookOf(locArcher).SetAbilityValue(AbilityType::RANGED_ATTACK, true);
    LookOf(locWall).SetAbilityValue(AbilityType::TAUNT, true);
    for (const int locWell : {CellId(0, 1), CellId(0, 4), CellId(6, 1)})
        Entity<QuorinLocation>(locWell).SetQuorinCount(1);
    Tell("~query", GAME, MINE, locFlyer, locInHand, CellId(2, 3), CellId(5, 3), CellId(2, 4));
    LookOf<InfoHighlightTriggerComponent>(MINE).SetHighlightMode({&CellAt(1, 3), &CellAt(4, 4)}, Reach::MOVE);
    // Shows the reach directly, without the pointer entering the token.
    LookOf<InfoHighlightTriggerComponent>(MINE).EnableHighlightLocations();
    Wait(1.5);
    Shot(locName + "full_board");
    // The rectangle runs from 400 to 1520 across and from 90 to 830 down. The same bounds hold for
    // both screens.
    for (const Location* locCell : All<Location>())
        EXPECT_TRUE(QRectF(400, 90, 1120, 740).contains(ScreenPointOf(locCell->Item())));

    FxManager& locFx = Effects();
    // The marks of the query and of the reach are switched off before the effects start.
    Game().DisableAllGameEntities();
    LookOf<InfoHighlightTriggerComponent>(MINE).DisableCurrentHighlight();
    const GameCard& locNew = PutOnBoard(locId++, RecordOf(CardType::CREATURE, false, 91), ME, CellId(2, 4));
    // There is no wait between the effects from here on, so they overlap in the pictures.
    locFx.Param("location", &CellAt(2, 4)).PlayFx(locFx.tokenFallFxTemplate, locNew.SymbolicEntity());
    locFx.Param("attackerToken", &LookOf(MINE)).Param("victimToken", &LookOf(HIS)).PlayFx(locFx.normalAttackFxTemplate);
    locFx.Param("attackerToken", &LookOf(locArcher))
        .Param("victimToken", &LookOf(locFlyer))
        .PlayFx(locFx.rangedAttackFxTemplate);
    locFx.Param("target", &Entity(locWall)).PlayFx(locFx.structureDestroyFxTemplate);
    locFx.Param("target", &Entity(HIS_ORB)).Param("isPlayerControlled", false).PlayFx(locFx.orbDestoyFxTemplate);
    locFx.PlayFx(locFx.createLandFxTemplate, &PutOnBoard(locId++, FOREST_RECORD, ME, CellId(5, 5)));
    GameCard& locDrawn = Put(locId++, 70, ME, ZoneType::deck);
    Zone* locDeck = Game().me->GetZone(ZoneType::deck);
    Zone* locHand = Game().me->GetZone(ZoneType::hand);
    // The card changes zones first. The effect then plays on a card that is already in the hand,
    // and is told both zones to know where the move began and ended.
    locDeck->RemoveCard(&locDrawn);
    locHand->AddCard(&locDrawn);
    ZoneMoveFx::PlayOn(locFx.zoneMoveDeckHandFxTemplate, &locDrawn, locDeck, locHand);
    // The sign gives the direction of the change: gains for the flyer, losses for the tower and
    // the orb.
    LookOf(locFlyer).StartLifeModifierFx(3);
    LookOf(locFlyer).StartPowerModifierFx(2);
    LookOf(locTower).StartLifeModifierFx(-4);
    LookOf<EntityLayout>(MY_ORB).StartLifeModifierFx(-7);
    // Six pictures, effects_0 to effects_5, taken from 0.2 to 1.2 after the start. The small
    // screen adds its prefix, so the two runs do not overwrite each other's pictures.
    for (int locMoment = 0; locMoment < 6; ++locMoment) {
        Wait(0.2);
        Shot(locName + "effects_" + QString::number(locMoment));
    }
}

INSTANTIATE_TEST_SUITE_P(, FullBoard, testing::Bool());

} // namespace
