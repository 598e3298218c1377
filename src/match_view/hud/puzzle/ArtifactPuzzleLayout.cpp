/*
 * Shows the progress of a guided match as picture pieces that appear in list order and as a list
 * of objectives that rebuilds its text, and hides itself when empty, after each change.
 */
#include "match_view/hud/puzzle/ArtifactPuzzleLayout.h"

#include "data/localisation/Localise.h"

namespace Kestrom {

void ArtifactPuzzleLayout::Initialise() {
    if (isInitialised)
        return;
    puzzlePieceCount = 0;
    for (QQuickItem* locPiece : std::as_const(puzzlePieces))
        engine::SetActive(locPiece, false);
    isInitialised = true;
}

void ArtifactPuzzleLayout::AddPuzzlePiece() {
    // Once the last piece is out, further finds change nothing, which also keeps the index below
    // in range.
    if (puzzlePieceCount >= puzzlePieces.size())
        return;
    engine::SetActive(puzzlePieces[puzzlePieceCount], true);
    puzzlePieceCount = puzzlePieceCount + 1;
}

void ObjectivesLayout::StartObjective(int parId, const QString& parTextKey) {
    if (std::ranges::any_of(objectives, [parId](const auto& parObjective) { return parObjective.first == parId; }))
        throw engine::Failure(QString("Objective %1 is already listed").arg(parId));
    objectives.append({parId, Localise(parTextKey)});
    RefreshTextLayout();
}

void ObjectivesLayout::CompleteObjective(int parId) {
    // An id that is not listed removes nothing, so completing twice is harmless.
    objectives.removeIf([parId](const auto& parObjective) { return parObjective.first == parId; });
    RefreshTextLayout();
}

void ObjectivesLayout::ResetLayout() {
    objectiveText = QString();
    SetActive(false);
    objectives.clear();
}

void ObjectivesLayout::RefreshTextLayout() {
    SetActive(!objectives.isEmpty());
    QStringList locTexts;
    for (const auto& [locId, locText] : std::as_const(objectives))
        locTexts.append(locText);
    // Two objectives A and B give A, an empty line, then B.
    objectiveText = locTexts.join("\n\n");
}

} // namespace Kestrom
