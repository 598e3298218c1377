#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// A picture whose pieces are revealed one by one as the player finds the artifacts of a puzzle match.
class ArtifactPuzzleLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// In the order of their reveal.
    LIST(QQuickItem, puzzlePieces);
    SHOWN(int, puzzlePieceCount);

public:
    /// Only the first call in a scene hides the pieces.
    void Initialise();
    void AddPuzzlePiece();
    int GetPieceFoundCount() const { return puzzlePieceCount; }
    bool IsPuzzleComplete() const { return puzzlePieceCount >= puzzlePieces.size(); }

private:
    bool isInitialised = false;
};

/// The objectives of a guided match, one under the other.
class ObjectivesLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(QString, objectiveText);

public:
    /// Fails for an id that is already listed.
    void StartObjective(int parId, const QString& parTextKey);
    void CompleteObjective(int parId);
    void ResetLayout();
    void RefreshTextLayout();

private:
    QList<std::pair<int, QString>> objectives;
};

} // namespace Kestrom
