#pragma once

// The processor time that a screen takes while nothing happens on it: the sign-in screen, the home screen and a match
// waiting on the player's turn, each with the default options beside the same screen with animated backgrounds off.
// They are drawn by Qt Quick's software renderer, as on a machine without a graphics driver, each size in a program of
// its own (the same program, started with --still-screens), against a stand-in server of its own.

#include "Children.h"
#include "Commands.h"
#include "drive/Targets.h"
#include "engine/time/FrameLoop.h"
#include "ui/kit/Clickable.h"
#include "ui/options/OptionsLayout.h"

#include <QTemporaryDir>
#include <QTimer>
#include <private/qqmlcontextdata_p.h>
#include <private/qqmldata_p.h>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <algorithm>
#include <map>

#include <sys/resource.h>

namespace bench {

/// The share of one core that this process spends while frames come by themselves for that long, after a few seconds
/// in which what the last change started may end.
inline double ProcessorShare(double parSeconds) {
    const auto locSpent = [] {
        rusage locUsage{};
        getrusage(RUSAGE_SELF, &locUsage);
        return locUsage.ru_utime.tv_sec + locUsage.ru_stime.tv_sec +
               (locUsage.ru_utime.tv_usec + locUsage.ru_stime.tv_usec) * 1e-6;
    };
    engine::FrameLoop::Get().Run();
    QEventLoop locSettle;
    QTimer::singleShot(3000, &locSettle, &QEventLoop::quit);
    locSettle.exec();
    const double locBefore = locSpent();
    QEventLoop locWait;
    QTimer::singleShot(int(parSeconds * 1000), &locWait, &QEventLoop::quit);
    locWait.exec();
    return (locSpent() - locBefore) / parSeconds;
}

namespace still {

/// Seconds that each figure is taken over.
constexpr double SECONDS = 15;
/// Chosen once, before any figure was taken with it.
constexpr quint32 STAND_IN_SEED = 1;

struct Screen {
    QByteArray name;
    const char* label;
    /// At most this share of a core with the default options, a third of what each screen took when it was first
    /// measured; with animated backgrounds off, at most 1 %.
    double target;
};

inline const Screen SCREENS[] = {
    {"sign-in", "sign-in screen", 9},
    {"home", "home screen", 6},
    {"match", "match waiting on the player", 11},
};

inline const Screen& Find(const QByteArray& parName) {
    return *std::ranges::find(SCREENS, parName, &Screen::name);
}

inline bool IsOffered(const char* parButton) {
    auto* locButton = qobject_cast<Kestrom::Clickable*>(drive::FindTarget(parButton));
    return locButton && drive::IsShown(locButton) && locButton->isEnabled() && locButton->interactable;
}

/// Where the item was declared, as FILE:LINE, and its class; for an item made by the game's code, its class and the
/// picture that it shows, inside the nearest item that was declared. What a surface shows belongs to the surface,
/// although it is drawn among the world's items: it is followed through its owner.
inline QString Declaration(QQuickItem* parItem) {
    QString locMade;
    const auto locOwner = [](QQuickItem* parChild) {
        auto* locOwner = qobject_cast<QQuickItem*>(parChild->parent());
        return locOwner ? locOwner : parChild->parentItem();
    };
    for (QQuickItem* locItem = parItem; locItem; locItem = locOwner(locItem)) {
        const QQmlData* locData = QQmlData::get(locItem);
        const QString locClass = drive::PlainClassName(*locItem->metaObject());
        if (locData && locData->outerContext)
            return QString("%1:%2 %3%4")
                .arg(locData->outerContext->url().fileName())
                .arg(locData->lineNumber)
                .arg(locClass, locMade);
        if (locMade.isEmpty())
            locMade = QString(", made: %1 %2").arg(locClass, locItem->property("name").toString());
    }
    return locMade;
}

/// For a few seconds, on standard error: how many of the frames each item changed in, by where it was declared, and
/// what changed (its position, its content...), most often first.
inline void PrintChangedItems(const QByteArray& parName, const char* parWhich) {
    constexpr double SECONDS = 5;
    std::map<QString, int> locFrames;
    int locFrameCount = 0;
    int locUnchangedCount = 0;
    QQuickWindow& locWindow = engine::Stage::Get();
    const QMetaObject::Connection locWatch = QObject::connect(
        &locWindow, &QQuickWindow::beforeSynchronizing, &locWindow,
        [&] {
            ++locFrameCount;
            // Qt hands the list to the scene graph right after this signal.
            QQuickItem* locFirst = QQuickWindowPrivate::get(&locWindow)->dirtyItemList;
            locUnchangedCount += !locFirst;
            for (QQuickItem* locItem = locFirst; locItem; locItem = QQuickItemPrivate::get(locItem)->nextDirtyItem)
                ++locFrames[Declaration(locItem) + " (" + QQuickItemPrivate::get(locItem)->dirtyToString() + ")"];
        },
        Qt::DirectConnection);
    const qint64 locFramesBefore = engine::FrameLoop::Get().FrameCount();
    ProcessorShare(SECONDS);
    QObject::disconnect(locWatch);
    const qint64 locFramesRun = engine::FrameLoop::Get().FrameCount() - locFramesBefore;
    std::vector<std::pair<int, QString>> locSorted;
    for (const auto& [locWhere, locCount] : locFrames)
        locSorted.emplace_back(locCount, locWhere);
    std::ranges::sort(locSorted, std::greater{});
    std::fprintf(stderr,
                 "changed items on the still %s screen, %s, in %d drawn frames (%d with no change) of %lld run:\n",
                 parName.constData(), parWhich, locFrameCount, locUnchangedCount, locFramesRun);
    for (const auto& [locCount, locWhere] : locSorted)
        std::fprintf(stderr, "  %6d  %s\n", locCount, qPrintable(locWhere));
}

/// Both figures of the screen on standard output, as "figure NAME DEFAULT OFF", and its picture in `parShots` if set.
inline void Measure(const QByteArray& parName, const QString& parShots, bool parAreChangesListed) {
    using Kestrom::OptionsLayout;
    if (!parShots.isEmpty())
        Do(QString("shot %1/still-%2.png").arg(parShots, parName));
    // Each start is told, for a profiler to follow.
    const auto locShareWith = [&](bool parIsAnimated, const char* parWhich) {
        OptionsLayout::SetIsBackgroundAnimationEnabled(parIsAnimated);
        std::printf("measuring %s %s\n", parName.constData(), parWhich);
        std::fflush(stdout);
        const double locShare = ProcessorShare(SECONDS) * 100;
        if (parAreChangesListed)
            PrintChangedItems(parName, parWhich);
        return locShare;
    };
    const double locDefault = locShareWith(OptionsLayout::GetDefaultIsBackgroundAnimated(), "default");
    const double locOff = locShareWith(false, "off");
    OptionsLayout::SetIsBackgroundAnimationEnabled(OptionsLayout::GetDefaultIsBackgroundAnimated());
    std::printf("figure %s %.2f %.2f\n", parName.constData(), locDefault, locOff);
    std::fflush(stdout);
}

/// From home, into a match against the simple opponent, until the player may draw or end the turn.
inline void AwaitPlayersTurn() {
    Do("click TopBarLayout.playButton");
    AwaitState("PlayMenuState");
    Do("click battleButton");
    AwaitState("DeckSelectionState");
    Do("await searchButton 60");
    Do("click searchButton");
    AwaitState("IngameState");
    Do("await text:Confirm 90");
    Do("click text:Confirm");
    for (int locTry = 0; !IsOffered("drawButton") && !IsOffered("endTurnButton"); ++locTry)
        if (locTry == 600)
            Fail("The player's turn never came");
        else
            Do("wait 0.2");
    // What the turn's start shows plays out, with the pointer away from the hand, on the sea beside the board.
    Do("move -450,-100");
    Do("wait 3");
}

/// The options of a run that its still screens take: --shots DIR keeps a picture of each there, and --changes lists
/// the items that change on each (PrintChangedItems).
inline QStringList StillOptions(const QStringList& parArguments) {
    QStringList locOptions;
    if (const qsizetype locAt = parArguments.indexOf("--shots"); locAt >= 0)
        locOptions << "--shots" << parArguments.value(locAt + 1);
    if (parArguments.contains("--changes"))
        locOptions << "--changes";
    return locOptions;
}

/// With --still-screens NAMES WxH and the options above, the program signs in at that size and measures the screens
/// named (sign-in, home, match), and ends. Returns false for any other command line.
inline bool RunIfAsked(int parCount, char** parArguments) {
    if (parCount < 4 || QByteArray(parArguments[1]) != "--still-screens")
        return false;
    const QList<QByteArray> locNames = QByteArray(parArguments[2]).split(',');
    const QList<QByteArray> locSize = QByteArray(parArguments[3]).split('x');
    const QTemporaryDir locHome;
    for (const char* locVariable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(locVariable, locHome.path().toUtf8());
    engine::Application locApplication(parCount, parArguments);
    engine::Log::SetInfoPrinted(false);
    const QStringList locOptions = StillOptions(QCoreApplication::arguments());
    const QString locShots = locOptions.contains("--shots") ? locOptions[1] : QString();
    const bool locAreChangesListed = locOptions.contains("--changes");
    // The same deal in every run, so that runs measure the same match: its cards and what the opponent plays.
    const StandIn locServer(STAND_IN_SEED);
    const Kestrom::Configuration locConfiguration = Kestrom::Configuration::Load(locServer.ClientConfiguration());
    drive::Driver locDriver(locConfiguration, Kestrom::Client::NativeSetup(locConfiguration),
                            {.size = {locSize.value(0).toInt(), locSize.value(1).toInt()}, .isRealtime = true});
    commanded = &locDriver;
    locDriver.Start();
    std::printf("renderer %s\n", RendererName());
    std::fflush(stdout);

    Do("await WelcomeLayout 120");
    if (locNames.contains("sign-in")) {
        // The screen fades in.
        Do("wait 2");
        Measure("sign-in", locShots, locAreChangesListed);
    }
    SignIn();
    if (locNames.contains("home"))
        Measure("home", locShots, locAreChangesListed);
    if (locNames.contains("match")) {
        AwaitPlayersTurn();
        Measure("match", locShots, locAreChangesListed);
    }
    std::_Exit(0);
}

inline void PrintFigure(const QString& parWhat, double parShare, double parTarget) {
    std::printf("%-46s %9.2f %% of a core  (target: at most %g %%)%s\n", qPrintable(parWhat), parShare, parTarget,
                parShare <= parTarget ? "" : "  MISSED");
    std::fflush(stdout);
}

/// Measures the still screens, each size in a program of its own, and prints their figures beside their targets.
inline void MeasureAll(const QStringList& parArguments) {
    const std::pair<const char*, const char*> locRuns[] = {{"sign-in,home", "1280x720"}, {"match", "1632x918"}};
    for (const auto& [locNames, locSize] : locRuns) {
        const QTemporaryDir locHome;
        const QStringList locArguments = QStringList{"--still-screens", locNames, locSize} + StillOptions(parArguments);
        Child locProgram(QCoreApplication::applicationFilePath(), locArguments, locHome.path(),
                         {{"QT_QUICK_BACKEND", "software"}}, true);
        std::printf("the still screens at %s are drawn by %s\n", locSize,
                    qPrintable(locProgram.Await("renderer", 180).second));
        int locFigures = 0;
        for (auto locLine = locProgram.Await("figure", 900); locLine.first >= 0;
             locLine = locProgram.Await("figure", 900), ++locFigures) {
            const QStringList locWords = locLine.second.split(' ');
            const Screen& locScreen = Find(locWords.value(0).toUtf8());
            const QString locWhere = QString("%1 at %2").arg(locScreen.label, locSize);
            PrintFigure("still " + locWhere, locWords.value(1).toDouble(), locScreen.target);
            PrintFigure("  the same, animated backgrounds off", locWords.value(2).toDouble(), 1);
        }
        if (locFigures < QByteArray(locNames).count(',') + 1)
            std::printf("the still screens at %s stopped early: see the standard error\n", locSize);
        std::fflush(stdout);
    }
}

} // namespace still
} // namespace bench
