#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// The on-screen error panel. Once shown, it stays until the player quits through it, or signs out.
class DebugLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, exitButton);
    SHOWN(QString, debugText);
    SHOWN(QString, versionText);
    SHOWN(QString, gameIdText);

public:
    void ResetLayout();
    void Show() { SetActive(true); }
    /// Appends a line of markup.
    void AddText(const QString& parCondition) { debugText = *debugText + parCondition + '\n'; }

protected:
    void OnCreate() override;
};

} // namespace Kestrom
