#pragma once

#include "data/store/Data.h"

namespace Kestrom {

class DataRoomDeck;

/// A deck and its room of cards. One that the server does not know yet has the id -1.
class Deck : public Data {
    Q_OBJECT

public:
    static constexpr int DECK_SIZE = 30;
    static constexpr int MAX_CARD_OCCURENCE = 3;
    static constexpr int MAX_LEGENDAY_OCCURENCE = 1;

    explicit Deck(qint64 parId);

    FIELD(QString, name);
    FIELD(bool, isHidden);
    FIELD(bool, isPersisted);
    DataRoomDeck* const dataRoomDeck;

    /// Takes the id that the server has given to a new deck.
    void UpdateId(qint64 parId);
    /// Outside the production instance every deck counts as complete.
    bool IsComplete() const;
    /// Gold copies do not count.
    int GetCardCount(int parCardId) const;
};

} // namespace Kestrom
