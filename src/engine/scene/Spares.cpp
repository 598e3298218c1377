/*
 * Hands out copies of templates and has the next copy of each built in advance. `Take` empties the
 * template's entry in `kept` and marks it wanted; `MakeOneAhead` later fills one marked entry with
 * a copy under the hidden `parking` item. Building a copy can change `kept`, so an entry is looked
 * up again afterwards instead of being held across the call.
 */
#include "engine/scene/Spares.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Objects.h"

namespace engine {

Spares::Spares() : parking(std::make_unique<QQuickItem>()) {
    parking->setVisible(false);
}

Spares::~Spares() {
    for (const Kept& locKept : std::exchange(kept, {}))
        Lifecycle::Get().DestroyNow(locKept.spare);
}

QQuickItem* Spares::Take(QQmlComponent* parTemplate, QQuickItem* parParent) {
    QQmlComponent& locTemplate = Require(parTemplate, "template");
    const auto locFind = [&] { return std::ranges::find(kept, &locTemplate, &Kept::source); };
    if (locFind() == kept.end()) {
        // With `parking` as its context, the connection ends when that item dies. By the time
        // `destroyed` is emitted only the QObject part of the template is left, so `Drop` does no
        // more than compare its address.
        QObject::connect(&locTemplate, &QObject::destroyed, parking.get(),
                         [this](const QObject* parGone) { Drop(parGone); });
        kept.push_back({&locTemplate});
    }
    // The entry gives up its spare before any script of the copy starts, so a nested `Take` of the
    // same template can't get the same item.
    QQuickItem* locCopy = std::exchange(locFind()->spare, nullptr);
    if (locCopy) {
        // Its scripts start now that it comes into a scene, as a new copy's would.
        Lifecycle::Get().NoteCreation();
        SetParent(locCopy, parParent);
    } else {
        locCopy = InstantiateItem(&locTemplate, parParent);
    }
    // Found again: the scripts that just started may have taken other templates.
    if (const auto locKept = locFind(); locKept != kept.end())
        locKept->isWanted = true;
    return locCopy;
}

void Spares::MakeOneAhead() {
    const auto locWanted = std::ranges::find_if(kept, &Kept::isWanted);
    if (locWanted == kept.end())
        return;
    // Unmarked before building, so a template that fails to build is not tried again until the
    // next `Take`.
    locWanted->isWanted = false;
    QQmlComponent* locSource = locWanted->source;
    QQuickItem* locSpare = nullptr;
    Guard([&] { locSpare = InstantiateItem(locSource, parking.get()); });
    if (const auto locKept = std::ranges::find(kept, locSource, &Kept::source); locKept != kept.end())
        locKept->spare = locSpare;
    else
        Lifecycle::Get().DestroyNow(locSpare);
}

QQuickItem* Spares::SpareOf(const QQmlComponent* parTemplate) const {
    const auto locKept = std::ranges::find(kept, parTemplate, &Kept::source);
    return locKept == kept.end() ? nullptr : locKept->spare.data();
}

void Spares::Drop(const QObject* parTemplate) {
    const auto locKept =
        std::ranges::find(kept, parTemplate, [](const Kept& parKept) -> const QObject* { return parKept.source; });
    if (locKept == kept.end())
        return;
    // This copy of the pointer outlives the erased entry, and the destruction then runs with
    // `kept` already up to date.
    const QPointer<QQuickItem> locSpare = locKept->spare;
    kept.erase(locKept);
    Lifecycle::Get().DestroyNow(locSpare);
}

QQuickItem* InstantiateItemFromSpare(QQmlComponent* parTemplate, QQuickItem* parParent) {
    return Spares::Get().Take(parTemplate, parParent);
}

} // namespace engine
