#pragma once

#include "engine/tween/Tween.h"
#include "match_view/board/EntityLayout.h"

namespace Kestrom {

/// The look of a cell of the board.
class LocationLayout : public EntityLayout {
    Q_OBJECT
    QML_ELEMENT
};

/// The look of a well. Its plain basin gives way to whatever is put into `quorinWellDock`.
class QuorinLocationLayout : public LocationLayout {
    Q_OBJECT
    QML_ELEMENT

    /// Shown while the well holds quorin.
    LINK(engine::WorldNode, quorinTransform);
    LINK(QQuickItem, quorinWellDock);

public:
    void UpdateDisplay(int parQuorinCount);

protected:
    void OnCreate() override;

private:
    engine::Tween sequence;
    QVector3D savedSphereInnerScale;
};

} // namespace Kestrom
