#pragma once

#include "engine/Service.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace engine {

/// The game's window. Scenes are laid out on a canvas of at least 1920 by 1080 that scales with it;
/// a "screen point" anywhere in the engine is a point of that canvas.
class Stage : public QQuickWindow, public Service<Stage> {
    Q_OBJECT

public:
    static constexpr QSizeF DESIGN_SIZE{1920, 1080};

    Stage();

    /// Chooses how the window is drawn; call it before the first window. Without a graphics processor the scene is
    /// painted by Qt Quick's own software renderer, unless QT_QUICK_BACKEND names another.
    static void ChooseRenderer();
    bool IsPaintedBySoftware() const;

    QQuickItem* Canvas() const { return canvas; }
    /// The topmost item that would take a press at this screen point. During a frame it is sought once for a
    /// point: what changes later in that frame counts from the next. For the same point in later frames without a
    /// press or release, it is sought again with the next step of the ambient clock once something was drawn.
    QQuickItem* PressTargetAt(QPointF parPoint) const;
    /// The same, sought afresh.
    QQuickItem* SeekPressTargetAt(QPointF parPoint) const;

    /// Brings layouts up to date. Call it before reading a size that a layout has yet to give.
    void UpdateLayouts();
    /// Draws if anything changed, and tells whether it did. The window draws at no other time, which holds it to the
    /// frame rate.
    bool DrawIfChanged();
    /// True while an item has changed or waits for its layout since the last draw.
    bool HasChanges() const;
    /// How many frames have been drawn with changes, or left undrawn: while it stays, nothing on screen has changed.
    qint64 ChangedFrameCount() const { return changedFrameCount; }
    /// All that `DrawIfChanged` does to the items, without the drawing.
    void SettleWithoutDrawing();
    /// Gives back the copies of vertex and index data that the renderer keeps for its next uploads. It keeps one for
    /// each upload of a frame, at the largest size that any ever had, so that they only grow. The drawing is the same
    /// after; the next frames take what they need again.
    void ReleaseUploadCopies();

    /// How many screen refreshes a drawn frame waits for before it is shown; 0 shows it at once. The window's surface
    /// takes the count when it is made, and keeps it.
    void SetVSyncCount(int parCount);
    int VSyncCount() const { return requestedFormat().swapInterval(); }

    /// Shows the sprite as the pointer; the hot spot is a fraction of its size. No name restores the system's.
    void SetCursor(const QString& parSpriteName, QPointF parHotSpot);
    const QString& CursorName() const { return cursorName; }

signals:
    void onFocusChanged(bool parHasFocus);
    /// A key pressed that no item took.
    void onUnansweredKey(int parKey);

protected:
    bool event(QEvent* parEvent) override;

private:
    void FitCanvas();
    bool IsBusyFrame() const;

    struct PressTarget {
        qint64 frame = -1;
        double ambientTime = -1;
        qint64 changedFrame = -1;
        QPointF point;
        QPointer<QQuickItem> item;
        bool isFound = false;
    };

    QQuickItem* canvas;
    mutable PressTarget lastPressTarget;
    QString cursorName;
    qint64 changedFrameCount = 0;
    double nextUploadRelease = 0;
};

} // namespace engine
