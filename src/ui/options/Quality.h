#pragma once

#include "engine/scene/Behaviour.h"

// What follows the graphics quality that the options set.
namespace Kestrom {

/// Lets a scene file leave costly decoration out: `visible: Quality.isHigh`, and keep its backdrop still when the
/// player wants it so: `running: Quality.isBackgroundAnimated`.
class Quality : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    SHOWN(bool, isHigh);
    SHOWN(bool, isBackgroundAnimated);

public:
    Quality();
};

} // namespace Kestrom
