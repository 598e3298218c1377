/*
 * Lists the abilities inside a namespace of their own, because an enum outside a class reaches QML
 * through the namespace's meta-object; the alias at the end gives C++ code the short name.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Kestrom {
namespace Abilities {
Q_NAMESPACE
QML_NAMED_ELEMENT(AbilityType)

enum class AbilityType {
    PROTECTOR,
    DEATHTOUCH,
    RANGED_ATTACK,
    TAUNT,
    AQUATIC,
    FLYING,
    COMBAT,
    PRODUCTION,
    ACTIVATE,
    CHARGE,
    SUPER_CHARGE,
    AUTO_HARVEST,
    JUMP,
    FLOURISH,
    HASTE,
    CONQUEST,
    CONVOKE,
    SPLENDOR,
    OPTIONS,
    GIFT,
    LAST_WORDS,
    QUORIN,
    SUMMONING_SICKNESS
};
Q_ENUM_NS(AbilityType)

} // namespace Abilities

using Abilities::AbilityType;

} // namespace Kestrom
