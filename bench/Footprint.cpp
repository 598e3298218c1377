// What the game holds and spends over a long evening, played by real clicks against a stand-in server at 1280x720:
// its memory in a match against an empty Qt Quick window's, its growth from the 5th to the 50th match and over 20
// sign-outs, and the processor time that a still home screen takes with animated backgrounds off after them. First,
// the processor time of each still screen, drawn by the software renderer (StillScreens.h).
#include "Children.h"
#include "Commands.h"
#include "StillScreens.h"
#include "app/ApplicationManager.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/IngameLayout.h"
#include "ui/GuiManager.h"

#include <QDir>
#include <QSettings>

#include <map>

#include <malloc.h>

using namespace Kestrom;

namespace {

/// The number that follows an option on the command line, or the default.
int CountOption(const char* parOption, int parDefault) {
    const QStringList locArguments = QCoreApplication::arguments();
    const qsizetype locAt = locArguments.indexOf(parOption);
    return locAt >= 0 && locAt + 1 < locArguments.size() ? locArguments[locAt + 1].toInt() : parDefault;
}

/// What is in use now, on standard error: the resident memory by where it lies, and the allocator's heap: handed out,
/// free but kept, and blocks mapped one by one. A thread's heap starts at a multiple of 64 MB.
void PrintMemory(const QString& parWhen) {
    // Before the reading below, which takes memory of its own.
    const double locTotal = bench::ResidentMegabytes();
    QFile locMaps("/proc/self/smaps");
    if (!locMaps.open(QIODevice::ReadOnly))
        return;
    std::map<QByteArray, double> locResident;
    QByteArray locKind;
    char locLine[512];
    while (locMaps.readLine(locLine, sizeof locLine) > 0) {
        const QList<QByteArray> locWords = QByteArray(locLine).simplified().split(' ');
        if (locWords[0] == "Rss:")
            locResident[locKind] += locWords.value(1).toDouble() / 1024;
        else if (!locWords[0].endsWith(':') && locWords.size() >= 5) {
            const QByteArray locName = locWords.value(5);
            const bool locIsThreadHeap = locWords[0].split('-')[0].toULongLong(nullptr, 16) % (64ull << 20) == 0;
            locKind = locName == "[heap]"             ? "main heap"
                      : locName.contains("QtQml")     ? "script engine"
                      : locName.startsWith("/memfd:") ? "shared"
                      : locName.startsWith("/")       ? "files"
                      : !locName.isEmpty()            ? "other"
                      : locIsThreadHeap               ? "thread heaps"
                                                      : "other anonymous";
        }
    }
    QStringList locParts;
    for (const auto& [locWhere, locMegabytes] : locResident)
        locParts.append(QString("%1 %2").arg(locWhere.constData()).arg(locMegabytes, 0, 'f', 1));
    const struct mallinfo2 locHeap = mallinfo2();
    std::fprintf(stderr, "%s: %.1f MB resident (in MB: %s); heap: %.1f MB in use, %.1f MB free, %.1f MB mapped\n",
                 qPrintable(parWhen), locTotal, qPrintable(locParts.join(", ")), locHeap.uordblks / 1048576.0,
                 locHeap.fordblks / 1048576.0, locHeap.hblkhd / 1048576.0);
}

using bench::AwaitState;
using bench::Do;
using bench::SignIn;
using bench::Try;

/// Items below one, and how many of them are shown.
struct Count {
    int items = 0;
    int shown = 0;
};

Count CountItems(const QQuickItem* parItem) {
    Count locCount{1, parItem->isVisible() ? 1 : 0};
    for (const QQuickItem* locChild : parItem->childItems()) {
        const Count locBelow = CountItems(locChild);
        locCount.items += locBelow.items;
        locCount.shown += locBelow.shown;
    }
    return locCount;
}

/// The items below each child of one, largest first: `parWhere` names the one.
void PrintPanels(const char* parWhere, const QQuickItem* parParent) {
    if (!parParent)
        return;
    std::vector<std::pair<Count, QString>> locPanels;
    for (const QQuickItem* locPanel : parParent->childItems())
        // A QML type's class name ends in a suffix of its own, which tells nothing.
        locPanels.emplace_back(CountItems(locPanel),
                               locPanel->objectName().isEmpty()
                                   ? QString(locPanel->metaObject()->className()).section("_QML", 0, 0)
                                   : locPanel->objectName());
    std::ranges::sort(locPanels, std::greater{}, [](const auto& parPanel) { return parPanel.first.items; });
    for (const auto& [locCount, locName] : locPanels)
        std::fprintf(stderr, "census: %6d items, %5d shown  %s: %s\n", locCount.items, locCount.shown, parWhere,
                     qPrintable(locName));
}

/// With --census, the items of the whole canvas, of each shared panel and of each part of the match's display and
/// board in the 5th match, largest first, on standard error. That run skips the still screens and the sign-outs, and
/// ends with the figure of that match.
void PrintCensus(const QQuickItem* parCanvas) {
    const Count locAll = CountItems(parCanvas);
    const struct mallinfo2 locHeap = mallinfo2();
    std::fprintf(stderr, "census: %d items, %d of them shown; %.1f MB of heap in use\n", locAll.items, locAll.shown,
                 locHeap.uordblks / 1048576.0);
    PrintPanels("shared", ApplicationManager::guiManager);
    const IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
    PrintPanels("display", locScene ? locScene->GetIngameGui() : nullptr);
    PrintPanels("board", IngameSceneLayout::GetQuorinGame());
}

/// From deck selection, a match against the simple opponent that the player gives up, back to deck selection.
/// Gives the memory while the board was on screen.
double PlayMatch(bool parIsCounted) {
    // A busy machine may take a while to slide the screen in.
    Do("await searchButton 60");
    Do("click searchButton");
    AwaitState("IngameState");
    Do("await text:Confirm 90");
    Do("click text:Confirm");
    Do("wait 6");
    const double locInMatch = bench::ResidentMegabytes();
    if (parIsCounted)
        PrintCensus(engine::Stage::Get().contentItem());
    Do("click TopBarLayout.reducedSettingsButton");
    Do("click SettingsLayout.surrenderButton");
    Do("click text:Yes");
    Do("await EndGameLayout 60");
    // A level that the matches brought is rewarded on the way back: its coins, then a card to keep.
    for (int locTry = 0; bench::commanded->Execute("state")["value"].toString() != "DeckSelectionState"; ++locTry) {
        if (locTry == 300)
            bench::Fail("The match never led back to deck selection");
        if (Try("await draftCard1 0.2"))
            Do("click draftCard1");
        else if (Try("await RewardLayout.nextButton 0.01"))
            Do("click RewardLayout.nextButton");
    }
    AwaitState("DeckSelectionState");
    return locInMatch;
}

/// The resident memory once the game has given back what the screens that it left held, a moment after it did:
/// measured sooner, the figure would count memory that is about to go. A screen that slides out is unloaded only
/// when its slide ends, so a fixed wait fell now before the release, now after it.
double SettledMegabytes() {
    Do("wait 1");
    for (int locTry = 0; engine::Scenes::Get().IsReleasePending(); ++locTry) {
        if (locTry == 300)
            bench::Fail("The screens left were never released");
        Do("wait 0.1");
    }
    Do("wait 1");
    return bench::ResidentMegabytes();
}

void SignOutAndIn() {
    Do("click TopBarLayout.settingsButton");
    Do("click SettingsLayout.signoutButton");
    if (Try("await text:Yes 2"))
        Do("click text:Yes");
    SignIn();
}

void PrintGrowth(const char* parWhat, double parFrom, double parTo) {
    const double locGrowth = (parTo - parFrom) / parFrom * 100;
    std::printf("%-46s %9.1f MB to %9.1f MB: %+5.2f %%  (target: at most 2 %%)%s\n", parWhat, parFrom, parTo, locGrowth,
                locGrowth <= 2 ? "" : "  MISSED");
    std::fflush(stdout);
}

/// The sign-outs and the still home screen come before the matches, so that their figures stand even if a match goes
/// wrong.
void MeasureStillHome(int parSignOuts) {
    SignOutAndIn();
    const double locAfterFirstSignOut = SettledMegabytes();
    PrintMemory("sign-out 1");
    double locAfterLast = locAfterFirstSignOut;
    for (int locTime = 1; locTime < parSignOuts; ++locTime) {
        SignOutAndIn();
        // Each settled, so that the figures between can be read against the two ends.
        locAfterLast = SettledMegabytes();
        PrintMemory(QString("sign-out %1").arg(locTime + 1));
    }
    PrintGrowth(qPrintable(QString("memory over %1 sign-outs").arg(parSignOuts)), locAfterFirstSignOut, locAfterLast);

    bench::still::PrintFigure(QString("still home after %1 sign-outs, backgrounds off").arg(parSignOuts),
                              bench::ProcessorShare(20) * 100, 1);
}

} // namespace

