#pragma once

#include "engine/world/World.h"

namespace Kestrom {

/// The deck pile of one player.
class IngameDeckLayout : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Kestrom
