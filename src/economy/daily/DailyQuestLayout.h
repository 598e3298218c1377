#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/kit/Clickable.h"
#include "ui/widgets/QuorinButtonDock.h"

// The daily quests: one row per quest, the menu that lists them and the banner that shows a quest's progress.
namespace Kestrom {

class DailyQuest;

/// One quest: its name, its task, its reward and how far the player has come.
class DailyQuestLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, nameText);
    LINK(engine::Label, descriptionText);
    LINK(engine::Label, memoriaRewardText);
    LINK(engine::Label, progressText);
    /// Filled from 0 to 1 through its "value".
    LINK(QQuickItem, progressImage);
    LINK(QQuickItem, rewardImage);
    /// What the reward picture shows.
    SHOWN(QString, rewardSprite);
    FIELD(QString, goldSprite);
    FIELD(QString, dustSprite);
    FIELD(QString, boosterSprite);
    FIELD(QString, mythicSprite);
    SHOWN(QString, flagSprite);
    FIELD(QString, defaultFlagSprite);
    LINK(Kestrom::QuorinButtonDock, rerollButton);
    LINK(QQuickItem, appearancePanel);
    /// Its animation plays each time it is shown.
    LINK(QQuickItem, highlightPanel);

public:
    void SetData(DailyQuest* parDailyQuest);
    void OnRerollButton();
    void Highlight();

    QPointer<DailyQuest> dailyQuest;

protected:
    void OnCreate() override;
};

/// The list of today's quests, opened from the top bar.
class DailyQuestMenuLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, backgroundButton);
    LINK(Kestrom::QuorinButtonDock, continueButton);
    LINK(QQmlComponent, rowTemplate);
    LINK(QQuickItem, dailyQuestPanel);
    LINK(QQuickItem, noQuestText);

public:
    void Refresh();
    void OnDailyQuestButton();
    void Hide() { SetActive(false); }
    bool HasQuestBeenShowned() const { return hasQuestsBeenShowned; }
    bool HasDailyQuests() const { return !GetDailyQuests().isEmpty(); }
    static QList<DailyQuest*> GetDailyQuests();
    void HideAllRerollButtons();

    QList<QPointer<DailyQuestLayout>> dailyQuestEntryLayouts;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    bool hasQuestsBeenShowned = false;
};

/// Rows that fill their bar from the old progress to the new one, then close by themselves.
class DailyQuestNotificationLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// Seconds that a bar takes from empty to full.
    FIELD(double, fillDuration, 10);
    /// Seconds that a row stays once its bar has filled.
    FIELD(double, autoCloseDelay, 3);
    LINK(QQuickItem, rowDock);
    LINK(QQmlComponent, rowTemplate);

public:
    void RunNotifications(DailyQuest* parDailyQuest, int parOldProgression);

    QList<QPointer<DailyQuestLayout>> dailyQuestLayouts;
};

} // namespace Kestrom
