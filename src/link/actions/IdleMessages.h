#pragma once

#include "link/actions/SchedulableServerAction.h"

// Messages that take a turn and change nothing.
namespace Kestrom {

/// A message that means nothing to a client.
class Ignore : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override { return Next(); }
};

/// A message about something that this client does not show.
class Todo : public Ignore {
    Q_OBJECT
};

/// A pause of whole seconds between two actions of a match.
class Sleep : public SchedulableServerAction {
    Q_OBJECT

public:
    /// A longer pause is a damaged line, and would hold the match for good.
    static constexpr int LONGEST_PAUSE_SECONDS = 60;

protected:
    void Initialize() override {
        duration = Parameter<int>(1);
        if (duration > LONGEST_PAUSE_SECONDS) {
            engine::Log::Warning(QString("A pause of %1 s is cut to %2 s").arg(duration).arg(LONGEST_PAUSE_SECONDS));
            duration = LONGEST_PAUSE_SECONDS;
        }
    }
    engine::Routine ConcreteRun() override { return Next(duration); }

private:
    int duration = 0;
};

} // namespace Kestrom
