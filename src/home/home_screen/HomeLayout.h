#pragma once

#include "economy/events/EventBanners.h"
#include "engine/scene/Behaviour.h"

namespace Kestrom {

class CommunityEvent;

/// A button of the home screen that opens a configured link.
class NewsButton : public QObject {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, buttonKeyword);
    /// The name of the setting that holds the link.
    FIELD(QString, newsUrl);
    FIELD(QString, newsSprite);
    LINK(Kestrom::QuorinButtonDock, quorinButtonDock);
};

/// What is going on for the account, in three slots: events and recruiting first, news in what is left.
/// Beside them stands the war-effort medallion.
class HomeLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, recruitFriendButton);
    LIST(Kestrom::NewsButton, newsButtons);
    LINK(Kestrom::CommunityEventBannerLayout, tournamentEventPanel);
    LINK(Kestrom::EventPanelLayout, eggHatchingEventPanel);

    LINK(QQuickItem, medallionPanel);
    LINK(QQuickItem, medallionOnPanel);
    LINK(QQuickItem, medallionOffPanel);
    LINK(QQuickItem, medallionTierOneLightPanel);
    LINK(QQuickItem, medallionNewsPanel);
    LINK(Kestrom::QuorinButtonDock, medallionNewsButton);
    SHOWN(double, medallionProgress);

public:
    static constexpr int DISPLAYED_EVENT_COUNT = 3;
    /// The setting that holds the link of the war-effort page.
    static constexpr auto WAR_EFFORT_URL = "warEffortUrl";

    void OnRecruitFriendButton();
    void OnTournamentButton();
    void OnEggHatchingButton();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// The world's figures are a shared panel, drawn only over this screen.
    void ShowStatistics(bool parIsShown);
    void UpdateMedalStatus();
    void UpdateEventStatus();
    engine::Routine RefreshEventsRoutine();
    void ShowEvent(const CommunityEvent& parEvent);
    void RefreshDisplayedEvents();
    void InitialiseNewsButton(NewsButton& parNewsButton);

    QList<CommunityEvent*> currentCommunityEvents;
    engine::RoutineHandle refreshRoutine;
};

/// Watches the local clock for the hour of the home creature.
class HomeBeastApparition : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    /// Says each frame whether it is the hour's last ten minutes.
    void OnFrame() override;
};

} // namespace Kestrom
