#pragma once

#include "engine/world/WorldNode.h"

namespace Kestrom {

class Player;

/// The deck pile of one player: a stack of card backs beside the player's panel that thins as the deck shrinks.
class IngameDeckLayout : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

    /// Between two card backs.
    FIELD(QVector3D, deckOffset, 0, 0.06F, 0.02F);
    LINK(engine::WorldNode, deckDock);
    /// Ascending deck sizes, one card back each.
    FIELD(QList<int>, thicknessLevels);
    FIELD(QPointF, shadowValue, -5, 2);
    LINK(QQmlComponent, cardBackTemplate);
    /// How many card backs are shown.
    SHOWN(int, shownCardBacks);

public:
    void Initialise(Player* parPlayer);
    void ResetLayout();
    void OnDeckSizeChange(int parDeckSize);
    void DrawCard();
    QVector3D GetDeckWorldPosition() const;
    QVector3D GetDeckWorldScale() const;

    int cardCount = -1;
    int currentThicknessIndex = 0;

protected:
    void OnFrame() override;

private:
    void UpdateDeckThickness();

    QPointer<Player> player;
    QList<QPointer<engine::WorldNode>> cardBacks;
};

} // namespace Kestrom
