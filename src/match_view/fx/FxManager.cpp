/*
 * Creates effects from templates, fills in their fields and keeps track of those that are running.
 * Callers chain `Param` calls and end with `PlayFx`, which uses up the collected parameters,
 * places the effect on its target and starts it. Two lookups supply templates, one by a pair of
 * zones and one by name. The manager also takes over the sound player's requests and plays them as
 * effects.
 */
#include "match_view/fx/FxManager.h"

#include "app/ApplicationManager.h"
#include "match_view/InspectTemplate.h"
#include "match_view/fx/SimpleFx.h"
#include "match_view/fx/SoundFx.h"
#include "ui/sound/SoundManager.h"

#include <QMetaProperty>

using namespace engine;

namespace Kestrom {
namespace {

void SetField(Fx& parFx, const QString& parName, const QVariant& parValue) {
    const QMetaObject& locClass = *parFx.metaObject();
    const QMetaProperty locField = locClass.property(locClass.indexOfProperty(qPrintable(parName)));
    // An invalid value stands for "nothing" and is replaced by the default of the field's own
    // type, such as a null pointer. An unknown name or a value that cannot be converted throws.
    if (!locField.isValid() || !locField.write(&parFx, parValue.isValid() ? parValue : QVariant(locField.metaType())))
        throw Failure(QString("%1 cannot take the parameter %2").arg(locClass.className(), parName));
}

} // namespace

void FxManager::OnCreate() {
    if (SoundManager* locSounds = ApplicationManager::soundManager)
        locSounds->RouteSoundFx(this,
                                [this](const QString& parClip) { Param("sound", parClip).PlayFx(soundFxTemplate); });
}

double FxManager::PlayFx(QQmlComponent* parTemplate, WorldNode* parTarget) {
    // Taken before the template is checked, so that parameters meant for an absent effect do not
    // leak into the next one.
    const QVariantMap locParameters = std::exchange(parameters, {});
    if (!parTemplate)
        return 0;
    Fx* locFx = InstantiateFromSpare<Fx>(parTemplate);
    // Sounds are not registered, so `HasFxRunning` does not count them.
    if (!qobject_cast<SoundFx*>(locFx)) {
        locFx->manager = this;
        runningFxTable.append(locFx);
    }
    locFx->target = parTarget;
    locFx->SetPosition(parTarget ? parTarget->Position() : QVector3D());
    if (parTarget)
        locFx->SetLocalScale(parTarget->WorldScale());
    // Removes the new effect if a parameter is refused. It is dismissed before the start because
    // `PlayOrVanish` has its own guard.
    auto locRemoval = qScopeGuard([locFx] { locFx->CompleteFx(); });
    for (const QString& locName : locParameters.keys())
        SetField(*locFx, locName, locParameters[locName]);
    locRemoval.dismiss();
    return locFx->PlayOrVanish();
}

FxManager& FxManager::Param(const QString& parParamName, const QVariant& parValue) {
    // A second value for a name throws instead of quietly replacing the first. Parameters wait for
    // the next `PlayFx`, whichever template that plays, so nothing else should be played in
    // between.
    if (parameters.contains(parParamName))
        throw Failure("The effect parameter " + parParamName + " is already set");
    parameters.insert(parParamName, parValue);
    return *this;
}

FxManager& FxManager::Param(const QString& parParamName, QObject* parValue) {
    // A null object is stored as an invalid value, which `SetField` then turns into a null of the
    // field's type.
    return Param(parParamName, parValue ? QVariant::fromValue(parValue) : QVariant());
}

bool FxManager::HasFxRunning() const {
    // An entry whose effect has been destroyed reads as null and no longer counts.
    return std::ranges::any_of(runningFxTable, [](const QPointer<Fx>& parFx) { return !parFx.isNull(); });
}

void FxManager::SetZoneMoveFx(const Zone* parOriginZone, const Zone* parDestinationZone, QQmlComponent* parZoneMoveFx) {
    // The order of the pair matters: A to B and B to A are separate entries. The first effect set
    // for a pair stays, and later ones are ignored.
    if (parOriginZone && parDestinationZone)
        zoneMoveEffects.try_emplace({parOriginZone, parDestinationZone}, parZoneMoveFx);
}

QQmlComponent* FxManager::GetZoneMoveFx(const Zone* parOriginZone, const Zone* parDestinationZone) const {
    const auto locFound = zoneMoveEffects.find({parOriginZone, parDestinationZone});
    return locFound == zoneMoveEffects.end() ? nullptr : locFound->second.data();
}

QQmlComponent* FxManager::GetNamedFxTemplate(const QString& parAnimationName) {
    // Filled on the first request, so templates added after that are not found. Where two share a
    // name, the earlier one in the list wins.
    if (gameNamedFxDictionary.empty())
        for (QQmlComponent* locTemplate : gameNamedFxTemplates)
            gameNamedFxDictionary.try_emplace(InspectTemplate<NamedFx>(locTemplate, &NamedFx::fxName), locTemplate);
    if (const auto locFound = gameNamedFxDictionary.find(parAnimationName); locFound != gameNamedFxDictionary.end())
        return locFound->second;
    Log::Warning("No effect is named " + parAnimationName);
    return nullptr;
}

} // namespace Kestrom
