#pragma once

#include "data/records/Deck.h"
#include "data/store/DataManager.h"

namespace Kestrom {

/// One state of a Riridud run.
struct PandoraRun {
    int deckId = 0;
    int deckSize = 0;
    CardColor bannedColor = CardColor::human;
    int win = 0;
    int loss = 0;
    int maxWin = 0;
    int maxLoss = 0;

    /// Null until the server has sent it.
    Deck* GetDeck() const { return DataManager::Get().GetData<Deck>(deckId); }
};

} // namespace Kestrom
