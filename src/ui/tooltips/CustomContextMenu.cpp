/*
 * Fills, places and closes a context menu. While the menu is enabled, a ClickWatcher filters the
 * stage's events, and OnLateFrame polls it to decide whether to hide. An empty menu is hidden
 * there too, so items must be added before the late frame that follows ShowAt.
 */
#include "ui/tooltips/CustomContextMenu.h"

#include "data/localisation/Localise.h"
#include "ui/tooltips/OnScreen.h"

namespace Kestrom {

void ClickWatcher::Start() {
    hasSeenPress = hasSeenClick = false;
    engine::Stage::Get().installEventFilter(this);
}

void ClickWatcher::Stop() {
    hasSeenClick = false;
    if (engine::Stage::Exists())
        engine::Stage::Get().removeEventFilter(this);
}

bool ClickWatcher::eventFilter(QObject*, QEvent* parEvent) {
    const QEvent::Type locType = parEvent->type();
    if (locType == QEvent::MouseButtonPress || locType == QEvent::TouchBegin)
        hasSeenPress = true;
    else if (locType == QEvent::MouseButtonRelease || locType == QEvent::TouchEnd)
        hasSeenClick = hasSeenPress;
    // Never consumes the event, so the click still reaches whatever lies under it.
    return false;
}

void CustomContextMenuItem::OnCreate() {
    engine::Subscribe(contextItemButton, &Clickable::onClick, this, [this] { onClickCallbacks.Run(); });
}

void CustomContextMenu::AddMenuItem(const QString& parKey, Callback parOnClick) {
    auto* locItem = engine::Instantiate<CustomContextMenuItem>(itemTemplate, itemDock);
    locItem->SetText(Localise(parKey));
    locItem->onClickCallbacks.Add(std::move(parOnClick));
    menuItems.append(locItem);
    // The click that refills an open menu must not close it.
    if (IsActiveAndEnabled())
        clicks.Start();
}

void CustomContextMenu::ClearMenuItems() {
    // The list is emptied before the items are destroyed, so IsEmpty is already true meanwhile.
    for (CustomContextMenuItem* locItem : std::exchange(menuItems, {})) {
        engine::SetActive(locItem, false);
        engine::Destroy(locItem);
    }
}

void CustomContextMenu::ShowAt(QPointF parPoint) {
    setPosition(parentItem()->mapFromItem(engine::Stage::Get().Canvas(), parPoint));
    SetActive(true);
}

void CustomContextMenu::Hide() {
    ClearMenuItems();
    SetActive(false);
}

bool CustomContextMenu::HideShown() {
    // shown still points to a menu after it was hidden, hence the visibility check.
    if (!shown || !shown->isVisible())
        return false;
    shown->Hide();
    return true;
}

void CustomContextMenu::OnLateFrame() {
    if (clicks.HasSeenClick() || IsEmpty())
        return Hide();
    engine::Stage::Get().UpdateLayouts();
    KeepOnScreen(*this);
}

} // namespace Kestrom
