#pragma once

#include "engine/world/WorldNode.h"

Q_MOC_INCLUDE("match_view/hud/GuiEndOfTurn.h")
Q_MOC_INCLUDE("match_view/hud/NaturalAbilitiesGuiLayout.h")

namespace Kestrom {

class GuiEndOfTurn;
class NaturalAbilitiesGuiLayout;
class Player;

/// The root of the heads-up display of a match.
class IngameLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::GuiEndOfTurn, endOfTurnButton);
    LINK(Kestrom::NaturalAbilitiesGuiLayout, naturalAbilities);
    /// A card that is carried into it goes back to the hand.
    LINK(QQuickItem, handCardSnapRect);
    LINK(QQuickItem, noMoreMovesFxNormal);

public:
    void Initialise();
    GuiEndOfTurn* GetEndOfTurnButtonGui() const;
    NaturalAbilitiesGuiLayout* GetNaturalAbilitiesGuiLayout() const;
    /// Where the player's deck pile lies in the world.
    engine::WorldNode* GetDeckTransform(const Player* parOwner) const;

    void UpdateButtons();
    void SetNoMoreMovesAnimationActive(bool parIsActive) { engine::SetActive(noMoreMovesFxNormal, parIsActive); }
};

} // namespace Kestrom
