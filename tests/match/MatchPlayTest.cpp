/*
 * Plays a turn from lines sent as the game server sends them, and checks what the player's input
 * sends back and what the screen then shows. An action runs in a circle: a query names the open
 * answers, a drag or click picks one, the reply is checked, and further lines carry the outcome
 * out. The steps of the long test build on each other, since cards, currency, life and even the
 * pointer's resting place carry over. A second test cuts the game connection and follows the panel
 * shown meanwhile. Both run once per screen arrangement.
 */
#include "app/ApplicationManager.h"
#include "engine/text/Label.h"
#include "link/actions/Scheduler.h"
#include "match/IngameSceneLayout.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/TokenComponent.h"
#include "match/input/DragArrow.h"
#include "match/input/InputManager.h"
#include "match/zones/HandZone.h"
#include "match_view/board/LandLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/cards/TokenHoverZoom.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "support/MatchTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

using test::Arrangement;

/// A turn played from the game server's lines on a real socket, with the player's drags in between.
class MatchPlay : public test::MatchTest, public WithParamInterface<Arrangement> {
protected:
    // These are the entity ids used on the wire: LAND is 200, CREATURE 201 and HIS_CREATURE 202.
    // They must stay clear of the cell ids, which share the same id space in queries and replies.
    enum { LAND = 200, CREATURE, HIS_CREATURE };
    // AHEAD lies between HOME and HIS_CELL in the same column, so a creature standing there is
    // next to the rival's. CellId(3, 4) gives 134, for example.
    static constexpr int HOME = CellId(3, 5), LEFT = CellId(2, 4), AHEAD = CellId(3, 4), HIS_CELL = CellId(3, 3);

    // The arrangement is applied in the constructor, so that it stands before a test body calls
    // SetUpMatch.
    MatchPlay() { Arrange(GetParam()); }

    /// Runs until every line has handed over, and the effects have had their time.
    void Settle() {
        // An idle scheduler only means that no line is still being acted out. Effects can outlast
        // it, hence the further second and a half.
        Until([] { return !ApplicationManager::scheduler->RunningAction(); }, 20);
        Wait(1.5);
    }
    void Picture(const QString& parName) { Shot("play-" + parName + "-" + GetParam().name); }
    // Reads the life from the card's view component, so parId must name a card that has one, such
    // as a creature.
    static int Life(int parId) { return engine::GetComponent<PowerLifeComponent>(&Entity(parId))->Life(); }
    static bool IsInHand(int parId) { return Entity(parId).Layout()->GetIsInHand(); }

    /// Picks a card up from the hand and lets it go over a cell, as the queries allow.
    void Drag(int parCard, int parCell, const QString& parPicture = {}) {
        // Two queries make up one drag. The first offers the card, and lifting it 60 pixels, past
        // the drag threshold, already sends the card as a reply. The second query then has that
        // card as its source and offers the cell, and must arrive before the pointer goes there. A
        // failing ASSERT leaves only this helper, and the calling test runs on.
        Tell("~query", GAME, parCard, END_TURN);
        On("press", parCard);
        Do("move 0,-60");
        ASSERT_THAT(Replies(), ElementsAre(QString::number(parCard)));
        Tell("~query", parCard, CANCEL, parCell);
        On("move", parCell);
        Wait(0.4);
        EXPECT_TRUE(InputManager::Get().dragArrow->isVisible());
        if (!parPicture.isEmpty())
            Picture(parPicture);
        // The cell is answered only on release; until then the arrow merely follows the pointer.
        Do("release");
        EXPECT_THAT(Replies(), ElementsAre(QString::number(parCell)));
    }
};

