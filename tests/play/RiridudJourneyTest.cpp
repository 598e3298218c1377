/*
 * Takes a single Riridud run from its key to its rewards: the key opens it, ten cards are drafted,
 * one match is played out, and the run is dropped and claimed. Each step needs the state left by
 * the one before, so the order cannot change. Who wins the match is left open, and the later
 * checks are worked out from the result that the server recorded.
 */
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "standin/world/RiridudArea.h"
#include "support/JourneyTest.h"
#include "ui/kit/Clickable.h"

namespace {

using testing::IsEmpty;

/// A Riridud run by real clicks and drags, on a desktop and on a small screen.
class RiridudJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            UseSmallScreen();
        else
            options.size = {1280, 720};
        // Shortens the draft to ten picks. It has to be set before the key opens a run, and the
        // count of picks below depends on it.
        server.Get<standin::RiridudArea>().deckSize = 10;
        SignIn();
        // The small screen folds the play button into a menu, which must be open before the click.
        if (GetParam()) {
            Do("click TopBarLayout.mobileMenuButton");
            Wait(1);
        }
        Do("click TopBarLayout.playButton");
        AwaitState("PlayMenuState");
        Do("click pandoraButton");
        AwaitState("PandoraState");
        Wait(3);
    }

    QString Suffix() const { return GetParam() ? "-small" : ""; }
    // Asks the server anew at each call, so a result read before the match does not linger.
    QJsonObject Run() { return server.Get<standin::RiridudArea>().RunOf(AccountOf("Maren")); }
    /// One action a turn, then the end of the turn, until the match is over.
    void PlayTheMatch() {
        Do("await text:Confirm 60");
        Do("click text:Confirm");
        // Ends when the match leaves its state. The limit of 4000 steps, at half a second each
        // about 2000 seconds of waiting, keeps a stuck match from running forever.
        for (int locStep = 0, locTurns = 0; locStep < 4000 && State() == "IngameState"; ++locStep) {
            // Actions alternate: draw on the first, gain on the second, draw on the third. The
            // turn is ended only when neither is offered any more.
            if (IsOffered("drawButton") || IsOffered("quorinGainButton"))
                Do(locTurns++ % 2 ? "click quorinGainButton" : "click drawButton");
            else if (IsOffered("endTurnButton"))
                Do("click endTurnButton");
            // Also passes the time while nothing is offered, as during the opponent's turn.
            Wait(0.5);
        }
    }
};

TEST_P(RiridudJourney, AKeyInTheGateOpensARunWhoseDeckIsDraftedPlayedDroppedAndClaimed) {
    Shot("journey-riridud-home" + Suffix());
    // Press, move and release together make the drag of the key onto its hole.
    Do("press riridudKey");
    Do("move riridudKeyHole");
    Do("release");
    Do("await draftCard0 10");
    ASSERT_EQ(Received("startRun").size(), 1);
    EXPECT_EQ(AccountOf("Maren").Number("arenaTicketFragmentCount"), 150) << "One key is spent";
    Wait(1.5);
    Shot("journey-riridud-draft" + Suffix());

    DraftTheDeck();
    EXPECT_EQ(Received("pickDraft").size(), 10);
    Shot("journey-riridud-deck" + Suffix());

    // Remembered before the match, to show afterwards that a run's match leaves the ranked stars
    // alone.
    const QString locStars = AccountOf("Maren").fields.value("constructedStars");
    Do("click riridudPlayButton");
    Do("await GameSplashScreenLayout 15");
    AwaitState("IngameState");
    PlayTheMatch();
    AwaitState("PandoraState");
    Do("await riridudRun 10");
    Wait(2.5);
    // Read now, because the run is gone from the server once its rewards are claimed, and the
    // points are checked after that.
    const int locWins = Run()["win"].toInt();
    EXPECT_EQ(locWins + Run()["loss"].toInt(), 1) << "The match counted for the run";
    EXPECT_EQ(AccountOf("Maren").fields.value("constructedStars"), locStars) << "and for the run alone";
    Shot("journey-riridud-after-match" + Suffix());

    Do("click dropRunButton");
    Do("click text:Yes");
    Do("await claimRewards 10");
    EXPECT_EQ(Received("dropRun").size(), 1);
    Shot("journey-riridud-dropped" + Suffix());
    Do("click rewardBoxRandom");
    Do("await riridudHome 10");
    // Waited for, so that the points are compared only after the server has closed the run.
    Until([this] { return !server.Get<standin::RiridudArea>().HasRun(AccountOf("Maren")); });
    // Ten points a win: 10 after a won match, 0 after a lost one, so either result passes.
    EXPECT_EQ(AccountOf("Maren").Number("arenaPoints"), 10 * locWins);
    EXPECT_TRUE(IsShown("riridudKey")) << "One key is left for the next run";
    Shot("journey-riridud-claimed" + Suffix());
    EXPECT_THAT(TakeLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Arrangements, RiridudJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

} // namespace
