#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/dialogs/TextHint.h"

Q_MOC_INCLUDE("ui/dialogs/TextHint.h")

namespace Kestrom {

class QuorinGame;

/// The tutorial's arrow over what the player should choose.
class HintArrow : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
};

/// Draws the player's eye to an element of the match: a hint or speech bubble beside it, an arrow above it, a
/// flash over it, or an emote. The bubbles stand on the side toward the middle of the screen and point back.
/// Elements that declare none get one on first use (`Of`), with the looks of the heads-up display's hint layer.
class AttentionComponent : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    /// When set, the bubbles go here and the dock itself is placed beside the element.
    LINK(QQuickItem, elementDock);
    LINK(QQuickItem, hintArrowDock);
    LINK(QQuickItem, textPanelDock);
    LINK(QQmlComponent, hintTemplate);
    LINK(QQmlComponent, speechTemplate);
    LINK(QQmlComponent, hintArrowTemplate);
    LINK(QQuickItem, flashAnimation);
    FIELD(double, flashDuration, 3);
    /// The bubble stands centred above the element instead of beside it.
    FIELD(bool, isCentered);
    /// Canvas units between the element's centre and the bubble.
    FIELD(double, xPanelOffset, 5);

public:
    /// The element's own, or a new one that the hint layer dresses. None without an element.
    static AttentionComponent* Of(QQuickItem* parElement);
    /// None where the element has none; for the lines that only clear.
    static AttentionComponent* Find(QQuickItem* parElement) {
        return engine::GetComponent<AttentionComponent>(parElement);
    }

    TextHint* GetActiveHint() const;
    TextHint* GetHint();
    TextHint* GetSpeech();
    HintArrow* GetHintArrow();
    void HideTextPanels();
    void SetTargetTransform(QQuickItem* parTarget);
    QQuickItem* GetTargetTransform() const { return targetTransform; }
    bool IsOnRight() const { return isOnRight; }

    /// Places the rectangle by one point of its parent, which is also its own pivot.
    static void AlignDock(QQuickItem* parDock, ArrowAnchor parAnchor);
    /// Places a bubble beside the element it follows; a `TextHint` also points its tail at it.
    void AlignElement(QQuickItem* parTextHint, QQuickItem* parTransform, const QuorinGame* parQuorinGame);

    void PlayFlashAnimation();
    /// Shows `parEmote` with its bubble beside the element, and removes both after the seconds.
    void PlayEmote(QQuickItem* parEmote, QQuickItem* parBubble, int parEmoteDuration);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    TextHint* MakeBubble(QQmlComponent* parTemplate);
    QQuickItem* BubbleParent() const { return elementDock ? elementDock.get() : textPanelDock.get(); }
    /// Keeps the arrow and the flash over the element, where they are not drawn inside it.
    void FollowElement(QQuickItem* parAttachment, bool parIsAbove) const;
    double ViewportX(QQuickItem* parTarget) const;

    QPointer<TextHint> hint;
    QPointer<TextHint> speech;
    QPointer<HintArrow> hintArrow;
    /// The bubble of the emote on show, which is the element's speech while it lasts.
    QPointer<QQuickItem> emoteBubble;
    QPointF dockPosition;
    engine::RoutineHandle flash;
    QPointer<QQuickItem> targetTransform;
    double lastXPosition = qQNaN();
    bool isOnRight = false;
};

} // namespace Kestrom
