#include "engine/scene/Stage.h"

#include "engine/input/Input.h"
#include "engine/picture/Pictures.h"
#include "engine/time/FrameLoop.h"

#include <QCursor>
#include <QDir>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qrhi_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>

namespace engine {
namespace {

constexpr int CURSOR_SIZE = 32;
/// How often the renderer's upload copies go back while frames are drawn. A second of frames holds a few megabytes
/// of them, against tens after a long match; taking them again costs the next frame a few hundred small blocks.
constexpr double UPLOAD_RELEASE_PERIOD = 1;
/// From how many changed items on a frame the software renderer paints the whole window.
constexpr int BUSY_FRAME_CHANGES = 64;

QQuickItem* FindPressTarget(QQuickItem* parItem, QPointF parWindowPoint) {
    // It visits every shown item, so it reads Qt's own fields rather than going through the public calls.
    QQuickItemPrivate* locPrivate = QQuickItemPrivate::get(parItem);
    if (!locPrivate->effectiveVisible || !locPrivate->effectiveEnable)
        return nullptr;
    const auto locIsInside = [&] { return parItem->contains(parItem->mapFromScene(parWindowPoint)); };
    if ((locPrivate->flags & QQuickItem::ItemClipsChildrenToShape) && !locIsInside())
        return nullptr;
    if (!locPrivate->childItems.isEmpty()) {
        // Qt keeps the sorted list: read in place, it costs no copy for each of thousands of items.
        const QList<QQuickItem*>* locSorted = locPrivate->sortedChildItems;
        const QList<QQuickItem*> locMade = locSorted ? QList<QQuickItem*>() : locPrivate->paintOrderChildItems();
        const QList<QQuickItem*>& locChildren = locSorted ? *locSorted : locMade;
        for (auto locChild = locChildren.rbegin(); locChild != locChildren.rend(); ++locChild)
            if (QQuickItem* locFound = FindPressTarget(*locChild, parWindowPoint))
                return locFound;
    }
    // A pointer handler makes its item claim every button, although it lets presses pass.
    const bool locTakesPresses =
        locPrivate->extra.isAllocated() && locPrivate->extra->acceptedMouseButtonsWithoutHandlers;
    return locTakesPresses && locIsInside() ? parItem : nullptr;
}

bool HasGraphicsProcessor() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // A graphics processor's driver is reached through device nodes: the kernel's own in /dev/dri, or a vendor's.
    const auto locHasNode = [](const QString& parFolder, const QStringList& parNames) {
        return !QDir(parFolder).entryList(parNames, QDir::AllEntries | QDir::System).isEmpty();
    };
    return locHasNode("/dev/dri", {"card*", "renderD*"}) || locHasNode("/dev", {"nvidia[0-9]*"});
#else
    return true;
#endif
}

} // namespace

