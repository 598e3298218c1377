#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "data/store/DataManager.h"
#include "engine/time/FrameLoop.h"
#include "link/actions/Scheduler.h"
#include "match/IngameSceneLayout.h"
#include "match/board/BoardManager.h"
#include "match/zones/ArtifactsZone.h"
#include "match/zones/HandZone.h"
#include "match/zones/Zone.h"
#include "match_view/BoardViewTest.h"
#include "match_view/board/LandLayout.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/cards/AbilityLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/fx/ResourceFx.h"
#include "match_view/fx/SimpleFx.h"
#include "match_view/fx/tokens/AttackFx.h"
#include "match_view/fx/tokens/OrbFx.h"
#include "match_view/fx/tokens/TokenMoveFx.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/puzzle/ArtifactPuzzleLayout.h"

using namespace engine;
using namespace Kestrom;

namespace {

struct EffectLines : test::BoardViewTest {
    using Player = Kestrom::Player;

    static Scheduler& Queue() { return *ApplicationManager::scheduler; }
    static double Now() { return FrameLoop::Get().Now(); }
    static PowerLifeComponent& Stats(int parId) { return *GetComponent<PowerLifeComponent>(&Entity(parId)); }
    static Player& Me() { return Entity<Player>(ME); }
    static Player& Him() { return Entity<Player>(HIM); }
    static QuorinLocation& Well() { return Entity<QuorinLocation>(CellId(0, 4)); }
    static bool IsProtected(int parId) {
        return std::ranges::any_of(GetComponentsInChildren<AbilityProtectorLayout>(&TokenOf(parId), true),
                                   [](auto* parBadge) { return IsActiveSelf(parBadge->protectorObject); });
    }

    /// Sends the lines and answers the seconds until the last has handed over.
    double Play(const QStringList& parLines) {
        const double locStart = Now();
        TellAll(parLines);
        Until([] { return !Queue().RunningAction(); }, 20);
        return Now() - locStart;
    }
    double Play(const QString& parLine) { return Play(QStringList{parLine}); }

    bool IsLogged(const QString& parText) {
        const QStringList locLog = TakeLog();
        return std::ranges::any_of(locLog, [&](const QString& parEntry) { return parEntry.contains(parText); });
    }

