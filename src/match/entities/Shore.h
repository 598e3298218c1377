/*
 * Hides the shore's special effect on creation and shows it on TriggerSpecialEffect; a repeated
 * trigger only sets the same active state again.
 */
#pragma once

#include "engine/world/WorldNode.h"

namespace Kestrom {

/// The scenery around the board.
class Shore : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, shoreName);
    LINK(QQuickItem, shoreSpecialEffect);

public:
    void TriggerSpecialEffect() { engine::SetActive(shoreSpecialEffect, true); }

protected:
    void OnCreate() override { engine::SetActive(shoreSpecialEffect, false); }
};

} // namespace Kestrom
