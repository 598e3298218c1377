#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace Kestrom {

/// Shown while the client waits for the server's answer.
class LoadingDialog : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, loadingText);
    LINK(engine::Label, loadingDotText);
    /// Seconds between two dots.
    FIELD(double, speed, 0.5);
    FIELD(int, dotCount, 20);
    /// The dots shown now.
    SHOWN(int, currentDotCount);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    double timeSinceLastUpdate = 0;
};

/// The player's place in the login queue.
class ConnectionQueueProgressLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, indexText);

public:
    void Progress(int parIndex);
    void Hide() { SetActive(false); }
};

} // namespace Kestrom
