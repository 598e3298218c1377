#pragma once

#include "engine/scene/Node.h"

/// An `OnDemandLink` that the scene file fills with the item or with its `OnDemand` place.
#define ON_DEMAND(name)                                                                                                \
    Q_PROPERTY(QQuickItem* name READ name##Place WRITE name##PlaceWrite)                                               \
public:                                                                                                                \
    engine::OnDemandLink name;                                                                                         \
    QQuickItem* name##Place() const {                                                                                  \
        return name.item;                                                                                              \
    }                                                                                                                  \
    void name##PlaceWrite(QQuickItem* parItem) {                                                                       \
        name.item = parItem;                                                                                           \
    }

namespace engine {

/// The place of an item that is seldom shown, which is made from `contents` only when first asked for: a scene then
/// pays for it once it is used, not while it loads. The item is made beside this place, in the same parent and just
/// after it, so that it lies, fills and stacks as if it had been declared here: `OnDemand { OptionsView {} }`.
class OnDemand : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "contents")

    LINK(QQmlComponent, contents);
    /// For an item that a player seldom comes back to: it is destroyed once it has stayed hidden for a while, and
    /// made anew when asked for again. Only for one that keeps nothing of its own while closed.
    FIELD(bool, isReleasedWhenHidden, false);

public:
    static constexpr double RELEASE_DELAY_SECONDS = 5;

    /// The item, made now if it was not.
    QQuickItem* Make();
    /// The item if it was made and is not being destroyed, else null.
    QQuickItem* Made() const;

private:
    void OnMadeVisibilityChanged();

    QPointer<QQuickItem> made;
    RoutineHandle release;
};

/// A field that refers to an item, or to the `OnDemand` place of one. Reading it makes the item, so that code written
/// for an item that always exists stays right; `Made` only asks.
class OnDemandLink {
public:
    QQuickItem* Get() const;
    QQuickItem* Made() const;
    operator QQuickItem*() const { return Get(); }
    QQuickItem* data() const { return Get(); }
    QQuickItem* operator->() const { return Get(); }
    OnDemandLink& operator=(QQuickItem* parItem) {
        item = parItem;
        return *this;
    }

    /// The item, or its place, as the scene file filled it.
    QPointer<QQuickItem> item;
};

/// Shows the item, made now if it was not; hiding one that was never made makes nothing.
void SetActive(const OnDemandLink& parLink, bool parIsActive);

} // namespace engine
