/*
 * Follows a player from deck selection through the search, the versus splash and the match, and
 * back again, with the match server's failures along the way. The tests look at both sides: the
 * client's screens and its own idea of a running search, and the server's queue, matches and
 * received commands. The two sides agree only after a message has travelled, so the checks across
 * them poll. Whole matches are played on a desktop and on a small screen, the other journeys
 * without that parameter. Settings that shape the search or the connection are made before the
 * search begins.
 */
#include "app/screens/GameStateManager.h"
#include "match/IngameSceneLayout.h"
#include "standin/game/GameArea.h"
#include "standin/matchmaking/MatchmakingArea.h"
#include "support/JourneyTest.h"
#include "support/PhoneSizes.h"
#include "ui/kit/Clickable.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

namespace {

using Kestrom::GameMode;
using Kestrom::GameStateManager;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct MatchmakingJourney : test::JourneyTest {
    // Signs in and stops on deck selection, having passed through the play menu, so that the top
    // bar's back button leads to the play menu from here.
    void OpenDeckSelection() {
        SignIn();
        // A small screen folds the top bar's buttons into a menu.
        if (Kestrom::MobileFriendlyTransformManager::IsMobile())
            Do("click TopBarLayout.mobileMenuButton");
        Do("click TopBarLayout.playButton");
        AwaitState("PlayMenuState");
        Shot("journey-play-menu");
        Do("click battleButton");
        AwaitState("DeckSelectionState");
    }
    // The client's view of the search; the method below asks the server. A cancel may show in one
    // before the other.
    bool IsSearching() const { return GameStateManager::Get().IsSearchingGame(GameMode::CONSTRUCTED); }
    bool IsQueued() { return server.Get<standin::MatchmakingArea>().IsSearching(AccountOf("Maren").id); }
};

TEST_F(MatchmakingJourney, ASearchCountsInTheTopBarAndEitherPlaceCancelsIt) {
    // Keeps the simple opponent away for far longer than the test runs; otherwise a match would
    // end the search before it could be cancelled.
    server.Get<standin::MatchmakingArea>().secondsBeforeTheBot = 600;
    OpenDeckSelection();
    Shot("journey-deck-selection");
    EXPECT_THAT(Texts("searchButton"), Contains("Find an opponent"));

    Do("click searchButton");
    Do("await ConstructedGameSearchingButtonLayout");
    EXPECT_THAT(Texts("searchButton"), Contains("Stop searching"));
    // The extra 0.2 puts the reading safely past the second tick: the clock shows 0:02 from 2.0 up
    // to 3.0, which leaves about 0.8 for delays.
    Wait(2.2);
    EXPECT_THAT(Texts("ConstructedGameSearchingButtonLayout"), Contains("0:02"));
    Shot("journey-searching");

    // From the top bar, on another screen.
    Do("click TopBarLayout.backButton");
    AwaitState("PlayMenuState");
    EXPECT_TRUE(IsShown("ConstructedGameSearchingButtonLayout"));
    Do("click ConstructedGameSearchingButtonLayout");
    Do("gone ConstructedGameSearchingButtonLayout");
    // The indicator may go before the server has handled the cancel, so the queue is polled
    // instead of read once.
    Until([this] { return !IsQueued(); });

    // From the button that started it.
    Do("click battleButton");
    AwaitState("DeckSelectionState");
    EXPECT_THAT(Texts("searchButton"), Contains("Find an opponent"));
    Do("click searchButton");
    Do("await ConstructedGameSearchingButtonLayout");
    Do("click searchButton");
    Do("gone ConstructedGameSearchingButtonLayout");
    Until([this] { return !IsQueued(); });
    EXPECT_FALSE(IsSearching());
    // One for each place that cancelled; a cancel sent twice by one click would show here.
    EXPECT_EQ(Received("stopFindGame").size(), 2);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(MatchmakingJourney, TheServersAnswersReachTheIndicatorAfterThePlayerHasLeftTheScreen) {
    OpenDeckSelection();
    Do("click TopBarLayout.backButton");
    AwaitState("PlayMenuState");
    const qint64 locMaren = AccountOf("Maren").id;

    // The confirmation comes without any click on the search button, and with deck selection
    // already left. The indicator therefore has to follow the server's message itself, not the
    // screen that usually starts a search.
    server.SendTo(locMaren, "$confirmFindGame|gameMode:CONSTRUCTED");
    Do("await ConstructedGameSearchingButtonLayout");
    EXPECT_TRUE(IsSearching());
    Do("click battleButton");
    AwaitState("DeckSelectionState");
    EXPECT_THAT(Texts("searchButton"), Contains("Stop searching")) << "The button reads the running search";

    Do("click TopBarLayout.backButton");
    AwaitState("PlayMenuState");
    server.SendTo(locMaren, "$cancelFindGame|gameMode:CONSTRUCTED");
    Do("gone ConstructedGameSearchingButtonLayout");
    EXPECT_FALSE(IsSearching());
    EXPECT_THAT(Received("stopFindGame"), IsEmpty()) << "The server ended it itself";
}

TEST_F(MatchmakingJourney, OneWhoSearchesAloneMeetsTheSimpleOpponentBehindTheVersusSplash) {
    OpenDeckSelection();
    Do("click searchButton");
    // Here the delay before the simple opponent keeps its default, which has to fit within this
    // limit.
    Do("await GameSplashScreenLayout 10");
    Wait(0.6);
    Shot("journey-versus");
    AwaitState("IngameState");
    // The match must be accepted once only, though the splash and the change of screen both follow
    // from it.
    EXPECT_EQ(Received("gameAccepted").size(), 1);
}

/// On the desktop and on a small screen, whose actions stand in a column of their own.
struct WholeMatchJourney : MatchmakingJourney, testing::WithParamInterface<bool> {
    // Done in the constructor so that the size is in place before any sign-in; OpenDeckSelection
    // asks for the mobile layout to decide whether to unfold the menu.
    WholeMatchJourney() {
        if (GetParam())
            UseSmallScreen();
    }
    // The small screen has its own set of buttons: "drawButton" becomes "drawButtonSmall" there. A
    // plain name would look for the desktop's button.
    QString Button(const QString& parName) const { return parName + (GetParam() ? "Small" : ""); }
    void Picture(const QString& parName) { Shot((GetParam() ? "small-" : "") + parName); }
};

TEST_P(WholeMatchJourney, AWholeMatchWithTheMouseEndsBackOnDeckSelection) {
    OpenDeckSelection();
    Do("click searchButton");
    Do("await GameSplashScreenLayout 10");
    AwaitState("IngameState");
    Do("await text:Confirm 60");
    Picture("journey-mulligan");
    Do("click text:Confirm");
    int locTurns = 0;
    bool locHasSeenTheEnd = false;
    // The loop ends when the client leaves the match; the limit on steps keeps a stuck match from
    // running for ever. At half a second or more a step, 4000 steps are over half an hour.
    for (int locStep = 0; locStep < 4000 && State() == "IngameState"; ++locStep) {
        if (!locHasSeenTheEnd && IsShown("EndGameLayout")) {
            locHasSeenTheEnd = true;
            Wait(1);
            Picture("journey-end");
        }
        // One action a turn, then the end of the turn.
        if (IsOffered(Button("drawButton")) || IsOffered(Button("quorinGainButton"))) {
            // Even counts draw and odd ones gain, so the turns go draw, gain, draw. Either button
            // being offered leads here, so the two are expected to be offered together.
            Do("click " + Button(locTurns % 2 ? "quorinGainButton" : "drawButton"));
            if (++locTurns == 3) {
                Picture("journey-match");
                // Mid-match, every text and control is of a phone's size on a small screen.
                if (GetParam())
                    for (const test::TooSmall& locSmall : test::TooSmallForAPhone())
                        ADD_FAILURE() << qPrintable(locSmall.kind) << " " << qPrintable(locSmall.what) << " of "
                                      << qPrintable(locSmall.file) << " drawn " << qPrintable(locSmall.size);
            }
        } else if (IsOffered(Button("endTurnButton"))) {
            Do("click " + Button("endTurnButton"));
        }
        Wait(0.5);
    }
    // More than three actions means that the third turn's picture and size check above were really
    // reached.
    EXPECT_GT(locTurns, 3);
    EXPECT_TRUE(locHasSeenTheEnd);
    AwaitState("DeckSelectionState");
    EXPECT_FALSE(Kestrom::IngameSceneLayout::GetQuorinGame()) << "Rewards wait while a match root exists";
    EXPECT_GT(AccountOf("Maren").Number("levelXp"), 340) << "The experience came with the end of the match";
    Picture("journey-back");
}

TEST_F(MatchmakingJourney, ANewGuestGoesFromTheIntoIntoTheFirstQuestOfThePrologue) {
    OpenSignInScreen();
    Do("click WelcomeLayout.newAccountButtonMobile");
    AwaitState("IngameState");
    // The long limit covers the whole intro, which plays before the match asks for anything.
    Do("await text:Confirm 120");
    Shot("journey-prologue");
    ASSERT_EQ(Received("startQuest").size(), 1);
    EXPECT_EQ(Received("startQuest").first().Text("laneId"), "0");
    // The guest is the account with the highest id, as it signed up last.
    const qint64 locGuest = server.accounts.byId.rbegin()->first;
    EXPECT_EQ(server.Get<standin::GameArea>().MatchOf(locGuest)->setup.questId, 1);
}

TEST_F(MatchmakingJourney, AGameConnectionCutInMidTurnResumesWithNoMoveLostOrDoubled) {
    OpenDeckSelection();
    Do("click searchButton");
    AwaitState("IngameState");
    Do("await text:Confirm 60");
    Do("click text:Confirm");
    // The opponent may have the first turn, so the draw is awaited rather than assumed.
    Until([] { return IsOffered("drawButton"); }, 120);
    standin::Match& locMatch = *server.Get<standin::GameArea>().MatchOf(AccountOf("Maren").id);
    // Counts the answers given so far, such as the mulligan's, so that the check at the end sees
    // only those that follow.
    const qsizetype locBefore = locMatch.Replies().size();

    Do("click drawButton");
    // Cut straight after the click, so the draw's answer may be on its way or still unsent. Either
    // way the match has to go on as if nothing had happened.
    server.Get<standin::GameArea>().game.CutAll();
    Until([] { return IsOffered("endTurnButton"); }, 60);
    Do("click endTurnButton");
    // Side 1 is the opponent. Once it is active, the server has surely taken the end of the turn,
    // and the answers can be compared.
    Until([&] { return locMatch.ActiveSide() == 1; }, 30);
    Shot("journey-resumed");
    // The draw's answer, then the end of the turn: each taken once, whatever the cut did to the lines.
    EXPECT_THAT(locMatch.Replies().mid(locBefore), ElementsAre("12", "5"));
    EXPECT_FALSE(locMatch.IsOver());
}

// A stray end of a match outside any match once put the way out of a match aside, and the next match took it: the
// player was sent home from behind the versus splash, which stayed over the home screen.
TEST_F(MatchmakingJourney, AnEndOfAMatchOutsideAnyMatchLeavesTheNextMatchAlone) {
    SignIn();
    Feed("$stopGame|isPractice:False");
    EXPECT_THAT(TakeLog(), Contains("The end of a match came outside any match: $stopGame|isPractice:False"));
    StartMatch("casualMode");
    // Leaves time for a wrongly kept exit to take effect; checked at once, the state would be
    // right even if the player were about to be sent home.
    Wait(2);
    EXPECT_EQ(State(), "IngameState");
    EXPECT_FALSE(IsShown("GameSplashScreenLayout"));
}

TEST_F(MatchmakingJourney, AGameServerThatCannotBeReachedIsToldAndLeadsBackToSignIn) {
    OpenDeckSelection();
    // Only the game connection is shut off. Matchmaking still answers, so the splash appears and
    // the failure comes behind it.
    server.Get<standin::GameArea>().game.SetReachable(false);
    Do("click searchButton");
    Do("await GameSplashScreenLayout 10");
    AwaitText("Your match could not be reached. Signing out...", 90);
    Shot("journey-no-game-server");
    Do("await WelcomeLayout 60");
    AwaitState("WelcomeState");
    EXPECT_TRUE(IsShown("WelcomeLayout.tokenLoginButton")) << "One click signs in again";
    // The log is taken without a check, since a failed connection may well write to it.
    TakeLog();
}

// Only the whole match is run in both arrangements; the tests of the plain fixture above run once.
INSTANTIATE_TEST_SUITE_P(Arrangements, WholeMatchJourney, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& parInfo) {
                             return parInfo.param ? "SmallScreen" : "Desktop";
                         });

} // namespace
