#pragma once

#include "data/Enums.h"
#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class Card;
class MessageTable;
void RegisterRiridudMessages(MessageTable& parTable);

/// A new state of the player's Riridud run. It waits in the account's queue until the screen has shown it.
class RunState : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, deckId);
    FIELD(int, win);
    FIELD(int, loss);
    FIELD(int, deckSize);
    FIELD(Kestrom::CardColor, bannedColor, CardColor::human);
    FIELD(int, maxWin);
    FIELD(int, maxLoss);

protected:
    engine::Routine ConcreteRun() override;
};

/// The start of a draft. The sizes come again with the run state and the offers, so nothing is kept.
class StartDraft : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, maxDeckSize);
    FIELD(int, querySize);

protected:
    engine::Routine ConcreteRun() override { co_await Next(0); }
};

/// The cards offered for the next pick of a draft.
class QueryDraft : public SchedulableServerAction {
    Q_OBJECT
    FIELD(QString, ids);
    FIELD(QString, goldIds);

public:
    /// The offered cards in the card order; pieces that name no card are left out.
    static QList<Card*> OfferedCards(const QString& parIds, const QString& parGoldIds);

    QList<Card*> cards;

protected:
    void Initialize() override { cards = OfferedCards(ids, goldIds); }
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
