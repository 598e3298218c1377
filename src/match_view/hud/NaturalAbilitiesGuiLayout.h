#pragma once

#include "match/entities/NaturalAbility.h"

namespace Kestrom {

/// The buttons of the player actions.
class NaturalAbilitiesGuiLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    /// By the label that the server knows each by.
    QMap<QString, NaturalAbility*> GetNaturalAbilities() {
        QMap<QString, NaturalAbility*> locByLabel;
        for (NaturalAbility* locAbility : engine::GetComponentsInChildren<NaturalAbility>(this, true))
            locByLabel[locAbility->objectName()] = locAbility;
        return locByLabel;
    }
};

} // namespace Kestrom
