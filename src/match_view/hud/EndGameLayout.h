#pragma once

#include "engine/scene/Node.h"

Q_MOC_INCLUDE("ui/widgets/AccountLayout.h")

namespace Kestrom {

class AccountLayout;

/// The panel of a match's end: who won, who lost, and the result. The victory line fills it.
class EndGameLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::AccountLayout, playerWinEmblem);
    LINK(Kestrom::AccountLayout, playerLoseEmblem);
    /// Shown while the badge gains a level.
    LINK(QQuickItem, levelUpFlourish);
    SHOWN(QString, winnerName);
    SHOWN(QString, loserName);
    SHOWN(QString, victoryText);
    /// Whether the local player won; the panel is drawn for a loss otherwise.
    SHOWN(bool, isVictory);
};

} // namespace Kestrom
