/*
 * Draws an item into an image through Qt's asynchronous item grab. Render starts the grab and
 * forces a frame, the ready signal stores the image and sets the done flag, and SaveAsPng can
 * write it afterwards.
 */
#include "engine/picture/OffscreenPicture.h"

#include "engine/log/Log.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

namespace engine {

std::shared_ptr<OffscreenPicture> OffscreenPicture::Render(QQuickItem& parItem, QSize parPixels) {
    if (!parItem.window() || parPixels.isEmpty() || parItem.width() <= 0 || parItem.height() <= 0)
        return nullptr;
    auto locResult = std::make_shared<OffscreenPicture>();
    locResult->grab = parItem.grabToImage(parPixels);
    if (!locResult->grab)
        return nullptr;
    // The result owns the grab, whose connection owns the lambda, so a strong pointer in it would
    // keep all three alive in a circle.
    const std::weak_ptr<OffscreenPicture> locWeak = locResult;
    QObject::connect(locResult->grab.data(), &QQuickItemGrabResult::ready, locResult->grab.data(), [locWeak] {
        if (const auto locPending = locWeak.lock()) {
            locPending->picture = locPending->grab->image();
            locPending->isDone = true;
        }
    });
    // The engine draws only when it is told to, so the window is drawn now; the item is drawn with it.
    parItem.window()->grabWindow();
    return locResult;
}

bool OffscreenPicture::SaveAsPng(const QString& parPath) const {
    QFile locFile(parPath);
    // A null picture ends the chain before the file is opened, which would empty an existing one.
    if (picture.isNull() || !locFile.open(QIODevice::WriteOnly) || !picture.save(&locFile, "PNG")) {
        Log::Warning("Cannot write the picture " + parPath + (locFile.errorString().isEmpty() ? "" : ": ") +
                     locFile.errorString());
        return false;
    }
    return true;
}

} // namespace engine
