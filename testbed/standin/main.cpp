/*
 * Starts the server process and keeps it running until SIGINT or SIGTERM arrives. The command line
 * becomes a Settings value, which Serve completes with Load before it locks the data folder,
 * builds the server and writes client.ini. After that the work happens on Qt's event loop, where
 * one timer both advances the server and watches the flag that the signal handlers set. An
 * exception that reaches main ends the process with code 1.
 */
#include "standin/StandIn.h"
#include "standin/store/Files.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <csignal>
#include <iostream>

namespace {

constexpr int TICK_MILLISECONDS = 20;
volatile std::sig_atomic_t isStopping = false;

// The QCoreApplication must exist before this runs, since applicationDirPath and qApp depend on
// it. The parser ends the process itself on --help or on an unknown option.
standin::Settings ReadCommandLine() {
    const QString locData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QCommandLineOption locFolder("data", "Where accounts, keys, settings.json and client.ini are kept.", "folder",
                                       locData + "/quorin-standin");
    const QCommandLineOption locResources("resources", "The folder that holds the card table.", "folder",
                                          QCoreApplication::applicationDirPath() + "/../share/quorin");
    const QCommandLineOption locFreePorts("free-ports",
                                          "Listens on ports that the system picks; client.ini names them.");
    const QCommandLineOption locNoDailies(
        "no-dailies", "Leaves out the day's welcome reward, quests and gold miner, and the events.");
    const QCommandLineOption locSeed("seed", "Shuffles the matches from this number, the same at every start.",
                                     "number");
    const QCommandLineOption locRecord("record", "Writes down there what each account is sent, as ACCOUNT.lines.",
                                       "folder");
    QCommandLineParser locParser;
    locParser.setApplicationDescription("Stands in for Quorin's servers, on this machine only.");
    locParser.addHelpOption();
    locParser.addOptions({locFolder, locResources, locFreePorts, locNoDailies, locSeed, locRecord});
    locParser.process(*qApp);
    const QString locPath = QDir(locParser.value(locFolder)).absolutePath();
    // Port 0 lets the system choose a free one. A seed that is absent or not a number becomes 0.
    return {.folder = locPath,
            .keyFolder = locPath,
            .resourceFolder = locParser.value(locResources),
            .worldPort = quint16(locParser.isSet(locFreePorts) ? 0 : 2201),
            .httpPort = quint16(locParser.isSet(locFreePorts) ? 0 : 2280),
            .seed = locParser.value(locSeed).toUInt(),
            .hasDailies = !locParser.isSet(locNoDailies),
            .recordFolder = locParser.value(locRecord)};
}

/// The last line tells whoever started the stand-in that a client can connect.
void Announce(const standin::Settings& parSettings) {
    for (const auto& [locName, locPassword] : parSettings.passwords.asKeyValueRange())
        std::cout << "Sample account: " << locName.toStdString() << ", password: " << locPassword.toStdString() << '\n';
    std::cout << "Client configuration: " << parSettings.folder.toStdString() << "/client.ini" << std::endl;
}

int Serve(standin::Settings parSettings) {
    // The command line has the last word over settings.json.
    const bool locHasNoDailies = !parSettings.hasDailies;
    parSettings.Load();
    // The switch was noted before Load, which may set hasDailies anew. Settings that say true,
    // started with --no-dailies, give true && !true, so the dailies stay off.
    parSettings.hasDailies = parSettings.hasDailies && !locHasNoDailies;
    QLockFile locLock(parSettings.folder + "/lock");
    // Zero turns off expiry by age, so a server that has been running for long still holds its
    // folder.
    locLock.setStaleLockTime(0);
    if (!locLock.tryLock()) {
        std::cout << "A stand-in is already running with this data.\n";
        Announce(parSettings);
        return 0;
    }
    standin::StandIn locServer(parSettings);
    QString locConfiguration;
    for (const auto& [locKey, locValue] : locServer.ClientConfiguration().toStdMap())
        locConfiguration += locKey + '=' + locValue + '\n';
    // The configuration comes from the server, so it must be built first. Announcing only after
    // the write means that whoever waits for the last line finds the file there.
    standin::WriteFile(parSettings.folder + "/client.ini", locConfiguration.toUtf8());
    Announce(parSettings);

    QTimer locTimer;
    QElapsedTimer locWatch;
    locWatch.start();
    // Tick receives the measured time in seconds, not the nominal interval: a call that comes
    // after 50 ms passes 0.05.
    locTimer.callOnTimeout(
        [&] { isStopping ? QCoreApplication::quit() : locServer.Tick(locWatch.restart() / 1000.0); });
    locTimer.start(TICK_MILLISECONDS);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication locApplication(argc, argv);
    // A signal handler may do very little, so it only sets the flag; the next timer call turns
    // that into an orderly quit.
    for (const int locSignal : {SIGINT, SIGTERM})
        std::signal(locSignal, [](int) { isStopping = true; });
    try {
        return Serve(ReadCommandLine());
    } catch (const std::exception& locFailure) {
        std::cerr << "quorin-standin: " << locFailure.what() << '\n';
        return 1;
    }
}
