/*
 * Lays out a line of text, moves its glyphs onto a curve and paints them as one path. BentGlyphs
 * asks HeightAt twice for each visible glyph, once for its lift and once a little further on for
 * its slope. Then paint turns and places the outlines, strokes them and fills them. Curve heights
 * grow upward while painter coordinates grow downward, which is why lifts are subtracted and
 * angles negated.
 */
#include "ui/visual/CurvedText.h"

#include "engine/text/Markup.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace Kestrom {
namespace {

/// Texture pixels for each canvas unit: sharp on a 4K screen, and evenly halved on a full HD one.
constexpr double OVERSAMPLING = 2;
// A fraction of the item's width: on an item 200 wide the slope is measured over 0.02 units.
constexpr double SLOPE_STEP = 0.0001;

// Numbers left out of a key read as 0, so a key of just time and value is level at that point.
struct CurveKey {
    explicit CurveKey(const QVariantList& parNumbers)
        : time(parNumbers.value(0).toDouble()), value(parNumbers.value(1).toDouble()),
          inTangent(parNumbers.value(2).toDouble()), outTangent(parNumbers.value(3).toDouble()) {}

    double time, value, inTangent, outTangent;
};

} // namespace

CurvedText::CurvedText() {
    setAntialiasing(true);
    for (const auto locSignal :
         {&CurvedText::textChanged, &CurvedText::fontChanged, &CurvedText::colorChanged,
          &CurvedText::outlineColorChanged, &CurvedText::vertexCurveChanged, &CurvedText::curveScaleChanged})
        connect(this, locSignal, this, [this] { update(); });
}

QVariantList CurvedText::DoubleWave() {
    return {QVariantList{0, 0}, QVariantList{0.25, 2}, QVariantList{0.5, 0}, QVariantList{0.75, 2}, QVariantList{1, 0}};
}

QString CurvedText::ShownText() const {
    return engine::markup::Strip(text);
}

void CurvedText::geometryChange(const QRectF& parNew, const QRectF& parOld) {
    QQuickPaintedItem::geometryChange(parNew, parOld);
    // The texture follows the item: 300 by 50 units get 600 by 100 pixels.
    setTextureSize((parNew.size() * OVERSAMPLING).toSize());
}

// Walks the keys, which must be in rising order of time, with locFrom as the last one reached.
// Halfway between the default keys (0, 0) and (0.25, 2) the result is 1. An empty curve gives 0.
double CurvedText::HeightAt(double parTime) const {
    CurveKey locFrom(vertexCurve->value(0).toList());
    for (const QVariant& locNumbers : *vertexCurve) {
        const CurveKey locTo(locNumbers.toList());
        if (parTime > locFrom.time && parTime < locTo.time) {
            // A cubic Hermite segment.
            const double locSpan = locTo.time - locFrom.time;
            // The span is above zero here, because parTime lies strictly between the two times;
            // keys that share a time never get this far.
            const double locT = (parTime - locFrom.time) / locSpan;
            const double locBend = locT * (1 - locT) * ((1 - locT) * locFrom.outTangent - locT * locTo.inTangent);
            return (std::lerp(locFrom.value, locTo.value, locT * locT * (3 - 2 * locT)) + locSpan * locBend) *
                   curveScale;
        }
        if (parTime >= locTo.time)
            locFrom = locTo;
    }
    return locFrom.value * curveScale;
}

QList<CurvedText::Glyph> CurvedText::BentGlyphs() const {
    QTextLayout locLayout(ShownText(), font);
    locLayout.beginLayout();
    const QTextLine locLine = locLayout.createLine();
    locLayout.endLayout();
    // The width is a divisor below.
    if (!locLine.isValid() || width() <= 0)
        return {};

    const QPointF locOrigin((width() - locLine.naturalTextWidth()) / 2, (height() - locLine.height()) / 2);
    QList<Glyph> locGlyphs;
    for (const QGlyphRun& locRun : locLayout.glyphRuns())
        for (qsizetype locIndex = 0; locIndex < locRun.glyphIndexes().size(); ++locIndex) {
            const QPainterPath locOutline = locRun.rawFont().pathForGlyph(locRun.glyphIndexes().at(locIndex));
            // Glyphs without an outline, such as spaces, need no drawing; the positions of the
            // others already allow for them.
            if (locOutline.isEmpty())
                continue;
            const QPointF locMiddle(locOutline.boundingRect().center().x(), 0);
            const QPointF locPivot = locOrigin + locRun.positions().at(locIndex) + locMiddle;
            const double locLift = HeightAt(locPivot.x() / width());
            const double locRise = HeightAt(locPivot.x() / width() + SLOPE_STEP) - locLift;
            // A rise of 0.02 over 0.02 units gives 45 degrees.
            locGlyphs.append({locOutline.translated(-locMiddle), locPivot - QPointF(0, locLift),
                              qRadiansToDegrees(std::atan2(locRise, SLOPE_STEP * width()))});
        }
    return locGlyphs;
}

void CurvedText::paint(QPainter* parPainter) {
    QPainterPath locText;
    // With the default odd-even rule, places where neighbouring glyphs overlap would become holes.
    locText.setFillRule(Qt::WindingFill);
    // The rotation acts on the outline first, about the middle of its baseline, and the
    // translation then moves it into place.
    for (const Glyph& locGlyph : BentGlyphs())
        locText.addPath(QTransform::fromTranslate(locGlyph.position.x(), locGlyph.position.y())
                            .rotate(-locGlyph.angle)
                            .map(locGlyph.outline));
    // Stroked before the fill, so that an opaque fill covers the inner half of the line and leaves
    // 2 units outside.
    parPainter->strokePath(locText, QPen(*outlineColor, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    parPainter->fillPath(locText, *color);
}

} // namespace Kestrom
