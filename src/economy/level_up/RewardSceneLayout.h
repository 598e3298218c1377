#pragma once

#include "app/screens/SceneLayout.h"
#include "collection/card_face/CardHosts.h"
#include "data/Enums.h"
#include "engine/text/Label.h"
#include "ui/kit/Clickable.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("modes/draft/CardDraftRevealController.h")

namespace Kestrom {

class Card;
class CardDraftRevealController;

/// The root of the "reward" scene: the backdrop of the rewards after a match, and the screen on which the player takes
/// the reward of a new level, one card of a row or a sum of coins.
class RewardSceneLayout : public SceneLayout, public CardPicker {
    Q_OBJECT
    QML_ELEMENT

    /// The offer is on screen exactly while this is shown.
    LINK(QQuickItem, levelUpTransform);
    LINK(QQuickItem, cardDraftDock);
    LINK(QQmlComponent, cardDraftTemplate);
    LINK(Kestrom::Clickable, goldRewardButton);
    LINK(engine::Label, goldRewardText);
    LINK(engine::Label, rewardSourceText);
    LINK(engine::Label, rewardRarityText);
    /// Seconds from a pick to the close of the panel, while the cards play their animations.
    FIELD(double, pickAnimDuration, 1.1);

public:
    SceneType GetSceneType() const override { return SceneType::REWARD; }
    /// Null while the scene is not loaded.
    static RewardSceneLayout* GetRewardSceneLayout();

    /// Shows one offer, and ends once the player has taken it.
    engine::Routine DisplayRewardRoutine(int parTargetLevel, QList<Card*> parCards, ItemRarity parRewardRarity,
                                         int parQuantity);
    void OnCardPicked(Card* parCard);
    void OnGoldPicked();
    void PickCard(Card* parCard) override { OnCardPicked(parCard); }

    CardDraftRevealController* GetCardDraft() const;

    int targetLevel = 0;
    QList<Card*> cards;

protected:
    void OnCreate() override;
    engine::Routine ConcretePreInitialise() override;
    engine::Routine ConcretePostInitialise() override;

private:
    void SendClaim(const Card* parCard);
    engine::Routine CloseAfterPickRoutine();

    QPointer<CardDraftRevealController> cardDraft;
};

} // namespace Kestrom
