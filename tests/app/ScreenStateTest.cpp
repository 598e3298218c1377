/*
 * Drives the game's screen state machine with messages, key presses and clicks, and checks what
 * results: the state's name, the loaded scenes, the lines sent to the server and what is shown. Go
 * is used where a test wants the finished change of screen, since the checks read the new state
 * right after it; HandleMessage and StartRoutine are called directly where a test needs to look
 * at, or break into, the middle of a change. SentTo empties what it returns, so a second call
 * reports only newer lines. Within a test the steps build on each other, because the machine, the
 * account and the loaded scenes carry over.
 */
#include "app/screens/SceneLayout.h"
#include "app/screens/intro/IntroSceneLayout.h"
#include "app/screens/splash/GameSplashScreenLayout.h"
#include "data/LocalPlayerPrefs.h"
#include "data/records/Account.h"
#include "data/records/DailyQuest.h"
#include "data/records/Deck.h"
#include "engine/scene/Scenes.h"
#include "home/top_bar/TopBarLayout.h"
#include "modes/chat/ChatLayout.h"
#include "modes/matchmaking/PlayButton.h"
#include "support/ScreenTest.h"
#include "ui/widgets/AccountLayout.h"

namespace {

using namespace Kestrom;
using enum MessageType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using SceneType = QuorinSceneManager::SceneType;

class ScreenStates : public test::ScreenTest {
protected:
    static GameStateManager& Machine() { return GameStateManager::Get(); }
};

// The rows are one continuous walk, so the result of GO_BACK depends on the rows before it. Deck
// selection returns to SoloState when entered from solo mode, but to PlayMenuState when entered
// through GO_TO_CONSTRUCTED_MODE. Inserting or moving a row can change what later rows must
// expect.
TEST_F(ScreenStates, EachMessageLeadsToItsScreenAndOnlyThatSceneStays) {
    StartAtHome();
    // Two states may share one scene: blueprint edition keeps "collection" loaded. The walk also
    // repeats GO_TO_REWARD and sends GO_TO_HOME while already at home, which must leave the same
    // state and a single scene.
    const struct {
        MessageType message;
        QString state;
        QString scene;
        bool isReduced;
    } locWalk[]{
        {GO_TO_PLAY_MENU, "PlayMenuState", "playMenu", false},
        {GO_TO_SOLO_MODE, "SoloState", "soloMode", false},
        {GO_TO_DECK_SELECTION, "DeckSelectionState", "deckSelection", false},
        {GO_BACK, "SoloState", "soloMode", false},
        {GO_BACK, "PlayMenuState", "playMenu", false},
        {GO_TO_CONSTRUCTED_MODE, "DeckSelectionState", "deckSelection", false},
        {GO_BACK, "PlayMenuState", "playMenu", false},
        {GO_TO_PANDORA_MODE, "PandoraState", "pandora", true},
        {GO_BACK, "PlayMenuState", "playMenu", false},
        {GO_TO_COLLECTION, "CollectionState", "collection", true},
        {GO_TO_BLUEPRINT_EDITION, "BlueprintEditionState", "collection", true},
        {GO_BACK, "CollectionState", "collection", true},
        {GO_TO_BLUEPRINT_EDITION, "BlueprintEditionState", "collection", true},
        {GO_TO_SHOP, "ShopState", "market", false},
        {GO_TO_CHEST_OPENING, "ChestOpeningState", "chestOpening", false},
        {GO_TO_PROFILE, "ProfileState", "profile", true},
        {GO_TO_REWARD, "RewardState", "reward", true},
        {GO_TO_REWARD, "RewardState", "reward", true},
        {GO_TO_PROLOGUE, "PrologueState", "prologue", true},
        {GO_TO_COLLECTION, "CollectionState", "collection", true},
        {GO_BACK, "HomeState", "home", false},
        {GO_TO_HOME, "HomeState", "home", false},
        {GO_TO_EVENT, "CommunityEventState", "communityEvent", true},
    };
    for (const auto& locStep : locWalk) {
        // The distance from the start of the table is the row's index, so a failure names its
        // step: 3 is the first GO_BACK.
        SCOPED_TRACE(&locStep - locWalk);
        Go(locStep.message);
        EXPECT_EQ(State(), locStep.state);
        EXPECT_THAT(LoadedScenes(), ElementsAre(locStep.scene));
        EXPECT_EQ(Find<TopBarLayout>().IsInReducedMode(), locStep.isReduced);
    }
    // A message that the current state does not take throws, and the state must be unchanged
    // afterwards. The walk has to end in CommunityEventState for this check to hold.
    EXPECT_THROW(Machine().HandleMessage(GO_TO_SOLO_MODE), InvalidStateMessageTypeException);
    EXPECT_EQ(State(), "CommunityEventState");
}

TEST_F(ScreenStates, LeavingTheLobbysDeckChoiceTellsTheServer) {
    StartAtHome();
    You().currentGameMode = GameMode::PRIVATE;
    // Without a deck, deck selection would first ask the player to build one.
    Add<Deck>(3, "decks", {{"name", "Alpha"}});
    Go(GO_TO_LOBBY);
    Go(GO_TO_DECK_SELECTION);
    EXPECT_EQ(Machine().GetDeckSelectionMode(), GameMode::PRIVATE);
    // Reads away whatever entering the lobby and deck selection sent, so that the check below sees
    // only what the back button causes.
    SentTo(world);
    Do("click TopBarLayout.reducedBackButton");
    EXPECT_EQ(State(), "GameLobbyState");
    EXPECT_THAT(SentTo(world), ElementsAre("lobbyNotReady"));

    // Started without waiting for its end, so the next line can see that the state has not changed
    // yet. Only then does Until let time pass until home is reached.
    Machine().StartRoutine(Machine().LeaveLobbyRoutine());
    EXPECT_EQ(State(), "GameLobbyState") << "It waits for the lobby's scene";
    Until([&] { return State() == "HomeState"; });
}

TEST_F(ScreenStates, AScreenSlidesOutAndTheNextSlidesIn) {
    StartAtHome();
    // The slide is visible in the local x of a scene's own camera: 0 is the place of rest, and a
    // camera off to one side moves its scene out of view.
    const auto locCameraX = [](SceneType parType) {
        return QuorinSceneManager::Get().GetSceneLayout(parType)->GetSceneCamera()->LocalPosition().x();
    };
    // Sent directly because the checks below sample the slide while it is under way.
    Machine().HandleMessage(GO_TO_SHOP);
    Wait(0.4);
    Shot("slide");
    EXPECT_GT(locCameraX(SceneType::HOME), 2);
    // By the end of loading the market's camera must still be beyond -5, so that the player sees
    // the new screen come in rather than stand there at once.
    Until([] { return !QuorinSceneManager::Get().AreScenesLoading(); });
    EXPECT_LT(locCameraX(SceneType::MARKET), -5);
    Wait(0.6);
    // An exact comparison: the slide has to finish on 0 itself, not merely near it.
    EXPECT_EQ(locCameraX(SceneType::MARKET), 0);
}

// Ten frame counts with two last messages make twenty rounds. In each, the collection starts to
// load, the profile interrupts it after some frames, and the last message then asks either for the
// shop or for the collection again. The second choice matters because the abandoned scene and the
// wanted one are then the same type, and one of them must remain, not two or none.
TEST_F(ScreenStates, ASceneThatIsLeftWhileItLoadsDoesNotStay) {
    StartAtHome();
    Go(GO_TO_SHOP);
    // From before the load starts to after the scene is initialised.
    for (const int locFrames : {0, 8, 15, 16, 17, 18, 19, 20, 21, 24})
        for (const MessageType locLast : {GO_TO_SHOP, GO_TO_COLLECTION}) {
            SCOPED_TRACE(locFrames);
            // Brings every round back to the same start, whatever the previous one ended on.
            Go(GO_TO_HOME);
            Machine().HandleMessage(GO_TO_COLLECTION);
            // Waits for a scene that is about to be abandoned, to show that such a routine still
            // comes to an end.
            const auto locWaiter = Machine().StartRoutine(SceneLayout::WaitUntilInitialised(SceneType::COLLECTION));
            Frames(locFrames);
            Machine().HandleMessage(GO_TO_PROFILE);
            Go(locLast);
            EXPECT_THAT(LoadedScenes(), ElementsAre(locLast == GO_TO_SHOP ? "market" : "collection"));
            // LoadedScenes lists one name while the engine counts two scenes, so one is left out
            // of that list. A third would be a leftover of the interrupted load.
            EXPECT_EQ(engine::Scenes::Get().Count(), 2);
            EXPECT_FALSE(locWaiter.IsRunning());
        }
    Do("click TopBarLayout.reducedBackButton");
    EXPECT_EQ(State(), "HomeState") << "The cover is gone";
}

TEST_F(ScreenStates, ChestsWaitForThePlayerToGiveUpTheSearch) {
    StartAtHome();
    Machine().SetSearchRankedMode(RankedMode::COMPETITIVE);
    Machine().DisplaySearchButton(GameMode::CONSTRUCTED);
    // Half a second past the fifth second keeps the clock text at "0:05" despite small delays, as
    // the seconds are not rounded up.
    Wait(5.5);
    EXPECT_THAT(Texts("GameSearchingLayout"), ElementsAre("Ranked", "0:05"));
    Shot("searching");

    Do("click TopBarLayout.chestButton");
    EXPECT_THAT(Texts(), Contains("You are looking for an opponent. Stop searching?"));
    // Refusing must leave the search alone: same state, same scene, and no line to the server. The
    // second click on the chest button then asks again.
    Do("click text:No");
    Settle();
    EXPECT_EQ(State(), "HomeState");
    EXPECT_THAT(LoadedScenes(), ElementsAre("home"));
    EXPECT_THAT(SentTo(world), IsEmpty());

    Do("click TopBarLayout.chestButton");
    Do("click text:Yes");
    EXPECT_EQ(State(), "ChestOpeningState");
    // Giving up the search sends one line that names the mode given to DisplaySearchButton, and
    // opens the chests without another click.
    EXPECT_THAT(SentTo(world), ElementsAre("stopFindGame|pvpMode:CONSTRUCTED"));
    EXPECT_THAT(Texts("TopBarLayout"), testing::Not(Contains("Ranked")));
}

TEST_F(ScreenStates, AnIndicatorStopsItsSearchThroughThePlayButtonOnce) {
    StartAtHome();
    auto* locButton = qobject_cast<PublicPlayButton*>(Create(
        "PublicPlayButton { displayGameMode: Enums.GameMode.ARENA; playButton: dock; QuorinButtonDock { id: dock } }"));
    Machine().RegisterPlayButton(locButton, GameMode::ARENA);
    // Confirming the button is what makes the machine report a running search; registering it only
    // ties it to ARENA.
    locButton->ConfirmActiveStatus();
    EXPECT_TRUE(Machine().IsSearchingGame());
    Wait(0.5);
    Do("click GameSearchingButtonLayout");
    EXPECT_THAT(SentTo(world), ElementsAre("stopFindGame|pvpMode:ARENA"));
    EXPECT_FALSE(locButton->isButtonActive);
    // The indicator's click has already made the button inactive, so cancelling again finds
    // nothing to stop and must not send a second line.
    Machine().CancelGameSearches();
    EXPECT_THAT(SentTo(world), IsEmpty());
}

TEST_F(ScreenStates, TheSoloSnapshotTakesTheLanesAndObjectives) {
    StartWithAccount();
    Add<LaneData>(1, "laneData", {{"laneState", "1"}});
    Add<DailyQuest>(40, "dailyQuests", {{"source", "SECONDARY_OBJECTIVE"}, {"progression", "2"}, {"objective", "5"}});
    Machine().InitialiseSoloPreviousStatus();
    // Three slots are filled by position: the lane with id 1 lands at index 1, and slots without a
    // record read LOCKED.
    EXPECT_THAT(Machine().GetPreviousLaneStatus(), ElementsAre(LaneState::LOCKED, LaneState(1), LaneState::LOCKED));
    // The secondary objective takes the middle slot. The status keeps the quest's id, 40, and the
    // progression keeps 2, not the goal of 5; -1 stands for no quest.
    EXPECT_THAT(Machine().GetPreviousSoloObjectiveStatus(), ElementsAre(-1, 40, -1));
    EXPECT_THAT(Machine().GetPreviousSoloObjectivesProgression(), ElementsAre(-1, 2, -1));
    EXPECT_THROW(Machine().SetPreviousQuestModelId(3, 1), engine::Failure);
}

TEST_F(ScreenStates, TheLongIntroEndsInWhiteAfterItsTime) {
    StartWithAccount();
    const auto locStart = Machine().StartRoutine(Machine().StartIntro());
    Until([&] { return !locStart.IsRunning(); }, 120);
    // The preference is already written when the start routine ends, while the intro itself is
    // still playing.
    EXPECT_EQ(LocalPlayerPrefs::GetInt("hasSeenPrologueVideo"), 1);
    EXPECT_FALSE(IsShown("TopBarLayout"));
    IntroOpeningLayout& locIntro = Find<IntroOpeningLayout>();
    // Four waits of 8 seconds reach 32 s with the animator's item still hidden. It must be showing
    // at 35.5 s and the intro completed at 37.1 s, so a change to the intro's length has to keep
    // both moments inside these gaps.
    for (int locScene = 1; locScene <= 4; ++locScene) {
        Wait(8);
        Shot(QString("intro_%1").arg(locScene));
        EXPECT_FALSE(locIntro.IsFullIntroCompleted());
        EXPECT_FALSE(locIntro.introOpeningUiAnimator->Item()->isVisible());
    }
    Wait(3.5);
    EXPECT_FALSE(locIntro.IsFullIntroCompleted());
    EXPECT_TRUE(locIntro.introOpeningUiAnimator->Item()->isVisible());
    Wait(1.6);
    EXPECT_TRUE(locIntro.IsFullIntroCompleted());
    // Reaching the end of the time is not what clears the running flag here; Complete is called
    // for that.
    locIntro.Complete();
    EXPECT_FALSE(Machine().HasFullIntroRunning());
}

TEST_F(ScreenStates, TheSplashShowsMedalsInRankedGamesAndHidesOnceOpened) {
    StartAtHome();
    for (const int locMaxRank : {0, 5, 10})
        Machine().AddRankInfo({"League", 3, locMaxRank});
    Set(You(), {{"constructedRank", "7"}, {"constructedStars", "2"}});
    Account& locRival = Add<Account>(
        8, "opponent", {{"userName", "Tobin"}, {"status", "VALIDATED"}, {"level", "20"}, {"constructedGodRank", "42"}});
    GameSplashScreenLayout& locSplash = GameSplashScreenLayout::Get();
    locSplash.ShowBack();
    Wait(0.5);
    EXPECT_FALSE(locSplash.playerAccountLayout->isVisible() || locSplash.opponentAccountLayout->isVisible())
        << "nobody is known while the match is searched for";
    Shot("splash-searching");
    // As the match's lines fill each badge.
    for (const auto& [locBadge, locAccount] :
         {std::pair{locSplash.playerAccountLayout, &You()}, {locSplash.opponentAccountLayout, &locRival}}) {
        locBadge->SetData(locAccount);
        locBadge->SetActive(true);
    }
    // No ranked mode has been set yet, so filled badges alone do not bring up a medal.
    locSplash.UpdateMedals(&You(), &locRival);
    EXPECT_FALSE(locSplash.playerMedalDock->isVisible());

    Machine().SetMyRankedMode(RankedMode::COMPETITIVE);
    locSplash.UpdateMedals(&You(), &locRival);
    Wait(1);
    Shot("splash");
    EXPECT_THAT(Texts("GameSplashScreenLayout"), testing::IsSupersetOf({"Maren", "7", "Tobin", "#42"}));
    // The two sides have separate modes: making the rival's casual removes his "#42" once
    // UpdateMedals runs again.
    Machine().SetHisRankedMode(RankedMode::CASUAL);
    locSplash.UpdateMedals(&You(), &locRival);
    EXPECT_THAT(Texts("GameSplashScreenLayout"), testing::Not(Contains("#42")));

    locSplash.Open(true);
    Wait(1.5);
    // Comes 1.5 s after the opening, and the check a second later is at 2.5 s, past the 2.1 s by
    // which the uninterrupted opening below has hidden the splash.
    locSplash.ShowBack();
    Wait(1);
    EXPECT_TRUE(locSplash.isVisible()) << "Showing it again cancels the hiding";
    locSplash.ShowDefaultFront();
    locSplash.Open(true);
    Wait(1);
    Shot("splash_front");
    EXPECT_TRUE(locSplash.isVisible());
    Wait(1.1);
    EXPECT_FALSE(locSplash.isVisible());
}

// From the match found to its start, the chat window is put away and a key does not bring it back; shown twice, the
// splash still gives the keys back with its one opening.
TEST_F(ScreenStates, TheSplashKeepsTheChatAwayUntilItOpens) {
    StartAtHome();
    ChatLayout& locChat = ChatLayout::Get();
    locChat.ActivateChatWindow(false);
    GameSplashScreenLayout& locSplash = GameSplashScreenLayout::Get();
    locSplash.ShowBack();
    locSplash.ShowBack();
    EXPECT_EQ(locChat.GetWindowState(), ChatLayout::WindowState::HIDDEN);
    Do("key Return");
    EXPECT_EQ(locChat.GetWindowState(), ChatLayout::WindowState::HIDDEN);
    locSplash.Open(false);
    // The same key now opens the chat, which shows that the earlier press had no effect because of
    // the splash.
    Do("key Return");
    EXPECT_EQ(locChat.GetWindowState(), ChatLayout::WindowState::ACTIVE);
}

} // namespace
