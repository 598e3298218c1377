#pragma once

#include "data/store/Data.h"

namespace Kestrom {

class QuestModel;

/// How the player stands with one other account.
class FriendStatus : public Data {
    Q_OBJECT

public:
    using Data::Data;

    FIELD(Kestrom::FriendshipStatus, friendshipStatus);
    FIELD(qint64, creationDate);

    qint64 friendAccountId() const { return id; }
};

/// There is one for each solo quest; room "completedQuests" holds those that the player has won.
class CompletedQuest : public Data {
    Q_OBJECT

public:
    using Data::Data;

    /// Set by the quest loader, so it is null for an id that the quest table lacks.
    QuestModel* questModel = nullptr;
};

/// One lane of a solo quest act.
class LaneData : public Data {
    Q_OBJECT

public:
    using Data::Data;

    FIELD(int, questModelId);
    FIELD(Kestrom::LaneState, laneState);
    FIELD(int, indexInAct);
    FIELD(int, actQuestsCount);
    FIELD(QString, actName);
};

/// The dust that a card of one rarity costs and yields.
class DisenchantInfo : public Data {
    Q_OBJECT

public:
    using Data::Data;

    FIELD(Kestrom::ItemRarity, cardRarity);
    FIELD(int, craftValue);
    FIELD(int, disenchantValue);
    FIELD(int, goldCraftValue);
    FIELD(int, goldDisenchantValue);
    FIELD(QString, exceptionId);
};

/// The player's chests of one kind.
class AccountChest : public Data {
    Q_OBJECT

public:
    enum class ChestType { BLUE, ORANGE, PINK };
    Q_ENUM(ChestType)

    using Data::Data;

    FIELD(ChestType, chestType);
    FIELD(int, count);
    FIELD(int, openedCount);
};

/// One setting that the server hands to the client.
class PropertyData : public Data {
    Q_OBJECT

public:
    using Data::Data;

    FIELD(QString, key);
    FIELD(QString, value);
};

} // namespace Kestrom
