#pragma once

#include "match_view/fx/Fx.h"

namespace Kestrom {

class GameCard;
class IngameCardLayout;
class Zone;

/// Shows a card going from one zone to another. The zones have already swapped it.
class ZoneMoveFx : public Fx {
    Q_OBJECT
    QML_ANONYMOUS

    /// Where the card is held during the move.
    LINK(engine::WorldNode, cardDock);
    FIELD(QString, moveSound);

public:
    /// Plays a copy of the template, without holding back the turn. Answers the seconds to wait: none without one.
    static double PlayOn(QQmlComponent* parTemplate, GameCard* parGameCard, Zone* parOriginZone,
                         Zone* parDestinationZone);

    void Initialise(GameCard* parGameCard, Zone* parOriginZone, Zone* parDestinationZone);

protected:
    void OnDisable() override;

    GameCard& MovedCard() const;
    IngameCardLayout& CardLook() const;
    void AttachGameCardToFxAnchor(double parResetDuration);
    void DetachGameCardFromFx();
    /// Puts the card where a node of the template is, and turns it likewise.
    void PutCardAt(const engine::WorldNode* parPlace) const;
    /// The destination, which is a hand, takes the card in.
    void HandCardOver() const;
    /// Ends a timeline: the effect lets go of the card, runs `parThen` and stops.
    void ReleaseCardAfter(engine::Timeline parTimeline, std::function<void()> parThen = {});
    /// For a move that has nothing more to do than what it has started.
    double StopAtOnce();

    QPointer<GameCard> gameCard;
    QPointer<Zone> originZone;
    QPointer<Zone> destinationZone;
    QPointer<QQuickItem> initialParent;
};

} // namespace Kestrom
