#pragma once

#include <QQuickItem>

namespace drive {

/// The object that a target names, if it is active: `Class`, `Class.field`, `entity:ID`, `text:LABEL` or an
/// `objectName`. Among several, one that is shown goes first.
QObject* FindTarget(const QString& parTarget);
/// The item that an object is, or is attached to.
QQuickItem* ItemOf(QObject* parObject);
/// Active, and not faded out.
bool IsShown(QQuickItem* parItem);
/// Where a player would aim, as a screen point.
QPointF AimAt(QQuickItem* parItem);
/// Scrolls every list that holds the item, and hides it, until the item is in sight.
void ScrollIntoSight(QQuickItem* parItem);
QStringList ShownTexts(QQuickItem* parRoot);
/// Without its namespace, and for a QML type without the suffix that Qt gives it.
QString PlainClassName(const QMetaObject& parClass);

} // namespace drive
