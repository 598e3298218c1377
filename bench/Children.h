#pragma once

// What the benchmarks that start programs share: a stand-in server of their own, programs started from the same
// folder, their resident memory, and the empty Qt Quick window that the game is measured against.

#include "engine/scene/Stage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <vector>

#include <sys/prctl.h>

namespace bench {

/// The resident memory of this process, in megabytes.
inline double ResidentMegabytes() {
    QFile locStatus("/proc/self/status");
    if (!locStatus.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& locLine : locStatus.readAll().split('\n'))
        if (locLine.startsWith("VmRSS:"))
            return locLine.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

inline double Median(std::vector<double> parValues) {
    if (parValues.empty())
        return 0;
    std::ranges::sort(parValues);
    return parValues[parValues.size() / 2];
}

/// The line of a figure beside its target, as scripts/bench prints them all.
inline void PrintRatio(const char* parWhat, double parValue, double parBase, const char* parUnit, double parTarget) {
    std::printf("%-46s %9.1f %s against %9.1f %s: %5.2f times  (target: at most %.2f times)%s\n", parWhat, parValue,
                parUnit, parBase, parUnit, parValue / parBase, parTarget,
                parValue / parBase <= parTarget ? "" : "  MISSED");
    std::fflush(stdout);
}

/// The figures of a drawn game depend on what draws it.
inline const char* RendererName() {
    return engine::Stage::Get().IsPaintedBySoftware() ? "Qt Quick's software renderer" : "OpenGL";
}

/// With --empty-window, the program only shows an empty Qt Quick window of the game's size, prints "picture" and its
/// memory once the window is drawn, and ends. Returns false for any other command line.
inline bool RunEmptyWindowIfAsked(int parCount, char** parArguments) {
    if (parCount < 2 || QByteArray(parArguments[1]) != "--empty-window")
        return false;
    QGuiApplication locApplication(parCount, parArguments);
    QQuickWindow locWindow;
    locWindow.resize(1280, 720);
    QObject::connect(&locWindow, &QQuickWindow::frameSwapped, [] {
        std::printf("picture %.1f\n", ResidentMegabytes());
        std::fflush(stdout);
        std::_Exit(0);
    });
    locWindow.show();
    locApplication.exec();
    return true;
}

/// A program started with a home of its own, whose lines on standard output are timed as they come. Its standard
/// error goes to this program's if it is shown, else nowhere.
class Child {
public:
    Child(const QString& parProgram, const QStringList& parArguments, const QString& parHome,
          const std::map<QString, QString>& parVariables = {}, bool parIsErrorShown = false) {
        QProcessEnvironment locEnvironment = QProcessEnvironment::systemEnvironment();
        for (const char* locVariable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            locEnvironment.insert(locVariable, parHome);
        for (const auto& [locVariable, locValue] : parVariables)
            locEnvironment.insert(locVariable, locValue);
        process.setProcessEnvironment(locEnvironment);
        if (parIsErrorShown)
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        else
            process.setStandardErrorFile(QProcess::nullDevice());
        // The benchmarks end with _Exit, which runs no destructor: the program goes with them all the same.
        process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        clock.start();
        process.start(parProgram, parArguments);
    }
    ~Child() {
        process.kill();
        process.waitForFinished(5000);
    }

    /// Waits for a line that starts with the word; gives the seconds since the start and the rest of the line.
    std::pair<double, QString> Await(const QByteArray& parWord, int parSeconds = 120) {
        while (clock.elapsed() < parSeconds * 1000) {
            while (process.canReadLine()) {
                const QByteArray locLine = process.readLine().trimmed();
                if (locLine.startsWith(parWord))
                    return {clock.nsecsElapsed() * 1e-9, QString::fromUtf8(locLine.mid(parWord.size()).trimmed())};
            }
            if (process.state() == QProcess::NotRunning && !process.canReadLine())
                break;
            process.waitForReadyRead(10);
        }
        return {-1, {}};
    }

    QProcess process;
    QElapsedTimer clock;
};

/// A stand-in server on free ports, in a folder of its own, for as long as it lives. Its daily gifts and quests, which
/// open by themselves at each sign-in, stay away. With a seed it deals the same matches at every start.
class StandIn {
public:
    explicit StandIn(quint32 parSeed = 0)
        : process(QCoreApplication::applicationDirPath() + "/quorin-standin",
                  QStringList{"--data", folder.filePath("standin"), "--free-ports", "--no-dailies"} +
                      (parSeed ? QStringList{"--seed", QString::number(parSeed)} : QStringList()),
                  folder.path()) {
        for (int locTry = 0; locTry < 100 && !QFile::exists(ClientConfiguration()); ++locTry)
            QThread::msleep(100);
    }
    QString ClientConfiguration() const { return folder.filePath("standin/client.ini"); }

private:
    QTemporaryDir folder;
    Child process;
};

} // namespace bench
