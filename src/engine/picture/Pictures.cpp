#include "engine/picture/Pictures.h"

#include "engine/picture/Sprite.h"
#include "engine/resources/Resources.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSvgRenderer>

namespace engine {
namespace {

QString PathOf(const QString& parName) {
    return Resources::Get().PathOf(Resources::Kind::PICTURE, parName);
}

void Tint(QImage& parImage, QColor parTint) {
    const QRgb locTint = qPremultiply(parTint.rgba());
    auto* const locPixels = reinterpret_cast<QRgb*>(parImage.bits());
    std::for_each_n(locPixels, parImage.width() * parImage.height(), [&](QRgb& parPixel) {
        parPixel = qRgba(qRed(parPixel) * qRed(locTint) / 255, qGreen(parPixel) * qGreen(locTint) / 255,
                         qBlue(parPixel) * qBlue(locTint) / 255, qAlpha(parPixel) * qAlpha(locTint) / 255);
    });
}

int Kilobytes(const QSGTexture& parTexture) {
    return parTexture.textureSize().width() * parTexture.textureSize().height() * 4 / 1024 + 1;
}

} // namespace

QSizeF Pictures::NaturalSize(const QString& parName) {
    const QString locPath = PathOf(parName);
    if (locPath.isEmpty())
        return {0, 0};
    if (!naturalSizes.contains(parName))
        naturalSizes[parName] =
            locPath.endsWith(".svg") ? QSvgRenderer(locPath).defaultSize() : QImageReader(locPath).size();
    return naturalSizes[parName];
}

QImage Pictures::Draw(const QString& parName, QSize parPixels, QColor parTint) const {
    const QString locPath = PathOf(parName);
    if (locPath.isEmpty() || parPixels.isEmpty())
        return {};
    QImage locImage(parPixels, QImage::Format_ARGB32_Premultiplied);
    locImage.fill(Qt::transparent);
    {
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
    const QString locKey =
        QString("%1 %2 %3 ").arg(parPixels.width()).arg(parPixels.height()).arg(parTint.rgba()) + parName;
    if (const auto* locCached = textures.object(locKey))
        return *locCached;
    if (std::shared_ptr<QSGTexture> locShown = shown.value(locKey).lock()) {
        textures.insert(locKey, new auto(locShown), Kilobytes(*locShown));
        return locShown;
    }
    const QImage locImage = Draw(parName, parPixels, parTint);
    if (locImage.isNull())
        return nullptr;
    std::shared_ptr<QSGTexture> locTexture(
        parWindow.createTextureFromImage(locImage, QQuickWindow::TextureCanUseAtlas));
    if (!locTexture)
        return nullptr;
    for (auto locEntry = shown.begin(); locEntry != shown.end();)
        locEntry = locEntry->expired() ? shown.erase(locEntry) : std::next(locEntry);
    shown.insert(locKey, locTexture);
    textures.insert(locKey, new auto(locTexture), Kilobytes(*locTexture));
    return locTexture;
}

void Pictures::ReviewSprites() {
    for (Sprite* locSprite : std::as_const(sprites))
        if (locSprite->isVisible())
            locSprite->ReviewDetail();
}

} // namespace engine
