/*
 * Plays the effects of the match and checks how long they hold the line, when they free their
 * tokens and what they leave behind. Prepare puts the cards an effect needs on the board and
 * returns a Start, which plays a given template with the parameters that fit the slot's name, and
 * the tests compare the seconds it answers with the clock of the frame loop. Begin has to come
 * first wherever tokens or the FxManager are used. Later tests look at single effects, then at
 * sprites and loops that run by themselves.
 */
#include "BoardViewTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/MatrixTransform.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/time/FrameLoop.h"
#include "engine/world/Camera.h"
#include "match/IngameSceneLayout.h"
#include "match/zones/HandZone.h"
#include "match_view/board/OrbLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/fx/FxBehaviours.h"
#include "match_view/fx/SoundFx.h"
#include "match_view/fx/numbers/QuantifiableFx.h"
#include "match_view/fx/numbers/QuorinGainFx.h"
#include "match_view/fx/tokens/AttackFx.h"
#include "match_view/fx/zone_moves/FromDeckFx.h"
#include "match_view/fx/zone_moves/ZoneMoveFx.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "ui/options/OptionsLayout.h"

#include <QMetaProperty>
#include <QQuickWindow>

using namespace engine;
using namespace Kestrom;

namespace {

// The slack in seconds that the timing checks allow for a frame. Checks that add up two
// measurements allow it twice.
constexpr double FRAME = 0.08;

struct EffectsTest : test::BoardViewTest {
    using Player = Kestrom::Player;
    using Start = std::function<double(QQmlComponent*)>;

    // Reads the slot by its property name. A name that FxManager does not have yields an invalid
    // value and so a null component.
    static QQmlComponent* Slot(const QString& parName) {
        return Effects().property(qPrintable(parName)).value<QQmlComponent*>();
    }
    static double Now() { return FrameLoop::Get().Now(); }

    /// Seconds from now until the condition holds.
    double TimeUntil(const std::function<bool()>& parCondition) {
        // The clock is the frame loop's own, so the result counts the time the effects themselves
        // run by, and it can exceed the true moment by up to a frame.
        const double locStart = Now();
        Until(parCondition, 15);
        return Now() - locStart;
    }

    /// A template of a test's own, for the class's default values.
    QQmlComponent* Template(const QString& parQml) {
        // The snippet becomes a component held by an Item, so nothing in it starts until the
        // component is played. Fields the snippet leaves out keep the defaults of the class.
        return Create("Item { property Component made: Component { " + parQml + " } }")
            ->property("made")
            .value<QQmlComponent*>();
    }

    /// Makes what the effect of a slot needs, and answers how its line starts it.
    Start Prepare(const QString& parSlot) {
        // This keeps a reference to the slot's name, and the returned Start carries it along. The
        // string therefore has to live until the Start has been called, as it does in
        // Prepare(slot)(template).
        const auto locIs = [&](const char* parPattern) { return parSlot.contains(QRegularExpression(parPattern)); };
        if (locIs("^zoneMove"))
            return PrepareZoneMove(parSlot);
        // Each call takes the next free id, so a caller that reads nextId beforehand knows the id
        // of the card made here.
        GameCard* locCard = &PutOnBoard(
            nextId++, RecordOf(locIs("^structure") ? CardType::STRUCTURE : CardType::CREATURE), ME, CellId(2, 3));
        GameEntity* locToken = locCard->SymbolicEntity();
        auto* locLook = GetComponent<EntityLayout>(locToken);
        auto* locWell = &Entity<QuorinLocation>(CellId(0, 4));
        // A slot that begins with card acts on a card in the hand, so one is made besides the card
        // on the board.
        GameCard* locInHand = locIs("^card") ? &PutInHand(nextId++, 1) : nullptr;
        // The patterns are tried from top to bottom and the first that returns wins, so their
        // order is part of the choice. Parameters are set right before playing, since they go to
        // the next effect that is played.
        return [=](QQmlComponent* parTemplate) {
            FxManager& locFx = Effects();
            // Slots named for a decrease get -5 and the others 3, so the sign of the number suits
            // the effect.
            const int locChange = locIs("Decrease") ? -5 : 3;
            // Matches both Increase and Decrease. The number appears on the card in the hand, on
            // my orb or on the token, depending on how the slot's name begins.
            if (locIs("crease"))
                return QuantifiableFx::PlayOn(parTemplate, locChange,
                                              locInHand       ? locInHand
                                              : locIs("^orb") ? &Entity(MY_ORB)
                                                              : locToken);
            if (locIs("^quorinGain"))
                return QuantifiableFx::PlayOn(parTemplate, 2, &Entity<Player>(ME));
            if (locIs("^gainQuorin"))
                return Instantiate<Fx>(parTemplate)->Play();
            if (locIs("^sourceToTarget"))
                return locFx.Param("sourceEntity", locCard)
                    .Param("targetEntity", &Entity(HIS_ORB))
                    .PlayFx(parTemplate, &Entity(HIS_ORB));
            // The new token strikes the creature that Begin gave him, so both sides of the blow
            // are on the board.
            if (locIs("Attack"))
                return locFx.Param("attackerToken", locLook)
                    .Param("victimToken", &LookOf(HIS))
                    .PlayFx(parTemplate, &Entity(HIS));
            if (locIs("^landDestroy|^createLand"))
                return locFx.PlayFx(parTemplate, &Entity(MY_LAND));
            if (locIs("^(creature|structure)Destroy|^bounce"))
                return locFx.Param("target", locCard).PlayFx(parTemplate);
            if (locIs("^orbDest"))
                return locFx.Param("target", &Entity(HIS_ORB)).Param("isPlayerControlled", false).PlayFx(parTemplate);
            if (locIs("^orbFall"))
                return locFx.Param("isPlayerControlled", true).PlayFx(parTemplate, &Entity(MY_ORB));
            // From here on some branches add parameters without returning. For harvestQuorinFx the
            // three below are set, and then the next test, which also matches, plays it on the
            // well.
            if (locIs("^harvest"))
                locFx.Param("harvester", locLook).Param("quantity", 1).Param("quorinLocation", locWell);
            if (locIs("QuorinFx"))
                return locFx.PlayFx(parTemplate, locWell);
            if (locIs("^tokenFall|^summon"))
                locFx.Param("location", &CellAt(2, 3));
            if (locIs("^tokenMove"))
                locFx.Param("location", &CellAt(1, 3)).Param("visitorSymbolicToken", locToken);
            if (locIs("^sound"))
                locFx.Param("sound", "sounds/ui/click");
            // Whatever matched none of the returning branches is played on the token: falls,
            // summons, moves, sounds and the named templates.
            return locFx.PlayFx(parTemplate, locToken);
        };
    }

