#pragma once

#include "match/entities/NaturalAbility.h"

namespace Kestrom {

/// The button that ends the turn.
class GuiEndOfTurn : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::SkipAbility, ability);

public:
    SkipAbility* GetAbility() const { return ability; }
};

} // namespace Kestrom
