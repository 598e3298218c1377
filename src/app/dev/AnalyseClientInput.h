#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// Counts the lines of a client input log and writes those that came more than once, with their counts,
/// to a table beside it. It runs once each time its object starts.
class AnalyseClientInput : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// How far it has come, or why it stopped, for the tool's own screen.
    SHOWN(QString, statusText);
    SHOWN(bool, isFinished);

public:
    static constexpr auto INPUT_FILE_NAME = "/clientInput.log";
    static constexpr auto RESULT_FILE_NAME = "/clientInput.log.analysed.csv";

    /// "{count};{line}\n" for each line seen at least twice, in order of first appearance.
    static QString BuildResult(const QStringList& parLines);

protected:
    void OnFirstFrame() override { StartRoutine(Analyse()); }

private:
    engine::Routine Analyse();
    void Fail(const QString& parProblem);
    void Finish(const QString& parStatus);
};

} // namespace Kestrom
