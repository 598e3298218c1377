/*
 * Turns a log in the data folder into a table of the lines that occur more than once. Analyse
 * reads the whole file, shows progress over a few frames, then lets BuildResult do the real
 * counting in one go and writes the result. Both ways out, a failure or a normal end, go through
 * Finish, which sets the status text and marks the run as finished.
 */
#include "app/dev/AnalyseClientInput.h"

#include "engine/log/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"

namespace Kestrom {
namespace {

constexpr int PROGRESS_STEP = 5;
constexpr int FULL_PROGRESS = 100;

double SecondsSince(double parStart) {
    return engine::FrameLoop::Get().RealTime() - parStart;
}

} // namespace

// The hash holds the counts and the list keeps the order of first appearance, which a QHash does
// not. A new key starts at 0, so a line enters the list only on its first sight. The lines b, a,
// b, c, a give "2;b\n2;a\n".
QString AnalyseClientInput::BuildResult(const QStringList& parLines) {
    QStringList locOrder;
    QHash<QString, int> locCounts;
    for (const QString& locLine : parLines)
        if (locCounts[locLine]++ == 0)
            locOrder.append(locLine);
    QString locResult;
    for (const QString& locLine : locOrder)
        if (const int locCount = locCounts[locLine]; locCount >= 2)
            locResult += QString("%1;%2\n").arg(locCount).arg(locLine);
    return locResult;
}

engine::Routine AnalyseClientInput::Analyse() {
    isFinished = false;
    co_await engine::NextFrame{};
    const QString locFolder = engine::ThisDevice().dataFolder;
    const QString locInputPath = locFolder + INPUT_FILE_NAME;
    QStringList locLines;
    if (const QString locProblem = engine::files::ReadLines(locInputPath, locLines); !locProblem.isEmpty()) {
        Fail(locProblem);
        co_return;
    }
    const double locStart = engine::FrameLoop::Get().RealTime();
    const QString locResultPath = locFolder + RESULT_FILE_NAME;
    int locProgress = 0;
    statusText = QString("Reading %1 lines of %2").arg(locLines.size()).arg(locInputPath);
    co_await engine::NextFrame{};

    // Only the counting of the first lines is spread over frames: enough to show that it moves.
    for (qsizetype locIndex = 0; locIndex < locLines.size() && locProgress < FULL_PROGRESS; ++locIndex) {
        // At 5 per line the loop ends after 20 lines at the latest; a file of 3 lines stops at
        // 15%.
        locProgress += PROGRESS_STEP;
        engine::Log::Info(QString("Progression %1% - Time elapsed %2").arg(locProgress).arg(SecondsSince(locStart)));
        statusText = QString("%1%").arg(locProgress);
        co_await engine::NextFrame{};
    }
    engine::Log::Info("Finalising");
    co_await engine::NextFrame{};

    const QString locResult = BuildResult(locLines);
    if (const QString locProblem = engine::files::Write(locResultPath, locResult.toUtf8()); !locProblem.isEmpty()) {
        Fail(locProblem);
        co_return;
    }
    engine::Log::Info(QString("[<color=red>END - Time :%1</color>]").arg(SecondsSince(locStart)));
    // Each row of the table ends in a newline, so counting newlines counts the rows.
    Finish(QString("%1 repeated lines written to %2").arg(locResult.count('\n')).arg(locResultPath));
}

void AnalyseClientInput::Fail(const QString& parProblem) {
    engine::Log::Error(parProblem);
    Finish(parProblem);
}

void AnalyseClientInput::Finish(const QString& parStatus) {
    statusText = parStatus;
    isFinished = true;
}

} // namespace Kestrom