    // Reads both zones and the owner out of the slot's name, moves a new card between them, and
    // leaves the Start to play the effect alone.
    Start PrepareZoneMove(const QString& parSlot) {
        const QMap<QString, ZoneType> locZones{{"Deck", ZoneType::deck},           {"Hand", ZoneType::hand},
                                               {"Graveyard", ZoneType::graveyard}, {"Mulligan", ZoneType::mulligan},
                                               {"Artifacts", ZoneType::artifacts}, {"Play", ZoneType::creatures},
                                               {"AddTo", ZoneType::outOfGame}};
        // The zone names joined by bars form one alternative group, used twice below for the zone
        // left and the zone entered.
        const QString locZone = "(" + locZones.keys().join('|') + ")";
        // From zoneMoveDeckHandObservedFxTemplate this takes Deck, Hand and the O that follows,
        // and the card is his. In zoneMoveAddToHandFxTemplate no O follows Hand, so the card is
        // mine.
        const auto locName = QRegularExpression("zoneMove" + locZone + locZone + "(O)?").match(parSlot);
        const int locOwner = locName.hasCaptured(3) ? HIM : ME;
        Zone* locFrom = Entity<Player>(locOwner).GetZone(locZones[locName.captured(1)]);
        Zone* locTo = Entity<Player>(locOwner).GetZone(locZones[locName.captured(2)]);
        GameCard* locCard = &Put(nextId++, 1, locOwner, locZones[locName.captured(1)]);
        // The opponent chooses out of sight.
        if (locOwner == HIM && locName.captured(1) == "Mulligan")
            locCard->SetActive(false);
        // The card settles in its first zone before it is moved. By the time the effect starts, it
        // already belongs to the second one.
        Wait(1);
        locFrom->RemoveCard(locCard);
        locTo->AddCard(locCard);
        return [=](QQmlComponent* parTemplate) { return ZoneMoveFx::PlayOn(parTemplate, locCard, locFrom, locTo); };
    }

    static bool IsAnythingSeenOrHeard() {
        // An effect counts as noticed if it holds a sprite or if one of its sources is playing at
        // this moment. A sound can end before the effect does, so callers ask again in each frame.
        return std::ranges::any_of(All<Fx>(), [](Fx* parFx) {
            return GetComponentInChildren<Sprite>(parFx) ||
                   std::ranges::any_of(GetComponentsInChildren<AudioSource>(parFx), &AudioSource::IsPlaying);
        });
    }

