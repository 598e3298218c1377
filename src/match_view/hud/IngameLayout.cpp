#include "match_view/hud/IngameLayout.h"

#include "match/QuorinGame.h"
#include "match/entities/Player.h"
#include "match_view/hud/GuiEndOfTurn.h"
#include "match_view/hud/IngameDeckLayout.h"
#include "match_view/hud/NaturalAbilitiesGuiLayout.h"

namespace Kestrom {

void IngameLayout::Initialise() {
    SetNoMoreMovesAnimationActive(false);
    UpdateButtons();
}

GuiEndOfTurn* IngameLayout::GetEndOfTurnButtonGui() const {
    return endOfTurnButton;
}

NaturalAbilitiesGuiLayout* IngameLayout::GetNaturalAbilitiesGuiLayout() const {
    return naturalAbilities;
}

engine::WorldNode* IngameLayout::GetDeckTransform(const Player* parOwner) const {
    const QuorinGame& locGame = RequireGame();
    return parOwner == locGame.me.data() ? locGame.playerIngameDeckLayout : locGame.opponentIngameDeckLayout;
}

void IngameLayout::UpdateButtons() {
    endOfTurnButton->SetActive(endOfTurnButton->GetAbility()->isGameReplyEnabled);
}

} // namespace Kestrom