int main(int argc, char** argv) {
    if (bench::RunEmptyWindowIfAsked(argc, argv) || bench::still::RunIfAsked(argc, argv))
        return 0;
    const QTemporaryDir locHome;
    for (const char* locVariable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(locVariable, locHome.path().toUtf8());
    QDir(locHome.path()).mkpath("quorin");
    QSettings(locHome.filePath("quorin/preferences.ini"), QSettings::IniFormat).setValue("backgroundAnim", 0);

    engine::Application locApplication(argc, argv);
    engine::Log::SetInfoPrinted(false);
    const QStringList locArguments = QCoreApplication::arguments();
    const bool locIsCensusTaken = locArguments.contains("--census");
    if (!locIsCensusTaken && !locArguments.contains("--no-still-screens"))
        bench::still::MeasureAll(locArguments);
    bench::Child locWindow(QCoreApplication::applicationFilePath(), {"--empty-window"}, locHome.path());
    const double locWindowMemory = locWindow.Await("picture").second.toDouble();
    const bench::StandIn locServer;
    const Configuration locConfiguration = Configuration::Load(locServer.ClientConfiguration());
    drive::Driver locDriver(locConfiguration, Client::NativeSetup(locConfiguration),
                            {.size = {1280, 720}, .isRealtime = true});
    bench::commanded = &locDriver;
    locDriver.Start();
    std::printf("the game is drawn by %s, the empty window by Qt Quick's default\n", bench::RendererName());
    std::fflush(stdout);

    SignIn();
    // A shorter evening, e.g. to compare what two lengths leave allocated under a heap profiler: --matches N, and
    // --sign-outs N (0 leaves out the sign-outs and the still home screen after them).
    const int locSignOuts = locIsCensusTaken ? 0 : CountOption("--sign-outs", 20);
    const int locMatches = locIsCensusTaken ? 5 : CountOption("--matches", 50);
    if (locSignOuts > 0)
        MeasureStillHome(locSignOuts);
    if (locMatches > 0) {
        Do("click TopBarLayout.playButton");
        AwaitState("PlayMenuState");
        Do("click battleButton");
        AwaitState("DeckSelectionState");
    }
    double locAfterFifth = 0, locAfterLast = 0;
    for (int locMatch = 1; locMatch <= locMatches; ++locMatch) {
        const double locInMatch = PlayMatch(locIsCensusTaken && locMatch == 5);
        const bool locIsSettled = locMatch == 5 || locMatch == locMatches;
        const double locAfter = locIsSettled ? SettledMegabytes() : bench::ResidentMegabytes();
        std::fprintf(stderr, "match %d: %.1f MB in the match\n", locMatch, locInMatch);
        PrintMemory(QString("match %1%2").arg(locMatch).arg(locIsSettled ? ", settled" : ""));
        if (locMatch == 5) {
            locAfterFifth = locAfter;
            bench::PrintRatio("memory in a match, against an empty window's", locInMatch, locWindowMemory, "MB", 1.6);
            if (locIsCensusTaken)
                std::_Exit(0);
        }
        locAfterLast = locAfter;
    }
    if (locMatches > 5)
        PrintGrowth(qPrintable(QString("memory from the 5th to the %1th match").arg(locMatches)), locAfterFifth,
                    locAfterLast);
    std::_Exit(0);
}
