#pragma once

#include "data/cards/Card.h"
#include "link/actions/SchedulableServerAction.h"
#include "match/Ref.h"

namespace Kestrom {

class Player;

/// One event of the match as the history log shows it. The cards are kept as records, so that the entry still
/// shows what was played after the card has changed or left the board.
class HistoryElement {
    Q_GADGET

public:
    enum class HistoryElementType {
        PLAY_CARD,
        DISCARD_CARD,
        ATTACK,
        ACTIVATE_STRUCTURE,
        MOVE,
        DRAW_CARD,
        GAIN_QUORIN,
        FATIGUE
    };
    Q_ENUM(HistoryElementType)

    QString ToString() const;

    HistoryElementType type = HistoryElementType::PLAY_CARD;
    Ref<Player> activePlayer;
    QPointer<Card> sourceCard;
    QPointer<Card> targetCard;
    Ref<Player> targetPlayer;
    QString rawValue;
};

/// "~history": hands the event to the history log of the display.
class History : public SchedulableServerAction {
    Q_OBJECT

public:
    std::shared_ptr<HistoryElement> historyElement = std::make_shared<HistoryElement>();
    QString value;

protected:
    engine::Routine ConcreteRun() override;

private:
    /// The record of the card that the part names; a `Failure` for an id that is no card of the match.
    Card* ReadCard(int parIndex, Ref<Player>* parOwner);
};

} // namespace Kestrom
