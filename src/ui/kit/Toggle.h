#pragma once

#include "ui/kit/Clickable.h"

namespace Kestrom {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT

    /// A click on the toggle that is on turns it off.
    FIELD(bool, allowSwitchOff);

public:
    Toggle* ActiveToggle() const { return activeToggle; }

private:
    friend class Toggle;
    QPointer<Toggle> activeToggle;
};

/// A control that each click turns on or off. Its looks are `CheckBox`, `TabToggle` and `IconToggle`.
class Toggle : public Clickable {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(bool, isOn);
    LINK(Kestrom::ToggleGroup, group);

public:
    Toggle();

    void SetIsOnWithoutNotify(bool parIsOn);

signals:
    /// For a change by the player and for an assignment to `isOn` alike.
    void onValueChanged(bool parIsOn);

protected:
    void OnClicked() override;
    void componentComplete() override;

private:
    void UpdateGroup();

    bool isQuiet = false;
};

} // namespace Kestrom
