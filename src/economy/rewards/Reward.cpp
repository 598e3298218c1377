/*
 * Plays rewards one at a time and then leads the player to the next screen. A reward fills its
 * panel, shows it in the overlay with a text for its origin, and passes on through Next. The
 * reward constructed last also releases the scheduler's waiting actions, tracked through the
 * shared hackLastReward pointer. RewardCompleted picks the destination from the type of game just
 * played and the state of the account.
 */
#include "economy/rewards/Reward.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/chests/ChestOpeningLayout.h"
#include "economy/rewards/RewardLayout.h"
#include "economy/rewards/RewardMessages.h"
#include "engine/text/Markup.h"
#include "home/tutorial/TutorialManager.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "signin/EventTrackingManager.h"
#include "ui/GuiManager.h"
#include "ui/sound/SoundManager.h"

namespace Kestrom {
namespace {

Scheduler& TheScheduler() {
    return engine::Require(ApplicationManager::scheduler, "scheduler");
}

// Null counts as not shown. Qt reports an item as invisible when one of its parents is hidden, so
// a panel in a hidden parent does not count either.
bool IsShown(QQuickItem* parPanel) {
    return parPanel && parPanel->isVisible();
}

} // namespace

// The last two names have no leading dollar sign and begin with a capital, so the spelling cannot
// be derived from the pattern of the others.
void RegisterRewardMessages(MessageTable& parTable) {
    parTable.Add<CoinReward>("$coinReward");
    parTable.Add<GemReward>("$gemReward");
    parTable.Add<DustReward>("$dustReward");
    parTable.Add<GoldMinerReward>("$goldMinerReward");
    parTable.Add<MiniChestReward>("$miniChestReward");
    parTable.Add<ArenaTicketReward>("$arenaTicketReward");
    parTable.Add<PhantomArenaTicketReward>("$phantomArenaTicketReward");
    parTable.Add<ArenaPointReward>("$arenaPointReward");
    parTable.Add<ArenaTicketFragmentReward>("$arenaTicketFragmentReward");
    parTable.Add<ChestReward>("$chestReward");
    parTable.Add<CardReward>("$cardReward");
    parTable.Add<GoldCardReward>("$goldCardReward");
    parTable.Add<AvatarReward>("$avatarReward");
    parTable.Add<OrbReward>("$orbReward");
    parTable.Add<CardBackReward>("$cardBackReward");
    parTable.Add<WellReward>("$wellReward");
    parTable.Add<BundleReward>("$bundleReward");
    parTable.Add<FeatureReward>("$featureReward");
    parTable.Add<ActReward>("$actReward");
    parTable.Add<BlueprintReward>("BlueprintReward");
    parTable.Add<RewardCompleted>("RewardCompleted");
}

// Each new reward replaces the previous one here. If three are built before the first is played,
// only the third releases the waiting actions.
Reward::Reward() {
    ApplicationManager::hackLastReward = this;
}

// Holds a reward back during a match, a tutorial, a purchase or the opening of a chest, so that it
// does not cover them.
bool Reward::CanBeRun() const {
    const GuiManager& locGui = GuiManager::Get();
    const TutorialManager* locTutorials = ApplicationManager::tutorialManager;
    return !IngameSceneLayout::GetQuorinGame() && !(locTutorials && locTutorials->HasTutorialRunning()) &&
           !IsShown(locGui.purchaseLayout.Made()) && !IsShown(locGui.gemPurchasePanelLayout.Made()) &&
           !ChestOpeningUiLayout::IsAnyChestOpening();
}

// Splits source at underscores: "dailyQuest_42" gives the key REWARD_ORIGIN_DAILYQUEST, the
// argument 42 and the card of quest 42. Pieces after the second are ignored.
engine::Routine Reward::GetStartRoutine(QPointer<EntryRewardLayout> parPanel) {
    const QStringList locPieces = source.split('_');
    const QString locWord = locPieces.value(0);
    const Account* locYou = DataManager::Get().GetYouAccount();
    // A recruitment reward is not displayed to a player who refuses friend requests, but the
    // release at the end still takes place.
    if (!(locWord.toUpper() == "RECRUITMENT" && locYou && locYou->refuseFriendRequests)) {
        const QString locKey = "REWARD_ORIGIN_" + locWord.toUpper();
        if (locWord == "accountActivated" && ApplicationManager::eventTrackingManager)
            ApplicationManager::eventTrackingManager->TrackCompleteRegistrationEvent();
        RewardLayout& locOverlay = engine::Require(GuiManager::Get().GetRewardLayout(), "reward overlay");
        // Hides a quest card left by an earlier reward; DisplayDailyQuest below is called only for
        // a reward that names a quest.
        engine::SetActive(locOverlay.dailyQuestLayout, false);
        QString locOrigin;
        if (locPieces.size() < 2) {
            locOrigin = Localise(locKey);
        } else {
            // A quest id that is not a number names no quest: the reward shows without its card.
            if (const auto locQuestId = engine::TryParse<qint64>(locPieces[1]);
                locQuestId && (locWord == "dailyQuest" || locWord == "soloObjective"))
                locOverlay.DisplayDailyQuest(*locQuestId);
            // Escaped so that markup characters in the piece show as plain text.
            locOrigin = Localise(locKey, engine::markup::Escape(locPieces[1]));
        }
        co_await locOverlay.DisplayRewardRoutine(locOrigin, parPanel);
    }
    co_await ReleaseWaitingActions();
}

engine::Routine Reward::ReleaseWaitingActions() {
    if (ApplicationManager::hackLastReward == this) {
        // Cleared before the wait, so that a reward constructed meanwhile can register itself
        // without being erased afterwards.
        ApplicationManager::hackLastReward = nullptr;
        co_await TheScheduler().EmptyWaitingActionsInScheduler();
    }
}

// A missing panel is allowed: filling is skipped and the overlay still runs with a null panel.
engine::Routine Reward::ConcreteRun() {
    QPointer<EntryRewardLayout> locPanel =
        engine::Require(GuiManager::Get().GetRewardLayout(), "reward overlay").GetRewardPanel(GetRewardType());
    // A panel that cannot be filled is not shown, and what waits for the rewards still runs.
    const auto locFill = [&] {
        locPanel->ShowIcon(GetInfoType(), GetInfoValue());
        FillPanel(*locPanel);
    };
    if (locPanel && !engine::Guard(locFill)) {
        engine::SetActive(locPanel, false);
        co_await ReleaseWaitingActions();
        // Next runs on this path as well, or the actions after this reward would not get their
        // turn.
        co_return co_await Next(0);
    }
    co_await GetStartRoutine(locPanel);
    co_await Next(0);
}

void QuantityReward::FillPanel(EntryRewardLayout& parPanel) {
    if (parPanel.text)
        parPanel.text->SetText(GetText());
}

// Keeps the player on the current screen while a level-up reward is still pending.
bool RewardCompleted::CanBeRun() const {
    return !ApplicationManager::hackLevelUpReward;
}

// The order of the tests matters. A pending daily reward grid sends the player home whatever the
// game was, and an unfinished prologue comes before practice and arena.
engine::Routine RewardCompleted::ConcreteRun() {
    GameStateManager& locStates = GameStateManager::Get();
    const Account& locYou = engine::Require(DataManager::Get().GetYouAccount(), "account");
    const GameMode locMode = locYou.currentGameMode;
    using enum MessageType;
    using Type = QuorinGame::GameType;
    if (!locStates.GetPendingPreviousDailyRewardGridId().isEmpty()) {
        locStates.HandleMessage(GO_TO_HOME);
    } else if (gameType == Type::PVE) {
        if (!locYou.IsPrologueCompleted())
            locStates.HandleMessage(GO_TO_PROLOGUE);
        else if (locYou.hasJustFinishedThePrologue)
            ApplicationManager::worldNetworkManager->StartRoutine(GuiManager::Get().OnPrologueCompleted());
        else if (isPractice)
            locStates.HandleMessage(GO_TO_DECK_SELECTION);
        else
            locStates.HandleMessage(locMode == GameMode::ARENA ? GO_TO_PANDORA_MODE : GO_TO_SOLO_MODE);
    } else if (gameType == Type::PVP) {
        if (locStates.privateLobby) {
            locStates.HandleMessage(GO_TO_LOBBY);
            co_await TheScheduler().EmptyWaitingActionsInScheduler();
        } else {
            // Reached only without a lobby: a private game then ends at home, while one whose
            // lobby still exists returns to it above.
            locStates.HandleMessage(locMode == GameMode::ARENA     ? GO_TO_PANDORA_MODE
                                    : locMode == GameMode::PRIVATE ? GO_TO_HOME
                                                                   : GO_TO_DECK_SELECTION);
        }
    } else {
        locStates.HandleMessage(GO_TO_HOME);
    }
    if (SoundManager* locSound = ApplicationManager::soundManager)
        locSound->PlayOutgameClip();
    // Runs for every destination, after the change of screen has been requested, so the waiting
    // actions follow that request.
    co_await TheScheduler().EmptyWaitingActionsInScheduler();
    co_await Next(0);
}

} // namespace Kestrom