    /// Nothing is left running, locked or held.
    void ExpectAtRest() {
        Wait(14);
        EXPECT_FALSE(Effects().HasFxRunning());
        for (Fx* locFx : All<Fx>())
            ADD_FAILURE() << locFx->metaObject()->className() << " is left";
        EXPECT_TRUE(
            std::ranges::none_of(All<MoveAnimationLockHelper>(), &MoveAnimationLockHelper::isMoveAnimationLocked));
        EXPECT_TRUE(std::ranges::none_of(All<GameEntity>(), [](GameEntity* parEntity) {
            return parEntity->isGameReplyLocked || parEntity->HasDestroyLock();
        }));
    }
};

constexpr double FRAME_SLACK = 0.25;

TEST_F(EffectLines, EachLineChangesTheModelAsTheServerSays) {
    Begin();
    const int locInHand = FREE_ID;
    PutInHand(locInHand, RecordOf(CardType::CREATURE), ME);
    const int locOther = RecordOf(CardType::CREATURE, false, RecordOf(CardType::CREATURE) + 1);
    const int locHisLife = Stats(HIS).Life();

    struct Case {
        const char* name;
        QStringList lines;
        std::function<void()> check;
    };
    const Case locCases[] = {
        {"damage",
         {Line("#LifeDecrease", MINE, HIS, 5, "true", "false")},
         [&] { EXPECT_EQ(Stats(HIS).Life(), locHisLife - 5); }},
        {"healing", {Line("#LifeIncrease", GAME, HIS, 2)}, [&] { EXPECT_EQ(Stats(HIS).Life(), locHisLife - 3); }},
        {"life set", {Line("#SetLife", GAME, HIS, 7)}, [] { EXPECT_EQ(Stats(HIS).Life(), 7); }},
        {"power",
         {Line("#PowerIncrease", MINE, HIS, 3), Line("#PowerDecrease", MINE, HIS, 1)},
         [] { EXPECT_EQ(Stats(HIS).PowerModifier(), 2); }},
        {"power set",
         {Line("#SetPower", GAME, HIS, 4)},
         [] { EXPECT_EQ(std::pair(Stats(HIS).Power(), Stats(HIS).PowerModifier()), std::pair(4, 0)); }},
        {"costs",
         {Line("#CostIncrease", GAME, locInHand, 2), Line("#CostDecrease", GAME, locInHand, 1, "quorin")},
         [&] {
             EXPECT_EQ(Entity(locInHand).costModifiers.value(Currency::gold), 2);
             EXPECT_EQ(Entity(locInHand).costModifiers.value(Currency::quorin), -1);
         }},
        {"colour",
         {Line("#Colorize", GAME, MY_LAND, "red")},
         [] {
             EXPECT_EQ(Me().GetCurrency(Currency::green), 0);
             EXPECT_EQ(Me().GetCurrency(Currency::red), 1);
             EXPECT_EQ(GetComponent<LandLayout>(&Entity(MY_LAND))->GetLandColor(), CardColor::red);
             EXPECT_EQ(Entity(MY_LAND).card->color, CardColor::red);
         }},
        {"control", {Line("#GainControl", MINE, HIS, ME)}, [] { EXPECT_EQ(Entity(HIS).GetController(), &Me()); }},
        {"owner", {Line("#ComeIntoPlay", GAME, HIS, ME)}, [] { EXPECT_EQ(Entity(HIS).GetOwner(), &Me()); }},
        {"protector", {Line("#CreateProtector", GAME, MINE)}, [] { EXPECT_TRUE(IsProtected(MINE)); }},
        {"no protector", {Line("#DestroyProtector", GAME, MINE)}, [] { EXPECT_FALSE(IsProtected(MINE)); }},
        {"resources",
         {Line("#QuorinGain", MINE, ME, 3), Line("#PayQuorin", GAME, ME, 1), Line("#GoldGain", GAME, HIM, 5),
          Line("#PayGold", GAME, HIM, 2)},
         [] {
             EXPECT_EQ(Me().GetCurrency(Currency::quorin), 2);
             EXPECT_EQ(Him().GetCurrency(Currency::gold), 3);
         }},
        {"well",
         {Line("#CreateQuorin", GAME, CellId(0, 4), 3), Line("#DestroyQuorin", GAME, CellId(0, 4), 1)},
         [] { EXPECT_EQ(Well().GetQuorinCount(), 2); }},
        {"harvest", {Line("#HarvestQuorin", MINE, CellId(0, 4), 2)}, [] { EXPECT_EQ(Well().GetQuorinCount(), 0); }},
        {"transform",
         {Line("#Transform", GAME, MINE, locOther)},
         [&] {
             EXPECT_EQ(Entity(MINE).card->id, locOther);
             EXPECT_TRUE(TokenOf(MINE).isVisible());
         }},
        {"move",
         {Line("#LocationLeave", GAME, CellId(3, 4), MINE), Line("#LocationVisit", GAME, CellId(2, 4), MINE, "normal")},
         [] {
             EXPECT_EQ(CellAt(3, 4).occupierCard, nullptr);
             EXPECT_EQ(CellAt(2, 4).occupierCard, &Entity(MINE));
             EXPECT_EQ(Entity(MINE).Token()->previousLocation, &CellAt(3, 4));
             EXPECT_LT(TokenOf(MINE).Position().distanceToPoint(CellAt(2, 4).Position()), 0.01);
         }},
        {"zone",
         {Line("#ZoneMove", GAME, locInHand, "hand", ME, "graveyard", ME)},
         [&] {
             EXPECT_TRUE(Me().GetZone(ZoneType::graveyard)->Contains(&Entity(locInHand)));
             EXPECT_FALSE(Game().GetHand()->Contains(&Entity(locInHand)));
         }},
    };
    for (const Case& locCase : locCases) {
        SCOPED_TRACE(locCase.name);
        Play(locCase.lines);
        Wait(2.5);
        locCase.check();
    }

    // Only a broken orb sends the display away.
    IngameLayout& locDisplay = *IngameSceneLayout::Get().GetIngameGui();
    locDisplay.ShowUi();
    Play(Line("#LifeDecrease", GAME, HIS, 30, "false", "false"));
    EXPECT_TRUE(locDisplay.IsUiShowed());
    Play(Line("#LifeDecrease", GAME, HIS_ORB, 20, "false", "false"));
    EXPECT_FALSE(locDisplay.IsUiShowed());

    const QPointer<GameCard> locDead = &Entity(HIS);
    Play(Line("#LeavePlay", GAME, HIS));
    EXPECT_EQ(Game().GetGameEntity(HIS), nullptr);
    Frames(2);
    EXPECT_TRUE(locDead.isNull());
    ExpectAtRest();
}

TEST_F(EffectLines, ATemporaryChangeIsUndoneByItsIdAndOnlyOnce) {
    Begin();
    PutInHand(FREE_ID, RecordOf(CardType::CREATURE), ME);
    const int locCost = Entity(FREE_ID).GetCosts().value(Currency::quorin);
    Play({Line("#PowerIncrease", MINE, HIS, 2, 7), Line("#PowerDecrease", MINE, MINE, 1, 8),
          Line("#CostDecrease", GAME, FREE_ID, locCost + 3, "quorin", 9)});
    EXPECT_EQ(Stats(HIS).PowerModifier(), 2);
    EXPECT_EQ(Stats(MINE).PowerModifier(), -1);
    EXPECT_EQ(Entity(FREE_ID).costModifiers.value(Currency::quorin), -locCost - 3);

    Play(Line("#PowerIncrease", MINE, HIS, 5, 7));
    EXPECT_TRUE(IsLogged("Terminable 7 is already in terminable table"));
    EXPECT_EQ(Stats(HIS).PowerModifier(), 7);

    // A line without a target ends what was registered under its id.
    for (const int locId : {7, 8, 7})
        Play(Line("#PowerIncrease", GAME, 0, 0, locId));
    Play(Line("#CostIncrease", GAME, 0, 0, "gold", 9));
    Wait(0.5);
    EXPECT_EQ(Stats(HIS).PowerModifier(), 5);
    EXPECT_EQ(Stats(MINE).PowerModifier(), 0);
    EXPECT_EQ(Entity(FREE_ID).costModifiers.value(Currency::quorin), 0);
    ExpectAtRest();
}

TEST_F(EffectLines, APowerLineOnACardThatNeverStandsOnTheBoardEndsItsIdInsteadOfKeepingIt) {
    Begin();
    PutInHand(FREE_ID, RecordOf(CardType::EVENT), ME);
    Play(Line("#PowerIncrease", MINE, HIS, 2, 7));
    ASSERT_EQ(Stats(HIS).PowerModifier(), 2);
    // An event has no token link: it shows nothing, holds nothing, and the change kept under 7 is undone.
    EXPECT_LT(Play(Line("#PowerIncrease", GAME, FREE_ID, 1, 7)), FRAME_SLACK);
    EXPECT_EQ(Stats(HIS).PowerModifier(), 0);
    Play(Line("#PowerIncrease", GAME, 0, 0, 7));
    EXPECT_EQ(Stats(HIS).PowerModifier(), 0);
    ExpectAtRest();
}

TEST_F(EffectLines, EachLineHoldsTheNextForItsSecondsAndLeavesNothingBehind) {
    Begin();
    Play({Line("#CreateQuorin", GAME, CellId(0, 4), 3)});
    struct Case {
        QString line;
        double seconds; // Below zero: those of its effect, which are brief.
    };
    const Case locCases[] = {
        {Line("#LocationLeave", GAME, CellId(3, 3), HIS), 0.1},
        {Line("#LocationVisit", GAME, CellId(2, 2), HIS, "normal"), -1},
        {Line("#LocationLeave", GAME, CellId(2, 2), HIS), 0.1},
        {Line("#LocationVisit", GAME, CellId(2, 3), HIS, "jump"), -1},
        {Line("#Fatigue", GAME, ME, 2), 1},
        {Line("#Draw", GAME, HIM), 0.5},
        {Line("#Colorize", GAME, HIS_LAND, "blue"), 0.5},
        {Line("#CreateProtector", GAME, MINE), 0.5},
        {Line("#DestroyProtector", GAME, MINE), 0.5},
        {Line("#ComeIntoPlay", GAME, HIS, HIM), 0},
        {Line("#SetPower", GAME, MINE, 3), 0},
        {Line("#PowerDecrease", GAME, MINE, 1), -1},
        {Line("#CostDecrease", GAME, MINE, 1, "quorin"), 0},
        {Line("#GoldGain", GAME, ME, 3), 0},
        {Line("#PayGold", GAME, ME, 1), 0},
        {Line("#ZoneMove", GAME, MINE, "creatures", ME, "graveyard", ME), 0},
        {Line("#ZoneMove", GAME, MINE, "graveyard", ME, "creatures", ME), 0},
        {Line("#CounterAttack", HIS, MINE), 0},
        {Line("#SetLife", GAME, MINE, 9), 0},
        {Line("#PayQuorin", GAME, ME, 1), 0},
        {Line("#CostIncrease", GAME, MINE, 1), 0},
        {Line("#Transform", GAME, MINE, RecordOf(CardType::CREATURE)), 0},
        {Line("#CreateTokenLand", GAME, MY_LAND, 5), 0},
        {Line("#Attack", MINE, HIS, "normal"), -1},
        {Line("#Attack", HIS, MINE, "ranged"), -1},
        {Line("#LifeDecrease", GAME, HIS, 5, "true", "false"), -1},
        {Line("#LifeIncrease", GAME, HIS, 2), -1},
        {Line("#PowerIncrease", GAME, MINE, 2), -1},
        {Line("#HarvestQuorin", MINE, CellId(0, 4), 1), -1},
        {Line("#CreateQuorin", GAME, CellId(0, 4), 1), -1},
        {Line("#DestroyQuorin", GAME, CellId(0, 4), 1), -1},
        {Line("#QuorinGain", MINE, ME, 2), -1},
        {Line("#GainControl", GAME, HIS, HIM), -1},
        {Line("#PlayAnimation", GAME, "Blast"), -1},
        {Line("#PlayTargetedAnimation", GAME, HIS, "Blessing"), -1},
        {Line("#StructureDestroy", GAME, MINE), -1},
        {Line("#CreatureDestroy", GAME, HIS), 0},
        {Line("#LandDestroy", GAME, HIS_LAND), 0},
        {Line("#OrbDestroy", GAME, HIS_ORB), -1},
        {Line("#PandoraOpens", GAME), 1},
        {Line("#Bounce", GAME, HIS), 0},
        {Line("#LeavePlay", GAME, HIS), 0},
    };
    for (const Case& locCase : locCases) {
        SCOPED_TRACE(locCase.line.toStdString());
        const double locSeconds = Play(locCase.line);
        if (locCase.seconds >= 0) {
            EXPECT_NEAR(locSeconds, locCase.seconds, FRAME_SLACK);
        } else {
            EXPECT_GT(locSeconds, 0.15);
            EXPECT_LE(locSeconds, 2.5);
        }
        EXPECT_TRUE(TakeLog().isEmpty());
    }
    ExpectAtRest();
}

TEST_F(EffectLines, TheSparkFromSourceToTargetPlaysOnceForAChainAndTogetherForSeveralTargets) {
    Begin();
    PutOnBoard(FREE_ID, RecordOf(CardType::CREATURE), HIM, CellId(2, 2));
    PutOnBoard(FREE_ID + 1, RecordOf(CardType::CREATURE), HIM, CellId(4, 2));
    const auto locSparks = [] {
        return std::ranges::count_if(All<Fx>(), [](Fx* parFx) { return qobject_cast<SourceToTargetFx*>(parFx); });
    };
    int locSeen = 0;
    const auto locCount = [&] {
        Until([&] {
            locSeen = std::max(locSeen, int(locSparks()));
            return !Queue().RunningAction();
        });
    };

    // Behind a line that still runs, so that the queue sees them all.
    TellAll({Line("~sleep", 1), Line("#LifeIncrease", MINE, HIS, 1), Line("#LifeIncrease", MINE, HIS, 1)});
    locCount();
    EXPECT_EQ(locSeen, 1) << "a chain between the same two shows its spark once";

    Wait(2);
    TellAll({Line("~sleep", 1), Line("#PowerIncrease", MINE, HIS, 1), Line("#PowerIncrease", MINE, FREE_ID, 1),
             Line("#PowerIncrease", MINE, FREE_ID + 1, 1)});
    locSeen = 0;
    locCount();
    EXPECT_EQ(locSeen, 3) << "one source on several targets plays on all at once";

    Wait(2);
    const double locApartStart = Now();
    TellAll({Line("~sleep", 1), Line("#PlayTargetedAnimation", MINE, HIS, "Blessing"),
             Line("#PlayTargetedAnimation", MINE, FREE_ID, "Blessing"),
             Line("#PlayTargetedAnimation", MINE, FREE_ID + 1, "Blessing")});
    Until([] { return !Queue().RunningAction(); });
    EXPECT_NEAR(Now() - locApartStart, 1 + 3 * 0.5, FRAME_SLACK) << "named effects at several targets take turns";

    Game().animate = false;
    locSeen = 0;
    TellAll({Line("#LifeIncrease", MINE, HIS, 1), Line("#LifeIncrease", GAME, HIS, 1)});
    locCount();
    EXPECT_EQ(locSeen, 0) << "nothing plays before the match starts, nor from the match itself";
    Game().animate = true;
    ExpectAtRest();
}

TEST_F(EffectLines, AFoundArtifactJoinsThePuzzleBeforeTheNextLineThatItDidNotCause) {
    Begin();
    GameCard& locArtifact = PutInHand(FREE_ID, RecordOf(CardType::CREATURE), ME);
    ArtifactsZone& locZone = *Game().artifactsZone;
    locZone.SetActiveArtifact(&locArtifact);
    EXPECT_NEAR(Play(Line("#PayQuorin", GAME, ME, 1)), 0, FRAME_SLACK) << "paying never waits for it";
    EXPECT_LT(Play(Line("#SetLife", FREE_ID, HIS, 5)), 1) << "nor does what the artifact does, beyond its spark";
    EXPECT_EQ(locZone.GetActiveArtefact(), &locArtifact);

    // Whether or not the match animates.
    Game().animate = false;
    EXPECT_NEAR(Play(Line("#SetLife", GAME, HIS, 6)), 1.5, FRAME_SLACK);
    EXPECT_EQ(locZone.GetActiveArtefact(), nullptr);
    EXPECT_EQ(Stats(HIS).Life(), 6);
    Game().animate = true;
    ExpectAtRest();
}

TEST_F(EffectLines, EachArtifactFoundIsAnnouncedUntilThePictureIsWhole) {
    Begin();
    IngameSceneLayout::Get().GetIngameGui()->InitialiseArenaPuzzle();
    const ArtifactPuzzleLayout& locPuzzle = *IngameSceneLayout::Get().GetIngameGui()->GetArenaPuzzle();
    EventTextLayout& locBanner = *Game().artifactFoundEventText;
    const int locPieces = int(locPuzzle.puzzlePieces.size());
    for (int locFound = 1; locFound <= locPieces + 1; ++locFound) {
        SCOPED_TRACE(locFound);
        const int locId = FREE_ID + locFound;
        Put(locId, RecordOf(CardType::ARTIFACT), ME, ZoneType::deck);
        locBanner.SetText({});
        Play(Line("#ZoneMove", GAME, locId, "deck", ME, "artifacts", ME));
        // The artifact shown before this one has joined the picture by now.
        EXPECT_EQ(locPuzzle.GetPieceFoundCount(), locFound - 1);
        if (locFound <= locPieces) {
            EXPECT_TRUE(locBanner.isVisible());
            EXPECT_EQ(locBanner.dialogTextRead(), Localise(QString("PANDORA_SHARD_%1_FOUND").arg(locFound)));
            EXPECT_THAT(locBanner.dialogTextRead().toStdString(), testing::Not(testing::HasSubstr("PANDORA")))
                << "a text of its own";
        } else {
            EXPECT_EQ(locBanner.dialogTextRead(), "") << "the whole picture is not announced as a shard";
        }
        Wait(5);
    }
}

TEST_F(EffectLines, BeforeTheMatchStartsLinesApplyBackToBack) {
    SetUpMatch();
    Tell("*createGameCard", FREE_ID, RecordOf(CardType::CREATURE), ME, "CREATURE");
    Tell("*createGameCard", FREE_ID + 1, RecordOf(CardType::CREATURE), HIM, "CREATURE");
    Tell("*createGameCard", FREE_ID + 2, FOREST_RECORD, ME, "LAND");
    // As when a player comes back to a match: the server plays it again up to where it is.
    const double locSeconds = Play({
        Line("#ZoneMove", GAME, FREE_ID, "deck", ME, "hand", ME),
        Line("#Draw", GAME, ME),
        Line("#ZoneMove", GAME, FREE_ID, "hand", ME, "creatures", ME),
        Line("#LocationVisit", GAME, CellId(2, 4), FREE_ID, "normal"),
        Line("#ZoneMove", GAME, FREE_ID + 1, "hand", HIM, "creatures", HIM),
        Line("#LocationVisit", GAME, CellId(3, 3), FREE_ID + 1, "summon"),
        Line("#ZoneMove", GAME, FREE_ID + 2, "outOfGame", 0, "lands", ME),
        Line("#LocationVisit", GAME, CellId(3, 5), FREE_ID + 2, "normal"),
        Line("#LocationLeave", GAME, CellId(2, 4), FREE_ID),
        Line("#LocationVisit", GAME, CellId(3, 4), FREE_ID, "normal"),
        Line("#LifeDecrease", FREE_ID, FREE_ID + 1, 1, "false", "false"),
        Line("#QuorinGain", FREE_ID, ME, 2),
        Line("#Fatigue", GAME, HIM, 1),
    });
    EXPECT_LT(locSeconds, 1);
    // The move plays on, and a cell may still bob from a ripple.
    Wait(3);
    EXPECT_EQ(CellAt(3, 4).occupierCard.data(), &Entity(FREE_ID));
    EXPECT_EQ(CellAt(3, 3).occupierCard.data(), &Entity(FREE_ID + 1));
    EXPECT_EQ(CellAt(3, 5).landLayout.data(), GetComponent<LandLayout>(&Entity(FREE_ID + 2)));
    for (const int locId : {int(FREE_ID), FREE_ID + 1, FREE_ID + 2})
        EXPECT_LT(TokenOf(locId).Position().distanceToPoint(Entity(locId).Token()->location->Position()), 0.01)
            << locId;
    EXPECT_TRUE(TokenOf(FREE_ID + 1).isVisible() && TokenOf(FREE_ID + 2).isVisible());
    EXPECT_EQ(Me().GetCurrency(Currency::quorin), 2);
    EXPECT_EQ(Me().GetCurrency(Currency::green), 1);
    ExpectAtRest();
}

TEST_F(EffectLines, ATokenThatComesToACellWhileARippleLiftsItEndsOnTheCell) {
    Begin();
    // Whether the match animates or not, the token goes where the cell is at rest, not where the wave has it.
    for (const auto& [locAnimates, locFrom, locTo] :
         {std::tuple{true, CellId(3, 4), CellId(2, 4)}, {false, CellId(2, 4), CellId(2, 3)}}) {
        SCOPED_TRACE(locAnimates ? "animating" : "not animating");
        Game().animate = locAnimates;
        Location& locCell = Entity<Location>(locTo);
        const QVector3D locRest = locCell.Position();
        Game().boardManager->CentricWave(&locCell, 1);
        Wait(0.3);
        ASSERT_GT(locCell.Position().distanceToPoint(locRest), 0.05) << "The wave lifts the cell";
        Play({Line("#LocationLeave", GAME, locFrom, MINE), Line("#LocationVisit", GAME, locTo, MINE, "normal")});
        Wait(3);
        EXPECT_LT(locCell.Position().distanceToPoint(locRest), 0.001);
        EXPECT_LT(TokenOf(MINE).Position().distanceToPoint(locRest), 0.01);
    }
    Game().animate = true;
    ExpectAtRest();
}

TEST_F(EffectLines, ABadLineIsLoggedAndDroppedAndTheNextRuns) {
    Begin();
    const QStringList locBad{
        Line("#ZoneMove", GAME, MINE, "creatures", MINE, "graveyard", ME),
        Line("#ZoneMove", GAME, MINE, "creatures", ME, "sideboard", ME),
        Line("#LifeDecrease", GAME, HIS, 2, "false"),
        Line("#LocationVisit", GAME, MINE, MINE, "normal"),
        Line("#Attack", GAME, HIS, "normal"),
        Line("#Colorize", GAME, MINE, "red"),
        Line("#Transform", GAME, MINE, 424242),
        Line("#QuorinGain", GAME, MINE, 2),
        Line("#CreateQuorin", GAME, MINE, 2),
        Line("#LeavePlay", GAME, 999),
        Line("#SetLife", GAME, HIS, "many"),
    };
    const int locLife = Stats(HIS).Life();
    for (const QString& locLine : locBad) {
        SCOPED_TRACE(locLine.toStdString());
        const double locSeconds = Play({locLine, Line("#GoldGain", GAME, ME, 1)});
        EXPECT_LT(locSeconds, 1);
        EXPECT_TRUE(IsLogged("dropped"));
    }
    // Lines of no entity are no fault: they change nothing, and the next line follows.
    const QStringList locOfNothing{Line("#ZoneMove", GAME, 999, "hand", ME, "graveyard", ME),
                                   Line("#LifeDecrease", GAME, 999, 2, "false", "false"),
                                   Line("#LifeIncrease", GAME, 999, 2), Line("#PowerIncrease", GAME, 999, 2)};
    for (const QString& locLine : locOfNothing) {
        SCOPED_TRACE(locLine.toStdString());
        EXPECT_LT(Play({locLine, Line("#GoldGain", GAME, ME, 1)}), 1);
        EXPECT_FALSE(IsLogged("dropped"));
    }
    EXPECT_EQ(Me().GetCurrency(Currency::gold), locBad.size() + locOfNothing.size());
    EXPECT_EQ(Stats(HIS).Life(), locLife);
    ExpectAtRest();
}

TEST_F(EffectLines, ACardThatReachesTheHandWithoutAnEffectCanStillBePlayed) {
    Begin();
    // Back from the board, and drawn and played at once: both moves out of the hand wait for the card, not forever.
    Play(Line("#ZoneMove", GAME, MINE, "creatures", ME, "hand", ME));
    Tell("*createGameCard", FREE_ID, RecordOf(CardType::CREATURE), ME, "CREATURE");
    const double locSeconds = Play({Line("#ZoneMove", GAME, FREE_ID, "deck", ME, "hand", ME),
                                    Line("#ZoneMove", GAME, FREE_ID, "hand", ME, "creatures", ME),
                                    Line("#ZoneMove", GAME, MINE, "hand", ME, "creatures", ME)});
    EXPECT_LT(locSeconds, 8);
    EXPECT_TRUE(Me().GetZone(ZoneType::creatures)->Contains(&Entity(FREE_ID)));
    EXPECT_TRUE(Me().GetZone(ZoneType::creatures)->Contains(&Entity(MINE)));
    ExpectAtRest();
}

TEST_F(EffectLines, ALandOrOrbThatLeavesIsDestroyedOnceAndOnlyWhenNothingShowsIt) {
    Begin();
    const Kestrom::Ref<GameCard> locLand = &Entity(MY_LAND);
    const Kestrom::Ref<GameCard> locCreature = &Entity(MINE);
    const Kestrom::Ref<GameEntity> locToken = Entity(MINE).SymbolicEntity();
    locCreature->TakeDestroyLock();
    Play({Line("#LeavePlay", GAME, MY_LAND), Line("#LeavePlay", GAME, MINE), Line("#LeavePlay", GAME, MY_ORB)});
    Frames(2);
    EXPECT_EQ(locLand.data(), nullptr);
    EXPECT_EQ(Game().me->orb.data(), nullptr) << "what refers to the dead reads as none";
    EXPECT_NE(locCreature.data(), nullptr) << "held by an effect";
    EXPECT_EQ(Game().GetGameEntity(MINE), nullptr);
    locCreature->ReleaseDestroyLock();
    Frames(2);
    EXPECT_EQ(locCreature.data(), nullptr);
    EXPECT_EQ(locToken.data(), nullptr);
    EXPECT_TRUE(TakeLog().isEmpty());
}

TEST_F(EffectLines, ACardChangesSidesOnlyOnceItsEffectHasPlayedAndTakesItsNewColour) {
    Begin();
    const auto locColour = [] { return LookOf<EntityLayout>(HIS).ownerColor; };
    ASSERT_NE(Me().playerColor, Him().playerColor);
    ASSERT_EQ(locColour(), Him().playerColor);
    Entity(HIS).SetActive(false);
    // Even while the match does not animate, the line waits for the effect.
    Game().animate = false;
    const double locStart = Now();
    Tell("#GainControl", MINE, HIS, ME);
    Wait(0.3);
    EXPECT_EQ(Entity(HIS).GetController(), &Him());
    EXPECT_EQ(locColour(), Him().playerColor);
    Until([] { return !Queue().RunningAction(); });
    EXPECT_NEAR(Now() - locStart, 0.6, FRAME_SLACK);
    EXPECT_EQ(Entity(HIS).GetController(), &Me());
    EXPECT_EQ(locColour(), Me().playerColor);
    // Its own object is shown too, wherever the card stands.
    EXPECT_TRUE(Entity(HIS).IsActiveSelf());
    Game().animate = true;
    ExpectAtRest();
}

TEST_F(EffectLines, ATransformedCardShowsTheNewCardWhereItStands) {
    Begin();
    const int locOther = RecordOf(CardType::CREATURE, false, Entity(MINE).card->id + 1);
    const Card& locNew = *DataManager::Get().GetData<Card>(locOther);
    Play({Line("#CreateProtector", GAME, MINE), Line("#PowerIncrease", GAME, MINE, 2)});
    ASSERT_TRUE(IsProtected(MINE));

    // On the board: the token stays on its cell, loses its badge and shows the new card; nothing waits.
    EXPECT_NEAR(Play(Line("#Transform", GAME, MINE, locOther)), 0, FRAME_SLACK);
    EXPECT_EQ(Entity(MINE).Token()->location.data(), &CellAt(3, 4));
    EXPECT_EQ(CellAt(3, 4).occupierCard.data(), &Entity(MINE));
    Wait(1.5); // the badge breaks
    EXPECT_FALSE(IsProtected(MINE));
    EXPECT_EQ(LookOf<TokenLayout>(MINE).GetGameCard()->card.data(), &locNew);
    EXPECT_TRUE(TokenOf(MINE).isVisible());
    EXPECT_EQ(std::tuple(Stats(MINE).Power(), Stats(MINE).PowerModifier(), Stats(MINE).Life()),
              std::tuple(locNew.power, 0, locNew.life));

    // In the hand: the card shows the new face, power and life.
    GameCard& locInHand = PutInHand(FREE_ID, RecordOf(CardType::CREATURE), ME);
    Wait(2);
    Play(Line("#Transform", GAME, FREE_ID, locOther));
    EXPECT_EQ(locInHand.Layout()->GetCardLayout()->GetCard(), &locNew);
    EXPECT_EQ(std::pair(Stats(FREE_ID).Power(), Stats(FREE_ID).Life()), std::pair(locNew.power, locNew.life));
    EXPECT_TRUE(locInHand.Layout()->Item()->isVisible());
    EXPECT_TRUE(Game().GetHand()->Contains(&locInHand));
    EXPECT_TRUE(TakeLog().isEmpty());
    ExpectAtRest();
}

TEST_F(EffectLines, QuorinFliesFromItsSourceOneParticleAfterAnother) {
    Begin();
    const QQuickItem* locPanel = IngameSceneLayout::Get().GetIngameGui()->GetPlayerGameInfoPanel(&Me())->quorinPanel;
    ASSERT_TRUE(locPanel && locPanel->isVisible());
    const auto locIsParticle = [](Fx* parFx) { return qobject_cast<LifeSpanFx*>(parFx) != nullptr; };
    struct Case {
        int source;
        int amount;
        int particles;
        double seconds; // each particle is waited for, and the last once more; else the panel's number
    };
    const Case locCases[] = {
        {MINE, 3, 3, 4 * 0.12}, {MINE, 12, 7, 8 * 0.12}, {MY_LAND, 2, 2, 3 * 0.12}, {GAME, 3, 0, 0.5}};
    for (const Case& locCase : locCases) {
        SCOPED_TRACE(testing::Message() << locCase.source << " gives " << locCase.amount);
        const int locBefore = Me().GetCurrency(Currency::quorin);
        QSet<Fx*> locAlive;
        int locParticles = 0;
        bool locFromToken = true;
        const double locStart = Now();
        TellAll({Line("#QuorinGain", locCase.source, ME, locCase.amount)});
        Until([&] {
            QSet<Fx*> locNow;
            for (Fx* locFx : All<Fx>())
                if (locIsParticle(locFx))
                    locNow.insert(locFx);
            for (Fx* locFx : locNow)
                if (!locAlive.contains(locFx)) {
                    ++locParticles;
                    locFromToken &= locFx->Position().distanceToPoint(TokenOf(locCase.source).Position()) < 0.01;
                }
            locAlive = locNow;
            return !Queue().RunningAction();
        });
        EXPECT_NEAR(Now() - locStart, locCase.seconds, FRAME_SLACK);
        EXPECT_EQ(locParticles, locCase.particles);
        EXPECT_TRUE(locFromToken);
        EXPECT_EQ(Me().GetCurrency(Currency::quorin), locBefore + locCase.amount);
        Wait(1);
    }
    ExpectAtRest();
}

TEST_F(EffectLines, AWellLosesItsQuorinWhenItsEffectSaysSo) {
    Begin();
    PutOnBoard(FREE_ID, RecordOf(CardType::STRUCTURE), ME, CellId(2, 4));
    Play(Line("#CreateQuorin", GAME, CellId(0, 4), 6));
    std::vector<bool> locDrainShownAtChange;
    engine::Subscribe(&Well(), &QuorinLocation::onQuorinUpdateEvent, &Well(), [&](int) {
        locDrainShownAtChange.push_back(
            std::ranges::any_of(All<Fx>(), [](Fx* parFx) { return qobject_cast<DestroyQuorinFx*>(parFx) != nullptr; }));
    });

    // A creature's harvest takes the quorin as its effect plays; any other harvester at once.
    Tell("#HarvestQuorin", MINE, CellId(0, 4), 2);
    EXPECT_EQ(Well().GetQuorinCount(), 6);
    Until([] { return Well().GetQuorinCount() == 4; }, 2);
    Wait(1);
    Tell("#HarvestQuorin", FREE_ID, CellId(0, 4), 1);
    EXPECT_EQ(Well().GetQuorinCount(), 3);
    EXPECT_NEAR(Play(QStringList{}), 0.2, FRAME_SLACK);

    locDrainShownAtChange.clear();
    Play(Line("#DestroyQuorin", GAME, CellId(0, 4), 3));
    EXPECT_EQ(Well().GetQuorinCount(), 0);
    EXPECT_EQ(locDrainShownAtChange, std::vector<bool>{true}) << "the drain has begun when the count drops";
    ExpectAtRest();
}

TEST_F(EffectLines, ACardBreaksOnlyOnceItsMoveHasEndedAndAnOrbBreaksForItsSide) {
    Begin();
    const auto locBreaking = [] {
        return std::ranges::count_if(All<Fx>(), [](Fx* parFx) { return qobject_cast<TokenDestroyFx*>(parFx); });
    };
    // Its card is still on its way, as when it has just been played.
    auto& locLock = *GetComponent<MoveAnimationLockHelper>(&Entity(HIS));
    locLock.SetDoesLockMoveAnimation(true);
    Tell("#CreatureDestroy", GAME, HIS);
    Wait(0.5);
    EXPECT_EQ(locBreaking(), 0) << "the card is still moving";
    EXPECT_TRUE(Queue().RunningAction());
    locLock.SetDoesLockMoveAnimation(false);
    const double locFreed = Now();
    Until([] { return !Queue().RunningAction(); });
    EXPECT_NEAR(Now() - locFreed, 0, FRAME_SLACK) << "and it hands over as soon as its effect starts";
    EXPECT_EQ(locBreaking(), 1);
    Wait(3);

    for (const auto& [locOrb, locIsMine] : {std::pair{MY_ORB, true}, {HIS_ORB, false}}) {
        SCOPED_TRACE(locOrb);
        const QList<OrbDestroyFx*> locBefore = All<OrbDestroyFx>();
        Tell("#OrbDestroy", GAME, locOrb);
        QList<OrbDestroyFx*> locBreaks = All<OrbDestroyFx>();
        locBreaks.removeIf([&](OrbDestroyFx* parFx) { return locBefore.contains(parFx); });
        ASSERT_EQ(locBreaks.size(), 1);
        EXPECT_EQ(locBreaks.front()->isPlayerControlledRead(), locIsMine);
        Until([] { return !Queue().RunningAction(); });
        Wait(4);
    }
    ExpectAtRest();
}

} // namespace
