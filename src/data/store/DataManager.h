#pragma once

#include "app/ApplicationManager.h"
#include "data/store/Room.h"
#include "engine/scene/Behaviour.h"

namespace Kestrom {

class Account;
class Card;
class DailyQuest;
class DataRoomCollection;
class DataRoomDeck;
class DataRoomDecks;
class DataRoomFriends;
class PropertyData;

/// A record class, as the store keys it.
using DataType = const QMetaObject*;

/// The one store of what the server has sent: records by class and id, and the rooms that gather them.
/// It owns every record until the player signs out, so a plain pointer to one stays good until then.
class DataManager : public engine::Behaviour {
    Q_OBJECT

public:
    static constexpr int MAX_DECK_COUNT = 12;
    static constexpr int MAX_DECK_NAME_SIZE = 20;

    static constexpr auto DATAROOM_NAME_ID_YOU = "you";
    static constexpr auto DATAROOM_NAME_ID_PUBLIC_CHAT = "publicChat";
    static constexpr auto DATAROOM_NAME_ID_DAILY_QUESTS = "dailyQuests";
    static constexpr auto DATAROOM_NAME_ID_CHESTS = "chests";
    static constexpr auto DATAROOM_NAME_ID_COMPLETED_QUESTS = "completedQuests";
    static constexpr auto DATAROOM_NAME_ID_LANE_DATA = "laneData";
    static constexpr auto DATAROOM_NAME_ID_COLLECTION = "collection";
    static constexpr auto DATAROOM_NAME_ID_DECKS = "decks";
    static constexpr auto DATAROOM_NAME_ID_TOURNAMENT_DECKS = "tournamentDecks";
    static constexpr auto DATAROOM_NAME_ID_OPPONENT = "opponent";
    static constexpr auto DATAROOM_NAME_ID_GAME_SPECTATORS = "gameSpectators";
    static constexpr auto DATAROOM_NAME_ID_LOBBY = "lobby";
    static constexpr auto DATAROOM_NAME_ID_GAME_CHAT = "gameChat";
    static constexpr auto DATAROOM_NAME_ID_ORBS = "orbs";
    static constexpr auto DATAROOM_NAME_ID_AVATARS = "avatars";
    static constexpr auto DATAROOM_NAME_ID_CARD_BACKS = "cardBacks";
    static constexpr auto DATAROOM_NAME_ID_WELLS = "wells";
    static constexpr auto DATAROOM_NAME_ID_EMOTES = "emotes";
    static constexpr auto DATAROOM_NAME_ID_MARKET = "market";
    static constexpr auto DATAROOM_NAME_ID_DISENCHANT = "disenchant";
    static constexpr auto DATAROOM_NAME_ID_PROPERTIES = "properties";
    static constexpr auto DATAROOM_NAME_ID_OWNED_MARKET_ITEMS = "ownedMarketItems";
    static constexpr auto DATAROOM_NAME_ID_COMMUNITY_EVENTS = "communityEvents";
    static constexpr auto DATAROOM_NAME_ID_COMMUNITY_EVENT_PROGRESSIONS = "communityEventProgressions";
    static constexpr auto DATAROOM_NAME_ID_FRIENDS = "friends";
    static constexpr auto DATAROOM_NAME_ID_FRIEND_STATUS = "friendStatus";

    DataManager();
    /// The root's store; a `Failure` when there is no root.
    static DataManager& Get() { return engine::Require(ApplicationManager::dataManager, QStringLiteral("data store")); }

    bool HasRoom(const QString& parName) const { return !rooms.value(parName).isNull(); }
    /// Never null: a name that is not registered, or a room that is no `T`, is a `Failure`.
    template <class T = Room>
    T* GetRoom(const QString& parName) const {
        return &engine::Require(dynamic_cast<T*>(rooms.value(parName).data()), "room " + parName);
    }
    /// The records of a record room, in its order.
    template <class T>
    QList<T*> GetDatas(const QString& parRoomName) const {
        return GetRoom<DataRoom<T>>(parRoomName)->GetDatas();
    }
    DataRoomCollection* GetCollection() const;
    DataRoomDecks* GetDecks() const;
    DataRoomFriends* GetFriendDataRoom() const;

    /// By exact class: a `GoldCard` is not found as a `Card`. Null when absent.
    Data* GetData(qint64 parId, DataType parType) const { return datas.value({parType, parId}); }
    template <class T>
    T* GetData(qint64 parId) const {
        return static_cast<T*>(GetData(parId, &T::staticMetaObject));
    }
    /// Null until the server has sent it.
    Account* GetYouAccount() const { return youAccount; }
    Account* GetAiAccount() const;
    Card* GetLandCard(CardColor parColor) const;
    DataType GetTypeValue(const QString& parName) const;

    /// A server property; null, or the default, when it is missing or no number.
    PropertyData* GetProperty(const QString& parKey) const;
    int GetIntProperty(const QString& parKey, int parDefault = 0) const;
    int GetFragmentsPerArenaTicket() const { return GetIntProperty("fragmentsPerArenaTicket"); }

    QList<DailyQuest*> GetActiveDailyQuestsAndObjectives() const;
    QList<DailyQuest*> GetCurrentlyActiveDailyQuests() const;
    QList<DailyQuest*> GetCurrentlyActiveSoloObjectives() const;

    /// The record of that class and id, made if it is absent.
    Data* DataNew(qint64 parId, DataType parType);
    template <class T>
    T* DataNew(qint64 parId) {
        return static_cast<T*>(DataNew(parId, &T::staticMetaObject));
    }
    void DataSet(qint64 parId, DataType parType, const QString& parKey, const QString& parValue);
    void DataAdd(qint64 parId, DataType parType, const QString& parRoomName, int parQuantity);
    void RemoveDataFromRoom(qint64 parId, DataType parType, const QString& parRoomName, int parQuantity);
    /// Lookups no longer find the record, but it stays alive for the rooms and screens that hold it.
    void RemoveData(qint64 parId, DataType parType) { datas.remove({parType, parId}); }
    void ClearDataRoom(const QString& parRoomName);
    /// The room stays its deck's. Whatever room had the name before loses it.
    void SetDataRoom(const QString& parName, DataRoomDeck* parRoom);
    /// The room itself lives on with whoever owns it; only the name is free again.
    void RemoveDataRoom(const QString& parName) { rooms.remove(parName); }
    /// Forgets every record but the cards, and empties every room.
    void ClearDataRooms();
    void NewLandCard(Card* parCard);

signals:
    /// A record or a room has something to tell the player on the notification banner.
    void onMessageToDisplay(const QString& parText);

private:
    class YouRoom;

    void RegisterTypes();
    void RegisterRooms();
    template <class T>
    void RegisterType(const QString& parName);
    template <class T>
    void RegisterRoom(const QString& parName);

    QHash<std::pair<DataType, qint64>, Data*> datas;
    QHash<QString, DataType> prototypeDatas;
    QHash<DataType, Data* (*)(qint64)> constructors;
    QHash<QString, QPointer<Room>> rooms;
    QMap<CardColor, Card*> landCards;
    Account* youAccount = nullptr;
};

} // namespace Kestrom
