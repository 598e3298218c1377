/*
 * Opens the list by moving the overlay from the control to the canvas, and closes it by taking it
 * back. A choice and an assignment both reach listeners through `valueChanged`, unless `isQuiet`
 * is set.
 */
#include "ui/kit/Dropdown.h"

#include "engine/scene/Stage.h"

#include <QScopedValueRollback>

namespace Kestrom {

Dropdown::Dropdown() {
    connect(this, &Dropdown::valueChanged, this, [this] {
        if (!isQuiet)
            emit onValueChanged(value);
    });
    connect(this, &Selectable::interactableChanged, this, &Dropdown::Close);
}

void Dropdown::SetValueWithoutNotify(int parIndex) {
    const QScopedValueRollback locQuiet(isQuiet, true);
    value = parIndex;
}

void Dropdown::Choose(int parIndex) {
    // Closed first, so that listeners to the new value find the list shut.
    Close();
    value = parIndex;
}

void Dropdown::Close() {
    isOpen = false;
    if (overlay)
        overlay->setParentItem(this);
}

void Dropdown::OnClicked() {
    if (!overlay || options->isEmpty())
        return;
    QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    // Measured at each opening, since the box may have moved.
    screenRect = mapRectToItem(locCanvas, boundingRect());
    overlay->setParentItem(locCanvas);
    isOpen = true;
}

void Dropdown::OnDisable() {
    Clickable::OnDisable();
    Close();
}

} // namespace Kestrom