// Walks through drawing, making a land, gaining quorin, summoning, moving and striking in one
// match. A step may rely on state left by an earlier one, so reordering them changes what the
// later checks mean.
TEST_P(MatchPlay, LandsCreaturesMovesAndBlowsComeFromTheServersLines) {
    SetUpMatch();
    // Both cards must exist before the moves below can name them. The values after the command are
    // the id, the card's record, its owner and its type.
    TellAll({Line("*createGameCard", CREATURE, 26, ME, "CREATURE"),
             Line("*createGameCard", HIS_CREATURE, 70, HIM, "CREATURE")});
    BeginTurn();
    IngameSceneLayout::Get().GetIngameGui()->ShowUi();
    TellAll({Line("#ZoneMove", GAME, CREATURE, "deck", ME, "hand", ME), Line("#Draw", GAME, ME),
             Line("#ZoneMove", GAME, HIS_CREATURE, "deck", HIM, "hand", HIM), Line("#Draw", GAME, HIM)});
    Settle();
    EXPECT_TRUE(IsInHand(CREATURE));
    EXPECT_TRUE(Game().GetOpponentHand()->Contains(&Entity(HIS_CREATURE)));

    // The player makes a forest with its button, and then chooses where.
    TellAll({Line("~newTurn", ME, 1), Line("~query", GAME, PRAIRIE, FOREST, LAKE, GAIN, DRAW)});
    Wait(1);
    // Only the small arrangements have 440 dpi and the others have 96, so 300 tells them apart.
    // The small screen has its own button under another name.
    Do("click " + QString(GetParam().dpi > 300 ? "createForestButtonSmall" : "createForestButton"));
    EXPECT_THAT(Replies(), ElementsAre(QString::number(FOREST)));
    // The answer FOREST comes back as the source of the next query, which asks for the cell.
    Tell("~query", FOREST, CANCEL, HOME, LEFT);
    On("click", HOME);
    EXPECT_THAT(Replies(), ElementsAre(QString::number(HOME)));
    // The land's id is unknown to the client until this point: the card is created, brought in
    // from outside the game, and only then set on its cell.
    TellAll({Line("*createGameCard", LAND, 902, ME, "LAND"), Line("#ZoneMove", GAME, LAND, "outOfGame", 0, "lands", ME),
             Line("#LocationVisit", GAME, HOME, LAND, "normal")});
    // The picture is taken partway through the landing; Settle lets it finish before the state is
    // checked.
    Wait(0.6);
    Picture("land");
    Settle();
    EXPECT_EQ(Entity<Location>(HOME).landLayout.data(), engine::GetComponent<LandLayout>(&Entity(LAND)));
    EXPECT_EQ(Game().me->GetCurrency(Currency::green), 1);

    // Quorin gathered by the player's action rises from the player's panel.
    Tell("#QuorinGain", GAME, ME, 2);
    // The gain text shows for a short time only, so it is checked after 0.4 seconds, while it is
    // still up. Further down it must be hidden again although the two quorin remain.
    Wait(0.4);
    const engine::Label* locGain =
        IngameSceneLayout::Get().GetIngameGui()->GetPlayerGameInfoPanel(Game().me)->quorinGainText;
    EXPECT_TRUE(locGain->isVisible());
    EXPECT_EQ(locGain->ShownText(), "2");
    Picture("gain");
    Settle();
    Wait(1.5);
    EXPECT_FALSE(locGain->isVisible());
    EXPECT_EQ(Game().me->GetCurrency(Currency::quorin), 2);

    // The drag only sends the choice. Paying the cost, leaving the hand and landing on the cell
    // all come from the lines that follow.
    Drag(CREATURE, LEFT, "drag");
    TellAll({Line("#PayQuorin", GAME, ME, 1), Line("#ZoneMove", GAME, CREATURE, "hand", ME, "creatures", ME),
             Line("#LocationVisit", GAME, LEFT, CREATURE, "normal")});
    Wait(1);
    Picture("fall");
    TellAll({Line("#ZoneMove", GAME, HIS_CREATURE, "hand", HIM, "creatures", HIM),
             Line("#LocationVisit", GAME, HIS_CELL, HIS_CREATURE, "summon")});
    Settle();
    EXPECT_EQ(Entity<Location>(LEFT).occupierCard.data(), &Entity(CREATURE));
    EXPECT_EQ(Entity<Location>(HIS_CELL).occupierCard.data(), &Entity(HIS_CREATURE));
    EXPECT_TRUE(Entity(CREATURE).SymbolicEntity()->isVisible() && Entity(HIS_CREATURE).SymbolicEntity()->isVisible());

    // The pointer rests where the creature fell. The player drags it one cell ahead and onto the rival's creature.
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), &Entity(CREATURE));
    Tell("~query", GAME, CREATURE, END_TURN);
    On("press", CREATURE);
    Do("move 0,-60");
    ASSERT_THAT(Replies(), ElementsAre(QString::number(CREATURE)));
    // A strike is answered as a pair, the cell to stand on and then the target: here "134>202".
    const QString locPair = QString("%1>%2").arg(AHEAD).arg(HIS_CREATURE);
    // AHEAD is not offered by itself, only as the first half of the pair. The pointer therefore
    // crosses AHEAD first and ends on the rival's creature, which makes the reply the whole pair.
    Tell("~query", CREATURE, CANCEL, CellId(2, 3), locPair);
    On("move", AHEAD);
    On("move", HIS_CREATURE);
    Wait(0.3);
    EXPECT_TRUE(InputManager::Get().dragArrow->dockMarker->isVisible());
    Picture("pair");
    Do("release");
    EXPECT_THAT(Replies(), ElementsAre(locPair));
    // Puts the pointer back on the creature, which has not moved yet, so that the next step can
    // take it away from under a pointer at rest.
    On("hover", CREATURE);
    Wait(0.6);
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), &Entity(CREATURE));

    // It walks away from under the pointer, and strikes.
    TellAll({Line("#LocationLeave", GAME, LEFT, CREATURE), Line("#LocationVisit", GAME, AHEAD, CREATURE, "normal")});
    // The pointer is not touched while the creature walks, so a zoom that ends here ends because
    // the token left.
    Settle();
    Wait(1);
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), nullptr);
    // The cell is checked twice, as the token's recorded location and as the place where it is
    // drawn.
    EXPECT_EQ(Entity(CREATURE).Token()->location.data(), &Entity<Location>(AHEAD));
    EXPECT_LT(Entity(CREATURE).SymbolicEntity()->Position().distanceToPoint(Entity<Location>(AHEAD).Position()), 0.01);

    // Life is read before the blow, so the checks compare differences and do not depend on the
    // values in the card records.
    const int locMine = Life(CREATURE);
    const int locHis = Life(HIS_CREATURE);
    // The source comes before the target in these lines: the rival's creature loses 2 from the
    // blow, and the player's loses 1 from the counterattack.
    TellAll({Line("#Attack", CREATURE, HIS_CREATURE, "normal"),
             Line("#LifeDecrease", CREATURE, HIS_CREATURE, 2, "true", "false"),
             Line("#CounterAttack", HIS_CREATURE, CREATURE),
             Line("#LifeDecrease", HIS_CREATURE, CREATURE, 1, "true", "true")});
    Wait(0.25);
    Picture("blow");
    Settle();
    EXPECT_EQ(Life(HIS_CREATURE), locHis - 2);
    EXPECT_EQ(Life(CREATURE), locMine - 1);

    Tell("~query", GAME, CREATURE, END_TURN);
    On("hover", HIS_CREATURE);
    Wait(0.6);
    EXPECT_EQ(Game().tokenHoverZoom->GetCurrentGameCard(), &Entity(HIS_CREATURE));
    Picture("zoom");
    // Moving to HOME takes the pointer off both creatures, and the wait gives the last effects
    // time to end before leftovers are looked for.
    On("hover", HOME);
    Wait(3);
    EXPECT_FALSE(Game().fxManager->HasFxRunning());
    // A lock that some step took and did not give back would show up here, on whichever entity
    // holds it.
    EXPECT_TRUE(std::ranges::none_of(Game().GetGameEntities(), [](GameEntity* parEntity) {
        return parEntity->isGameReplyLocked || parEntity->HasDestroyLock() ||
               MoveAnimationLockHelper::IsLocked(parEntity);
    }));
}

