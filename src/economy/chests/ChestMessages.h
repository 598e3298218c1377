#pragma once

#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class MessageTable;
void RegisterChestMessages(MessageTable& parTable);

/// The contents of a chest that the player opened. The scene shows them, and the scheduler goes on at once.
class ChestOpening : public SchedulableServerAction {
    Q_OBJECT
    FIELD(QString, type);
    FIELD(QString, cardIds);
    FIELD(QString, goldCardIds);
    FIELD(QString, rerollCardIds);
    FIELD(QString, avatarIds);
    FIELD(QString, orbIds);
    FIELD(QString, cardbackIds);
    FIELD(QString, wellIds);
    FIELD(QString, emoteIds);

public:
    /// "[12,40,7]" gives three ids; an absent text, or one of two characters or fewer, gives none.
    static void feedTable(const QString& parIdString, QList<int>& parTable);

    QList<int> cardIdTable, goldCardIdTable, rerollCardIdTable, avatarIdTable, orbIdTable, cardbackIdTable, wellIdTable,
        emoteIdTable;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// The card that replaces the one the player chose to reroll.
class ChestCardRerolled : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, cardId);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
