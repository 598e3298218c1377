/*
 * Shows daily quests as rows, both in the quest menu and in the progress banners. Both take a row
 * from FreeRow, fill it with SetData and then activate it; deactivating a row gives it back for
 * reuse. The menu rebuilds its list in Refresh and uses up the pending quests held by
 * GameStateManager to choose the rows to highlight. A reroll spends the account's
 * canRerollDailyQuests flag, which all rows share.
 */
#include "economy/daily/DailyQuestLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/DailyQuest.h"
#include "data/store/DataManager.h"
#include "engine/scene/Objects.h"
#include "engine/text/Markup.h"
#include "engine/tween/Steps.h"
#include "home/top_bar/TopBarLayout.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

void Write(engine::Label* parLabel, const QString& parText) {
    if (parLabel)
        parLabel->SetText(parText);
}

// Gives the bar's share: 3 of 4 is 0.75. An objective of zero or less counts as full, which also
// avoids a division by zero. The result is not capped, so 5 of 4 gives 1.25.
double Fill(int parProgression, int parObjective) {
    return parObjective > 0 ? double(parProgression) / parObjective : 1;
}

// Takes the first inactive row that still exists and makes a new one only when there is none. The
// caller must activate the row before asking again, or the same one is handed out twice.
DailyQuestLayout* FreeRow(QList<QPointer<DailyQuestLayout>>& parRows, QQmlComponent* parTemplate, QQuickItem* parDock) {
    for (DailyQuestLayout* locRow : std::as_const(parRows))
        if (locRow && !locRow->IsActiveSelf())
            return locRow;
    auto* locRow = engine::Instantiate<DailyQuestLayout>(parTemplate, parDock);
    parRows.append(locRow);
    return locRow;
}

} // namespace

void DailyQuestLayout::OnCreate() {
    if (rerollButton)
        rerollButton->AddClickListener(this, &DailyQuestLayout::OnRerollButton);
}

void DailyQuestLayout::SetData(DailyQuest* parDailyQuest) {
    dailyQuest = parDailyQuest;
    const DailyQuest& locQuest = engine::Require(parDailyQuest, "daily quest");
    // The quest's number is padded to two digits, so quest 7 reads DAILY_QUEST_07_NAME. A solo
    // objective has no name and clears what a reused row showed before.
    Write(nameText, DailyQuestSourceMethods::IsSoloObjective(locQuest.source)
                        ? QString()
                        : Localise(QString("DAILY_QUEST_%1_NAME").arg(locQuest.questId, 2, 10, QChar('0'))));
    Write(descriptionText, Localise("DAILY_QUEST_" + locQuest.questType, locQuest.objective));
    // A reused row may still have these panels on from its last quest; Highlight comes after
    // SetData for that reason.
    engine::SetActive(appearancePanel, false);
    engine::SetActive(highlightPanel, false);
    if (memoriaRewardText) {
        engine::SetActive(memoriaRewardText, true);
        Write(memoriaRewardText, engine::markup::Escape(locQuest.rewardParam));
    }
    if (rewardImage) {
        using enum RewardType;
        // Reward types other than the two chests and dust get the gold picture.
        rewardSprite = locQuest.rewardType == BLUE_CHEST   ? boosterSprite
                       : locQuest.rewardType == DUST       ? dustSprite
                       : locQuest.rewardType == PINK_CHEST ? mythicSprite
                                                           : goldSprite;
    }
    flagSprite = defaultFlagSprite;
    if (progressImage)
        progressImage->setProperty("value", Fill(locQuest.progression, locQuest.objective));
    Write(progressText, QString("%1/%2").arg(locQuest.progression).arg(locQuest.objective));
    if (rerollButton) {
        const Account* locYou = DataManager::Get().GetYouAccount();
        // Only quests of the DAILY source can be rerolled, and only while the account still has
        // its reroll.
        rerollButton->SetActive(locYou && locYou->canRerollDailyQuests && locQuest.source == DailyQuestSource::DAILY);
    }
}

void DailyQuestLayout::OnRerollButton() {
    if (!dailyQuest)
        return;
    Account& locYou = engine::Require(DataManager::Get().GetYouAccount(), "account");
    // The flag is checked again on the click, because it may have been spent since this row was
    // filled.
    if (!locYou.canRerollDailyQuests)
        return;
    WorldNetworkManager& locWorld = engine::Require(ApplicationManager::worldNetworkManager, "world connection");
    // The parameter is appended before the command is sent, so that the command goes out with the
    // quest's ID.
    locWorld.AppendParameter("id", dailyQuest->id);
    locWorld.SendCommand("rerollDailyQuest");
    if (DailyQuestMenuLayout* locMenu = GuiManager::Get().GetDailyQuestGui())
        locMenu->HideAllRerollButtons();
    // The reroll is marked as spent at once, without waiting for an answer: another click stops at
    // the check above, and rows filled from now on hide their button.
    locYou.canRerollDailyQuests = false;
}

