/*
 * Makes, fills and plays effects that show a signed number, and switches between their looks by
 * the size of the change.
 */
#include "match_view/fx/numbers/QuantifiableFx.h"

#include "engine/text/Label.h"

namespace Kestrom {

double QuantifiableFx::PlayOn(QQmlComponent* parTemplate, int parQuantity, engine::WorldNode* parTarget) {
    if (!parTemplate || parQuantity == 0)
        return 0;
    auto* locFx = engine::InstantiateFromSpare<QuantifiableFx>(parTemplate);
    // Set before playing, because an effect's size checks and sounds read it.
    locFx->SetQuantity(parQuantity);
    locFx->target = parTarget;
    return locFx->PlayOrVanish();
}

double QuantifiableFx::Play() {
    Stop();
    return duration;
}

void QuantifiableFx::SetQuantity(int parQuantity) {
    quantity = parQuantity;
    if (quantityText)
        quantityText->SetText((parQuantity > 0 ? "+" : "") + QString::number(parQuantity));
}

void QuantifiableFx::componentComplete() {
    for (QQuickItem* locGroup : {smallFx, normalFx, bigFx})
        if (locGroup)
            locGroup->setVisible(false);
    Fx::componentComplete();
}

void QuantifiableFx::InitialiseParticles() {
    engine::SetActive(commonFx, true);
    const QPointer<QQuickItem> locChosen = BySize(smallFx, normalFx, bigFx);
    // Also turns off the looks not chosen, so that one look at most is on.
    for (QQuickItem* locGroup : {smallFx, normalFx, bigFx})
        engine::SetActive(locGroup, locGroup == locChosen);
}

} // namespace Kestrom
