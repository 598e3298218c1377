#pragma once

#include "ui/kit/Slider.h"

namespace Kestrom {

/// A window on a content that is larger than it, moved by wheel, drag or bar. Its look is `ScrollPanel`.
class ScrollView : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// The column, grid or row that new entries are parented to.
    LINK(QQuickItem, content);
    LINK(QQuickItem, flickable);
    LINK(Kestrom::Scrollbar, scrollbar);
    SHOWN(bool, isHorizontal);
    /// False holds the content where it is.
    SHOWN(bool, canScroll, true);

public:
    /// From 1 at the top to 0 at the bottom; when horizontal, from 0 at the left to 1 at the right.
    double NormalizedPosition() const;
    void SetNormalizedPosition(double parPosition);
    void ScrollToStart() { SetNormalizedPosition(isHorizontal ? 0 : 1); }
    void ScrollToEnd() { SetNormalizedPosition(isHorizontal ? 1 : 0); }
    Q_INVOKABLE void ScrollBy(double parDistance);
    /// Whether any of the item is in view.
    bool IsInView(const QQuickItem* parItem) const;

signals:
    void onScrolled();

protected:
    void OnCreate() override;

private:
    double Offset() const;
    double Range() const;
    void SetOffset(double parOffset);
    Q_SLOT void FollowContent();
};

} // namespace Kestrom
