/*
 * Puts up the home screen and decides what greets the player there. Once the home scene is ready,
 * the top bar is set up and a routine waits for the slide and the end of sign-in, then queues a
 * second routine on the scheduler. That one may first ask for account details; afterwards it opens
 * at most one of a tutorial story, a daily reward panel and the daily quest menu.
 */
#include "app/screens/states/HomeState.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/states/States.h"
#include "data/records/Account.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "economy/daily/DailyMessages.h"
#include "economy/daily/DailyQuestLayout.h"
#include "home/top_bar/TopBarLayout.h"
#include "home/tutorial/TutorialManager.h"
#include "link/actions/Scheduler.h"
#include "signin/EventTrackingManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {

using enum MessageType;
using namespace slides;

QList<Route> HomeState::GetRoutes() const {
    return {
        RouteTo<ShopState>(GO_TO_SHOP, FORWARD),
        RouteTo<CollectionState>(GO_TO_COLLECTION, FORWARD),
        RouteTo<ChestOpeningState>(GO_TO_CHEST_OPENING, FORWARD),
        RouteTo<PlayMenuState>(GO_TO_PLAY_MENU, FORWARD),
        RouteTo<DeckSelectionState>(GO_TO_DECK_SELECTION, FORWARD),
        RouteTo<GameLobbyState>(GO_TO_LOBBY, FORWARD),
        RouteTo<ProfileState>(GO_TO_PROFILE, FORWARD),
        RouteTo<CommunityEventState>(GO_TO_EVENT, FORWARD),
    };
}

void HomeState::SetUpScreen(SceneLayout&) {
    // Showing the bar anew binds it to the account, which the sign-in screen did not have.
    GuiManager::Get().HideTopBar();
    TopBarLayout& locBar = TopBarLayout::Get();
    // The reset comes first, so that the home and back buttons are taken away from the full bar
    // before it is shown.
    locBar.ResetToFullMode();
    locBar.DisableHomeButton();
    locBar.HideBackButton();
    GuiManager::Get().ShowTopBar();
    StartRoutine(CompleteTransitionRoutine());
}

engine::Routine HomeState::CompleteTransitionRoutine() {
    co_await CompleteSignInAfterSlide();
    ApplicationManager::scheduler->QueueRoutine(LastActionsRoutine);
}

engine::Routine HomeState::LastActionsRoutine() {
    Account& locAccount = engine::Require(DataManager::Get().GetYouAccount(), "account");
    if (locAccount.IsValidated() || locAccount.hasSeenAccountInfoPrompt) {
        // The flag outlives a visit that shows a prompt: it is cleared only on a visit where the
        // account is validated or has already seen one.
        locAccount.hasJustFinishedThePrologue = false;
    } else {
        const GuiManager& locGui = GuiManager::Get();
        QQuickItem* locPrompt =
            locAccount.status == AccountStatus::GUEST ? locGui.askAccountInfoPrompt : locGui.askEmailPrompt;
        engine::SetActive(locPrompt, true);
        // The routine stays here until the prompt is closed; only then does the prompt count as
        // seen and can a story or panel follow.
        co_await engine::WaitUntil([&] { return !engine::IsActiveSelf(locPrompt); });
        locAccount.hasSeenAccountInfoPrompt = true;
    }
    using Story = TutorialManager::StoryType;
    TutorialManager* locTutorials = ApplicationManager::tutorialManager;
    GameStateManager& locStates = GameStateManager::Get();
    // The branches exclude each other in order of priority. With a story due and a grid pending,
    // the story starts and the grid id stays pending for a later visit.
    if (locTutorials && DataManager::Get().GetDecks()->GetDeckCount() <= TutorialManager::MAX_DECKS_FOR_A_STORY &&
        locTutorials->ShouldShowTutorial(Story::TUTORIAL_STORY_FIRST_FORMULA,
                                         TutorialManager::MIN_LEVEL_TO_DISABLE_TUTORIAL)) {
        ApplicationManager::eventTrackingManager->TrackCompleteTutorialEvent();
        locTutorials->StartTutorialStory(Story::TUTORIAL_STORY_FIRST_FORMULA);
    } else if (const QString locGrid = locStates.GetPendingPreviousDailyRewardGridId(); !locGrid.isEmpty()) {
        co_await ShowDailyRewardPanel(locGrid);
        // Cleared only after the panel routine has ended, so an interrupted one leaves the id
        // pending.
        locStates.SetPendingPreviousDailyRewardGridId({});
    } else if (const auto* locMade =
                   engine::GetComponent<DailyQuestMenuLayout>(GuiManager::Get().dailyQuestMenuGui.Made());
               !(locTutorials && locTutorials->HasTutorialRunning()) && !(locMade && locMade->HasQuestBeenShowned()) &&
               !DailyQuestMenuLayout::GetDailyQuests().isEmpty()) {
        // A menu that was never made was never shown either.
        if (DailyQuestMenuLayout* locMenu = GuiManager::Get().GetDailyQuestGui())
            locMenu->OnDailyQuestButton();
    }
}

} // namespace Kestrom
