/*
 * Walks the labels below the canvas and records a test failure for a shown text that looks like an
 * untranslated key, leaves the window or is cut short. The nearest clipping ancestor steers the
 * walk: a label that has left it is skipped, and one that still meets it is excused from the
 * window check.
 */
#include "support/TextsFit.h"

#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "support/ClientTest.h"

namespace test {

const QQuickItem* ClipAbove(const QQuickItem& parItem) {
    const QQuickItem* locClip = parItem.parentItem();
    while (locClip != nullptr && !locClip->clip())
        locClip = locClip->parentItem();
    return locClip;
}

bool IsScrolledAway(const QQuickItem& parItem) {
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const QQuickItem* locClip = ClipAbove(parItem);
    // Both rectangles are mapped to the canvas first, as each item's own rectangle is in its own
    // coordinates.
    return locClip != nullptr && !locClip->mapRectToItem(locCanvas, locClip->boundingRect())
                                      .intersects(parItem.mapRectToItem(locCanvas, parItem.boundingRect()));
}

void ExpectTextsFit(const QString& parStop, const QQuickItem* parWithin) {
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const QRectF locWindow = locCanvas->boundingRect().adjusted(-1, -1, 1, 1);
    // The underscore is required, so "GAME_OVER" counts as a raw key while a caption such as "OK"
    // does not.
    static const QRegularExpression RAW_KEY("^[A-Z][A-Z0-9]*_[A-Z0-9_]+$");
    for (engine::Label* locLabel : locCanvas->findChildren<engine::Label*>()) {
        if (!drive::IsShown(locLabel) || locLabel->Text().isEmpty())
            continue;
        const QRectF locRect = locLabel->mapRectToItem(locCanvas, locLabel->boundingRect());
        if (IsScrolledAway(*locLabel))
            continue;
        const QQuickItem* locClip = ClipAbove(*locLabel);
        const QString locText = engine::markup::Strip(locLabel->Text());
        SCOPED_TRACE(qPrintable(parStop + ": " + locText));
        EXPECT_FALSE(RAW_KEY.match(locText).hasMatch());
        // Placed after the key check, so that a raw key fails outside `parWithin` too.
        if (parWithin != nullptr && !parWithin->isAncestorOf(locLabel))
            continue;
        if (locClip == nullptr) {
            EXPECT_TRUE(locWindow.contains(locRect));
        }
        EXPECT_FALSE(locLabel->property("truncated").toBool());
    }
}

} // namespace test
