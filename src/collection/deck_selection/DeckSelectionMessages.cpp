/*
 * Answers two server actions about deck selection, which RegisterDeckSelectionMessages ties to
 * their message names. One finds the deck by its id in the store and confirms it on the layout of
 * the open scene; the other only asks the state machine to change screen.
 */
#include "collection/deck_selection/DeckSelectionMessages.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "collection/deck_selection/DeckSelectionLayout.h"
#include "collection/deck_selection/DeckSelectionSceneLayout.h"
#include "data/records/Deck.h"
#include "data/store/DataManager.h"
#include "link/actions/MessageTable.h"

namespace Kestrom {

void RegisterDeckSelectionMessages(MessageTable& parTable) {
    parTable.Add<PickTournamentDeck>("$pickTournamentDeck");
    parTable.Add<PrepareSoloDeck>("$prepareSoloDeck");
}

engine::Routine PickTournamentDeck::ConcreteRun() {
    const auto* locRoot =
        QuorinSceneManager::Get().GetSceneLayout<DeckSelectionSceneLayout>(SceneLayout::SceneType::DECK_SELECTION);
    // Without the scene this stays null, and the pick below is skipped while the routine still
    // runs to its end.
    auto* locSelection = locRoot ? qobject_cast<DeckSelectionLayout*>(locRoot->GetDeckSelectionGui()) : nullptr;
    // A deck that the store lacks cannot be shown as picked.
    if (Deck* locDeck = DataManager::Get().GetData<Deck>(deckId); locSelection && locDeck)
        locSelection->ConfirmPickDeck(locDeck);
    co_await Next(0);
}

engine::Routine PrepareSoloDeck::ConcreteRun() {
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_DECK_SELECTION);
    co_return;
}

} // namespace Kestrom
