/*
 * Keeps the index of the displayed element and moves it on once slideDuration has passed. Timed
 * and manual steps both end in Display, which sets index, scrollbar and next change time together,
 * so a manual step also restarts the wait.
 */
#include "ui/widgets/SliderLayout.h"

#include "engine/time/FrameLoop.h"

namespace Kestrom {

void SliderLayout::Initialize(const QList<QQuickItem*>& parElements) {
    for (QQuickItem* locFormer : engine::ChildrenOf(sliderDock)) {
        // All leave the dock first, so that those kept are added again in the order given.
        engine::SetParent(locFormer, this);
        if (!parElements.contains(locFormer)) {
            engine::SetActive(locFormer, false);
            engine::Destroy(locFormer);
        }
    }
    for (QQuickItem* locElement : parElements)
        engine::SetParent(locElement, sliderDock);
    elementCount = int(parElements.size());
    Display(0);
}

void SliderLayout::OnEnable() {
    sliderScrollbar->interactable = false;
    Display(0);
}

void SliderLayout::OnFrame() {
    if (elementCount > 1 && engine::FrameLoop::Get().Now() >= changeDisplayTime)
        ForceNextElement();
}

void SliderLayout::Display(int parIndex) {
    // With three elements, a step on from 2 asks for 3 and wraps to 0, and a step back from 0 asks
    // for 2. The scrollbar gets 0, 0.5 or 1.
    displayedIndex = elementCount > 0 ? parIndex % elementCount : 0;
    sliderScrollbar->value = elementCount > 1 ? double(displayedIndex) / (elementCount - 1) : 0;
    changeDisplayTime = engine::FrameLoop::Get().Now() + slideDuration;
}

} // namespace Kestrom
