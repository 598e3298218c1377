/*
 * Declares what keeps a match's effect templates and the records needed to play them. Values
 * queued with `Param` wait in one map until `PlayFx` makes an effect, so they have to be given
 * before that call. Moves between zones find their template by a pair of zones, and effects that
 * are asked for by name find theirs in a dictionary. A list of running effects stands behind
 * `HasFxRunning`, and `Unregister` takes an effect out of it.
 */
#pragma once

#include "engine/scene/Behaviour.h"
#include "match_view/fx/Fx.h"

namespace Kestrom {

class Zone;

/// The effects of one match: their templates (MatchEffects.qml), and those that hold back the end of a turn.
class FxManager : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LIST(QQmlComponent, gameNamedFxTemplates);

    LINK(QQmlComponent, sourceToTargetFxTemplate);
    LINK(QQmlComponent, normalAttackFxTemplate);
    LINK(QQmlComponent, rangedAttackFxTemplate);
    LINK(QQmlComponent, transformFx);
    LINK(QQmlComponent, gainControlFx);

    LINK(QQmlComponent, creatureDestroyFxTemplate);
    LINK(QQmlComponent, structureDestroyFxTemplate);
    LINK(QQmlComponent, landDestroyFxTemplate);
    LINK(QQmlComponent, bounceFxTemplate);
    LINK(QQmlComponent, orbDestoyFxTemplate);

    LINK(QQmlComponent, createQuorinFxTemplate);
    LINK(QQmlComponent, harvestQuorinFxTemplate);
    LINK(QQmlComponent, destroyQuorinFxTemplate);
    LINK(QQmlComponent, createLandFxTemplate);
    // This and the next template are two separate fields whose names differ in word order alone,
    // so check which of them a change means.
    LINK(QQmlComponent, quorinGainFxTemplate);
    LINK(QQmlComponent, gainQuorinFxTemplate);

    LINK(QQmlComponent, cardCostIncreaseFxTemplate);
    LINK(QQmlComponent, cardCostDecreaseFxTemplate);
    LINK(QQmlComponent, cardPowerIncreaseFxTemplate);
    LINK(QQmlComponent, cardLifeIncreaseFxTemplate);
    LINK(QQmlComponent, lifeIncreaseFxTemplate);
    LINK(QQmlComponent, lifeDecreaseFxTemplate);
    LINK(QQmlComponent, orbLifeIncreaseFxTemplate);
    LINK(QQmlComponent, orbLifeDecreaseFxTemplate);
    LINK(QQmlComponent, powerIncreaseFxTemplate);
    LINK(QQmlComponent, powerDecreaseFxTemplate);

    LINK(QQmlComponent, tokenFallFxTemplate);
    LINK(QQmlComponent, tokenFallOpponentFxTemplate);
    LINK(QQmlComponent, summonFxTemplate);
    LINK(QQmlComponent, orbFallFxTemplate);
    LINK(QQmlComponent, tokenMoveFxTemplate);
    LINK(QQmlComponent, tokenMoveJumpFxTemplate);
    LINK(QQmlComponent, tokenMoveChargeFxTemplate);
    LINK(QQmlComponent, tokenMoveFlyingFxTemplate);
    LINK(QQmlComponent, tokenMoveAquaticFxTemplate);
    LINK(QQmlComponent, tokenMoveTeleportFxTemplate);

    LINK(QQmlComponent, drawFxTemplate);
    LINK(QQmlComponent, hintFxTemplate);
    LINK(QQmlComponent, promptFxTemplate);
    LINK(QQmlComponent, noActionsLeftFxTemplate);
    LINK(QQmlComponent, soundFxTemplate);
    LINK(QQmlComponent, victoryFxTemplate);
    LINK(QQmlComponent, defeatFxTemplate);

