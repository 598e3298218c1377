#pragma once

#include "engine/Service.h"

#include <QCache>
#include <QColor>
#include <QImage>
#include <QSet>
#include <QThreadPool>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace engine {

class Sprite;

/// Draws packaged pictures at the size at which they are shown, and shares the textures.
class Pictures : public Service<Pictures> {
public:
    /// Empty for an unknown name.
    QSizeF NaturalSize(const QString& parName);
    /// The size of an SVG file, as its renderer gives it. Read from the root element where that says it in whole
    /// pixels, without taking the drawing in.
    static QSizeF SvgSize(const QString& parPath);
    /// Every pixel is multiplied by the tint. Null for an unknown name.
    QImage Draw(const QString& parName, QSize parPixels, QColor parTint = Qt::white) const;
    std::shared_ptr<QSGTexture> Texture(QQuickWindow& parWindow, const QString& parName, QSize parPixels,
                                        QColor parTint);
    void ReleaseTextures() {
        textures.clear();
        shown.clear();
        drawnAhead.clear();
    }

    /// Lets the sprites of the window follow their size on screen: those under an item that changed in a way that
    /// may resize them, and those yet to come to rest. Called before each draw.
    void ReviewSprites(QQuickWindow& parWindow);
    /// Has a frame drawn for the sprites that still wait for their look at rest. Called at each step of the ambient
    /// clock, so that a screen that waits draws them with its slow decoration rather than in frames of their own.
    void DrawRestlessSprites();
    /// Draws side by side, on all cores, the pictures that the sprites will ask for in this synchronisation and that
    /// no texture holds yet: a new screen asks for dozens at once. Called as the synchronisation begins.
    void DrawAhead();
    /// Drops what was drawn ahead and not asked for. Called once the synchronisation is over.
    void ForgetDrawnAhead() { drawnAhead.clear(); }
    /// The threads that draw ahead: a pool of their own, since Qt's shared pool is kept to one thread (Application).
    QThreadPool& DrawingThreads() { return drawingThreads; }

private:
    friend class Sprite;
    /// Pictures that no sprite shows any longer are kept up to this much, for the screen that comes back.
    static constexpr int CACHED_KILOBYTES = 8 * 1024;

    QHash<QString, QSizeF> naturalSizes;
    QCache<QString, std::shared_ptr<QSGTexture>> textures{CACHED_KILOBYTES};
    /// Every texture that is alive, so that sprites share it whether or not the cache still holds it.
    QHash<QString, std::weak_ptr<QSGTexture>> shown;
    QSet<Sprite*> sprites;
    /// Sprites that were growing or shrinking at their last look, to be looked at again until they rest.
    QSet<Sprite*> restless;
    /// A window whose pixels change size changes every sprite's size on screen.
    double reviewedPixelRatio = 0;
    /// Pictures drawn ahead for this synchronisation, by the key of their texture.
    QHash<QString, QImage> drawnAhead;
    QThreadPool drawingThreads;
};

} // namespace engine
