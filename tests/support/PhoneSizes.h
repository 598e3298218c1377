#pragma once

#include <QQuickItem>
#include <QString>

namespace test {

/// A shown text drawn smaller than a phone's reader needs, or a control whose pressing place is smaller than a finger.
struct TooSmall {
    /// "text" or "target".
    QString kind;
    /// The text, or the control's class and name.
    QString what;
    /// The QML file that declares it.
    QString file;
    /// The letters' height, or the pressing place's width and height, in points of the canvas.
    QString size;
};

/// Everything shown on the canvas, or inside `parWithin`, that is too small for a phone at this screen's density:
/// sizes as drawn, with every scale above the item. A control counts where a press reaches it, a covered one not at
/// all; a card's face is drawn whole at its place's size and read on its zoom, so its texts do not count.
QList<TooSmall> TooSmallForAPhone(const QQuickItem* parWithin = nullptr);

/// The letters' height of this text as drawn on the canvas, after its fitting and every scale above it.
double DrawnTextSize(const QQuickItem& parText);

} // namespace test
