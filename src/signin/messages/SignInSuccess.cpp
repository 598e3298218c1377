/*
 * Takes the player from an accepted sign-in to the first screen. ConcreteRun settles the tokens
 * and starts the managers that need an account, then Route picks the screen from the account's
 * progress and from the actions that the scheduler holds back for sign-in. The sign-in still has
 * to be completed and the held actions released: Route does so itself on the paths that do not
 * leave it to another state. Each path through ConcreteRun ends in Next.
 */
#include "app/screens/GameStateManager.h"
#include "collection/blueprints/Blueprint.h"
#include "data/localisation/LocalisationManager.h"
#include "data/records/Account.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "home/hints/OutgameHintManager.h"
#include "home/tutorial/TutorialManager.h"
#include "link/actions/Scheduler.h"
#include "link/net/WorldNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "signin/EventTrackingManager.h"
#include "signin/messages/SignInMessages.h"
#include "signin/welcome/WelcomeSceneLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

using TokenType = AuthenticationManager::TokenType;

/// Up to this level, an account without a deck has yet to build its first ones.
constexpr int LAST_PROLOGUE_LEVEL = 3;

// The argument is the class name with its namespace, as a string, so the compiler will not notice
// when a class is renamed.
bool IsHeld(const char* parClassName) {
    return ApplicationManager::scheduler->HasWaitingSignInAction(parClassName);
}

/// Each of these leads to a screen of its own.
bool IsAnotherScreenDue() {
    return IsHeld("Kestrom::OpponentFound") || IsHeld("Kestrom::GameServerFound") || IsHeld("Kestrom::LevelUpReward") ||
           IsHeld("Kestrom::LobbyAccountAccepted");
}

// The sign-in is marked complete first, so the held actions run after that.
engine::Routine CompleteAndRelease() {
    AuthenticationManager::CompleteSignIn();
    co_await ApplicationManager::scheduler->EmptyWaitingSignInActionsInScheduler();
}

void SettleTokens() {
    AuthenticationManager& locTokens = *AuthenticationManager::GetAuthenticationManager();
    // With both tokens present the strong one wins. An account with a single token keeps it,
    // whichever it is.
    if (locTokens.HasToken(TokenType::STRONG) && locTokens.HasToken(TokenType::WEAK)) {
        locTokens.SetRegularOrValidated(true);
        locTokens.DestroyToken(TokenType::WEAK);
    }
}

void StartFirstQuest(Account& parAccount) {
    parAccount.currentGameMode = GameMode::SOLO_QUEST;
    ApplicationManager::applicationManager->SendGameServerPings();
    // The parameter has to be appended before SendCommand, which it travels with.
    ApplicationManager::worldNetworkManager->AppendParameter("laneId", 0);
    ApplicationManager::worldNetworkManager->SendCommand("startQuest");
}

} // namespace

engine::Routine SignInSuccess::ConcreteRun() {
    WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout();
    // Without the welcome screen there is nothing to set up or route, and only the next action is
    // let through.
    if (!locWelcome)
        co_return co_await Next();
    Account& locAccount = engine::Require(DataManager::Get().GetYouAccount(), "account");
    locWelcome->OnSignedIn();
    ApplicationManager::localisationManager->CleanUnusedFontFallback();
    SettleTokens();
    if (OutgameHintManager* locHints = OutgameHintManager::Get())
        locHints->Initialise();
    if (ApplicationManager::tutorialManager)
        ApplicationManager::tutorialManager->InitialiseTutorials();
    ApplicationManager::eventTrackingManager->TrackLoginSuccessEvent();

    // Awaited before the subscription below, so changes to the account while routing do not update
    // the panel.
    co_await Route(&locAccount);

    engine::Subscribe(&locAccount, &Account::onSet, &GuiManager::Get(), &GuiManager::UpdateClientVersionOutdatedPanel);
    if (ApplicationManager::applicationManager->isInFullErrorReportMode)
        engine::Log::Warning("SignInSuccess");
    co_await Next();
}

/// The home and prologue states complete the sign-in themselves, once their scene is shown.
engine::Routine SignInSuccess::Route(Account* parAccount) {
    GameStateManager& locStates = GameStateManager::Get();
    // The order of the tests decides. With the prologue completed, an account at level 3 with no
    // deck goes to OnPrologueCompleted; at level 4, or with one deck, it goes on to the held
    // actions, and home if none of them is due.
    if (parAccount->IsPrologueCompleted()) {
        // The blueprints that the account has come to deserve are unlocked quietly; only a match end announces them.
        engine::Guard([] { BlueprintManager::Get().GetBlueprintRewards(); });
        if (parAccount->level <= LAST_PROLOGUE_LEVEL && DataManager::Get().GetDecks()->Size() == 0) {
            // AskAccountInfoPrompt reads this flag to ask for a confirmation before a guest leaves
            // it, and clears it on closing.
            parAccount->hasJustFinishedThePrologue = true;
            co_await GuiManager::Get().OnPrologueCompleted();
        } else if (IsAnotherScreenDue()) {
            // No change of state follows here to complete the sign-in, so it is done at once and
            // the held action opens its screen.
            co_await CompleteAndRelease();
            if (IsHeld("Kestrom::Reward"))
                GuiManager::Get().HideLoadingScreen();
        } else {
            locStates.HandleMessage(MessageType::GO_TO_HOME);
        }
    } else if (IsHeld("Kestrom::OpponentFound")) {
        co_await CompleteAndRelease();
    } else if (parAccount->HasCompletedTheFirstQuest()) {
        locStates.HandleMessage(MessageType::GO_TO_PROLOGUE);
    } else {
        // The state stays until the first match is found, and the intro plays where the screen was.
        WelcomeSceneLayout::FindWelcomeLayout()->SetActive(false);
        GuiManager::Get().ResetUi();
        // Awaited, so the quest is not requested until StartIntro has finished.
        co_await locStates.StartIntro();
        StartFirstQuest(*parAccount);
        co_await CompleteAndRelease();
    }
}

} // namespace Kestrom
