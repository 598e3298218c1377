#pragma once

#include "match/zones/Zone.h"

namespace Kestrom {

/// Holds the artifacts of both players. The one drawn last stays in view until it joins the puzzle.
class ArtifactsZone : public Zone {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetActiveArtifact(GameCard* parCard);
    void SendActiveArtifactToPuzzle();
    GameCard* GetActiveArtefact() const;

private:
    Ref<GameCard> activeArtifact;
};

} // namespace Kestrom
