#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Animator.h"

namespace Kestrom {

/// Something that is empty or filled, such as the star of a rank. Each state is an item with an animator,
/// whose entry clip plays the change to it.
class AnimatedToggleLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, filledObjectAnimator);
    LINK(engine::Animator, emptyObjectAnimator);

public:
    void ShowEmpty() { Show(false, false); }
    void ShowFilled() { Show(true, false); }
    void PlayFillingAnimation() { Show(true, true); }
    void PlayEmptyingAnimation() { Show(false, true); }
    bool IsOn() const { return isOn; }

protected:
    /// Early, so that a state that was set while it was hidden stays.
    void componentComplete() override;

private:
    void Show(bool parIsOn, bool parAnimates);

    bool isOn = false;
};

/// Marks the place where a model is put.
class Docker : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, dock);
};

} // namespace Kestrom
