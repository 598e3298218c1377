/*
 * Plays the client by turning lines of text into pointer and key events, frames and waits. Execute
 * splits a line and turns exceptions into answers, and Run picks the command. Pointer commands
 * come together in Button, which sends one event and then runs one frame, so a gesture takes as
 * many frames as it has events. RunFrame either waits for the running loop or advances it by a
 * fixed step, and WaitFor repeats it until a condition holds. `pointer` and `buttons` last between
 * commands, which is what lets press, move and release form a drag.
 */
#include "drive/Driver.h"

#include "drive/Targets.h"
#include "engine/scene/Stage.h"
#include "engine/text/Convert.h"
#include "engine/time/FrameLoop.h"

#include <QKeySequence>
#include <QTest>
#include <QThread>

namespace drive {

using engine::Failure;
using engine::FrameLoop;
using engine::Stage;

namespace {

constexpr double DEFAULT_PATIENCE = 30;
constexpr int DRAG_FRAMES = 6;

// Takes the quotes off, with or without the prefix: text:"Play 2" becomes text:Play 2. A target
// without quotes stays as it is.
QString Unquote(QString parTarget) {
    static const QRegularExpression QUOTED(R"re(^(text:)?"(.*)"$)re");
    return parTarget.replace(QUOTED, R"(\1\2)");
}

// Deferred deletions are sent by hand, because objects given to deleteLater wait for a return to
// the event loop, which does not come while frames are driven from here.
void ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

Driver::Driver(const Kestrom::Configuration& parConfiguration, const engine::EngineSetup& parSetup,
               const DriverOptions& parOptions)
    : options(parOptions) {
    using Kind = engine::Log::Kind;
    // The connection has no context object, so the handler runs on whichever thread logs. That is
    // why the list has a lock.
    logConnection = QObject::connect(
        &engine::Log::Get(), &engine::Log::onEntry, [this](const QString& parText, const QString&, Kind parKind) {
            const QMutexLocker locLocker(&logLock);
            if (parKind != Kind::Log)
                log.append(QJsonObject{{"level", parKind == Kind::Warning ? "warning" : "error"}, {"text", parText}});
        });
    // Set before the client is built from this setup, so that it starts with these figures.
    parSetup.platform.device->facts.screenSize = options.size;
    parSetup.platform.device->facts.dpi = options.dpi;
    client = std::make_unique<Kestrom::Client>(parConfiguration, parSetup);

    Stage& locStage = Stage::Get();
    // The size is meant in device pixels, while a window's geometry is not: at a ratio of 2,
    // 1920x1080 becomes a window of 960x540.
    locStage.setGeometry(QRect({}, options.size / locStage.devicePixelRatio()));
    locStage.show();
    locStage.requestActivate();
    if (!QTest::qWaitForWindowExposed(&locStage))
        engine::Log::Warning("The window did not appear");
    // Qt drops a move to where it last saw the pointer, even when that was in an earlier window.
    qt_handleMouseEvent(&locStage, {}, locStage.mapToGlobal(QPointF()), {}, {}, QEvent::MouseMove, {}, 0);
    // With stepped time, drawing is left off and Shot grabs the window when a picture is wanted.
    engine::Engine::Get().SetDrawing(options.isRealtime);
    if (options.isRealtime)
        FrameLoop::Get().Run();
}

Driver::~Driver() {
    // The client goes first, while its last log entries can still be taken in. The connection must
    // then be cut by hand, since its handler holds `this` and nothing else ends it.
    client.reset();
    QObject::disconnect(logConnection);
}

QJsonObject Driver::Execute(const QString& parLine) {
    try {
        const QString locLine = parLine.trimmed();
        const QString locCommand = locLine.section(' ', 0, 0);
        // Blanks at the ends of a typed text count.
        const QString locArgument =
            locCommand == "type" ? parLine.mid(parLine.indexOf("type") + 5) : locLine.section(' ', 1).trimmed();
        return {{"ok", true}, {"value", Run(locCommand, locArgument)}};
    } catch (const std::exception& locFailure) {
        return {{"ok", false}, {"error", locFailure.what()}};
    }
}

QJsonValue Driver::Run(const QString& parCommand, const QString& parArgument) {
    if (parCommand == "texts")
        return QJsonArray::fromStringList(
            ShownTexts(parArgument.isEmpty() ? Stage::Get().Canvas() : &Shown(parArgument)));
    if (parCommand == "state") {
        const QObject* locState = FindTarget("GameStateManager.currentState");
        return locState ? PlainClassName(*locState->metaObject()) : QString();
    }
    if (parCommand == "log") {
        const QMutexLocker locLocker(&logLock);
        // Reading empties the list, so each answer holds only the entries since the last one.
        return std::exchange(log, {});
    }

    const QMap<QString, std::function<void()>> locActions{
        {"click", [&] { Click(parArgument, Qt::LeftButton); }},
        {"rightclick", [&] { Click(parArgument, Qt::RightButton); }},
        {"hover",
         [&] {
             QQuickItem& locItem = Shown(parArgument);
             // Scrolled before aiming, because the item's screen point moves with its list.
             ScrollIntoSight(&locItem);
             MovePointer(AimAt(&locItem), 2);
         }},
        {"press", [&] { Run("hover", parArgument), Button(Qt::LeftButton, true); }},
        {"move", [&] { Move(parArgument); }},
        {"release", [&] { Button(Qt::LeftButton, false); }},
        {"type", [&] { Type(parArgument); }},
        {"key", [&] { Key(parArgument); }},
        {"wait", [&] { Wait(engine::Parse<double>(parArgument)); }},
        {"await", [&] { Await(parArgument, true); }},
        {"gone", [&] { Await(parArgument, false); }},
        {"shot", [&] { Shot(parArgument); }},
    };
    // Tested first, since operator[] would add an empty function for an unknown name, and calling
    // that throws an error that does not name the command.
    if (!locActions.contains(parCommand))
        throw Failure("unknown command: " + parCommand);
    locActions[parCommand]();
    return {};
}

void Driver::RunFrame() {
    FrameLoop& locLoop = FrameLoop::Get();
    if (options.isRealtime) {
        // The running loop advances by itself, so this only handles events until the frame count
        // has changed.
        for (const qint64 locFrame = locLoop.FrameCount(); locLoop.FrameCount() == locFrame;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return ProcessEvents();
    }
    const double locSeconds = 1.0 / locLoop.TargetFrameRate();
    ProcessEvents();
    // Work that waits on something outside gets real time to arrive, but no more than one frame's
    // length, so that an answer that never comes cannot stop the frames.
    while (locLoop.IsWaitingOnOutside() && locLoop.SecondsSpentInFrame() < locSeconds) {
        QThread::usleep(500);
        ProcessEvents();
    }
    locLoop.Advance(locSeconds);
}

void Driver::Wait(double parSeconds) {
    WaitFor([] { return false; }, parSeconds);
}

bool Driver::WaitFor(const std::function<bool()>& parCondition, double parSeconds) {
    // The condition is tested before the time, so it gets one test even with zero seconds. The
    // small allowance keeps rounding in the summed frame times from costing one more frame.
    for (const double locEnd = FrameLoop::Get().RealTime() + parSeconds - 1e-6; !parCondition(); RunFrame())
        if (FrameLoop::Get().RealTime() >= locEnd)
            return false;
    return true;
}

QQuickItem& Driver::Shown(const QString& parTarget) const {
    // What was shown since the last frame has no place yet.
    Stage::Get().UpdateLayouts();
    QQuickItem* locItem = ItemOf(FindTarget(Unquote(parTarget)));
    if (!locItem)
        throw Failure("not shown: " + parTarget);
    return *locItem;
}

void Driver::MovePointer(QPointF parPoint, int parFrames) {
    // With a button held the pointer travels in even steps, as a drag needs. With none it is at
    // the goal from the first frame, and the other frames only repeat the move there.
    const QPointF locStart = buttons ? pointer : parPoint;
    for (int locFrame = 1; locFrame <= parFrames; ++locFrame) {
        pointer = locStart + (parPoint - locStart) * locFrame / parFrames;
        Button(Qt::NoButton, false);
    }
}

void Driver::Button(Qt::MouseButton parButton, bool parIsPressed) {
    Stage& locStage = Stage::Get();
    if (parButton)
        buttons.setFlag(parButton, parIsPressed);
    const QEvent::Type locType = !parButton     ? QEvent::MouseMove
                                 : parIsPressed ? QEvent::MouseButtonPress
                                                : QEvent::MouseButtonRelease;
    // `pointer` is kept in the canvas's own units, so it is mapped to the window here, and once
    // more to the desktop below.
    const QPointF locPoint = locStage.Canvas()->mapToScene(pointer);
    // Each press comes late enough not to count as the second of a double click.
    lastEventTime += parIsPressed ? 1000 : 1000 / FrameLoop::Get().TargetFrameRate();
    qt_handleMouseEvent(&locStage, locPoint, locStage.mapToGlobal(locPoint), buttons, parButton, locType, {},
                        int(lastEventTime));
    RunFrame();
}

void Driver::Click(const QString& parTarget, Qt::MouseButton parButton) {
    // Five frames in all: two for the hover, one each for press and release, and one for what the
    // click set off.
    Run("hover", parTarget);
    Button(parButton, true);
    Button(parButton, false);
    RunFrame();
}

void Driver::Move(const QString& parArgument) {
    const auto locAcross = engine::TryParse<double>(parArgument.section(',', 0, 0));
    const auto locDown = engine::TryParse<double>(parArgument.section(',', 1));
    // Offsets are given in screen pixels. At a canvas scale of 0.5 and a pixel ratio of 1, "100,0"
    // moves the pointer by 200 units. An argument that is not two numbers is taken as a target.
    const double locPixelsPerUnit = Stage::Get().Canvas()->scale() * Stage::Get().devicePixelRatio();
    MovePointer(locAcross && locDown ? pointer + QPointF(*locAcross, *locDown) / locPixelsPerUnit
                                     : AimAt(&Shown(parArgument)),
                DRAG_FRAMES);
    RunFrame();
}

void Driver::Type(const QString& parText) {
    // Goes by whole code points, so that a character made of two UTF-16 units arrives as one key
    // event.
    for (const char32_t locCharacter : parText.toUcs4())
        QTest::sendKeyEvent(QTest::Click, &Stage::Get(), Qt::Key(QChar::toUpper(locCharacter)),
                            QString::fromUcs4(&locCharacter, 1), {});
    RunFrame();
}

void Driver::Key(const QString& parName) {
    const QKeySequence locSequence(parName);
    // Exactly one key combination is taken; a sequence such as "Ctrl+K, Ctrl+C" is refused.
    if (locSequence.count() != 1 || locSequence[0].key() == Qt::Key_unknown)
        throw Failure("unknown key: " + parName);
    const Qt::Key locKey = locSequence[0].key();
    const Qt::KeyboardModifiers locModifiers = locSequence[0].keyboardModifiers();
    // Only plain keys of the Latin-1 range carry text: "A" sends "a", while "Ctrl+A" and "Return"
    // send none.
    const QString locText = locKey < 0x100 && !locModifiers ? QString(QChar(locKey).toLower()) : QString();
    for (const QTest::KeyAction locAction : {QTest::Press, QTest::Release}) {
        QTest::sendKeyEvent(locAction, &Stage::Get(), locKey, locText, locModifiers);
        RunFrame();
    }
}

void Driver::Await(const QString& parArgument, bool parWantsShown) {
    // A last word that is a number is the time limit, so "Shop 5" waits five seconds for Shop.
    // Quotes keep a number in the label: in text:"Play 2" the last word is 2", which does not
    // parse.
    const auto locLimit =
        engine::TryParse<double>(parArgument.contains(' ') ? parArgument.section(' ', -1) : QString());
    const QString locTarget = Unquote(locLimit ? parArgument.section(' ', 0, -2).trimmed() : parArgument);
    // Without this, an empty target would match the first object that has no objectName.
    if (locTarget.isEmpty())
        throw Failure("no target given");
    if (!WaitFor([&] { return IsShown(ItemOf(FindTarget(locTarget))) == parWantsShown; },
                 locLimit.value_or(DEFAULT_PATIENCE)))
        throw Failure((parWantsShown ? "never shown: " : "still shown: ") + locTarget);
}

void Driver::Shot(const QString& parFile) {
    // Particles and sprites take a few drawings to be ready. No time passes between them.
    for (int locDrawing = 0; locDrawing < 2; ++locDrawing) {
        Stage::Get().grabWindow();
        ProcessEvents();
    }
    if (!Stage::Get().grabWindow().save(parFile, "PNG"))
        throw Failure("cannot write " + parFile);
}

} // namespace drive
