#pragma once

#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// The home screen's button for a community event.
class CommunityEventBannerLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, button);

public:
    QString GetDefaultButtonSprite() const { return defaultButtonSprite; }

protected:
    void OnCreate() override { defaultButtonSprite = button->GetButtonIconSprite(); }

private:
    QString defaultButtonSprite;
};

/// A banner that also counts down to its event's end, and can wear a tag.
class EventPanelLayout : public CommunityEventBannerLayout {
    Q_OBJECT
    QML_ELEMENT

    /// Empty when no end is shown.
    SHOWN(QString, eventCountdownText);
    FIELD(QString, eventTagSprite);

public:
    void RefreshEventEnd(qint64 parEndTime);
    void ShowEventTag();
    void HideEventTag() { button->SetSprite(GetDefaultButtonSprite()); }
};

} // namespace Kestrom
