/*
 * Fills a deck tile from its Deck and passes on the player's click. SetData has to come first,
 * since SelectDeck emits nothing while the tile has no deck.
 */
#include "collection/deck_selection/DeckLayout.h"

#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "data/records/Deck.h"
#include "data/rooms/DeckRooms.h"
#include "engine/text/Format.h"
#include "ui/kit/ControlSound.h"

namespace Kestrom {

void AbstractDeckLayout::SetData(Data* parData) {
    deckData = qobject_cast<Deck*>(parData);
    const Deck& locDeck = engine::Require(deckData.data(), "deck");
    deckNameText = locDeck.name;
    // A tile can be filled more than once, so the old picture is cleared first; a deck without
    // cards would otherwise keep it.
    deckIllustation = QString();

    // The cover is the dearest card, or failing that the rarest: either test alone is enough to take over.
    const Card* locCover = nullptr;
    for (const Kestrom::Item& locItem : locDeck.dataRoomDeck->GetItems()) {
        const Card* locCard = locItem.card;
        if (!locCover || Card::GetEstimatedCost(locCard->costs) > Card::GetEstimatedCost(locCover->costs) ||
            locCard->rarity > locCover->rarity)
            locCover = locCard;
    }
    if (locCover)
        deckIllustation = CardManager::Get().GetCardIllustationSprite(locCover);

    // The room's figure is divided by the card count in floating point, so 75 over 30 cards gives
    // 2.5. The size test keeps an empty deck from dividing by zero.
    const int locSize = locDeck.dataRoomDeck->GetSize();
    quorinAverageText = locSize > 0
                            ? engine::Format("{0:F1}", double(locDeck.dataRoomDeck->GetQuorinAverage()) / locSize)
                            : QStringLiteral("0");
}

void DeckLayout::OnCreate() {
    engine::Subscribe(selectButton, &Clickable::onClick, this, &DeckLayout::SelectDeck);
}

void DeckLayout::SelectDeck() {
    if (deckData)
        emit onSelectDeck(deckData);
}

void DeckLayout::PlaySoundFx(const QString& parClip) const {
    PlayControlSound(parClip);
}

} // namespace Kestrom
