#include "match/IngameSceneLayout.h"
#include "match/zones/Zone.h"
#include "match_view/hud/EndGameLayout.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "support/MatchTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

using UiState = IngameLayout::UiAbilityState;

struct Screen {
    const char* name;
    QSize size;
    double dpi;
};

/// A whole match against a scripted server: the board, the mulligan, turns with their clicks, and the end.
class MatchFlow : public test::MatchTest, public WithParamInterface<Screen> {
protected:
    static IngameLayout& Hud() { return *IngameSceneLayout::Get().GetIngameGui(); }
    QString Button(const QString& parName) const { return parName + (GetParam().dpi > 300 ? "ButtonSmall" : "Button"); }
    /// What the client sent, without the relays of its hovers.
    QStringList Commands() {
        QStringList locCommands = SentTo(game);
        locCommands.removeIf(
            [](const QString& parCommand) { return parCommand.startsWith("he|") || parCommand.startsWith("hd|"); });
        return locCommands;
    }
    QString Name(const QString& parPicture) const { return QString("match-%1-%2").arg(parPicture, GetParam().name); }

    void SetUpBoard() {
        options.size = GetParam().size;
        options.dpi = GetParam().dpi;
        EnterMatchScene();
        CreateBoard();
        TellAll({Line("~playerState", ME, 20, 0, 0, 0, 30), Line("~playerState", HIM, 20, 0, 0, 0, 30)});
        for (const auto& [locId, locRecord] : {std::pair{200, 26}, {201, 22}, {202, 27}})
            Tell("*createGameCard", locId, locRecord, ME, "CREATURE");
        for (const int locId : {210, 211, 212})
            Tell("*createGameCard", locId, 0, HIM, "CREATURE");
        TellAll({Line("~cardState", MY_ORB, "orb", ME, 0, ME, CellId(3, 6), 20, 0, 0),
                 Line("~cardState", HIS_ORB, "orb", HIM, 0, HIM, CellId(3, 0), 20, 0, 0)});
    }
};

TEST_P(MatchFlow, FromTheMulliganThroughTurnsToTheEndPanel) {
    SetUpBoard();
    for (const int locId : {200, 201, 202})
        Tell("~cardState", locId, "mulligan", ME, 0);
    for (const int locId : {210, 211, 212})
        Tell("~cardState", locId, "mulligan", HIM, 0);
    Tell("$startGame");
    Wait(5.5);
    ASSERT_TRUE(Game().animate);
    EXPECT_TRUE(Hud().IsUiShowed());
    Tell("~mulligan", 21, 1);
    Wait(1.5);
    EXPECT_THAT(Commands(), ElementsAre("mulliganTimerSet"));
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::ALL_OFF);
    On("click", 201);
    Wait(0.3);
    Shot(Name("mulligan"));
    EXPECT_THAT(Texts(), Contains("0:18"));
    Do("click QuorinGame.mulliganConfirmButton");
    EXPECT_THAT(Commands(), ElementsAre("mulliganToggle|discard:1|cardId:201", "mulliganConfirm"));

    TellAll({Line("~mulliganEnd"), Line("~cardState", 200, "hand", ME, 0), Line("~cardState", 201, "hand", ME, 0),
             Line("~cardState", 202, "hand", ME, 0), Line("~cardState", 210, "hand", HIM, 0),
             Line("~cardState", 211, "hand", HIM, 0), Line("~playerState", ME, 20, 0, 0, 3, 27)});

    // The turn opens with a choice among the player actions.
    TellAll({Line("~newTurn", ME, 1), Line("~setTurnTimer", 61), Line("~syncTimebank", ME, 125, 1),
             Line("~query", GAME, PRAIRIE, LAKE, GAIN, DRAW)});
    Wait(1);
    EXPECT_THAT(Commands(), ElementsAre("turnTimerSet"));
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::PLAYER_TURN);
    Do("click " + Button("createForest"));
    EXPECT_THAT(Replies(), IsEmpty());
    Do("click " + Button("createLake"));
    EXPECT_THAT(Replies(), ElementsAre(QString::number(LAKE)));

    // Then the cards, and the end of the turn.
    TellAll({Line("~playerState", ME, 20, 2, 0, 3, 27), Line("~query", GAME, 200, END_TURN)});
    Wait(2.5);
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::END_OF_TURN);
    EXPECT_EQ(Hud().playerGameInfoGuiLayout->quorinCountText, "2");
    EXPECT_EQ(Hud().playerGameInfoGuiLayout->timeBankText, "2:05");
    Shot(Name("turn"));
    Do("click " + QString(GetParam().dpi > 300 ? "endTurnButtonSmall" : "endTurnButton"));
    EXPECT_THAT(Replies(), ElementsAre(QString::number(END_TURN)));
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::ALL_OFF);
    EXPECT_FALSE(Hud().playerGameInfoGuiLayout->timebankRunning);

    // The opponent's turn offers nothing, and the next one is announced.
    TellAll({Line("#Turn"), Line("~newTurn", HIM, 2), Line("~setTurnTimer", 61), Line("~query", GAME, 200, END_TURN)});
    Wait(2);
    EXPECT_THAT(Commands(), IsEmpty());
    EXPECT_EQ(Hud().GetUiAbilityState(), UiState::ALL_OFF);
    Tell("#Turn");
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains("Your turn"));

    TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
    Wait(3);
    EXPECT_THAT(Texts(), IsSupersetOf({"Victory", "Maren", "Tobin"}));
    Shot(Name("end"));
    Tell("$stopGame");
    Wait(1.5);
    EXPECT_TRUE(Game().hasGameEnded);
    EXPECT_THAT(
        Game().GetGameEntities(),
        Each(Not(ResultOf([](GameEntity* parEntity) { return qobject_cast<GameCard*>(parEntity) != nullptr; }, true))));
}

INSTANTIATE_TEST_SUITE_P(, MatchFlow,
                         Values(Screen{"720p", {1280, 720}, 96}, Screen{"2160p", {3840, 2160}, 96},
                                Screen{"small", {1920, 1080}, 440}),
                         [](const auto& parInfo) { return std::string(parInfo.param.name); });

} // namespace
