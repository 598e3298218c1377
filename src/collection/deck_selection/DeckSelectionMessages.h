#pragma once

#include "link/actions/SchedulableServerAction.h"

// The messages of the deck selection screen.
namespace Kestrom {

class MessageTable;
void RegisterDeckSelectionMessages(MessageTable& parTable);

/// The server accepts the deck that the player chose in a tournament lobby.
class PickTournamentDeck : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, deckId);

protected:
    engine::Routine ConcreteRun() override;
};

/// Sends the player to deck selection, to choose a deck for a solo game.
class PrepareSoloDeck : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
