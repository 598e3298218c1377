/*
 * Lights the cells that a token can reach while the pointer is over it. The trigger on the token
 * keeps the cells, the mode and its two pointer listeners, and passes the mode on to the mark of
 * each cell that has one. The mark then shows itself with the picture for moving or for attacking.
 */
#include "match_view/highlight/InfoHighlightComponent.h"

#include "engine/picture/Sprite.h"
#include "match/entities/Location.h"

using namespace engine;

namespace Kestrom {

void InfoHighlightTriggerComponent::SetHighlightMode(const QList<Location*>& parHighligtableLocations,
                                                     InfoHighlightMode parHighlightMode) {
    // Must run while the list still holds the former cells; once it is replaced, their marks could
    // no longer be reached and would stay lit.
    DisableCurrentHighlight();
    const GameEntity* locToken = &Require(GetComponent<GameEntity>(Item()), "token");
    listeners = {Subscribe(locToken, &GameEntity::onMouseEnterCallbacks, this, [this] { EnableHighlightLocations(); }),
                 Subscribe(locToken, &GameEntity::onMouseExitCallbacks, this, [this] { DisableHighlightLocations(); })};
    infoHighlightMode = parHighlightMode;
    highligtableLocations = {parHighligtableLocations.begin(), parHighligtableLocations.end()};
}

// The cells and the mode are kept; only the listeners go and the marks are hidden.
void InfoHighlightTriggerComponent::DisableCurrentHighlight() {
    for (const QMetaObject::Connection& locListener : std::exchange(listeners, {}))
        disconnect(locListener);
    HighlightLocations(false);
}

void InfoHighlightTriggerComponent::HighlightLocations(bool parDoesHighlight) {
    for (const QPointer<Location>& locLocation : std::as_const(highligtableLocations)) {
        auto* locMark = GetComponent<InfoHighlightComponent>(locLocation);
        if (locMark && parDoesHighlight)
            locMark->SetHighlightMode(infoHighlightMode);
        else if (locMark)
            SetActive(locMark->highlightObject, false);
    }
}

void InfoHighlightComponent::SetHighlightMode(InfoHighlightTriggerComponent::InfoHighlightMode parHighlightMode) {
    using Mode = InfoHighlightTriggerComponent::InfoHighlightMode;
    SetActive(highlightObject, true);
    // With NONE the mark is still shown, and keeps the picture it had before.
    if (renderer && parHighlightMode != Mode::NONE)
        renderer->name = parHighlightMode == Mode::MOVE ? infoMoveHighlightMaterial : infoAttackHighlightMaterial;
}

} // namespace Kestrom
