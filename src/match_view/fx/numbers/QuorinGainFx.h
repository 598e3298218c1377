#pragma once

#include "match_view/fx/numbers/QuantifiableFx.h"

namespace Kestrom {

/// Quorin that a player gains: a flare on the player's orb, and the number rising from the player's panel.
/// The target is the player.
class QuorinGainFx : public QuantifiableFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QStringList, quorinGainAudioClips);

public:
    double Play() override;

private:
    /// Hides the number and stops; a newer gain of the same player does it early.
    void Finish();

    QPointer<QQuickItem> quorinTextParent;
    engine::Tween sequence;
    /// The latest gain of each player, by the player's id.
    static inline std::map<int, QPointer<QuorinGainFx>> lastByPlayerId;
    struct Placement {
        QPointF offset;
        double scale;
    };
    /// Where the first number shown stood, for as long as the game runs.
    static inline std::optional<Placement> startPlacement;
};

} // namespace Kestrom
