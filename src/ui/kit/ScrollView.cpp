/*
 * Keeps a flickable and its scrollbar in step. A move or a change of size in the flickable runs
 * `FollowContent`, which sets the bar and raises `onScrolled`. Moving the bar sets the flickable's
 * offset, which leads back to `FollowContent`; the bar is set without notice there, so the circle
 * ends.
 */
#include "ui/kit/ScrollView.h"

#include "engine/scene/Stage.h"

#include <QQmlProperty>

namespace Kestrom {

void ScrollView::OnCreate() {
    // The flickable is linked as a plain item, so its properties are reached by name.
    for (const char* locProperty : {"contentX", "contentY", "contentWidth", "contentHeight", "width", "height"})
        QQmlProperty(flickable, locProperty).connectNotifySignal(this, SLOT(FollowContent()));
    engine::Subscribe(scrollbar, &Slider::onValueChanged, this, &ScrollView::SetNormalizedPosition);
    FollowContent();
}

double ScrollView::Offset() const {
    return flickable->property(isHorizontal ? "contentX" : "contentY").toDouble();
}

double ScrollView::Range() const {
    const double locLength = flickable->property(isHorizontal ? "contentWidth" : "contentHeight").toDouble();
    return std::max(0.0, locLength - (isHorizontal ? flickable->width() : flickable->height()));
}

void ScrollView::SetOffset(double parOffset) {
    flickable->setProperty(isHorizontal ? "contentX" : "contentY", std::clamp(parOffset, 0.0, Range()));
}

double ScrollView::NormalizedPosition() const {
    // A content of 500 in a view of 200 has a range of 300; an offset of 75 gives 0.25, or 0.75
    // when vertical. Content that fits counts as being at its start.
    const double locFraction = Range() > 0 ? std::clamp(Offset() / Range(), 0.0, 1.0) : 0;
    return isHorizontal ? locFraction : 1 - locFraction;
}

void ScrollView::SetNormalizedPosition(double parPosition) {
    // Entries that were added in this frame count too.
    engine::Stage::Get().UpdateLayouts();
    SetOffset(Range() * (isHorizontal ? parPosition : 1 - parPosition));
}

void ScrollView::ScrollBy(double parDistance) {
    if (canScroll)
        SetOffset(Offset() + parDistance);
}

bool ScrollView::IsInView(const QQuickItem* parItem) const {
    return parItem && parItem->mapRectToItem(this, parItem->boundingRect()).intersects(boundingRect());
}

void ScrollView::FollowContent() {
    if (!flickable || !scrollbar)
        return;
    const double locView = isHorizontal ? flickable->width() : flickable->height();
    // With those lengths the handle fills 200 / (200 + 300) = 0.4 of the bar.
    scrollbar->shownFraction = Range() > 0 ? locView / (locView + Range()) : 1;
    scrollbar->SetValueWithoutNotify(NormalizedPosition());
    emit onScrolled();
}

} // namespace Kestrom
