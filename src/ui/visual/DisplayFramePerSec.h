#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// A line across the top of the screen with the smoothed time of a frame, for measuring a scene by eye.
class DisplayFramePerSec : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(QString, text);

public:
    /// Seconds, following each frame's time by a tenth of the difference.
    double deltaTime = 0;

protected:
    void OnFrame() override;
};

} // namespace Kestrom
