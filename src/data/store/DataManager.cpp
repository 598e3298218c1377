/*
 * Files records by class and id, and moves them in and out of rooms by name. A record must be made
 * by DataNew before DataSet can fill it or DataAdd can put it in a room, since those two only look
 * it up. Ownership runs through Qt parents and not through the tables, so dropping an entry
 * destroys nothing. The constructor fills the type and room tables that the other methods rely on.
 */
#include "data/store/DataManager.h"

#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "data/records/DailyQuest.h"
#include "data/rooms/DataRoomProperties.h"
#include "data/rooms/DeckRooms.h"
#include "data/rooms/FriendRooms.h"
#include "engine/text/Format.h"

namespace Kestrom {
namespace {

bool IsSoloObjective(const DailyQuest* parQuest) {
    return DailyQuestSourceMethods::IsSoloObjective(parQuest->source);
}

} // namespace

DataManager::DataManager() {
    RegisterTypes();
    RegisterRooms();
}

DataRoomCollection* DataManager::GetCollection() const {
    return GetRoom<DataRoomCollection>(DATAROOM_NAME_ID_COLLECTION);
}

DataRoomDecks* DataManager::GetDecks() const {
    return GetRoom<DataRoomDecks>(DATAROOM_NAME_ID_DECKS);
}

DataRoomFriends* DataManager::GetFriendDataRoom() const {
    return GetRoom<DataRoomFriends>(DATAROOM_NAME_ID_FRIENDS);
}

// The AI plays under account id 0; the result is null until that record is made.
Account* DataManager::GetAiAccount() const {
    return GetData<Account>(0);
}

// A colour for which NewLandCard has filed no card fails in Require.
Card* DataManager::GetLandCard(CardColor parColor) const {
    return &engine::Require(landCards.value(parColor), "land card " + engine::EnumName(parColor));
}

DataType DataManager::GetTypeValue(const QString& parName) const {
    if (const DataType locType = prototypeDatas.value(parName))
        return locType;
    throw engine::Failure("Prototype " + parName + " does not exist!");
}

PropertyData* DataManager::GetProperty(const QString& parKey) const {
    return GetRoom<DataRoomProperties>(DATAROOM_NAME_ID_PROPERTIES)->GetProperty(parKey);
}

int DataManager::GetIntProperty(const QString& parKey, int parDefault) const {
    const PropertyData* locProperty = GetProperty(parKey);
    // With a default of 5, a value of "12" gives 12, while "abc" or a missing property gives 5.
    return locProperty ? engine::TryParse<int>(locProperty->value).value_or(parDefault) : parDefault;
}

QList<DailyQuest*> DataManager::GetActiveDailyQuestsAndObjectives() const {
    QList<DailyQuest*> locQuests = GetDatas<DailyQuest>(DATAROOM_NAME_ID_DAILY_QUESTS);
    locQuests.removeIf([](const DailyQuest* parQuest) {
        // A quest with an unlock date is left out even when its status is ACTIVE.
        return !parQuest->unlockDate.isEmpty() || parQuest->status != DailyQuestStatus::ACTIVE;
    });
    return locQuests;
}

QList<DailyQuest*> DataManager::GetCurrentlyActiveDailyQuests() const {
    QList<DailyQuest*> locQuests = GetActiveDailyQuestsAndObjectives();
    locQuests.removeIf(IsSoloObjective);
    return locQuests;
}

QList<DailyQuest*> DataManager::GetCurrentlyActiveSoloObjectives() const {
    QList<DailyQuest*> locQuests = GetActiveDailyQuestsAndObjectives();
    // The exact opposite of the filter for daily quests, so an active entry is in one of the two
    // lists and never in both.
    locQuests.removeIf(std::not_fn(IsSoloObjective));
    return locQuests;
}

Data* DataManager::DataNew(qint64 parId, DataType parType) {
    // A known record comes back with its fields as they are; asking for it again does not reset
    // it.
    if (Data* locKnown = GetData(parId, parType))
        return locKnown;
    const auto locConstruct = constructors.value(parType);
    if (!locConstruct)
        throw engine::Failure(QString(parType->className()) + " is no record type");
    Data* locData = locConstruct(parId);
    // The parent keeps the record alive after its entry in datas is gone. Once RemoveData has run,
    // the same id makes a second object.
    locData->setParent(this);
    datas.insert({parType, parId}, locData);
    return locData;
}

void DataManager::DataSet(qint64 parId, DataType parType, const QString& parKey, const QString& parValue) {
    if (Data* locData = GetData(parId, parType))
        locData->SetProperty(parKey, parValue);
    else
        engine::Log::Warning(engine::FormatInvariant("Data {0} type : {1} is missing {2}:{3}", parId,
                                                     parType->className(), parKey, parValue));
}

void DataManager::DataAdd(qint64 parId, DataType parType, const QString& parRoomName, int parQuantity) {
    // An unknown record ends the call without a log line, and before a deck room is made for it.
    Data* locData = GetData(parId, parType);
    if (!locData)
        return;
    // Deck rooms are made on first use: "deck17" gets one here. The name "decks" has the prefix
    // too, but the constructor registers it, so HasRoom stops it here.
    if (parRoomName.startsWith(u"deck") && !HasRoom(parRoomName)) {
        auto* locRoom = new DataRoomDeck(parRoomName);
        locRoom->setParent(this);
        SetDataRoom(parRoomName, locRoom);
    }
    if (Room* locRoom = rooms.value(parRoomName))
        locRoom->AddData(locData, parQuantity);
    else
        engine::Log::Error(parRoomName + " dataRoom not found");
}

void DataManager::RemoveDataFromRoom(qint64 parId, DataType parType, const QString& parRoomName, int parQuantity) {
    // Unlike in DataAdd, an unregistered room name is a Failure here, though only when the record
    // is known.
    if (Data* locData = GetData(parId, parType))
        GetRoom(parRoomName)->RemoveData(locData, parQuantity);
}

void DataManager::ClearDataRoom(const QString& parRoomName) {
    if (Room* locRoom = rooms.value(parRoomName))
        locRoom->Clear();
    else
        engine::Log::Warning("Tried to clear dataroom " + parRoomName);
}

void DataManager::SetDataRoom(const QString& parName, DataRoomDeck* parRoom) {
    RemoveDataRoom(parName);
    // The room takes the name as well, so that its log lines agree with its key in rooms.
    parRoom->roomName = parName;
    rooms.insert(parName, parRoom);
}

void DataManager::ClearDataRooms() {
    const DataType locCard = &Card::staticMetaObject;
    // Only index entries go. The objects stay children of the store, so the rooms still hold live
    // pointers while they are cleared.
    erase_if(datas, [locCard](auto parEntry) { return parEntry.key().first != locCard; });
    // An entry is null once its room has been destroyed by its owner.
    for (Room* locRoom : std::as_const(rooms))
        if (locRoom)
            locRoom->Clear();
}

void DataManager::NewLandCard(Card* parCard) {
    // One card per colour: the first stays, as a second one throws before the map changes.
    if (landCards.contains(parCard->color))
        throw engine::Failure("A second land card is " + engine::EnumName(parCard->color));
    landCards.insert(parCard->color, parCard);
}

} // namespace Kestrom
