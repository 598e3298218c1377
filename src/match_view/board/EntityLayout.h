#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/world/WorldNode.h"
#include "match/MatchEnums.h"

namespace Kestrom {

class Card;
class ColorComponent;
class GameCard;
class MoveAnimationLockHelper;

/// The look of something that stands on the board. It is a behaviour of the entity's own object.
class EntityLayout : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    /// The part that hovers and floats.
    LINK(engine::WorldNode, tokenAnchor);

public:
    virtual void SetGameCard(GameCard* parGameCard);
    GameCard* GetGameCard() const;
    QQuickItem* GetTokenFlash() const { return tokenFlash; }
    engine::WorldNode* Body() const { return qobject_cast<engine::WorldNode*>(Item()); }

    void UpdatePlayerColor(PlayerColor parOwnerColor, bool parDoesForceColorComponentUpdate = false);

    /// These show a change as a number, and answer the seconds to wait.
    double StartPowerModifierFx(int parQuantity);
    double StartLifeModifierFx(int parQuantity);

    PlayerColor ownerColor = PlayerColor::white;
    QPointer<MoveAnimationLockHelper> moveAnimationLockHelper;

protected:
    void OnEnable() override { UpdatePlayerColor(ownerColor); }
    const Card* Record() const;

    QPointer<GameCard> gameCard;
    QPointer<QQuickItem> tokenFlash;

private:
    QList<QPointer<ColorComponent>> colorComponents;
};

} // namespace Kestrom