void DailyQuestLayout::Highlight() {
    // Switching the panel off first gives a fresh activation even when it was already on.
    engine::SetActive(highlightPanel, false);
    engine::SetActive(highlightPanel, true);
}

void DailyQuestMenuLayout::OnCreate() {
    engine::Subscribe(backgroundButton.data(), &Clickable::onClick, this, &DailyQuestMenuLayout::Hide);
    continueButton->AddClickListener(this, &DailyQuestMenuLayout::Hide);
}

QList<DailyQuest*> DailyQuestMenuLayout::GetDailyQuests() {
    return DataManager::Get().GetCurrentlyActiveDailyQuests();
}

void DailyQuestMenuLayout::OnDailyQuestButton() {
    SetActive(!IsActiveSelf());
}

void DailyQuestMenuLayout::Refresh() {
    GameStateManager& locStates = GameStateManager::Get();
    // The pending quests are taken here because they are cleared at the end, after the rows have
    // been highlighted.
    const QList<DailyQuest*> locPending = locStates.GetNewPendingDailyQuests();
    // Every row is freed before the list is filled again. Without this, FreeRow would find the old
    // rows active and add new ones at each refresh; with three rows and two quests, two are reused
    // and the third stays hidden.
    for (DailyQuestLayout* locRow : std::as_const(dailyQuestEntryLayouts))
        engine::SetActive(locRow, false);
    bool locHasRows = false;
    for (DailyQuest* locQuest : GetDailyQuests()) {
        // Solo objectives get no row in this menu, and they do not count against the text that
        // says there are no quests.
        if (DailyQuestSourceMethods::IsSoloObjective(locQuest->source))
            continue;
        DailyQuestLayout* locRow = FreeRow(dailyQuestEntryLayouts, rowTemplate, dailyQuestPanel);
        if (!locRow)
            continue;
        locRow->SetData(locQuest);
        // Shown rows keep the order of the quests: each new one goes last.
        engine::SetParent(locRow, nullptr);
        engine::SetParent(locRow, dailyQuestPanel);
        locRow->SetActive(true);
        locHasRows = true;
        if (locPending.contains(locQuest))
            locRow->Highlight();
    }
    engine::SetActive(noQuestText, !locHasRows);
    // The new quests have now been presented, so the next refresh shows them without a highlight.
    locStates.ClearNewPendingDailyQuest();
    TopBarLayout::Get().HideDailyQuestNotification();
    hasQuestsBeenShowned = true;
}

void DailyQuestMenuLayout::HideAllRerollButtons() {
    for (DailyQuestLayout* locRow : std::as_const(dailyQuestEntryLayouts))
        if (locRow && locRow->rerollButton)
            locRow->rerollButton->SetActive(false);
}

void DailyQuestNotificationLayout::RunNotifications(DailyQuest* parDailyQuest, int parOldProgression) {
    const DailyQuest& locQuest = engine::Require(parDailyQuest, "daily quest");
    DailyQuestLayout* locRow = FreeRow(dailyQuestLayouts, rowTemplate, rowDock);
    if (!locRow)
        return;
    locRow->SetData(parDailyQuest);
    locRow->SetActive(true);
    engine::SetParent(locRow, rowDock);
    // SetData has already put the bar at the new progress; it goes back to the old one so that the
    // animation has a way to go. The text keeps the new count.
    if (locRow->progressImage)
        locRow->progressImage->setProperty("value", Fill(parOldProgression, locQuest.objective));
    // The time is the part of fillDuration that matches the gain: going from 1 to 3 of 4 takes
    // half of it. Progress that went down gives a negative time, which is raised to zero where it
    // is used.
    const double locSeconds =
        locQuest.objective > 0 ? fillDuration * (locQuest.progression - parOldProgression) / locQuest.objective : 0;
    const double locTarget = Fill(locQuest.progression, locQuest.objective);
    // The routine runs on after this function has returned, so it is given a weak pointer and
    // plain values instead of references to locals.
    QPointer<DailyQuestLayout> locHeld = locRow;
    const double locDelay = autoCloseDelay;
    StartRoutine([locHeld, locTarget, locSeconds, locDelay]() -> engine::Routine {
        if (locHeld && locHeld->progressImage)
            engine::tween::To(locHeld->progressImage, "value", locTarget, std::max(locSeconds, 0.0));
        // The row stays for the length of the animation plus the closing delay, even when there is
        // nothing to animate.
        co_await engine::Seconds{std::max(locSeconds, 0.0) + locDelay};
        // Hiding the row ends the banner and makes it available to FreeRow again, unless it was
        // destroyed in the meantime.
        if (locHeld)
            locHeld->SetActive(false);
    });
}

} // namespace Kestrom
