/*
 * Registers the Riridud messages under their names and carries out two of them. RunState packs its
 * fields into a PandoraRun and adds it to the player's account, not directly to the screen.
 * OfferedCards turns two lists of ids into one sorted list of cards, and QueryDraft hands its
 * cards to the screen.
 */
#include "modes/riridud/RiridudMessages.h"

#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/log/Log.h"
#include "link/actions/MessageTable.h"
#include "modes/riridud/PandoraModeLayout.h"
#include "modes/riridud/PandoraSceneLayout.h"

namespace Kestrom {
namespace {

// T selects the kind of card that the ids are looked up as. Cards are appended, so both kinds can
// share one list.
template <class T>
void AppendCards(const QString& parIds, QList<Card*>& parCards) {
    for (const QString& locPiece : parIds.split(',')) {
        const QString locId = locPiece.trimmed();
        // Empty pieces are skipped silently: "4,,7" yields the ids 4 and 7. A piece that is no
        // number, or has no card, is logged and left out, so the result can be shorter than the
        // offer.
        if (locId.isEmpty())
            continue;
        bool locIsNumber = false;
        const int locValue = locId.toInt(&locIsNumber);
        Card* locCard = locIsNumber ? DataManager::Get().GetData<T>(locValue) : nullptr;
        if (locCard)
            parCards.append(locCard);
        else
            engine::Log::Warning("No card for the offered id " + locId);
    }
}

} // namespace

void RegisterRiridudMessages(MessageTable& parTable) {
    parTable.Add<RunState>("~runState");
    parTable.Add<StartDraft>("$startDraft");
    parTable.Add<QueryDraft>("$queryDraft");
}

engine::Routine RunState::ConcreteRun() {
    // Without an account the run state is dropped.
    if (Account* locAccount = DataManager::Get().GetYouAccount())
        locAccount->AddPandoraRunStates(PandoraRun{.deckId = deckId,
                                                   .deckSize = deckSize,
                                                   .bannedColor = bannedColor,
                                                   .win = win,
                                                   .loss = loss,
                                                   .maxWin = maxWin,
                                                   .maxLoss = maxLoss});
    co_await Next(0);
}

QList<Card*> QueryDraft::OfferedCards(const QString& parIds, const QString& parGoldIds) {
    QList<Card*> locCards;
    AppendCards<Card>(parIds, locCards);
    AppendCards<GoldCard>(parGoldIds, locCards);
    // The sort is stable, so where CompareCard finds two cards equal, the plain one stays ahead of
    // the gold one, as they were appended.
    std::ranges::stable_sort(locCards,
                             [](const Card* parX, const Card* parY) { return Card::CompareCard(parX, parY) < 0; });
    return locCards;
}

engine::Routine QueryDraft::ConcreteRun() {
    // An offer is only for the Riridud screen; elsewhere it is dropped, and the screen asks again when it opens.
    if (PandoraModeLayout* locScreen = PandoraSceneLayout::GetPandoraModeLayout(); locScreen && !cards.isEmpty())
        locScreen->DraftCards(cards);
    co_await Next(0);
}

} // namespace Kestrom