void Stage::ChooseRenderer() {
    // Without a graphics processor, OpenGL is emulated on the processor: a match then holds about a hundred megabytes
    // more (the emulator's compiled programs, its copies of every texture) and keeps all cores busy, for frames that
    // the software renderer paints in about the same time.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && !HasGraphicsProcessor())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

Stage::Stage() : canvas(new QQuickItem(contentItem())) {
    setColor(Qt::black);
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    connect(this, &QWindow::widthChanged, this, &Stage::FitCanvas);
    connect(this, &QWindow::heightChanged, this, &Stage::FitCanvas);
    connect(this, &QWindow::activeChanged, this, [this] { emit onFocusChanged(isActive()); });
    resize(DESIGN_SIZE.toSize());
    FitCanvas();
    // The options turn vertical synchronisation off once they are applied, after the window is shown; the surface is
    // made without it, so that the frame rate they set is the only pace.
    SetVSyncCount(0);
}

void Stage::SetVSyncCount(int parCount) {
    QSurfaceFormat locFormat = requestedFormat();
    locFormat.setSwapInterval(parCount);
    setFormat(locFormat);
}

void Stage::FitCanvas() {
    const double locScale = std::min(width() / DESIGN_SIZE.width(), height() / DESIGN_SIZE.height());
    if (locScale <= 0)
        return;
    canvas->setScale(locScale);
    canvas->setSize(QSizeF(size()) / locScale);
}

QQuickItem* Stage::PressTargetAt(QPointF parPoint) const {
    const FrameLoop& locLoop = FrameLoop::Get();
    if (!locLoop.IsInFrame())
        return FindPressTarget(canvas, canvas->mapToScene(parPoint));
    PressTarget& locLast = lastPressTarget;
    // Seeking visits every item, and a pointer at rest is asked about in every frame. What was found there holds
    // while nothing changes on screen, and else until the next step of the ambient clock, a few times a second; unless
    // a button goes down or up: a press always finds what lies under it now. A target that died since is sought again.
    const bool locIsFresh =
        locLast.frame == locLoop.FrameCount() ||
        ((locLast.changedFrame == changedFrameCount || locLast.ambientTime == locLoop.AmbientTime()) &&
         !Input::Get().HasButtonChanged());
    if (!locIsFresh || locLast.point != parPoint || (locLast.isFound && !locLast.item)) {
        QQuickItem* locFound = FindPressTarget(canvas, canvas->mapToScene(parPoint));
        locLast = {locLoop.FrameCount(), locLoop.AmbientTime(), changedFrameCount, parPoint, locFound,
                   locFound != nullptr};
    }
    return locLast.item;
}

QQuickItem* Stage::SeekPressTargetAt(QPointF parPoint) const {
    return FindPressTarget(canvas, canvas->mapToScene(parPoint));
}

void Stage::UpdateLayouts() {
    QQuickWindowPrivate::get(this)->polishItems();
}

void Stage::SettleWithoutDrawing() {
    // What is not drawn is not watched: it may have changed.
    ++changedFrameCount;
    UpdateLayouts();
    QQuickWindowPrivate::get(this)->deliveryAgentPrivate()->flushFrameSynchronousEvents(this);
}

bool Stage::HasChanges() const {
    const QQuickWindowPrivate* locWindow = QQuickWindowPrivate::get(this);
    return locWindow->dirtyItemList || !locWindow->itemsToPolish.isEmpty();
}

bool Stage::DrawIfChanged() {
    if (!HasChanges())
        return false;
    ++changedFrameCount;
    if (IsPaintedBySoftware() && IsBusyFrame())
        if (auto* locRenderer = static_cast<QSGAbstractSoftwareRenderer*>(QQuickWindowPrivate::get(this)->renderer))
            locRenderer->markDirty();
    QEvent locRequest(QEvent::UpdateRequest);
    QQuickWindow::event(&locRequest);
    if (const double locNow = FrameLoop::Get().RealTime(); locNow >= nextUploadRelease) {
        nextUploadRelease = locNow + UPLOAD_RELEASE_PERIOD;
        ReleaseUploadCopies();
    }
    return true;
}

bool Stage::IsBusyFrame() const {
    // The software renderer paints only where something changed. But in a busy frame that region is made of many
    // pieces, and a picture clipped to it takes the painter's slowest path: the whole window is then painted faster.
    // A full board with effects changes 110 to 160 items a frame, a home screen's backdrop about 25.
    int locChanged = 0;
    for (QQuickItem* locItem = QQuickWindowPrivate::get(this)->dirtyItemList;
         locItem && locChanged < BUSY_FRAME_CHANGES; locItem = QQuickItemPrivate::get(locItem)->nextDirtyItem)
        ++locChanged;
    return locChanged >= BUSY_FRAME_CHANGES;
}

bool Stage::IsPaintedBySoftware() const {
    return rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

void Stage::ReleaseUploadCopies() {
    // Qt also drops the compiled shader stages that it keeps for pipelines yet to be made; the pipelines that are
    // made keep theirs, so what is on screen compiles nothing again.
    if (auto* locRhi = static_cast<QRhi*>(rendererInterface()->getResource(this, QSGRendererInterface::RhiResource)))
        locRhi->releaseCachedResources();
}

bool Stage::event(QEvent* parEvent) {
    if (parEvent->type() == QEvent::KeyPress) {
        // With no item in focus the key reaches no one, and an item that ignores a key hands it back.
        const QQuickItem* locFocused = activeFocusItem();
        const bool locResult = QQuickWindow::event(parEvent);
        const auto* locKey = static_cast<QKeyEvent*>(parEvent);
        if (!locKey->isAutoRepeat() && (!locFocused || locFocused == contentItem() || !locKey->isAccepted()))
            emit onUnansweredKey(locKey->key());
        return locResult;
    }
    // Input is answered in the next frame, at once if frames rest.
    if (parEvent->isPointerEvent() || parEvent->isInputEvent())
        FrameLoop::Get().Wake();
    // Qt asks for a draw through the platform, a few milliseconds after an item changed: the frame that changed it
    // has drawn it by then.
    return parEvent->type() == QEvent::UpdateRequest || QQuickWindow::event(parEvent);
}

void Stage::SetCursor(const QString& parSpriteName, QPointF parHotSpot) {
    if (std::exchange(cursorName, parSpriteName) == parSpriteName)
        return;
    QImage locImage = Pictures::Get().Draw(parSpriteName, QSize(CURSOR_SIZE, CURSOR_SIZE) * devicePixelRatio());
    locImage.setDevicePixelRatio(devicePixelRatio());
    const QPoint locHotSpot = (parHotSpot * CURSOR_SIZE).toPoint();
    // On the canvas as well: Qt resets the window's cursor whenever the pointer leaves an item that has one.
    canvas->setCursor(locImage.isNull() ? QCursor()
                                        : QCursor(QPixmap::fromImage(locImage), locHotSpot.x(), locHotSpot.y()));
    setCursor(canvas->cursor());
}

} // namespace engine
