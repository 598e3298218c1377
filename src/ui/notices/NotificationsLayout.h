#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace Kestrom {

/// The banner that shows a short text for a few seconds, counted from the first text of a run.
class NotificationsLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, outgameNotificationDock);
    LINK(QQuickItem, ingameNotificationDock);
    LINK(QQuickItem, worldReconnectionPanel);
    LINK(QQuickItem, infoMessagePanel);
    LINK(engine::Label, infoMessageText);
    FIELD(double, messageTimeOut, 5);

public:
    /// The text is markup, already localised.
    void DisplayMessage(const QString& parText);
    void DisplayErrorMessage(const QString& parText) { DisplayMessage(parText); }
    void HideMessage();

protected:
    void OnCreate() override { engine::SetActive(infoMessagePanel, false); }

private:
    engine::RoutineHandle hideTimer;
};

} // namespace Kestrom
