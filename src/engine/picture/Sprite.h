#pragma once

#include "engine/Field.h"

#include <QColor>
#include <QQuickItem>

namespace engine {

/// Shows a packaged picture by name, drawn anew to stay sharp at whatever size it has on screen.
/// No name shows nothing; an unknown one also logs a warning.
class Sprite : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum FillMode { Fit, Stretch, Crop };
    Q_ENUM(FillMode)

    SHOWN(QString, name);
    /// Multiplies the picture. Each tint is a texture of its own, so animate opacity instead.
    SHOWN(QColor, tint, Qt::white);
    SHOWN(FillMode, fillMode, Fit);
    /// The fraction of the width that is shown, from the left.
    SHOWN(double, fillAmount, 1);
    /// Below 1 saves memory and time on soft pictures such as glows and skies.
    FIELD(double, detail, 1);

    Sprite();
    ~Sprite() override;

    void ReviewDetail();

protected:
    QSGNode* updatePaintNode(QSGNode* parNode, UpdatePaintNodeData*) override;
    void itemChange(ItemChange parChange, const ItemChangeData& parData) override;
    void geometryChange(const QRectF& parNew, const QRectF& parOld) override;

private:
    friend class Pictures;

    void OnNameChanged();
    /// Asks for a new drawing of the node, which may need a new picture.
    void Redraw();
    bool ShowsPicture() const;
    /// The pixels of the picture, chosen at its first drawing.
    QSize SettlePixels();
    /// Where the picture shows, within the item.
    QRectF ShownRect(const QRectF& parPicture) const;
    /// Where the whole picture lies, which for `Crop` reaches beyond the item.
    QRectF PictureRect() const;
    QSizeF SizeOnScreen() const;

    QSizeF naturalSize;
    QSizeF lastSizeOnScreen;
    /// The frame in which its size on screen last changed.
    qint64 lastResizeFrame = -2;
    QSize pixels;
    bool isPictureDue = true;
};

} // namespace engine
