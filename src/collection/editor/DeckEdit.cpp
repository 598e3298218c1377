/*
 * Carries a finished deck edit to the server and, for a new deck, into the store. An edit ends in
 * Save or Cancel, but a new deck also needs a number from the server, which may come before or
 * after that. Edits without one wait in a shared queue, and TakeNumber gives each number to the
 * oldest.
 */
#include "collection/editor/DeckEdit.h"

#include "app/ApplicationManager.h"
#include "collection/browser/CollectionLayout.h"
#include "data/records/Deck.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "link/net/WorldNetworkManager.h"

namespace Kestrom {
namespace {

WorldNetworkManager& World() {
    return engine::Require(ApplicationManager::worldNetworkManager, "world connection");
}

/// Oldest first: the server numbers new decks in the order that they were made.
QList<QPointer<DeckEdit>>& Waiting() {
    // QPointers turn null when an edit is destroyed, and TakeNumber drops those entries first.
    static QList<QPointer<DeckEdit>> locWaiting;
    return locWaiting;
}

} // namespace

DeckEdit::DeckEdit(Deck* parDeck, QString parName, QList<Kestrom::Item> parItems)
    : QObject(ApplicationManager::applicationManager), deck(parDeck), name(std::move(parName)),
      items(std::move(parItems)), isNew(parDeck && !DataManager::Get().GetData<Deck>(parDeck->id)) {
    // A deck that only the editor knows goes with its edit, whatever becomes of the screen that made it.
    if (isNew)
        deck->setParent(this);
    if (IsWaitingForNumber())
        Waiting().append(this);
}

bool DeckEdit::IsWaitingForNumber() const {
    return isNew && deck && deck->id == -1;
}

Deck* DeckEdit::Save() {
    isAnswered = isSaved = true;
    Deck& locDeck = engine::Require(deck.data(), "edited deck");
    if (name != locDeck.name && !name.isEmpty()) {
        locDeck.name = name;
        World().AppendParameter("name", name);
        World().SendCommand("nameDeck");
    }
    DataRoomDeck& locRoom = *locDeck.dataRoomDeck;
    locRoom.Clear();
    for (const Kestrom::Item& locItem : std::as_const(items))
        locRoom.AddData(locItem.card, locItem.count);
    World().SendCommand("saveDeck");
    return IsWaitingForNumber() ? nullptr : File();
}

void DeckEdit::Cancel() {
    isAnswered = true;
    World().SendCommand("cancelDeck");
    // A cancelled edit keeps its place in the queue. If new decks A and B wait and A is cancelled,
    // the numbers 7 and 8 still go to A and B; without A, B would take 7.
    if (!IsWaitingForNumber())
        deleteLater();
}

Deck* DeckEdit::File() {
    // Deletion waits for the event loop, so the deck, a child of a new edit, can still be copied
    // below.
    deleteLater();
    if (!isNew)
        return deck;
    Deck* locRecord = DataManager::Get().DataNew<Deck>(deck->id);
    DataManager::Get().SetDataRoom("deck" + QString::number(locRecord->id), locRecord->dataRoomDeck);
    locRecord->name = deck->name;
    for (const Kestrom::Item& locItem : deck->dataRoomDeck->GetItems())
        locRecord->dataRoomDeck->AddData(locItem.card, locItem.count);
    DataManager::Get().GetDecks()->AddData(locRecord->id, locRecord);
    return locRecord;
}

bool DeckEdit::TakeNumber(qint64 parDeckId) {
    Waiting().removeAll(nullptr);
    if (Waiting().isEmpty())
        return false;
    DeckEdit* locEdit = Waiting().takeFirst();
    if (!locEdit->deck)
        return true;
    // An edit not yet answered just keeps its number, and a later Save files it at once.
    locEdit->deck->UpdateId(parDeckId);
    if (locEdit->isSaved) {
        Deck* locRecord = locEdit->File();
        if (CollectionLayout* locScreen = CollectionLayout::Find())
            locScreen->AddDeckLayout(locRecord);
    } else if (locEdit->isAnswered) {
        locEdit->deleteLater();
    }
    return true;
}

} // namespace Kestrom
