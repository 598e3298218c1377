#pragma once

#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

/// Says who plays first, and starts the time for choosing.
class Mulligan : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// Marks an opening card as a click on it would.
class MulliganDiscard : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, cardId);

protected:
    engine::Routine ConcreteRun() override;
};

class MulliganEnd : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

class PickShore : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
