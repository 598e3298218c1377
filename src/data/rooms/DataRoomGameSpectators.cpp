/*
 * Keeps the spectator room and announces arrivals and departures during a match. Add and Remove
 * let the base class act first, then send a localised message with the escaped name through
 * DataManager and update the account's observers.
 */
#include "data/rooms/DataRoomGameSpectators.h"

#include "data/localisation/Localise.h"
#include "data/store/DataManager.h"
#include "engine/text/Markup.h"
#include "link/net/CurrentMatch.h"

namespace Kestrom {
namespace {

QString NameOf(const Data& parAccount) {
    return engine::markup::Escape(static_cast<const Account&>(parAccount).userName);
}

void DisplayEvent(const QString& parText, Data& parAccount) {
    emit DataManager::Get().onMessageToDisplay(parText);
    parAccount.UpdateObserverTable();
}

} // namespace

void DataRoomGameSpectators::Add(Data& parData, int parQuantity) {
    DataRoom::Add(parData, parQuantity);
    if (CurrentMatch::Get())
        DisplayEvent(Localise("SPECTATOR_JOINED_GAME", NameOf(parData)), parData);
}

void DataRoomGameSpectators::Remove(Data& parData, int parQuantity) {
    DataRoom::Remove(parData, parQuantity);
    // Departures after the victory has been received stay silent; arrivals have no such limit.
    if (CurrentMatch::Get() && !CurrentMatch::Get()->HasVictoryBeenReceived())
        DisplayEvent(Localise("SPECTATOR_LEFT_GAME", NameOf(parData)), parData);
}

} // namespace Kestrom
