#pragma once

#include "engine/http/Http.h"
#include "engine/scene/Behaviour.h"

namespace Kestrom {

/// Posts logged errors to the report endpoint, with a record of the device. The first one also opens the error
/// panel, and ends the reporting.
class ErrorReporter : public engine::Behaviour {
    Q_OBJECT

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    struct Entry {
        QString condition;
        QString stackTrace;
        engine::Log::Kind kind;
    };

    void LogCallback(const QString& parCondition, const QString& parStackTrace, engine::Log::Kind parKind);
    engine::Routine SendErrorToServer(Entry parEntry);
    engine::HttpRequest::Pairs MakeForm(const Entry& parEntry) const;
    void ShowPanel(const Entry& parEntry);

    engine::HttpRequest::Pairs userData;
    std::vector<Entry> entries;
    bool doesStopErrorReport = false;
};

} // namespace Kestrom
