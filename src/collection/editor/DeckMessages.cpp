#include "collection/editor/DeckMessages.h"

#include "app/screens/SceneLayout.h"
#include "collection/browser/CollectionLayout.h"
#include "collection/editor/DeckEdit.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "link/actions/MessageTable.h"

namespace Kestrom {

engine::Routine ConfirmDeck::ConcreteRun() {
    // A deck whose editor was left before its number came takes it first, since it was made first.
    if (DeckEdit::TakeNumber(deckId))
        co_return;
    const GameMode locMode = engine::Require(DataManager::Get().GetYouAccount(), "account").currentGameMode;
    if (locMode == GameMode::ARENA || locMode == GameMode::NONE)
        co_return;
    co_await SceneLayout::WaitUntilInitialised(SceneLayout::SceneType::COLLECTION);
    if (CollectionLayout* locScreen = CollectionLayout::Find())
        locScreen->ConfirmDeck(deckId);
}

void RegisterCollectionMessages(MessageTable& parTable) {
    parTable.Add<ConfirmDeck>("$confirmDeck");
}

} // namespace Kestrom
