#pragma once

#include "engine/text/Label.h"
#include "ui/Callbacks.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {

/// Notices a whole click anywhere in the window. The release of the click that opened a menu is none.
class ClickWatcher : public QObject {
public:
    void Start();
    void Stop();
    bool HasSeenClick() const { return hasSeenClick; }

protected:
    bool eventFilter(QObject* parWindow, QEvent* parEvent) override;

private:
    bool hasSeenPress = false;
    bool hasSeenClick = false;
};

class CustomContextMenuItem : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, contextItemButton);
    LINK(engine::Label, itemText);

public:
    void SetText(const QString& parText) { itemText->SetText(parText); }

    Callbacks onClickCallbacks;

protected:
    void OnCreate() override;
};

/// A menu that is filled on demand, stays on screen, and closes at the next click. Its look is `ContextMenuPanel`.
class CustomContextMenu : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, itemTemplate);
    LINK(QQuickItem, itemDock);

public:
    void AddMenuItem(const QString& parKey, Callback parOnClick);
    void ClearMenuItems();
    bool IsEmpty() const { return menuItems.isEmpty(); }
    /// Activates it with its top left corner at a screen point.
    void ShowAt(QPointF parPoint);
    void Hide();
    /// Hides the menu that is open, if one is; answers whether one was.
    static bool HideShown();

protected:
    void OnEnable() override {
        clicks.Start();
        shown = this;
    }
    void OnLateFrame() override;
    void OnDisable() override { clicks.Stop(); }

private:
    QList<QPointer<CustomContextMenuItem>> menuItems;
    ClickWatcher clicks;
    static inline QPointer<CustomContextMenu> shown;
};

} // namespace Kestrom
