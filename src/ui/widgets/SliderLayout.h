#pragma once

#include "ui/kit/Slider.h"

namespace Kestrom {

/// A carousel that goes on to its next element by itself. Its look is `Carousel`.
class SliderLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, sliderDock);
    LINK(Kestrom::Scrollbar, sliderScrollbar);
    FIELD(double, slideDuration, 5);
    SHOWN(int, elementCount);
    SHOWN(int, displayedIndex);

public:
    /// Takes the elements over, and destroys those it had that are not among them.
    void Initialize(const QList<QQuickItem*>& parElements);
    Q_INVOKABLE void ForceNextElement() { Display(displayedIndex + 1); }
    Q_INVOKABLE void ForcePreviousElement() { Display(displayedIndex + elementCount - 1); }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Display(int parIndex);

    double changeDisplayTime = 0;
};

} // namespace Kestrom
