#pragma once

#include "app/screens/SceneLayout.h"
#include "ui/kit/Toggle.h"

namespace Kestrom {

class CommunityEventLayout;

/// The root of the community event scene: the egg's screen, and the invitations' screen when such an event runs.
class CommunityEventSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("economy/events/CommunityEventLayout.h")

    LINK(Kestrom::CommunityEventLayout, eggHatchingEventLayout);
    LINK(Kestrom::CommunityEventLayout, inviteYourFriendEventLayout);
    LINK(Kestrom::Toggle, eggTab);
    LINK(Kestrom::Toggle, inviteTab);
    /// Holds the tabs; hidden while there is only one screen to show.
    LINK(QQuickItem, tabs);

public:
    SceneType GetSceneType() const override { return SceneType::COMMUNITY_EVENT; }
    /// The screen that is shown.
    CommunityEventLayout* GetCommunityEventLayout() const;
    /// Shows the invitations' screen, or the egg's.
    void ShowScreen(bool parIsInvite);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace Kestrom
