// The record types and the fixed rooms of the store.
#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "data/records/CommunityEvent.h"
#include "data/records/CosmeticItemData.h"
#include "data/records/DailyQuest.h"

#include "data/rooms/DataRoomGameSpectators.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/rooms/DataRoomProperties.h"
#include "data/rooms/DeckRooms.h"
#include "data/rooms/FriendRooms.h"
#include "data/store/DataManager.h"

namespace Kestrom {

/// Room "you". The first account that enters it is the local one for as long as the store lives.
class DataManager::YouRoom : public Room {
public:
    // With this class given to Room, AddData lets only accounts through, which the cast in Add
    // relies on.
    explicit YouRoom(const QString& parName) : Room(parName, Account::staticMetaObject) {}

private:
    void Add(Data& parData, int parQuantity) override {
        // The base keeps the latest account in data, whereas youAccount is set once.
        Room::Add(parData, parQuantity);
        // The cast holds because RegisterRoom makes the store this room's parent before any record
        // can enter.
        DataManager& locStore = *static_cast<DataManager*>(parent());
        if (locStore.youAccount)
            return;
        locStore.youAccount = static_cast<Account*>(&parData);
        // The server fills the record before it enters the room.
        locStore.youAccount->DropGuestTokenIfNamed();
    }
};

// Files T in two steps: the wire name leads to the class, and the class to a function that makes a
// record. T needs its own Q_OBJECT, or staticMetaObject would be that of its base and would
// replace the base's constructor.
template <class T>
void DataManager::RegisterType(const QString& parName) {
    prototypeDatas.insert(parName, &T::staticMetaObject);
    // The lambda captures nothing, so it converts to the plain function pointer that constructors
    // holds.
    constructors.insert(&T::staticMetaObject, [](qint64 parId) -> Data* { return new T(parId); });
}

template <class T>
void DataManager::RegisterRoom(const QString& parName) {
    Room* locRoom = new T(parName);
    // The parent keeps the room alive, as rooms holds only guarded pointers.
    locRoom->setParent(this);
    rooms.insert(parName, locRoom);
}

// GetTypeValue looks up these names for part "t" of a message. For "t:CARD" and id 12, $sset gets
// the class of Card, and DataNew then calls new Card(12). A name that is not listed is a Failure.
void DataManager::RegisterTypes() {
    RegisterType<Account>("ACCOUNT");
    RegisterType<DailyQuest>("DAILY_QUEST");
    RegisterType<AccountChest>("CHEST");
    RegisterType<Card>("CARD");
    RegisterType<CardBack>("CARD_BACK");
    RegisterType<Well>("WELL");
    RegisterType<Emote>("EMOTE");
    // Needs its own entry: the store keys by exact class, so card 12 and gold card 12 are two
    // records.
    RegisterType<GoldCard>("GOLD_CARD");
    RegisterType<CompletedQuest>("COMPLETED_QUEST");
    RegisterType<LaneData>("LANE_DATA");
    RegisterType<Deck>("DECK");
    RegisterType<Orb>("ORB");
    RegisterType<Avatar>("AVATAR");
    RegisterType<MarketItem>("MARKET_ITEM");
    RegisterType<DisenchantInfo>("DISENCHANT_INFO");
    RegisterType<PropertyData>("PROPERTY");
    RegisterType<CommunityEvent>("COMMUNITY_EVENT");
    RegisterType<CommunityEventProgression>("COMMUNITY_EVENT_PROGRESSION");
    RegisterType<FriendStatus>("FRIEND_STATUS");
}

void DataManager::RegisterRooms() {
    RegisterRoom<YouRoom>(DATAROOM_NAME_ID_YOU);
    RegisterRoom<DataRoom<Data>>(DATAROOM_NAME_ID_PUBLIC_CHAT);
    // GetDatas casts to DataRoom of the type asked for, so the argument here must match its
    // callers: GetDatas<DailyQuest> would fail on a DataRoom<Data>.
    RegisterRoom<DataRoom<DailyQuest>>(DATAROOM_NAME_ID_DAILY_QUESTS);
    RegisterRoom<DataRoom<AccountChest>>(DATAROOM_NAME_ID_CHESTS);
    RegisterRoom<DataRoom<CompletedQuest>>(DATAROOM_NAME_ID_COMPLETED_QUESTS);
    RegisterRoom<DataRoom<LaneData>>(DATAROOM_NAME_ID_LANE_DATA);
    RegisterRoom<DataRoomCollection>(DATAROOM_NAME_ID_COLLECTION);
    // Without this entry DataAdd would take "decks" for a deck's own room because of its prefix,
    // and would make a DataRoomDeck instead of the class that GetDecks asks for.
    RegisterRoom<DataRoomDecks>(DATAROOM_NAME_ID_DECKS);
    RegisterRoom<DataRoomTournamentDecks>(DATAROOM_NAME_ID_TOURNAMENT_DECKS);
    RegisterRoom<DataRoom<Account>>(DATAROOM_NAME_ID_OPPONENT);
    RegisterRoom<DataRoomGameSpectators>(DATAROOM_NAME_ID_GAME_SPECTATORS);
    RegisterRoom<DataRoom<Account>>(DATAROOM_NAME_ID_LOBBY);
    RegisterRoom<DataRoom<Data>>(DATAROOM_NAME_ID_GAME_CHAT);
    RegisterRoom<DataRoom<Orb>>(DATAROOM_NAME_ID_ORBS);
    RegisterRoom<DataRoom<Avatar>>(DATAROOM_NAME_ID_AVATARS);
    RegisterRoom<DataRoom<CardBack>>(DATAROOM_NAME_ID_CARD_BACKS);
    RegisterRoom<DataRoom<Well>>(DATAROOM_NAME_ID_WELLS);
    RegisterRoom<DataRoom<Emote>>(DATAROOM_NAME_ID_EMOTES);
    RegisterRoom<DataRoomMarketItems>(DATAROOM_NAME_ID_MARKET);
    RegisterRoom<DataRoom<DisenchantInfo>>(DATAROOM_NAME_ID_DISENCHANT);
    RegisterRoom<DataRoomProperties>(DATAROOM_NAME_ID_PROPERTIES);
    // Shares its class with the market room but is a separate object; rooms hold pointers, so one
    // record may be in both.
    RegisterRoom<DataRoomMarketItems>(DATAROOM_NAME_ID_OWNED_MARKET_ITEMS);
    RegisterRoom<DataRoom<CommunityEvent>>(DATAROOM_NAME_ID_COMMUNITY_EVENTS);
    RegisterRoom<DataRoom<CommunityEventProgression>>(DATAROOM_NAME_ID_COMMUNITY_EVENT_PROGRESSIONS);
    RegisterRoom<DataRoomFriends>(DATAROOM_NAME_ID_FRIENDS);
    // A status that enters here needs its account in the store, but not in the friends room.
    RegisterRoom<DataRoomFriendStatus>(DATAROOM_NAME_ID_FRIEND_STATUS);
}

} // namespace Kestrom
