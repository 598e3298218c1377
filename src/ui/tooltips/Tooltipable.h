#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace Kestrom {

class TooltipLayout;

/// Shows a text in a shared panel while the pointer, or a finger, rests on its item.
class Tooltipable : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class TooltipDesign { STONE, PAPER };
    Q_ENUM(TooltipDesign)
    enum class Anchor { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
    Q_ENUM(Anchor)

    FIELD(Kestrom::Tooltipable::TooltipDesign, design);
    /// The corner of the panel that is put on the dock.
    FIELD(Kestrom::Tooltipable::Anchor, dockCorrespondingCorner);
    /// Left out, the panel goes below the item for a top corner and above it for a bottom one.
    LINK(QQuickItem, tooltipDock);
    FIELD(bool, needLocalisation, true);
    FIELD(QString, message);
    FIELD(double, delayBeforeShow);

    void Show();
    void Hide();
    /// Call it after changing the message.
    void Refresh();
    void ShowAfterDelay(double parSeconds);
    void ShowForDelay(double parSeconds);
    void SetDockCorrespondingCorner(Anchor parCorner) { dockCorrespondingCorner = parCorner; }

protected:
    void OnCreate() override { Item()->installEventFilter(this); }
    void OnFrame() override;
    void OnDisable() override { Hide(); }
    bool eventFilter(QObject* parItem, QEvent* parEvent) override;

private:
    void Place();

    QPointer<TooltipLayout> tooltipLayout;
    bool isShown = false;
    bool hasJustBeenEntered = false;
    bool isHeldByTouch = false;
};

/// The one panel of a design.
class TooltipLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::Tooltipable::TooltipDesign, design);
    LINK(engine::Label, tooltipText);
};

} // namespace Kestrom
