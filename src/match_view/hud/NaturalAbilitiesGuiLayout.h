#pragma once

#include "match/entities/NaturalAbility.h"

Q_MOC_INCLUDE("ui/kit/Clickable.h")

namespace Kestrom {

class Clickable;

/// The buttons of the player actions, each a game entity that the server names by its label.
class NaturalAbilitiesGuiLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// One action per type, in the order of `NaturalAbilityType`.
    LIST(Kestrom::NaturalAbility, naturalAbilitiesConfig);

public:
    enum class NaturalAbilityType { LAND, LAKE, FOREST, DESERT, MOUNTAIN, QUORIN, DRAW };
    Q_ENUM(NaturalAbilityType)

    /// By the label that the server knows each by. Built once; it fails when a type has no button.
    QMap<QString, NaturalAbility*> GetNaturalAbilities();
    NaturalAbility* GetNaturalAbility(NaturalAbilityType parType);
    void ResetLayout();
    void SetIsPaused(bool parIsPaused);

protected:
    void OnCreate() override;

private:
    QMap<QString, NaturalAbility*> naturalAbilities;
    QMap<NaturalAbilityType, QPointer<NaturalAbility>> naturalAbilitiesDictionary;
};

/// The land buttons of an action bar.
class GuiNaturalAbilities : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, landNaturalAbility);
    LINK(Kestrom::Clickable, lakeNaturalAbility);
    LINK(Kestrom::Clickable, forestNaturalAbility);
    LINK(Kestrom::Clickable, desertNaturalAbility);
    LINK(Kestrom::Clickable, mountainNaturalAbility);

public:
    void SetIsPaused(bool parIsPaused);
    QMap<QString, QPointer<Clickable>> naturalAbilities;

protected:
    void OnCreate() override;
};

/// Shows its objects one after another each time it is enabled.
class NaturalAbilitiesActivationDelay : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LIST(QQuickItem, abilities);
    FIELD(double, activationDelay, 0.06);
    FIELD(double, initialDelayOnActivation);

protected:
    void OnEnable() override;

private:
    engine::Routine ShowInTurn();
};

} // namespace Kestrom