    // These names give the origin first and the destination second. A move and its reverse are
    // different moves: deck to hand and hand to deck have a template each.
    LINK(QQmlComponent, zoneMoveDeckHandFxTemplate);
    LINK(QQmlComponent, zoneMoveDeckHandObservedFxTemplate);
    LINK(QQmlComponent, zoneMoveDeckHandOpponentFxTemplate);
    LINK(QQmlComponent, zoneMoveDeckGraveyardFxTemplate);
    LINK(QQmlComponent, zoneMoveDeckGraveyardOpponentFxTemplate);
    LINK(QQmlComponent, zoneMoveDeckMulliganFxTemplate);
    LINK(QQmlComponent, zoneMoveDeckMulliganOpponentFxTemplate);
    LINK(QQmlComponent, zoneMoveDeckArtifactsFxTemplate);
    LINK(QQmlComponent, zoneMoveHandDeckFxTemplate);
    LINK(QQmlComponent, zoneMoveHandDeckOpponentFxTemplate);
    LINK(QQmlComponent, zoneMoveHandPlayFxTemplate);
    LINK(QQmlComponent, zoneMoveHandPlayOpponentFxTemplate);
    LINK(QQmlComponent, zoneMoveHandGraveyardFxTemplate);
    LINK(QQmlComponent, zoneMoveHandGraveyardOpponentFxTemplate);
    LINK(QQmlComponent, zoneMovePlayHandFxTemplate);
    LINK(QQmlComponent, zoneMovePlayHandOpponentFxTemplate);
    LINK(QQmlComponent, zoneMoveMulliganDeckFxTemplate);
    LINK(QQmlComponent, zoneMoveMulliganDeckOpponentFxTemplate);
    LINK(QQmlComponent, zoneMoveMulliganHandFxTemplate);
    LINK(QQmlComponent, zoneMoveMulliganHandOpponentFxTemplate);
    LINK(QQmlComponent, zoneMoveAddToHandFxTemplate);
    LINK(QQmlComponent, zoneMoveAddToHandOpponentFxTemplate);

public:
    /// Plays a copy of the template and answers the seconds to wait. No template plays nothing.
    double PlayFx(QQmlComponent* parTemplate, engine::WorldNode* parTarget = nullptr);
    /// Queues the value of a field of the next effect that `PlayFx` makes.
    FxManager& Param(const QString& parParamName, const QVariant& parValue);
    // QVariant cannot be built from a bare pointer, so objects need this overload. Like the other
    // one, it returns a manager, so that several values can be chained in front of `PlayFx`.
    FxManager& Param(const QString& parParamName, QObject* parValue);

    bool HasFxRunning() const;
    // An effect that is not in the list is no error: nothing is removed then, so a second call for
    // the same effect does no harm.
    void Unregister(Fx* parFx) { runningFxTable.removeAll(parFx); }

    /// The first template given for a pair stays.
    void SetZoneMoveFx(const Zone* parOriginZone, const Zone* parDestinationZone, QQmlComponent* parZoneMoveFx);
    // The order of the arguments matters, since the pair is the key as it stands.
    QQmlComponent* GetZoneMoveFx(const Zone* parOriginZone, const Zone* parDestinationZone) const;
    /// Null, with a warning, for a name that no effect has.
    QQmlComponent* GetNamedFxTemplate(const QString& parAnimationName);

protected:
    void OnCreate() override;

private:
    // Keys compare by the address of the zone object, not by its kind, so the decks of two players
    // are different keys. A template that is destroyed reads as null here.
    std::map<std::pair<const Zone*, const Zone*>, QPointer<QQmlComponent>> zoneMoveEffects;
    // Plain pointers, which do not clear themselves as those above do: an entry is good for as
    // long as its template lives.
    std::map<QString, QQmlComponent*> gameNamedFxDictionary;
    QVariantMap parameters;
    // An effect destroyed while it is listed turns into a null entry rather than a dangling
    // pointer, so readers have to allow for null.
    QList<QPointer<Fx>> runningFxTable;
};

} // namespace Kestrom
