#pragma once

#include <QObject>

namespace Kestrom {

namespace match_enums {
Q_NAMESPACE

enum class ZoneType {
    hand,
    deck,
    creatures,
    structures,
    lands,
    graveyard,
    orb,
    pick,
    outOfGame,
    artifacts,
    mulligan,
    treasures
};
Q_ENUM_NS(ZoneType)

/// White is the local side.
enum class PlayerColor { black, white };
Q_ENUM_NS(PlayerColor)

/// `NONE` means that the local user plays.
enum class SpectatorRole { SPECTATOR, JUDGE, NONE };
Q_ENUM_NS(SpectatorRole)

} // namespace match_enums

using match_enums::PlayerColor;
using match_enums::SpectatorRole;
using match_enums::ZoneType;

} // namespace Kestrom
