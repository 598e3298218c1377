#pragma once

#include "engine/scene/Node.h"

Q_MOC_INCLUDE("match_view/hud/IngameLayout.h")

namespace Kestrom {

class IngameLayout;

/// The parts of the heads-up display that a guided match names, to show, hide or point at them.
class VisibleElementsManager : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::IngameLayout, ingameLayout);

public:
    static const QStringList& ElementNames();

    /// Fails when the display lacks one of the elements.
    void InitElements();
    void ResetUi();
    /// These fail for a name that is not in the table.
    void SetVisible(const QString& parItem, bool parVisible);
    QQuickItem* GetElement(const QString& parItem);
    bool HasElement(const QString& parItem) const { return ElementNames().contains(parItem); }

private:
    QList<std::pair<QString, QPointer<QQuickItem>>> elements;
};

} // namespace Kestrom
