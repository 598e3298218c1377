#pragma once

#include "engine/scene/Behaviour.h"
#include "match/Ref.h"

namespace Kestrom {

class GameCard;

/// Carries a card that needs no target: dropping it outside the hand plays it, dropping it back cancels.
class HandCardDrag : public engine::Behaviour {
    Q_OBJECT

public:
    GameCard* GetConfirmingHandCard() const;
    void SetConfirmingHandCard(GameCard* parCard);
    bool IsDraggingHandCard() const { return GetConfirmingHandCard() != nullptr; }
    bool IsConfirmHandCardSnapped() const { return isConfirmHandCardSnapped; }

    void DrawDrag();
    void ResetDrag(bool parHasConfirmedQuery);
    void ResetConfirmHandCard(bool parCancelDrag);

    double confirmCardSnapAnimationDuration = 0.2;

private:
    Ref<GameCard> confirmingHandCard;
    bool isConfirmHandCardSnapped = true;
};

} // namespace Kestrom
