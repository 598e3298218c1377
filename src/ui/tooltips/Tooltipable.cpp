/*
 * Turns hovering and touching an item into showing and hiding a panel. The event filter only notes
 * that the item was entered, and OnFrame takes that note and shows the panel at once or after the
 * delay. Show fetches the panel, Refresh writes the text and Place sets the position. The isShown
 * flag tells whether this item has put the panel up, and Refresh and Hide leave the panel alone
 * without it.
 */
#include "ui/tooltips/Tooltipable.h"

#include "data/localisation/Localise.h"
#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "ui/GuiManager.h"
#include "ui/tooltips/OnScreen.h"

namespace Kestrom {

bool Tooltipable::eventFilter(QObject*, QEvent* parEvent) {
    const QEvent::Type locType = parEvent->type();
    const bool locIsTouch = locType == QEvent::MouseButtonPress &&
                            static_cast<QMouseEvent*>(parEvent)->deviceType() == QInputDevice::DeviceType::TouchScreen;
    // Showing waits for the frame: Qt tells the item that was entered before the one that was left.
    if (locType == QEvent::HoverEnter || locIsTouch)
        hasJustBeenEntered = IsActiveAndEnabled();
    else if (locType == QEvent::HoverLeave)
        Hide();
    // False lets the event go on to the item, which still handles it as usual.
    return false;
}

void Tooltipable::OnFrame() {
    // A label withdraws this whenever its text changes.
    if (!Item()->acceptHoverEvents())
        Item()->setAcceptHoverEvents(true);

    const engine::Input& locInput = engine::Input::Get();
    // The exchange uses up the entry even when the message is empty, so a text that arrives later
    // does not pop up for an old entry.
    if (std::exchange(hasJustBeenEntered, false) && !message.isEmpty()) {
        isHeldByTouch = locInput.TouchCount() > 0;
        if (delayBeforeShow > 0)
            ShowAfterDelay(delayBeforeShow);
        else
            Show();
    }
    if (isHeldByTouch && locInput.TouchCount() == 0)
        Hide();
}

void Tooltipable::Show() {
    // Fetched on first use and kept. The QPointer becomes null if the panel is destroyed, and the
    // next Show then fetches it again.
    if (!tooltipLayout)
        tooltipLayout = GuiManager::Get().GetTooltipLayout(design);
    // Must come before Refresh, which returns at once while this is false.
    isShown = true;
    tooltipLayout->SetActive(false);
    Refresh();
    tooltipLayout->SetActive(true);
}

void Tooltipable::Refresh() {
    // The panel may be showing the text of another item.
    if (!isShown || !tooltipLayout)
        return;
    // The text goes in before Place, which reads the width and height of the panel.
    tooltipLayout->tooltipText->SetText(needLocalisation ? Localise(message) : message);
    Place();
}

void Tooltipable::Place() {
    constexpr double GAP = 10;
    const Anchor locCorner = dockCorrespondingCorner;
    const bool locIsRight = locCorner == Anchor::TOP_RIGHT || locCorner == Anchor::BOTTOM_RIGHT;
    // A bottom corner puts the panel above the item. With a height of 100 and the gap of 10, an
    // item whose top is at 80 has too little room, and the panel goes below.
    bool locIsBottom = locCorner == Anchor::BOTTOM_LEFT || locCorner == Anchor::BOTTOM_RIGHT;
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const QRectF locItem = Item()->mapRectToItem(locCanvas, Item()->boundingRect());
    // Pushed back onto the screen, the panel would cover its item; so it changes sides.
    if (!tooltipDock &&
        (locIsBottom ? locItem.top() : locCanvas->height() - locItem.bottom()) < tooltipLayout->height() + GAP)
        locIsBottom = !locIsBottom;
    const QPointF locDock = tooltipDock ? engine::ScreenPointOf(tooltipDock)
                                        : QPointF(locIsRight ? locItem.right() : locItem.left(),
                                                  locIsBottom ? locItem.top() - GAP : locItem.bottom() + GAP);
    // The offset of the docked corner from the panel's top left. A 120 by 40 panel docked by its
    // bottom right at (300, 200) starts at (180, 160).
    const QPointF locPivot(locIsRight ? tooltipLayout->width() : 0, locIsBottom ? tooltipLayout->height() : 0);
    tooltipLayout->setPosition(tooltipLayout->parentItem()->mapFromItem(locCanvas, locDock - locPivot));
    KeepOnScreen(*tooltipLayout);
}

void Tooltipable::Hide() {
    // Also drops an entry that OnFrame has not taken yet.
    hasJustBeenEntered = isHeldByTouch = false;
    if (std::exchange(isShown, false))
        engine::SetActive(tooltipLayout, false);
    StopAllRoutines();
}

void Tooltipable::ShowAfterDelay(double parSeconds) {
    StopAllRoutines();
    StartTimer(parSeconds, [this] { Show(); });
}

void Tooltipable::ShowForDelay(double parSeconds) {
    StopAllRoutines();
    Show();
    StartTimer(parSeconds, [this] { Hide(); });
}

} // namespace Kestrom
