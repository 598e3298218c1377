/*
 * Keeps track of the one artifact on view and passes it on to the puzzle when another takes its
 * place or when asked directly.
 */
#include "match/zones/ArtifactsZone.h"

#include "match/IngameSceneLayout.h"
#include "match/entities/GameCard.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/puzzle/ArtifactPuzzleLayout.h"

namespace Kestrom {

GameCard* ArtifactsZone::GetActiveArtefact() const {
    return activeArtifact;
}

void ArtifactsZone::SetActiveArtifact(GameCard* parCard) {
    SendActiveArtifactToPuzzle();
    activeArtifact = parCard;
}

// Clears the active artifact before doing anything else, so a second call finds nothing and adds
// no second piece.
void ArtifactsZone::SendActiveArtifactToPuzzle() {
    const GameCard* locArtifact = std::exchange(activeArtifact, nullptr);
    if (!locArtifact)
        return;
    if (ArtifactPuzzleLayout* locPuzzle = IngameSceneLayout::Get().GetIngameGui()->GetArenaPuzzle())
        locPuzzle->AddPuzzlePiece();
    if (IngameCardLayout* locLayout = locArtifact->Layout())
        locLayout->AddFadeOutToSequence(engine::Timeline());
}

} // namespace Kestrom
