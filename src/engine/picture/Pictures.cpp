/*
 * Turns picture names into images and shared textures, keyed by name, pixel size and tint.
 * ReviewSprites first lets sprites correct their size on screen. DrawAhead then paints the missing
 * pictures on worker threads, and Texture, called from a sprite's updatePaintNode, takes such an
 * image or draws one itself. Texture looks first in the cache, which has a size limit, then among
 * weak pointers to textures that sprites still hold.
 */
#include "engine/picture/Pictures.h"

#include "engine/picture/Sprite.h"
#include "engine/resources/Resources.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <latch>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

namespace engine {
namespace {

QString PathOf(const QString& parName) {
    return Resources::Get().PathOf(Resources::Kind::PICTURE, parName);
}

void Tint(QImage& parImage, QColor parTint) {
    // The image is premultiplied, so the tint must be as well. An opaque white pixel under red
    // with alpha 128 becomes red 128 and alpha 128, which is again a valid premultiplied value.
    const QRgb locTint = qPremultiply(parTint.rgba());
    auto* const locPixels = reinterpret_cast<QRgb*>(parImage.bits());
    // Rows of 32-bit pixels have no padding, so the whole image can be walked as one run.
    std::for_each_n(locPixels, parImage.width() * parImage.height(), [&](QRgb& parPixel) {
        parPixel = qRgba(qRed(parPixel) * qRed(locTint) / 255, qGreen(parPixel) * qGreen(locTint) / 255,
                         qBlue(parPixel) * qBlue(locTint) / 255, qAlpha(parPixel) * qAlpha(locTint) / 255);
    });
}

QString KeyOf(const QString& parName, QSize parPixels, QColor parTint) {
    // The name is appended after the numbers are filled in, so a percent sign in it is never taken
    // for a placeholder.
    return QString("%1 %2 %3 ").arg(parPixels.width()).arg(parPixels.height()).arg(parTint.rgba()) + parName;
}

int Kilobytes(const QSGTexture& parTexture) {
    // Counts four bytes a pixel. The added one keeps small textures from being free in the cache:
    // 8 by 8 pixels are 256 bytes, which divide down to 0 and cost 1.
    return parTexture.textureSize().width() * parTexture.textureSize().height() * 4 / 1024 + 1;
}

// A length of the root element in whole pixels, which the renderer takes as it stands; none for any other form.
std::optional<int> WholePixels(QStringView parLength) {
    if (parLength.endsWith(u"px"))
        parLength.chop(2);
    bool locIsNumber = false;
    const int locPixels = parLength.toInt(&locIsNumber);
    return locIsNumber && locPixels > 0 ? std::optional(locPixels) : std::nullopt;
}

// What may change the size of a picture on screen: the size of its sprite, a scale, a turn or a transform of it or of
// what holds it, and being shown or moved elsewhere.
constexpr quint32 RESIZING_CHANGES = QQuickItemPrivate::Size | QQuickItemPrivate::BasicTransform |
                                     QQuickItemPrivate::Transform | QQuickItemPrivate::ParentChanged |
                                     QQuickItemPrivate::Visible | QQuickItemPrivate::Window;

// From this many changed items, as in a busy frame of a match, what lies under them overlaps so much that looking at
// every sprite is quicker.
constexpr int MOST_CHANGES_SOUGHT = 64;

void AddShownSprites(QQuickItem* parItem, QSet<Sprite*>& parSprites) {
    const QQuickItemPrivate* locPrivate = QQuickItemPrivate::get(parItem);
    // Nothing below a hidden item can show, so the whole branch is skipped.
    if (!locPrivate->effectiveVisible)
        return;
    if (auto* locSprite = qobject_cast<Sprite*>(parItem))
        parSprites.insert(locSprite);
    for (QQuickItem* locChild : locPrivate->childItems)
        AddShownSprites(locChild, parSprites);
}

} // namespace

QSizeF Pictures::SvgSize(const QString& parPath) {
    QFile locFile(parPath);
    if (locFile.open(QIODevice::ReadOnly)) {
        QXmlStreamReader locReader(&locFile);
        while (!locReader.atEnd() && !locReader.isStartElement())
            locReader.readNext();
        if (locReader.isStartElement() && locReader.name() == u"svg") {
            const QXmlStreamAttributes locRoot = locReader.attributes();
            // Both "128px" and "128" give 128, while "12.5", "100%", "0" or a missing length give
            // none and leave the answer to the renderer below.
            const std::optional<int> locWidth = WholePixels(locRoot.value("width"));
            const std::optional<int> locHeight = WholePixels(locRoot.value("height"));
            if (locWidth && locHeight)
                return QSizeF(*locWidth, *locHeight);
        }
    }
    return QSvgRenderer(parPath).defaultSize();
}

QSizeF Pictures::NaturalSize(const QString& parName) {
    const QString locPath = PathOf(parName);
    if (locPath.isEmpty())
        return {0, 0};
    // The file is measured once for each name. An unknown name has returned by now and is never
    // stored, so it is looked up anew on each call.
    if (!naturalSizes.contains(parName))
        naturalSizes[parName] = locPath.endsWith(".svg") ? SvgSize(locPath) : QSizeF(QImageReader(locPath).size());
    return naturalSizes[parName];
}

// Uses no field of the object, which lets DrawAhead run it on several threads at once.
QImage Pictures::Draw(const QString& parName, QSize parPixels, QColor parTint) const {
    const QString locPath = PathOf(parName);
    if (locPath.isEmpty() || parPixels.isEmpty())
        return {};
    QImage locImage(parPixels, QImage::Format_ARGB32_Premultiplied);
    locImage.fill(Qt::transparent);
    {
        // The painter's block ends before the tint is applied, so that painting is finished when
        // the pixels are changed directly.
        QPainter locPainter(&locImage);
        if (locPath.endsWith(".svg"))
            QSvgRenderer(locPath).render(&locPainter);
        else
            locPainter.drawImage(0, 0,
                                 QImage(locPath).scaled(parPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    if (parTint != Qt::white)
        Tint(locImage, parTint);
    return locImage;
}

std::shared_ptr<QSGTexture> Pictures::Texture(QQuickWindow& parWindow, const QString& parName, QSize parPixels,
                                              QColor parTint) {
    const QString locKey = KeyOf(parName, parPixels, parTint);
    // The cache holds a shared pointer of its own, so dropping an entry never takes a texture from
    // a sprite that still shows it.
    if (const auto* locCached = textures.object(locKey))
        return *locCached;
    if (std::shared_ptr<QSGTexture> locShown = shown.value(locKey).lock()) {
        textures.insert(locKey, new auto(locShown), Kilobytes(*locShown));
        return locShown;
    }
    // Taking the image out frees its memory after one use. With none there, or a null one, the
    // picture is drawn here.
    const QImage locDrawnAhead = drawnAhead.take(locKey);
    const QImage locImage = locDrawnAhead.isNull() ? Draw(parName, parPixels, parTint) : locDrawnAhead;
    if (locImage.isNull())
        return nullptr;
    std::shared_ptr<QSGTexture> locTexture(
        parWindow.createTextureFromImage(locImage, QQuickWindow::TextureCanUseAtlas));
    if (!locTexture)
        return nullptr;
    // Entries whose texture has died are swept out only when a new texture is made, which keeps
    // the map from growing with every size once shown.
    for (auto locEntry = shown.begin(); locEntry != shown.end();)
        locEntry = locEntry->expired() ? shown.erase(locEntry) : std::next(locEntry);
    shown.insert(locKey, locTexture);
    // The cache deletes at once what costs more than its whole limit: 2048 by 1024 pixels cost
    // 8193 against 8192. Such a texture lives on through the returned pointer, and sprites can
    // still share it through the weak entry above.
    textures.insert(locKey, new auto(locTexture), Kilobytes(*locTexture));
    return locTexture;
}

void Pictures::DrawAhead() {
    struct Drawing {
        QString key, name;
        QSize pixels;
        QColor tint;
        QImage image;
    };
    std::vector<Drawing> locDrawings;
    QSet<QString> locKeys;
    for (Sprite* locSprite : std::as_const(sprites)) {
        if (!locSprite->isPictureDue || !locSprite->window())
            continue;
        // Cleared even for a sprite that shows nothing now; becoming visible or changing size
        // marks it as due again.
        locSprite->isPictureDue = false;
        if (!locSprite->ShowsPicture())
            continue;
        // Settling the size here makes updatePaintNode ask later for the very key under which the
        // image is stored.
        const QSize locPixels = locSprite->SettlePixels();
        QString locKey = KeyOf(locSprite->name, locPixels, locSprite->tint);
        if (!textures.contains(locKey) && shown.value(locKey).expired() && !locKeys.contains(locKey)) {
            // The set must copy the key before the next statement moves it away.
            locKeys.insert(locKey);
            locDrawings.push_back({std::move(locKey), locSprite->name, locPixels, locSprite->tint, {}});
        }
    }
    // One picture is drawn where it is asked for, as fast as here.
    if (locDrawings.size() < 2)
        return;
    // The workers hold references to the latch and to elements of the vector, both local to this
    // call. The vector must not grow from here on, and the wait below must come before the return.
    std::latch locDrawn(std::ptrdiff_t(locDrawings.size()));
    for (Drawing& locDrawing : locDrawings)
        drawingThreads.start([this, &locDrawing, &locDrawn] {
            locDrawing.image = Draw(locDrawing.name, locDrawing.pixels, locDrawing.tint);
            locDrawn.count_down();
        });
    locDrawn.wait();
    // Workers write only to their own element; the shared map is filled on this thread once they
    // have finished.
    for (Drawing& locDrawing : locDrawings)
        drawnAhead.insert(locDrawing.key, std::move(locDrawing.image));
}

void Pictures::DrawRestlessSprites() {
    // One changed item has the frame drawn, and every sprite that waits is looked at in it.
    if (!restless.isEmpty())
        (*restless.begin())->update();
}

void Pictures::ReviewSprites(QQuickWindow& parWindow) {
    // The set is emptied before the looks begin, because ReviewDetail puts back each sprite whose
    // size is still changing.
    QSet<Sprite*> locDue = std::exchange(restless, {});
    QQuickItem* const locFirstChanged = QQuickWindowPrivate::get(&parWindow)->dirtyItemList;
    const auto locNext = [](QQuickItem* parItem) { return QQuickItemPrivate::get(parItem)->nextDirtyItem; };
    int locChanged = 0;
    // Counting stops at the limit, so a long list of changed items is not walked to its end just
    // to learn that it is long.
    for (QQuickItem* locItem = locFirstChanged; locItem && locChanged < MOST_CHANGES_SOUGHT; locItem = locNext(locItem))
        ++locChanged;
    if (const double locRatio = parWindow.effectiveDevicePixelRatio();
        locRatio != reviewedPixelRatio || locChanged >= MOST_CHANGES_SOUGHT) {
        reviewedPixelRatio = locRatio;
        locDue = sprites;
    } else {
        // A screen that waits changes a few items a frame among thousands: only what lies under them may have resized.
        for (QQuickItem* locItem = locFirstChanged; locItem; locItem = locNext(locItem))
            if (QQuickItemPrivate::get(locItem)->dirtyAttributes & RESIZING_CHANGES)
                AddShownSprites(locItem, locDue);
    }
    for (Sprite* locSprite : std::as_const(locDue))
        if (locSprite->window() == &parWindow && locSprite->isVisible())
            locSprite->ReviewDetail();
}

} // namespace engine
