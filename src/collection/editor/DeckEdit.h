#pragma once

#include "data/store/ItemRoom.h"

#include <QPointer>

namespace Kestrom {

class Deck;

/// An edit of a deck taken out of the editor, so that it can still be saved or dropped once its screen is gone: a
/// player may leave the collection with a prompt that asks whether to save. A new deck that the server has not
/// numbered yet waits here for its number, which is filed with it, and never under -1.
class DeckEdit : public QObject {
    Q_OBJECT

public:
    DeckEdit(Deck* parDeck, QString parName, QList<Kestrom::Item> parItems);

    /// Sends "nameDeck" when the name changed and is not blank, then "saveDeck". The deck's record, or null while
    /// a new deck waits for its number.
    Deck* Save();
    /// Sends "cancelDeck".
    void Cancel();

    /// Gives the number to the oldest new deck that waits for one; false when none waits.
    static bool TakeNumber(qint64 parDeckId);

private:
    bool IsWaitingForNumber() const;
    Deck* File();

    QPointer<Deck> deck;
    QString name;
    QList<Kestrom::Item> items;
    bool isNew = false;
    bool isAnswered = false;
    bool isSaved = false;
};

} // namespace Kestrom
