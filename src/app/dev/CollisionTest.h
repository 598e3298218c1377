#pragma once

#include "engine/scene/Behaviour.h"

Q_MOC_INCLUDE("engine/text/Label.h")

namespace engine {
class Label;
} // namespace engine

namespace Kestrom {

/// Writes down, in a label, each press and each entry of the pointer on its object's collider.
class CollisionTest : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, textMeshPro);

protected:
    void OnEnable() override;

private:
    void Note(const QString& parEvent);
};

} // namespace Kestrom
