#pragma once

#include "engine/world/WorldNode.h"
#include "match/Ref.h"

namespace Kestrom {

class GameCard;

/// The place where the card of the token under the pointer is shown. It borrows the card object from its zone.
class TokenHoverZoom : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

    /// How long the card stays after the pointer has left its token.
    FIELD(double, zoomDisplayTime, 2);

public:
    void SetCard(GameCard* parGameCard);
    void StartFadeTimer();
    /// Gives the card back, hidden, if it is the one shown. For a card that changes zone or dies.
    void Release(const GameCard* parGameCard);
    GameCard* GetCurrentGameCard() const;

private:
    void Fade();

    Ref<GameCard> currentGameCard;
    QPointer<QQuickItem> currentCardLegacyParent;
    bool isFadePending = false;
};

} // namespace Kestrom