    // Never reset within a test, so no two cards made by Prepare share an id.
    int nextId = FREE_ID;
};

TEST_F(EffectsTest, EveryTemplateIsNoticedKeepsTheMatchBriskAndLeavesNothingBehind) {
    Begin();
    QList<std::pair<QString, QQmlComponent*>> locTemplates;
    // The slots are found through the meta object, so a component property added to FxManager is
    // tested without being listed here. Its name has to fit a pattern of Prepare, or it is played
    // on a creature's token.
    for (int locIndex = 0; locIndex < FxManager::staticMetaObject.propertyCount(); ++locIndex)
        if (const QMetaProperty locSlot = FxManager::staticMetaObject.property(locIndex);
            locSlot.metaType() == QMetaType::fromType<QQmlComponent*>())
            locTemplates.append({locSlot.name(), Slot(locSlot.name())});
    // The name given here matches none of the patterns in Prepare, so these templates are played
    // on the token.
    for (QQmlComponent* locNamed : Effects().gameNamedFxTemplates)
        locTemplates.append({"named", locNamed});
    Effects().GetNamedFxTemplate("TargetLocation");
    const QVector3D locCameraAtRest = Game().GetCamera()->Position();

    for (const auto& [locSlot, locTemplate] : locTemplates) {
        SCOPED_TRACE(locSlot.toStdString());
        EXPECT_TRUE(locTemplate);
        if (!locTemplate)
            continue;
        // An effect played on my land may have hidden it, and the next one needs it in place.
        Entity(MY_LAND).SetActive(true);
        // The ids from here up to nextId belong to the cards of this round, which are cleared away
        // at its end.
        const int locFirstId = nextId;
        const Start locStart = Prepare(locSlot);
        // An instance made just to read its two durations. It is destroyed, and given two frames
        // to go, so that it does not count among the nodes below.
        Fx* locProbe = Instantiate<Fx>(locTemplate);
        const double locDuration = locProbe->duration;
        const double locEndTurn = locProbe->endTurnDuration;
        Destroy(locProbe->Item());
        Frames(2);
        // Counted after Prepare, so the new card and its token are included and any surplus later
        // on comes from the effect.
        const qsizetype locNodesBefore = All<WorldNode>().size();

        const double locWait = locStart(locTemplate);
        // No effect may hold the line for more than two seconds, flying ones included.
        EXPECT_LE(locWait, 2);
        // Only what flies waits for its distance.
        if (!locSlot.contains(QRegularExpression("^(sourceToTarget|rangedAttack)"))) {
            EXPECT_DOUBLE_EQ(locWait, locDuration) << "the line waits the seconds of the template";
        }
        bool locIsNoticed = false;
        // Passes the end condition through and takes note on the way, so each check of a wait also
        // looks for something seen or heard.
        const auto locWatch = [&](bool parIsOver) {
            locIsNoticed = locIsNoticed || IsAnythingSeenOrHeard();
            return parIsOver;
        };
        // An effect that plays on past the end of a turn lets the turn go at its own time.
        EXPECT_LE(TimeUntil([&] { return locWatch(!Effects().HasFxRunning()); }),
                  (locEndTurn > 0 ? std::min(locEndTurn, 2.0) : 2) + FRAME);
        // The turn may go before the effect has vanished, so the watch continues until no effect
        // is left.
        Until([&] { return locWatch(All<Fx>().isEmpty()); });
        EXPECT_TRUE(locIsNoticed);

        // Time for anything the effect set going to finish, before the nodes, the camera and the
        // locks are compared with their state at rest.
        Wait(3);
        EXPECT_EQ(All<WorldNode>().size(), locNodesBefore);
        EXPECT_LT(Game().GetCamera()->Position().distanceToPoint(locCameraAtRest), 0.001);
        EXPECT_TRUE(
            std::ranges::none_of(All<MoveAnimationLockHelper>(), &MoveAnimationLockHelper::isMoveAnimationLocked));
        EXPECT_TRUE(std::ranges::none_of(All<GameEntity>(), [](GameEntity* parEntity) {
            return parEntity->isGameReplyLocked || parEntity->HasDestroyLock();
        }));
        for (int locId = locFirstId; locId < nextId; ++locId) {
            GameCard& locCard = Entity(locId);
            // A card that ends in a hand, or in the mulligan from the deck, is to be seen
            // afterwards. In the name of a move out of the hand another zone follows Hand, so the
            // pattern does not match.
            const bool locBelongsInView =
                locSlot.contains(QRegularExpression("^card|HandFx|HandO(bserved|pponent)Fx|DeckMulliganFx"));
            if (locSlot.startsWith("zoneMove")) {
                // A card can be hidden by being inactive or by an opacity of zero, so it counts as
                // seen only if neither holds.
                EXPECT_EQ(IsActiveSelf(&locCard) && locCard.Layout()->cardCanvasGroup->opacity() > 0, locBelongsInView);
            }
            // The card is taken out of its zone before it is destroyed, so no zone keeps it into
            // the next round.
            for (Zone* locZone : All<Zone>())
                if (locZone->Contains(&locCard))
                    locZone->RemoveCard(&locCard);
            // The token is separated through the card, so it has to go while the card still
            // exists.
            Destroy(locCard.SeparateToken());
            Destroy(&locCard);
        }
    }
}

TEST_F(EffectsTest, ParametersReachOnlyTheNextEffectAndAFailedEffectHoldsNothingBack) {
    Begin();
    FxManager& locFx = Effects();
    // Setting a parameter twice before an effect is played is refused. The first quantity stays
    // pending, and the effect played next fails because it has no such field.
    EXPECT_THROW(locFx.Param("quantity", 1).Param("quantity", 2), Failure);
    EXPECT_THROW(locFx.PlayFx(locFx.transformFx), Failure) << "no such field";
    // The location has to be a cell, and a card is given instead.
    EXPECT_THROW(locFx.Param("location", &Entity(MINE)).PlayFx(locFx.summonFxTemplate, &TokenOf(MINE)), Failure)
        << "no cell";
    // The attack gets no parameters, so this also fails if an earlier call has left none behind.
    EXPECT_THROW(locFx.PlayFx(locFx.normalAttackFxTemplate), Failure) << "no attacker";
    EXPECT_FALSE(locFx.HasFxRunning());

    locFx.Param("sound", "sounds/ui/click").PlayFx(locFx.soundFxTemplate);
    EXPECT_FALSE(locFx.HasFxRunning()) << "a sound never holds a turn";
    // Three times that are easily confused: the line waits 0.25 seconds, the turn is held for 1
    // and the effect itself lives for 3.
    EXPECT_EQ(locFx.PlayFx(Template("NamedFx { duration: 0.25; endTurnDuration: 1; timeBeforeStop: 3 }")), 0.25);
    EXPECT_NEAR(TimeUntil([&] { return !locFx.HasFxRunning(); }), 1, FRAME);
    // Measured from the moment the turn was let go at 1 second, so 2 of the 3 seconds remain.
    EXPECT_NEAR(TimeUntil([] { return All<Fx>().isEmpty(); }), 2, 2 * FRAME);

    EXPECT_FALSE(locFx.GetNamedFxTemplate("blast"));
    // The list has to match completely, so the calls above may not have logged anything either.
    EXPECT_THAT(TakeLog(), testing::ElementsAre("No effect is named blast"));
}

TEST_F(EffectsTest, TheDefaultTimelinesFreeTheirTokenAndEndWhenTheyShould) {
    Begin();
    // Both times count in seconds from the start: freeAt until the token has neither a move lock
    // nor a destroy lock, endsAt until no effect holds the turn. For the normal attack the three
    // phases of 0.5, 0.2 and 0.3 add up to the 1 at which it is free. The slot need only fit a
    // pattern in Prepare, since the template comes from the qml.
    const struct {
        const char* slot;
        const char* qml;
        double freeAt;
        double endsAt;
    } CASES[]{
        {"tokenFall", "TokenFallFx { tokenOriginTransform: WorldNode {} }", 2.55, 4.55},
        {"summon", "SummonFx {}", 0, 3.5},
        {"tokenMove", "TokenMoveFx {}", 0.45, 1.45},
        {"tokenMove", "TokenTeleportFx {}", 5.31, 5.31},
        {"creatureDestroy", "TokenDestroyFx {}", 1.1, 3.1},
        {"normalAttack", "NormalAttackFx { rushBackDuration: 0.5; rushInDuration: 0.2; rushOutDuration: 0.3 }", 1,
         1.25},
        {"rangedAttack", "RangedAttackFx {}", 0, 1.1},
        {"harvestQuorinFx", "HarvestQuorinFx {}", 0.55, 3.55},
        {"orbFall", "OrbFallFx {}", 0, 7.5},
        {"orbDestoy", "OrbDestroyFx {}", 0, 12.7},
    };
    for (const auto& locCase : CASES) {
        SCOPED_TRACE(locCase.qml);
        // Read before Prepare, which gives this id to the card it makes.
        const int locId = nextId;
        Prepare(locCase.slot)(Template(locCase.qml));
        const double locFreeAt = TimeUntil([&] { return !IsLocked(locId) && !Entity(locId).HasDestroyLock(); });
        // Each timeline of a chain starts on the frame after the one before.
        EXPECT_NEAR(locFreeAt, locCase.freeAt, 2 * FRAME);
        // The second measurement starts where the first ended, so the two are added to count from
        // the start of the effect.
        EXPECT_NEAR(locFreeAt + TimeUntil([] { return !Effects().HasFxRunning(); }), locCase.endsAt, 2 * FRAME);
    }
    EXPECT_EQ(Entity<QuorinLocation>(CellId(0, 4)).GetQuorinCount(), -1);
    EXPECT_TRUE(IsActiveSelf(LookOf<OrbLayout>(HIS_ORB).orbGlassBroken));
}

TEST_F(EffectsTest, AMeleeBlowRushesTwoAndAHalfUnitsTowardsItsVictim) {
    Begin();
    // The blow moves the body within the token, so the body's position is followed and not the
    // token's.
    WorldNode& locAttacker = *LookOf(MINE).Body();
    const QVector3D locHome = locAttacker.Position();
    const QVector3D locToward = (LookOf(HIS).Body()->Position() - locHome).normalized();
    Effects()
        .Param("attackerToken", &LookOf(MINE))
        .Param("victimToken", &LookOf(HIS))
        .PlayFx(Template("NormalAttackFx { rushBackDuration: 0.2; rushInDuration: 0.3; rushOutDuration: 0.3 }"));
    float locFurthest = 0;
    Until([&] {
        // The projection on the direction to the victim gives the units gained towards it. While
        // the attacker draws back it is negative, and the largest value stays as it was.
        locFurthest = std::max(locFurthest, QVector3D::dotProduct(locAttacker.Position() - locHome, locToward));
        return !Effects().HasFxRunning();
    });
    // The peak is seen once per frame and can fall between two of them, hence the wider tolerance.
    EXPECT_NEAR(locFurthest, 2.5, 0.05);
    EXPECT_LT(locAttacker.Position().distanceToPoint(locHome), 0.001);
}

TEST_F(EffectsTest, AGainCutShortGivesWayToTheNextWhichStartsWhereTheFirstStood) {
    Begin();
    Label& locText = *IngameSceneLayout::Get().GetIngameGui()->GetPlayerGameInfoPanel(Game().me)->quorinGainText;
    // Mapping the origin through the label's transform gives how far it has been shifted.
    const auto locOffset = [&] { return MatrixTransform::Of(locText).Matrix().map(QPointF()); };
    const QPointF locStart = locOffset();
    const auto locGain = [](int parQuantity) {
        return QuantifiableFx::PlayOn(Effects().quorinGainFxTemplate, parQuantity, &Entity<Player>(ME));
    };
    locGain(2);
    // Long enough for the first gain to have risen and begun to fade, and short of its end. Both
    // are asserted, since the rest proves nothing without them.
    Wait(0.6);
    ASSERT_LT(locOffset().y(), locStart.y() - 5);
    ASSERT_LT(locText.opacity(), 1);
    locGain(3);
    // If the second gain took the label as it stood, it would start higher up and half faded, and
    // repeated gains would drift away.
    EXPECT_EQ(locOffset(), locStart);
    EXPECT_EQ(locText.opacity(), 1);
    EXPECT_EQ(locText.ShownText(), "3");
    // The first effect needs these frames to go, after which the new one is left alone.
    Frames(2);
    EXPECT_EQ(All<QuorinGainFx>().size(), 1);
    Wait(3.2);
    EXPECT_FALSE(locText.isVisible());
}

TEST_F(EffectsTest, AJudgeSeesAWatchedDrawRiseFromTheLowerLeftToTheMiddleOfTheRow) {
    Begin();
    Prepare("zoneMoveDeckHandObservedFxTemplate")(Effects().zoneMoveDeckHandObservedFxTemplate);
    const QList<ZoneMoveDeckHandObservedFx*> locGlints = All<ZoneMoveDeckHandObservedFx>();
    ASSERT_EQ(locGlints.size(), 1);
    // The effect may destroy itself during the wait below, and this pointer then becomes null
    // instead of dangling.
    const QPointer<ZoneMoveDeckHandObservedFx> locGlint = locGlints[0];
    const Camera& locCamera = *Game().GetCamera();
    const QSizeF locScreen = Stage::Get().Canvas()->size();
    const auto locAt = [&](QPointF parPixel) {
        // Compares in the world, at a depth of 50, where the given pixel of the screen lies.
        return locGlint->Position().distanceToPoint(locCamera.ScreenToWorld(parPixel, 50));
    };
    EXPECT_LT(locAt({150, locScreen.height() - 200}), 0.01);
    // Slightly more than the flight takes, so the glint has arrived but must not have been removed
    // yet.
    Wait(locGlint->cardHandInsertionDuration + 0.02);
    ASSERT_TRUE(locGlint);
    // The halves are whole numbers. On a screen of 1920 by 1080 the place is 960 - 50 = 910 across
    // and 540 + 175 = 715 down.
    EXPECT_LT(locAt(QPointF(int(locScreen.width()) / 2 - 50, int(locScreen.height()) / 2 + 175)), 0.01);
}

TEST_F(EffectsTest, WhatFliesHoldsTheLineUntilItArrives) {
    Begin();
    // A fixed distance of 100 units makes the flight times below exact numbers.
    TokenOf(HIS).SetPosition(TokenOf(MINE).Position() + QVector3D(100, 0, 0));
    const auto locSpark = [&](GameEntity* parSource) {
        return Effects()
            .Param("sourceEntity", parSource)
            .Param("targetEntity", &Entity(HIS))
            .PlayFx(Template("SourceToTargetFx { duration: 0.1; particleFx: WorldNode {} }"), &Entity(HIS));
    };
    // The template asks for 0.1 seconds, and the flight makes it 1.7. Without a source the effect
    // still has to play, and answers 1.07.
    EXPECT_NEAR(locSpark(&Entity(MINE)), 1.7, 0.001);
    EXPECT_NEAR(locSpark(nullptr), 1.07, 0.001);
    EXPECT_NEAR(Effects()
                    .Param("attackerToken", &LookOf(MINE))
                    .Param("victimToken", &LookOf(HIS))
                    .PlayFx(Template("RangedAttackFx {}")),
                2.2, 0.001);
    // A narrower shot leaves a thinner trail.
    Effects()
        .Param("attackerToken", &LookOf(MINE))
        .Param("victimToken", &LookOf(HIS))
        .PlayFx(Template("RangedAttackFx { localScale: '0.5,0.5,0.5'; trail: SpriteTrail { diameter: 80 } }"));
    Frames(2);
    // The diameter of 80 times the scale of 0.5 gives 40. The last in the list is meant to be the
    // shot just fired, as the one before may still be there.
    EXPECT_DOUBLE_EQ(All<RangedAttackFx>().last()->trail->property("diameter").toDouble(), 40);

    const double locInATurn = Prepare("zoneMoveAddToHand")(Effects().zoneMoveAddToHandFxTemplate);
    // With the turn count at 0 the same move holds the line one second longer than during a turn.
    Game().turnCount = 0;
    EXPECT_NEAR(Prepare("zoneMoveAddToHand")(Effects().zoneMoveAddToHandFxTemplate), locInATurn + 1, 0.001);
}

TEST_F(EffectsTest, AFallThatIsCutShortLeavesItsTokenFreeOnItsCellWithItsShadow) {
    Begin();
    // The token falls onto the cell it already stands on, so its right place is known whatever
    // becomes of the fall.
    Effects().Param("location", &CellAt(3, 4)).PlayFx(Effects().tokenFallFxTemplate, &TokenOf(MINE));
    Wait(0.45);
    EXPECT_TRUE(TokenOf(MINE).isGameReplyLocked);
    // Hiding the token in the middle of the fall cuts the effect short, and the locks must not
    // wait for an end that no longer comes.
    TokenOf(MINE).SetActive(false);
    Wait(1);

    EXPECT_FALSE(Effects().HasFxRunning() || IsLocked(MINE) || TokenOf(MINE).isGameReplyLocked);
    EXPECT_LT(TokenOf(MINE).Position().distanceToPoint(CellAt(3, 4).Position()), 0.001);
    // The shadow has to hang on the token again, or it would not follow when the token moves.
    EXPECT_EQ(ParentOf(LookOf(MINE).tokenGroundShadow), &TokenOf(MINE));
}

TEST_F(EffectsTest, OverlappingShakesLeaveTheCameraWhereItWas) {
    Begin();
    const QVector3D locAtRest = Game().GetCamera()->Position();
    // The second shake starts while the camera is still displaced by the first. Taking that place
    // for the one at rest would leave the camera shifted for good.
    for (int locShake = 0; locShake < 2; ++locShake) {
        Effects().PlayFx(Effects().GetNamedFxTemplate("Quake"));
        Wait(0.2);
        EXPECT_NE(Game().GetCamera()->Position(), locAtRest);
    }
    Wait(2);
    EXPECT_LT(Game().GetCamera()->Position().distanceToPoint(locAtRest), 0.001);
}

TEST_F(EffectsTest, ANumberIsSignedAndItsLookFollowsItsSize) {
    Begin();
    // A change of 0 takes no time and makes no effect, so nothing reads as a zero over the token.
    EXPECT_EQ(LookOf(MINE).StartLifeModifierFx(0) + LookOf(MINE).StartPowerModifierFx(0), 0);
    EXPECT_THAT(All<QuantifiableFx>(), testing::IsEmpty());

    using Group = QPointer<QQuickItem> QuantifiableFx::*;
    // The steps differ by sign: a loss is small at 3, normal at 4 and big at 6, while a gain is
    // small at 2, normal at 3 and big at 4.
    for (const auto& [locChange, locText, locGroup] :
         std::initializer_list<std::tuple<int, const char*, Group>>{{-3, "-3", &QuantifiableFx::smallFx},
                                                                    {-4, "-4", &QuantifiableFx::normalFx},
                                                                    {-6, "-6", &QuantifiableFx::bigFx},
                                                                    {2, "+2", &QuantifiableFx::smallFx},
                                                                    {3, "+3", &QuantifiableFx::normalFx},
                                                                    {4, "+4", &QuantifiableFx::bigFx}}) {
        SCOPED_TRACE(locChange);
        EXPECT_GT(LookOf(MINE).StartLifeModifierFx(locChange), 0);
        const QuantifiableFx& locFx = Require(All<QuantifiableFx>().value(0), "number");
        EXPECT_EQ(locFx.quantityText->ShownText(), locText);
        // Of the three groups exactly the expected one is active, so two sizes never show
        // together.
        for (const Group locEach : {&QuantifiableFx::smallFx, &QuantifiableFx::normalFx, &QuantifiableFx::bigFx})
            EXPECT_EQ(IsActiveSelf(locFx.*locEach), locEach == locGroup);
        TokenOf(MINE).SetActive(false);
        TokenOf(MINE).SetActive(true);
        // Hidden at once; destroyed a frame later, as the frame that made it is not to pay for that as well.
        Frames(2);
        EXPECT_THAT(All<QuantifiableFx>(), testing::IsEmpty()) << "it goes with its token";
    }
}

TEST_F(EffectsTest, ACardLeansIntoItsMovementAndSettlesWhenItRests) {
    // This needs the running program but no match, as the card is made by itself.
    Launch();
    auto* locCard =
        qobject_cast<WorldNode*>(Create("WorldNode { localPosition: '9,0,0'; RotationBySpeedScriptBis {} }"));
    // Being placed at x = 9 must not count as a movement, so the card stands upright after the
    // first frames.
    Frames(6);
    EXPECT_NEAR(locCard->LocalEulerAngles().z(), 0, 0.01);
    for (int locFrame = 0; locFrame < 9; ++locFrame) {
        locCard->SetPosition(locCard->Position() + QVector3D(0.2F, 0, 0));
        Frames(1);
    }
    // Moving to the right at 0.2 units a frame tilts the card by more than three degrees, with a
    // negative angle.
    EXPECT_LT(locCard->LocalEulerAngles().z(), -3);
    Frames(15);
    EXPECT_NEAR(locCard->LocalEulerAngles().z(), 0, 0.01);
}

TEST_F(EffectsTest, AnEffectTakesUpTheSpritesOfAFinishedOneUnturned) {
    Begin();
    auto* locBurst = qobject_cast<WorldNode*>(
        Create("SpriteBurst { picture: 'fx/spark'; count: 4; diameter: 60; spin: 90; seconds: 2 }", &TokenOf(MINE)));
    // With a spin set, ten frames turn the sprites, so that a rotation left over would show when
    // they are used again.
    Frames(10);
    const QList<Sprite*> locLeft = locBurst->findChildren<Sprite*>();
    ASSERT_EQ(locLeft.size(), 4);
    EXPECT_NE(locLeft[0]->rotation(), 0);
    Destroy(locBurst);
    Frames(1);
    auto* locTrail =
        qobject_cast<WorldNode*>(Create("SpriteTrail { picture: 'fx/spark'; diameter: 60 }", &TokenOf(MINE)));
    Frames(1);
    // The trail has to move to lay out its sprites.
    locTrail->SetLocalPosition({3, 0, 0});
    Frames(1);
    // Finding the very same objects under the trail shows that they were handed on and not made
    // anew.
    const QList<Sprite*> locTaken = locTrail->findChildren<Sprite*>();
    for (Sprite* locSprite : locLeft)
        EXPECT_TRUE(locTaken.contains(locSprite));
    for (const Sprite* locSprite : locTaken)
        EXPECT_EQ(locSprite->rotation(), 0);
}

/// What each copy of a burst shows: where its centre lies in the window, its scale, its opacity and whether it shows.
QList<QVariantList> CopiesLook(const QList<Sprite*>& parCopies) {
    // The look is copied as plain values, so a list taken in one frame can be compared with one
    // from a later frame.
    QList<QVariantList> locLook;
    for (const Sprite* locCopy : parCopies)
        locLook.append({locCopy->mapToScene(QPointF(locCopy->width(), locCopy->height()) / 2), locCopy->scale(),
                        locCopy->opacity(), locCopy->isVisible()});
    return locLook;
}

TEST_F(EffectsTest, ALoopMovesOnlyWithTheAmbientClockOnWholePixelsAndHoldsAMomentWithEveryCopyOut) {
    Begin();
    auto* locLoop = Create("SpriteBurst { picture: 'fx/spark'; loops: true; count: 5; diameter: 40; startDistance: 40;"
                           " endDistance: 60; rise: 90; seconds: 2; stagger: 2 }",
                           &TokenOf(MINE));
    // Longer than one round of 2 seconds, so the copies have all been made.
    Wait(2.5);
    const QList<Sprite*> locCopies = locLoop->findChildren<Sprite*>();
    ASSERT_EQ(locCopies.size(), 5);
    // Positions in the scene are logical. Multiplied by this ratio they become pixels of the
    // screen: at 1.5 a centre at 100.667 lies on pixel 151.
    const double locRatio = Stage::Get().effectiveDevicePixelRatio();
    int locSteps = 0;
    // Runs until six changes have been seen. A frame without a change is skipped, but the loop's
    // step still moves on to the next frame.
    for (QList<QVariantList> locBefore = CopiesLook(locCopies); locSteps < 6; Frames(1)) {
        const QList<QVariantList> locNow = CopiesLook(locCopies);
        if (locNow == locBefore)
            continue;
        EXPECT_TRUE(FrameLoop::Get().IsAmbientStep()) << "a change in frame " << FrameLoop::Get().FrameCount();
        // Hidden copies are left out, since where they lie cannot be seen.
        for (const QVariantList& locCopy : locNow)
            if (locCopy[3].toBool()) {
                const QPointF locPixel = locCopy[0].toPointF() * locRatio;
                EXPECT_NEAR(locPixel.x(), std::round(locPixel.x()), 0.01);
                EXPECT_NEAR(locPixel.y(), std::round(locPixel.y()), 0.01);
            }
        locBefore = locNow;
        ++locSteps;
    }

    locLoop->setProperty("isStill", true);
    // One frame is granted for taking up the held pose. From then on nothing about the copies may
    // change.
    Frames(1);
    const QList<QVariantList> locHeld = CopiesLook(locCopies);
    Wait(1);
    EXPECT_EQ(CopiesLook(locCopies), locHeld);

    // Held from its start, it still shows its copies.
    auto* locFresh = Create("SpriteBurst { picture: 'fx/spark'; loops: true; isStill: true; count: 5; diameter: 40;"
                            " rise: 90; seconds: 2; stagger: 2 }",
                            &TokenOf(MINE));
    Frames(2);
    const QList<Sprite*> locFreshCopies = locFresh->findChildren<Sprite*>();
    // A copy counts if it is visible and not fully transparent, which at the held moment is true
    // of four of the five.
    EXPECT_EQ(std::ranges::count_if(locFreshCopies,
                                    [](Sprite* parCopy) { return parCopy->isVisible() && parCopy->opacity() > 0; }),
              4);
}

TEST_F(EffectsTest, AnOfferedRingBeatsWithTheAmbientClockAndStaysStillWhileAnimatedBackgroundsAreOff) {
    Begin();
    // The setting is static and not part of the ring, so the test puts it into a known state
    // first.
    OptionsLayout::SetIsBackgroundAnimationEnabled(true);
    QQuickItem* locRing = Create("OfferRing { width: 80; height: 80; isOffered: true }");
    QQuickItem* locBand = locRing->childItems().value(0);
    ASSERT_TRUE(locBand);
    QSet<double> locScales;
    // The scales are collected over 40 frames, and a change is allowed only in a frame in which
    // the ambient clock steps. More than eight different values show that the ring really beats.
    for (int locFrame = 0; locFrame < 40; ++locFrame) {
        const double locScale = locBand->scale();
        Frames(1);
        locScales.insert(locBand->scale());
        if (locBand->scale() != locScale) {
            EXPECT_TRUE(FrameLoop::Get().IsAmbientStep());
        }
    }
    EXPECT_GT(locScales.size(), 8);

    OptionsLayout::SetIsBackgroundAnimationEnabled(false);
    // The ring gets one frame to notice the setting before its scale is taken as the one to keep.
    Frames(1);
    const double locStill = locBand->scale();
    Wait(1);
    EXPECT_EQ(locBand->scale(), locStill);
    // A ring that stands still has to be fully drawn, not caught in a faded moment of its beat.
    EXPECT_EQ(locBand->opacity(), 1);
    // Turned on again because the setting outlives the ring and would carry over to whatever runs
    // next in the same process.
    OptionsLayout::SetIsBackgroundAnimationEnabled(true);
}

} // namespace
