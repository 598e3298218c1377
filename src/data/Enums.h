/*
 * Declares the shared enumerations and registers each with Qt's meta-object system, so that code
 * and QML can get at the value names at run time. The order of values matters as well: ColorUtils
 * converts between CardColor and Currency by their numbers.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The enumerations that the whole game shares. Their value names are part of the wire format.
// QML reads them as `Enums.ItemRarity.EPIC`, and also takes a value's name for a field: `currency: "green"`.
namespace Kestrom {
// Gives the namespace the meta-object that Q_ENUM_NS needs. The class info below makes QML name
// the enumeration too, which keeps apart values such as NONE and ORB that several of them have.
Q_NAMESPACE
QML_NAMED_ELEMENT(Enums)
Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")

enum class GameMode {
    SOLO_SKIRMISH,
    SOLO_QUEST,
    PRIVATE,
    CONSTRUCTED,
    // ConfirmDeck does not pass a deck's number on to the collection screen in this mode or in
    // NONE.
    ARENA,
    COLLECTION,
    TOURNAMENT_SIGNUP,
    TOURNAMENT_LOBBY,
    PRACTICE,
    NONE
};
Q_ENUM_NS(GameMode)

enum class RankedMode { CASUAL, COMPETITIVE, NONE };
Q_ENUM_NS(RankedMode)

/// The two ways to pay for a Riridud run, named after the commands that start one.
enum class KeyCommandType { startRun, startPhantomRun };
Q_ENUM_NS(KeyCommandType)

enum class CardColor { human, green, blue, red, yellow, pandora, multi };
// The colours human to yellow stand in the same order here as in Currency, where they start at 2:
// blue is 2 here and 4 there. What comes after yellow converts to gold.
Q_ENUM_NS(CardColor)

enum class Currency { gold, quorin, human, green, blue, red, yellow };
// IsCardColor takes everything from human on for a colour. A currency added after yellow would be
// 7 and convert to 7 - 2 = 5, pandora, so one that is no colour belongs before human.
Q_ENUM_NS(Currency)

enum class CardType { CREATURE, STRUCTURE, EVENT, FATE, ARTIFACT, LAND, ORB };
Q_ENUM_NS(CardType)

enum class ItemRarity { COMMON, RARE, EPIC, LEGENDARY, UNDEFINED };
// GetItemRarityColor throws for a rarity without a row, so a new value that gets listed needs its
// colours too.
Q_ENUM_NS(ItemRarity)

enum class AccountStatus { GUEST, REGULAR, VALIDATED };
Q_ENUM_NS(AccountStatus)

enum class ConnectionStatus { IN_LOBBY, ONLINE, INGAME, SPECTATING, OFFLINE, IN_QUEUE };
Q_ENUM_NS(ConnectionStatus)

enum class FriendshipStatus { REQUEST_RECIPIENT, RECENTLY_PLAYED, SUGGESTED, FRIEND, REQUEST_INITIATOR, REFUSED };
Q_ENUM_NS(FriendshipStatus)

enum class CosmeticItemType { AVATAR, CARD_BACK, EMOTE, ORB, WELL, NONE };
Q_ENUM_NS(CosmeticItemType)

enum class EmoteType { GREETINGS, TAUNT, WELL_PLAYED, WOW, OOPS, UNIQUE };
Q_ENUM_NS(EmoteType)

enum class MarketCurrency { COIN, GEM, USD, EUR, GBP, RUB, NONE };
Q_ENUM_NS(MarketCurrency)

enum class MarketItemType { AVATAR, CARD_BACK, CHEST, EMOTE, ORB, PANDORA, WELL, BUNDLE, LINK, ACT, GEM, NONE };
Q_ENUM_NS(MarketItemType)

enum class LaneState { LOCKED, AVAILABLE, COMPLETED, NONE };
Q_ENUM_NS(LaneState)

enum class RewardType {
    ARENA_TICKET,
    ARENA_TICKET_FRAGMENT,
    AVATAR,
    BLUE_CHEST,
    CARD,
    COIN,
    DUST,
    GOLD_CARD,
    ORB,
    BUNDLE,
    FEATURE,
    PHANTOM_ARENA_TICKET,
    CARD_BACK,
    XP,
    ARENA_POINTS,
    WELL,
    EMOTE,
    ACT,
    GEM,
    BLUEPRINT,
    PINK_CHEST,
    MINI_CHEST,
    GOLD_MINER
};
// Names shared with other enumerations have other numbers: ORB is 3 in CosmeticItemType, 4 in
// MarketItemType and 8 here. Convert by name, not by a cast.
Q_ENUM_NS(RewardType)

enum class DailyQuestSource {
    DAILY,
    COMMUNITY_EVENT,
    USER_JOURNEY,
    PRIMARY_OBJECTIVE,
    SECONDARY_OBJECTIVE,
    TERTIARY_OBJECTIVE
};
Q_ENUM_NS(DailyQuestSource)

enum class DailyQuestStatus { ACTIVE, PENDING, COMPLETED };
Q_ENUM_NS(DailyQuestStatus)

enum class CommunityEventType { TOURNAMENT, HIGHLANDER, PANDORA_UNLOCKED, EGG_HATCHING, DISENCHANT_EXCEPTION };
Q_ENUM_NS(CommunityEventType)

} // namespace Kestrom
