#pragma once

#include "data/cards/Card.h"
#include "match/entities/GameEntity.h"
#include "match_view/cards/AbilityType.h"

namespace Kestrom {

class IngameCardLayout;
class Player;

/// A card of the match, in whichever zone, seen or hidden.
class GameCard : public GameEntity, public CostContainer {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameEntity::Initialise;
    /// Leaves the card hidden.
    void Initialise(int parGameId, Card* parCard, bool parIsOptionCard);
    void ResetTransform() override;

    void SetOwner(Player* parOwner);
    Player* GetOwner() const;
    void SetController(Player* parController);
    Player* GetController() const;
    const CostTable& GetCosts() const override { return *costs; }
    CostTable GetCostModifiers() const override { return costModifiers; }
    QString GetRawCardText() const;
    /// None for a land or an orb.
    IngameCardLayout* Layout() const;

    void EnableCollider() override;
    void DisableCollider() override;
    void DisableCollider(bool parDoesDisableCard, bool parDoesDisableToken);
    bool IsDragging() const override;
    void ZoomOut();

    /// A card with options is played as one of several option cards.
    bool IsOptionCard() const { return isOptionCard; }
    void SetOptionCard(int parGameId, GameCard* parOriginalCard, bool parSplendor);
    void UpdateFromOptionCard(int parOptionCardId);
    void CopyOptionValues(GameCard* parOptionCard);
    void ClearOptions();
    void HideOptionCards();

    /// None while the card is hidden from this client.
    QPointer<Card> card;
    QMap<AbilityType, bool> abilities;
    /// Shared with the option that was chosen for the card.
    std::shared_ptr<CostTable> costs = std::make_shared<CostTable>();
    CostTable costModifiers;
    QList<int> optionCardIds;
    bool splendor = false;
    Ref<Player> owner;
    Ref<Player> controller;
    std::optional<QString> customText;

private:
    void OnOptionCardChosen();
    void OnOptionCardEnabled();
    void OnOptionCardDisabled();

    bool isOptionCard = false;
    Ref<GameCard> originalCard;
};

/// What each type of card is made of.
namespace CardTypeMethods {
void InitialiseComponent(CardType parType, GameCard* parCard);
GameCard* GetCardInstance(CardType parType);
} // namespace CardTypeMethods

} // namespace Kestrom
