#pragma once

#include "link/actions/ServerAction.h"

namespace Kestrom {

/// "~iam": which player is the local side. It gives both their zones, and each pair of zones its card move.
class Iam : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
