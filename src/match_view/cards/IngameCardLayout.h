#pragma once

#include "collection/card_face/CardLayout.h"
#include "data/records/Account.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/world/WorldNode.h"
#include "ui/kit/ControlSound.h"

namespace Kestrom {

class GameCard;
class ItemVisualLayout;
class MoveAnimationLockHelper;

/// A card of the match while it is shown as a card: its face, its highlight and the moves that take it around.
class IngameCardLayout : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, cardCanvasGroup);
    FIELD(double, cardFadeOutDuration, 0.6);
    FIELD(double, cardHandReorganiseDuration, 0.5);
    /// The width in world units.
    FIELD(float, cardSize, 2.72F);
    LINK(QQuickItem, cardLayoutDock);
    /// Where the owner's card back is made, on the card's far side.
    LINK(QQuickItem, cardBackDock);
    /// False while the card is hidden from this client: both its sides are then its back.
    SHOWN(bool, isRevealed);
    SHOWN(bool, isTooltipShown);
    /// The card can be played: it stands a little out of the hand, besides its glow.
    SHOWN(bool, isHighlightShown);
    /// Whose picked card back the face of a hidden card shows; none shows the plain one.
    SHOWN(Kestrom::Account*, cardBackAccount);

public:
    /// Leaves the card hidden.
    void SetData(Card* parCard);
    /// The owner's picked card back under `cardBackDock`, in place of any other; none gives the first.
    void SetCardBack(const Account* parOwner);
    /// Opaque again, and hidden until a zone or an effect shows it.
    void ResetLayout();
    void RefreshText();
    void UpdateIllustrationFrom(const GameCard* parGameCard);
    void UpdateCardCost(const GameCard* parCard, bool parUseAlternateText);
    void UpdateDisplay(int parPower, int parPowerModifier, int parLife);
    bool GetIsGold() const;
    void DisplayTooltip() { GetCardLayout()->DisplayTooltip(); }
    void HideTooltip() { GetCardLayout()->HideTooltip(); }
    void SetLayoutMode(CardLayout::DisplayMode parMode) { GetCardLayout()->UdpateMode(parMode); }
    /// Never null.
    CardLayout* GetCardLayout();
    bool HasCardLayout(const CardLayout* parLayout) const { return parLayout && cardLayout == parLayout; }

    void SetIsInHand(bool parIsInHand) { isInHand = parIsInHand; }
    bool GetIsInHand() const { return isInHand; }
    void SetIsInMulliganZone(bool parIsIn) { isInMulliganZone = parIsIn; }
    bool GetIsInMullgianZone() const { return isInMulliganZone; }
    void SetCardRotationAnimationEnabled(bool parIsEnabled);

    void EnableHighlight();
    /// The card being dragged keeps its highlight.
    void DisableHighlight();
    bool IsHighlightEnabled() const;
    void TriggerHighlightEnter() { GetCardLayout()->SetHighlighted(true); }
    void TriggerHighlightExit() { GetCardLayout()->SetHighlighted(false); }
    /// For the card's own scene: its sounds go the way of the match's other sounds.
    Q_INVOKABLE void PlaySoundFx(const QString& parClip) const { PlayControlSound(parClip); }

    /// To the target's place and turn in the world, and to its local scale.
    engine::Timeline MakeTransformSequence(const engine::WorldNode* parTargetTransform, engine::Ease parEase,
                                           double parAnimationDuration, bool parDoesLockMove);
    engine::Timeline MakeTransformSequence(QVector3D parPosition, QVector3D parEulerAngles, QVector3D parScale,
                                           engine::Ease parEase, double parAnimationDuration, bool parDoesLockMove);
    engine::Timeline MakeLocalTransformSequence(QVector3D parPosition, QVector3D parEulerAngles, QVector3D parScale,
                                                engine::Ease parEase, double parAnimationDuration,
                                                bool parDoesLockMove);
    /// The card is locked while it fades, and hidden afterwards.
    engine::Timeline AddFadeOutToSequence(engine::Timeline parSequence);
    engine::Tween FadeOut();
    void DeactivateObject() { engine::SetActive(Item(), false); }
    /// Moves the card to its slot in the hand, once no other move runs. Start it on the match root.
    engine::Routine UpdatePositionAnimation() { return UpdatePositionAnimation(cardHandReorganiseDuration); }
    engine::Routine UpdatePositionAnimation(double parAnimationDuration);
    /// Lets the pointer reach the card again after a move.
    void ActivateObject();

    /// Each shows a floating number, and answers the seconds to wait.
    double StartCostModifierFx(int parQuantity);
    double StartPowerModifierFx(int parQuantity);
    double StartLifeModifierFx(int parQuantity);

    /// The card's slot in the hand.
    QVector3D targetPosition;
    QVector3D targetEulerAngles;
    QVector3D targetScale{1, 1, 1};
    bool isInHand = false;
    bool isInMulliganZone = false;
    QPointer<MoveAnimationLockHelper> moveAnimationLockHelper;
    QPointer<Card> card;

protected:
    void OnCreate() override { GetCardLayout(); }

private:
    GameCard* Entity() const;
    static engine::Routine MoveToSlot(QPointer<IngameCardLayout> parLayout, double parSeconds);
    engine::Timeline JoinMove(const engine::Tween& parMove, const engine::Tween& parTurn, QVector3D parScale,
                              engine::Ease parEase, double parSeconds, bool parDoesLockMove);

    QPointer<CardLayout> cardLayout;
    QPointer<ItemVisualLayout> cardBack;
    QMetaObject::Connection powerLifeSubscription;
    engine::Tween fadeOut;
};

} // namespace Kestrom
