#pragma once

#include "link/actions/ServerAction.h"

namespace Kestrom {

class MessageTable;

/// The number that the server has given to the deck just created.
class ConfirmDeck : public ServerAction {
    Q_OBJECT
    FIELD(qint64, deckId);
    engine::Routine ConcreteRun() override;
};

void RegisterCollectionMessages(MessageTable& parTable);

} // namespace Kestrom
