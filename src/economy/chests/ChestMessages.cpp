/*
 * Takes the server's chest messages and hands their contents to the chest scene. The id lists
 * arrive as text and are parsed in Initialize, which fills the tables that ConcreteRun passes on.
 * Without a chest scene nothing is shown, yet the action still goes on to Next.
 */
#include "economy/chests/ChestMessages.h"

#include "app/ApplicationManager.h"
#include "economy/chests/ChestOpeningLayout.h"
#include "economy/chests/ChestOpeningSceneLayout.h"
#include "link/actions/MessageTable.h"

namespace Kestrom {

void RegisterChestMessages(MessageTable& parTable) {
    parTable.Add<ChestOpening>("$chestOpening");
    parTable.Add<ChestCardRerolled>("$chestCardRerolled");
}

void ChestOpening::feedTable(const QString& parIdString, QList<int>& parTable) {
    if (parIdString.size() <= 2)
        return;
    // The first and last characters are dropped whatever they are, and spaces around an id are
    // allowed: "[12, 40]" gives 12 and 40.
    for (const QString& locPiece : parIdString.mid(1, parIdString.size() - 2).split(','))
        parTable.append(engine::Parse<int>(locPiece.trimmed()));
}

// Only the lists that belong to the chest's type are parsed; the other tables stay empty.
void ChestOpening::Initialize() {
    if (type == "BLUE") {
        feedTable(cardIds, cardIdTable);
        feedTable(goldCardIds, goldCardIdTable);
        feedTable(rerollCardIds, rerollCardIdTable);
    } else if (type == "PINK") {
        feedTable(goldCardIds, goldCardIdTable);
        feedTable(avatarIds, avatarIdTable);
        feedTable(orbIds, orbIdTable);
        feedTable(cardbackIds, cardbackIdTable);
        feedTable(wellIds, wellIdTable);
        feedTable(emoteIds, emoteIdTable);
    }
}

engine::Routine ChestOpening::ConcreteRun() {
    if (ChestOpeningLayout* locScene = ChestOpeningSceneLayout::GetChestOpeningLayout()) {
        if (type == "PINK")
            locScene->PlayPinkChestOpening(goldCardIdTable, avatarIdTable, orbIdTable, cardbackIdTable, wellIdTable,
                                           emoteIdTable);
        else if (type == "BLUE")
            locScene->PlayBlueChestOpening(cardIdTable, goldCardIdTable, rerollCardIdTable);
    }
    co_await Next(0);
}

engine::Routine ChestCardRerolled::ConcreteRun() {
    // The reroll runs as a routine of the application manager, so this action does not wait for
    // the flash.
    if (ChestOpeningLayout* locScene = ChestOpeningSceneLayout::GetChestOpeningLayout())
        ApplicationManager::applicationManager->StartRoutine(locScene->RerollCard(cardId));
    co_await Next(0);
}

} // namespace Kestrom
