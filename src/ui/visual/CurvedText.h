#pragma once

#include "engine/Field.h"

#include <QFont>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QVector4D>

namespace Kestrom {

/// One line of text, centred in the item, whose glyphs are lifted and turned to follow a curve.
class CurvedText : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shownText READ ShownText NOTIFY textChanged)

    /// Markup, shown without its styles.
    SHOWN(QString, text);
    SHOWN(QFont, font);
    SHOWN(QColor, color, Qt::white);
    SHOWN(QColor, outlineColor, Qt::transparent);
    /// The height over the item's width, from 0 to 1, as keys `[time, value]` or `[time, value, slopeIn, slopeOut]`.
    SHOWN(QVariantList, vertexCurve, DoubleWave());
    SHOWN(double, curveScale, 1);

public:
    struct Glyph {
        /// Around the middle of its baseline.
        QPainterPath outline;
        QPointF position;
        /// Degrees, anticlockwise.
        double angle;
    };

    CurvedText();

    QString ShownText() const;
    QList<Glyph> BentGlyphs() const;
    void paint(QPainter* parPainter) override;

protected:
    void geometryChange(const QRectF& parNew, const QRectF& parOld) override;

private:
    static QVariantList DoubleWave();
    /// Level before the first key and after the last.
    double HeightAt(double parTime) const;
};

} // namespace Kestrom
