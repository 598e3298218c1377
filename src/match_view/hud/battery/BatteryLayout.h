#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// A small gauge of the device's charge, with a symbol while it charges. It shows only on a device that has a
/// battery of its own; where the system then fails to tell the charge, it shows half a charge.
class BatteryLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// The share of the gauge that is filled, from 0 to 1.
    SHOWN(double, fillAmount, 0.5);
    /// Whether the gauge is drawn at all.
    SHOWN(bool, hasBattery, false);
    LINK(QQuickItem, statusImage);

public:
    static constexpr double REFRESH_PERIOD = 30;
    static constexpr int STATE_UNPLUGGED = 1;
    static constexpr int STATE_CHARGING = 2;
    static constexpr int STATE_FULL = 3;

    static void GetBatteryInfo(int& parState, double& parLevel);

protected:
    void OnEnable() override;

private:
    engine::Routine Refresh();
};

} // namespace Kestrom
