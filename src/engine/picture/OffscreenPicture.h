#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItemGrabResult>
#include <memory>

class QQuickItem;

namespace engine {

/// An item and everything in it drawn into a picture of a chosen size, away from the window. The window
/// need not be showing frames: the drawing is asked for at once, and is ready in this frame or a later one.
class OffscreenPicture {
public:
    /// Null when the item cannot be drawn: it is not on the stage, or the size is empty.
    static std::shared_ptr<OffscreenPicture> Render(QQuickItem& parItem, QSize parPixels);

    bool IsDone() const { return isDone; }
    /// Null when the drawing failed.
    const QImage& Picture() const { return picture; }
    /// False, with a warning, when the picture is null or the file cannot be written.
    bool SaveAsPng(const QString& parPath) const;

private:
    QSharedPointer<QQuickItemGrabResult> grab;
    QImage picture;
    bool isDone = false;
};

} // namespace engine
