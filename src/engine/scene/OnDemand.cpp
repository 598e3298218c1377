/*
 * Makes an item when it is first asked for and, if so configured, destroys it after it has stayed
 * hidden. Links forward to the place, or straight to a plain item.
 */
#include "engine/scene/OnDemand.h"

namespace engine {

QQuickItem* OnDemand::Made() const {
    // An item on its way out counts as not made, so Make builds a new one instead of returning it.
    const auto* locScript = dynamic_cast<const Script*>(made.data());
    return locScript && locScript->IsDestroyed() ? nullptr : made.data();
}

QQuickItem* OnDemand::Make() {
    if (QQuickItem* locMade = Made())
        return locMade;
    QQuickItem* locParent = &Require(parentItem(), "parent of a place made on demand");
    made = InstantiateItem(contents, locParent);
    made->stackAfter(this);
    Subscribe(made.data(), &QQuickItem::visibleChanged, this, &OnDemand::OnMadeVisibilityChanged);
    return made;
}

void OnDemand::OnMadeVisibilityChanged() {
    // Any change cancels the running timer, so an item shown again within five seconds stays, and
    // hiding it starts the count afresh.
    release.Stop();
    if (!isReleasedWhenHidden || !made || engine::IsActiveSelf(made))
        return;
    release = StartTimer(RELEASE_DELAY_SECONDS, [this] {
        if (made && !engine::IsActiveSelf(made))
            Destroy(made);
    });
}

QQuickItem* OnDemandLink::Get() const {
    auto* locPlace = qobject_cast<OnDemand*>(item.data());
    return locPlace ? locPlace->Make() : item.data();
}

QQuickItem* OnDemandLink::Made() const {
    const auto* locPlace = qobject_cast<const OnDemand*>(item.data());
    return locPlace ? locPlace->Made() : item.data();
}

void SetActive(const OnDemandLink& parLink, bool parIsActive) {
    SetActive(parIsActive ? parLink.Get() : parLink.Made(), parIsActive);
}

} // namespace engine
