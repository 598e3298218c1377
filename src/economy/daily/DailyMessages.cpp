/*
 * Turns server messages about daily rewards, daily quests and the gold miner into panels, notices
 * and pending state. RegisterDailyMessages ties each server name to its class;
 * DailyQuestNotification is not among them, because DailyQuestProgress queues it locally.
 * Depending on the current game state, a message acts at once or leaves something for a later
 * screen. Each ConcreteRun ends by awaiting Next(0), and two classes set a field in Run that their
 * ConcreteRun then reads.
 */
#include "economy/daily/DailyMessages.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/states/AccountStates.h"
#include "app/screens/states/HomeState.h"
#include "app/screens/states/IngameState.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/DailyQuest.h"
#include "data/store/DataManager.h"
#include "economy/daily/DailyQuestLayout.h"
#include "economy/daily/DailyRewardPanelLayout.h"
#include "economy/daily/GoldMinerClaimLayout.h"
#include "economy/rewards/RewardLayout.h"
#include "engine/text/Markup.h"
#include "engine/time/FrameLoop.h"
#include "home/top_bar/TopBarLayout.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/notices/NotificationsLayout.h"

namespace Kestrom {
namespace {

Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

DailyQuest* Quest(qint64 parId) {
    return DataManager::Get().GetData<DailyQuest>(parId);
}

} // namespace

void RegisterDailyMessages(MessageTable& parTable) {
    parTable.Add<NewDailyReward>("$newDailyReward");
    parTable.Add<NewDailyQuest>("$newDailyQuest");
    parTable.Add<ReplaceDailyQuest>("$replaceDailyQuest");
    parTable.Add<DailyQuestProgress>("$dailyQuestProgress");
    parTable.Add<AnnuityPending>("$annuityPending");
    parTable.Add<AnnuityClaimed>("$annuityClaimed");
}

// The grid ID is taken by value so that the coroutine keeps its own copy while it is suspended; a
// reference could outlive the caller's string.
engine::Routine ShowDailyRewardPanel(QString parPreviousGridId) {
    QPointer<DailyRewardPanelLayout> locPanel = GuiManager::Get().GetDailyRewardPanelGui();
    engine::Require(locPanel.data(), "daily reward panel").SetActive(true);
    const Account& locYou = You();
    co_await locPanel->ShowAndStampRoutine(parPreviousGridId, locYou.dailyRewardGridId, locYou.dailyRewardGridPosition);
}

engine::Routine NewDailyReward::ConcreteRun() {
    if (GameStateManager::Get().IsCurrentState<HomeState>())
        co_await ShowDailyRewardPanel(oldGridId);
    else
        GameStateManager::Get().SetPendingPreviousDailyRewardGridId(oldGridId);
    co_await Next(0);
}

engine::Routine NewDailyQuest::ConcreteRun() {
    DailyQuest* locQuest = Quest(id);
    const DailyQuestMenuLayout* locMenu = GuiManager::Get().GetDailyQuestGui();
    GameStateManager& locStates = GameStateManager::Get();
    // The notice is for a player who would not see the quest arrive: the menu has already shown
    // its quests, or another screen is open. It is held back right after the prologue.
    const bool locIsSeenLater = (locMenu && locMenu->HasQuestBeenShowned()) || !locStates.IsCurrentState<HomeState>();
    if (locIsSeenLater && !You().hasJustFinishedThePrologue)
        GuiManager::Get().notificationsLayout->DisplayMessage(Localise("NEW_DAILY_QUEST_RECEIVED"));
    // The quest becomes pending whether or not a notice was shown; the menu's next Refresh uses
    // this to highlight its row.
    if (locQuest)
        locStates.AddPendingNewDailyQuest(locQuest);
    co_await Next(0);
}

engine::Routine ReplaceDailyQuest::ConcreteRun() {
    // The quest must be pending before the menu refreshes, because Refresh reads the pending
    // quests for its highlights and then clears them.
    if (DailyQuest* locQuest = Quest(id))
        GameStateManager::Get().AddPendingNewDailyQuest(locQuest);
    if (DailyQuestMenuLayout* locMenu = GuiManager::Get().GetDailyQuestGui())
        locMenu->Refresh();
    co_await Next(0);
}

engine::Routine DailyQuestProgress::Run() {
    // This is no coroutine itself, so the lookup happens as soon as Run is called, and ConcreteRun
    // finds the quest already set.
    dailyQuest = Quest(id);
    return DelayedSchedulableServerAction::Run();
}

bool DailyQuestProgress::CanBeRun() const {
    return !GameStateManager::Get().IsCurrentState<IngameState>();
}

engine::Routine DailyQuestProgress::ConcreteRun() {
    const DailyQuest& locQuest = engine::Require(dailyQuest.data(), "daily quest");
    // A solo objective counts as complete on any progress message. Other quests need the count, so
    // 3 of 3 completes and 2 of 3 does not, except that a community event is not completed by its
    // count.
    const bool locIsComplete =
        DailyQuestSourceMethods::IsSoloObjective(locQuest.source) ||
        (locQuest.source != DailyQuestSource::COMMUNITY_EVENT && locQuest.progression >= locQuest.objective);
    if (locIsComplete) {
        RewardLayout& locOverlay = engine::Require(GuiManager::Get().GetRewardLayout(), "reward overlay");
        // The overlay keeps one entry per quest ID, so a repeated completion is only logged and
        // the first entry stays.
        if (locOverlay.completedDailyQuests.contains(locQuest.id))
            engine::Log::Warning(engine::FormatInvariant("Daily quest {0} has already been completed", locQuest.id));
        else
            locOverlay.completedDailyQuests.insert(locQuest.id, dailyQuest.data());
    } else {
        // The banner becomes an action of its own, with its fields given as name:value strings
        // such as id:7. It carries the ID and not the record, so the quest is looked up again when
        // the banner runs.
        ApplicationManager::scheduler->QueueAction(
            MakeAction<DailyQuestNotification>({"DailyQuestNotification", "id:" + QString::number(locQuest.id),
                                                "oldProgression:" + QString::number(oldProgression)}));
    }
    co_await Next(0);
}

engine::Routine DailyQuestNotification::ConcreteRun() {
    GuiManager::Get().RunDailyQuestNotification(Quest(id), oldProgression);
    co_await Next(0);
}

engine::Routine AnnuityPending::ConcreteRun() {
    // With the shop open the gold is claimed straight away; elsewhere the top bar only tells the
    // player that it is waiting.
    if (GameStateManager::Get().IsCurrentState<ShopState>())
        engine::Require(ApplicationManager::worldNetworkManager, "world connection").SendCommand("claimAnnuity");
    else
        TopBarLayout::Get().ShowAnnuityPendingNotification();
    co_await Next(0);
}

// A jackpot after a long absence gives GOLD_MINER_LONG_DELAY_JACKPOT, and a normal claim without
// one gives GOLD_MINER_REGULAR_GOLD.
QString AnnuityClaimed::TextKey(AnnuityRewardType parType, bool parIsLongDelay) {
    using enum AnnuityRewardType;
    return QString("GOLD_MINER_") + (parIsLongDelay ? "LONG_DELAY_" : "") +
           (parType == JACKPOT         ? "JACKPOT"
            : parType == ABOVE_AVERAGE ? "ABOVE_AVERAGE_GOLD"
                                       : "REGULAR_GOLD");
}

engine::Routine AnnuityClaimed::Run() {
    static const QMap<QString, AnnuityRewardType> GRADES{{"NORMAL", AnnuityRewardType::NORMAL},
                                                         {"ABOVE_AVERAGE", AnnuityRewardType::ABOVE_AVERAGE},
                                                         {"JACKPOT", AnnuityRewardType::JACKPOT}};
    // A grade of another name is shown as the ordinary one.
    maxAnnuityRewardType = GRADES.value(maxType, AnnuityRewardType::NORMAL);
    // The grade has to be set before this call, since ConcreteRun picks its text by it.
    return SchedulableServerAction::Run();
}

engine::Routine AnnuityClaimed::ConcreteRun() {
    QPointer<GoldMinerClaimLayout> locPanel = GuiManager::Get().GetGoldMinerClaimLayout();
    // The user name is escaped because it is inserted into a text with markup, where its
    // characters could otherwise be read as tags.
    engine::Require(locPanel.data(), "gold miner panel")
        .Show(Localise(TextKey(maxAnnuityRewardType, longDelay == 1), engine::markup::Escape(You().userName)));
    const double locStart = engine::FrameLoop::Get().RealTime();
    const double locDuration = locPanel->GetShowDuration();
    // The wait ends when the panel is destroyed, when something else hides it, or when its show
    // duration has passed in real time, whichever comes first.
    co_await engine::WaitUntil([&] {
        return !locPanel || !locPanel->IsActiveSelf() || engine::FrameLoop::Get().RealTime() - locStart >= locDuration;
    });
    // The panel may have been destroyed during the wait, in which case the QPointer is null.
    if (locPanel)
        locPanel->Hide();
    co_await Next(0);
}

} // namespace Kestrom