// Cuts the connection under a running match and expects the client to bring up its panel, ask to
// rejoin the same game, and hide the panel again.
TEST_P(MatchPlay, TheGameConnectionCoversTheMatchWithItsPanelWhileItReconnects) {
    SetUpMatch();
    BeginTurn();
    IngameLayout& locHud = *IngameSceneLayout::Get().GetIngameGui();
    locHud.ShowUi();
    Wait(1);
    // Most matches never lose their connection: the panel is made the first time that it is needed.
    ASSERT_EQ(locHud.gameReconnectionPanel.Made(), nullptr);
    // SentTo hands over what was sent since it was last asked. Calling it here empties the list,
    // so the check at the end sees only commands sent after the cut.
    SentTo(game);

    game.Cut();
    // The panel does not exist at first, so its existence has to be tested before its visibility.
    Until([&] { return locHud.gameReconnectionPanel.Made() && locHud.gameReconnectionPanel.Made()->isVisible(); }, 5);
    const QPointer<QQuickItem> locPanel = locHud.gameReconnectionPanel.Made();
    Picture("reconnecting");
    Until([&] { return !locPanel->isVisible(); }, 10);
    const QStringList locSent = SentTo(game);
    // Other commands may surround the request, so one match is enough, and only its name and game
    // id are compared.
    EXPECT_TRUE(std::ranges::any_of(locSent, [](const QString& parCommand) {
        return parCommand.startsWith("reconnectPlayer|gameId:7000000001|");
    })) << locSent.join('\n').toStdString();
}

// GoogleTest allows no hyphen in a test name, so "4k-fr" needs a translation. An arrangement added
// below needs an entry here too, or at() throws.
std::string NameOf(const TestParamInfo<Arrangement>& parInfo) {
    static const std::map<std::string, std::string> NAMES{{"720p", "Hd"},
                                                          {"4k", "Uhd"},
                                                          {"4k-fr", "UhdInFrench"},
                                                          {"small", "SmallScreen"},
                                                          {"720p-fr", "HdInFrench"},
                                                          {"small-fr", "SmallScreenInFrench"}};
    return NAMES.at(parInfo.param.name);
}

// An arrangement gives a name, a size in pixels, a dpi and, where set, a language. The small
// screen has more pixels than 720p but is smaller in inches: 1920 / 440 is about 4.4 across,
// against 1280 / 96, about 13.3.
INSTANTIATE_TEST_SUITE_P(, MatchPlay,
                         Values(Arrangement{"720p", {1280, 720}, 96}, Arrangement{"4k", {3840, 2160}, 96},
                                Arrangement{"4k-fr", {3840, 2160}, 96, "French"},
                                Arrangement{"small", {1920, 1080}, 440},
                                Arrangement{"720p-fr", {1280, 720}, 96, "French"},
                                Arrangement{"small-fr", {1920, 1080}, 440, "French"}),
                         NameOf);

} // namespace
