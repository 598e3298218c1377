/*
 * Gives controls their hover signals and their movement by keyboard. Both signals follow from
 * `isHovered`, so whatever changes it raises them.
 */
#include "ui/kit/Selectable.h"

namespace Kestrom {

Selectable::Selectable() {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    setAcceptHoverEvents(true);
    connect(this, &Selectable::isHoveredChanged, this, [this] {
        if (isHovered)
            emit onPointerEnter();
        else
            emit onPointerExit();
    });
}

void Selectable::OnDisable() {
    // A disabled control may get no leave event, so the hover is ended here.
    isHovered = false;
    setFocus(false);
}

void Selectable::keyPressEvent(QKeyEvent* parEvent) {
    QQuickItem* locNeighbour = nullptr;
    if (const int locKey = parEvent->key(); locKey == Qt::Key_Backtab || locKey == Qt::Key_Up || locKey == Qt::Key_Left)
        locNeighbour = selectPrevious;
    else if (locKey == Qt::Key_Tab || locKey == Qt::Key_Down || locKey == Qt::Key_Right)
        locNeighbour = parEvent->modifiers().testFlag(Qt::ShiftModifier) ? selectPrevious : selectNext;

    // The neighbour may be a mere container, so the control is sought within it. Without one the
    // key goes on to the parent.
    if (auto* locControl = engine::GetComponentInChildren<Selectable>(locNeighbour))
        locControl->Select();
    else
        parEvent->ignore();
}

} // namespace Kestrom
