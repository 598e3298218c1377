/*
 * Routes every change of isOn, by click or assignment, through one handler that updates the group
 * first and then tells listeners unless the change is quiet.
 */
#include "ui/kit/Toggle.h"

#include <QScopedValueRollback>

namespace Kestrom {

Toggle::Toggle() {
    connect(this, &Toggle::isOnChanged, this, [this] {
        UpdateGroup();
        if (!isQuiet)
            emit onValueChanged(isOn);
    });
}

void Toggle::SetIsOnWithoutNotify(bool parIsOn) {
    const QScopedValueRollback locQuiet(isQuiet, true);
    isOn = parIsOn;
}

void Toggle::OnClicked() {
    if (!isOn || !group || group->allowSwitchOff)
        isOn = !isOn;
}

void Toggle::componentComplete() {
    UpdateGroup();
    Clickable::componentComplete();
}

void Toggle::UpdateGroup() {
    if (!group)
        return;
    Toggle* locFormer = group->activeToggle;
    if (isOn && locFormer != this) {
        // Set first, so that the former toggle's own UpdateGroup, run as it goes off, leaves the
        // group alone.
        group->activeToggle = this;
        if (locFormer) {
            const QScopedValueRollback locQuiet(locFormer->isQuiet, isQuiet);
            locFormer->isOn = false;
        }
    } else if (!isOn && locFormer == this) {
        group->activeToggle = nullptr;
    }
}

} // namespace Kestrom
