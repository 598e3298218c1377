#pragma once

#include <QQuickItem>
#include <QString>

namespace test {

/// Checks every shown text of the window: not a raw key, whole (not elided), and inside the window. With `parWithin`,
/// only the texts inside it need to be inside the window and whole: a match keeps its hand partly below the edge of
/// the window, and elides a long name on a player's panel. A text that a scrolling list has scrolled away is left out.
/// The nearest item above that clips what it holds, if any.
const QQuickItem* ClipAbove(const QQuickItem& parItem);
/// Out of sight in a list that scrolls: its clipping item and it do not meet.
bool IsScrolledAway(const QQuickItem& parItem);

void ExpectTextsFit(const QString& parStop, const QQuickItem* parWithin = nullptr);

} // namespace test
