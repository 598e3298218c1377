/*
 * Builds one history entry from a server line, with its type, the acting player and up to two
 * cards, and passes it to the history log unless it is a move.
 */
#include "match/script/History.h"

#include "data/records/Account.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/history/HistoryLogLayout.h"

namespace Kestrom {

QString HistoryElement::ToString() const {
    QStringList locParts{engine::EnumName(type),
                         activePlayer && activePlayer->account ? activePlayer->account->GetUserName() : QString()};
    if (sourceCard) {
        locParts << sourceCard->GetName();
        if (targetCard)
            locParts << targetCard->GetName();
    } else {
        // The raw text stands in only when there is no source card; a target card is then left out
        // as well.
        locParts << rawValue;
    }
    return locParts.join(" : ");
}

Card* History::ReadCard(int parIndex, Ref<Player>* parOwner) {
    if (!HasParameter(parIndex) || parameters[parIndex].isEmpty())
        return nullptr;
    // Keeps the text even if it names no card. A missing or empty part returns earlier, so the
    // value of the part read before it remains.
    value = parameters[parIndex];
    // A part that names no card leaves the entry without it.
    const std::optional<int> locId = engine::TryParse<int>(value);
    const GameCard* locCard = locId ? RequireGame().GetGameEntity<GameCard>(*locId) : nullptr;
    if (!locCard)
        return nullptr;
    // Written only when a card was found; otherwise the caller's player stays as it was.
    if (parOwner)
        *parOwner = locCard->GetOwner();
    return locCard->card;
}

engine::Routine History::ConcreteRun() {
    HistoryElement& locEntry = *historyElement;
    locEntry.type = engine::Parse<HistoryElement::HistoryElementType>(Parameter(1));
    locEntry.activePlayer = RequireGame().GetGameEntity<Player>(Parameter<int>(2));
    locEntry.sourceCard = ReadCard(3, nullptr);
    locEntry.targetCard = ReadCard(4, &locEntry.targetPlayer);
    // A move is read in full like any other entry, but does not reach the log.
    if (locEntry.type != HistoryElement::HistoryElementType::MOVE)
        engine::Require(IngameSceneLayout::Get().GetIngameGui()->historyLogLayout, "history log")
            .AddHistoryElement(historyElement);
    co_await Next(0);
}

} // namespace Kestrom
