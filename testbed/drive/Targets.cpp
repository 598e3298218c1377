/*
 * Finds objects in the scene by a short textual name and works out where to point at them.
 * FindTarget picks the kind of search from the prefix, and each search rests on FindAll, which
 * walks the tree from the canvas and puts shown objects first. Where several match, FindText and
 * FindField ask the stage what a press at the object's aim point would hit, and prefer one that it
 * reaches. ItemOf leads from a script to its item, so that the other functions can treat scripts
 * and items alike.
 */
#include "drive/Targets.h"

#include "engine/scene/OnDemand.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/world/World.h"
#include "match/entities/GameEntity.h"

#include <algorithm>
#include <tuple>

namespace drive {
namespace {

using Test = std::function<bool(QObject*)>;

bool Inherits(const QObject* parObject, const QString& parClass) {
    // Goes up through the base classes, so a base's name finds derived objects too. The cheap
    // substring test spares building a plain name for most classes, as this runs for each object
    // in the tree.
    for (const QMetaObject* locClass = parObject->metaObject(); locClass; locClass = locClass->superClass())
        if (QLatin1String(locClass->className()).contains(parClass) && PlainClassName(*locClass) == parClass)
            return true;
    return false;
}

QString TextOf(QObject* parObject) {
    if (const auto* locLabel = qobject_cast<engine::Label*>(parObject))
        return locLabel->ShownText();
    if (parObject->inherits("QQuickTextInput"))
        return parObject->property("displayText").toString();
    // An object without a `shownText` property gives an empty string here, which ShownTexts leaves
    // out.
    return parObject->inherits("QQuickText") ? parObject->property("text").toString()
                                             : parObject->property("shownText").toString();
}

QList<QObject*> FindAll(const Test& parTest) {
    QList<QObject*> locFound;
    engine::VisitTree(engine::Stage::Get().Canvas(), false, [&](QObject* parObject) {
        if (parTest(parObject))
            locFound.append(parObject);
    });
    // Stable, so that tree order still decides among the shown and among the hidden.
    std::ranges::stable_partition(locFound, [](QObject* parObject) { return IsShown(ItemOf(parObject)); });
    return locFound;
}

/// A label is often repeated behind a dialog; the one that can be pressed is meant.
QObject* FindText(const QString& parText) {
    QList<QObject*> locFound = FindAll([&](QObject* parObject) { return TextOf(parObject) == parText; });
    // The earlier order stays within both groups, so with no pressable label the first shown one
    // is taken, and failing that a hidden one.
    std::ranges::stable_partition(locFound, [](QObject* parObject) {
        QQuickItem* locItem = ItemOf(parObject);
        const QQuickItem* locPressed = engine::Stage::Get().PressTargetAt(AimAt(locItem));
        // A label is usually only the face of a button, so what takes the press is looked for
        // among its ancestors.
        return IsShown(locItem) && locPressed && locPressed->isAncestorOf(locItem);
    });
    return locFound.value(0);
}

/// A card on the board shares its id with its token, which is what a player points at.
QObject* FindEntity(const QString& parId) {
    const auto locIsMeant = [&](QObject* parObject) {
        const auto* locEntity = qobject_cast<Kestrom::GameEntity*>(parObject);
        // A card that has a separate token is passed over, which leaves the token to match the id.
        return locEntity && !locEntity->SeparateToken() && locEntity->property("entityId").toString() == parId;
    };
    return FindAll(locIsMeant).value(0);
}

/// Where two panels of a class are open, one over the other, the one that a click reaches is meant.
QObject* FindField(const QString& parClass, const QStringList& parPath) {
    QList<QObject*> locFound;
    for (QObject* locObject : FindAll([&](QObject* parObject) { return Inherits(parObject, parClass); })) {
        for (const QString& locField : parPath) {
            // A property that is missing or holds no object gives null, and the rest of the path
            // then stays null, so this candidate drops out below.
            locObject = locObject ? locObject->property(locField.toUtf8()).value<QObject*>() : nullptr;
            // The place of an item made on demand stands for the item, which is not there before it is made.
            if (const auto* locPlace = qobject_cast<engine::OnDemand*>(locObject))
                locObject = locPlace->Made();
        }
        // An object without an item has no visibility to test and is accepted as it is.
        if (const QQuickItem* locItem = ItemOf(locObject); locObject && (!locItem || locItem->isVisible()))
            locFound.append(locObject);
    }
    const auto locReached = std::ranges::find_if(locFound, [](QObject* parObject) {
        QQuickItem* locItem = ItemOf(parObject);
        const QQuickItem* locPressed = locItem ? engine::Stage::Get().PressTargetAt(AimAt(locItem)) : nullptr;
        // Here the press may land on the item or on something inside it, since a panel is often
        // hit through its contents.
        return locPressed && IsShown(locItem) && (locPressed == locItem || locItem->isAncestorOf(locPressed));
    });
    return locReached != locFound.end() ? *locReached : locFound.value(0);
}

} // namespace

QObject* FindTarget(const QString& parTarget) {
    // Only the first colon divides, so text:Score: 5 looks for "Score: 5".
    const QString locValue = parTarget.section(':', 1);
    if (parTarget.startsWith("text:"))
        return FindText(locValue);
    if (parTarget.startsWith("entity:"))
        return FindEntity(locValue);
    // Class names go first. If "Shop.close" leads nowhere as a class and its field, the whole
    // string is tried as an objectName.
    if (QObject* locFound = FindField(parTarget.section('.', 0, 0), parTarget.split('.').mid(1)))
        return locFound;
    return FindAll([&](QObject* parObject) { return parObject->objectName() == parTarget; }).value(0);
}

QQuickItem* ItemOf(QObject* parObject) {
    // Null passes through both casts and comes back as null, so callers can hand over a failed
    // search.
    const auto* locScript = dynamic_cast<engine::Script*>(parObject);
    return locScript ? locScript->Item() : qobject_cast<QQuickItem*>(parObject);
}

bool IsShown(QQuickItem* parItem) {
    constexpr double FAINTEST = 0.02;
    double locOpacity = parItem && parItem->isVisible() ? 1 : 0;
    // Opacities multiply on the way up: an item at 0.1 in a parent at 0.1 comes to 0.01 and counts
    // as faded out.
    for (; parItem; parItem = parItem->parentItem())
        locOpacity *= parItem->opacity();
    return locOpacity > FAINTEST;
}

QPointF AimAt(QQuickItem* parItem) {
    // A thing in the world is aimed at through its first active collider with a body, projected by
    // the camera. Without one, the item's own screen point serves.
    const engine::World* locWorld = qobject_cast<engine::WorldNode*>(parItem) ? engine::World::Of(parItem) : nullptr;
    if (locWorld && locWorld->camera)
        for (const engine::Collider* locCollider : engine::GetComponentsInChildren<engine::Collider>(parItem))
            if (locCollider->IsActiveAndEnabled() && locCollider->Body())
                return locWorld->camera->WorldToScreen(locCollider->Body()->WorldPose().Apply(locCollider->centre));
    return engine::ScreenPointOf(parItem);
}

void ScrollIntoSight(QQuickItem* parItem) {
    // Works from the innermost list outwards and measures the place anew for each, because
    // scrolling an inner list moves the item within the outer ones.
    for (QQuickItem* locView = parItem ? parItem->parentItem() : nullptr; locView; locView = locView->parentItem()) {
        if (!locView->inherits("QQuickFlickable") || !locView->clip() || !locView->property("interactive").toBool())
            continue;
        const QRectF locPlace = parItem->mapRectToItem(locView, parItem->boundingRect());
        const QRectF locSight = locView->boundingRect();
        // An item whose centre is in sight can be aimed at already, so the list stays put.
        if (locSight.contains(locPlace.center()))
            continue;
        // As a player drags the list: just far enough that the item stands whole in sight, within the list's ends.
        for (const auto& [locAxis, locNear, locFar, locSize, locEnd] :
             {std::tuple{"contentY", locPlace.top(), locPlace.bottom(), locSight.height(), "contentHeight"},
              std::tuple{"contentX", locPlace.left(), locPlace.right(), locSight.width(), "contentWidth"}}) {
            const double locNow = locView->property(locAxis).toReal();
            double locWanted = locNow;
            if (locNear < 0)
                locWanted = locNow + locNear;
            else if (locFar > locSize)
                locWanted = locNow + std::min(locFar - locSize, locNear);
            // Zero when the content is smaller than the view; a negative end would break the clamp
            // below.
            const double locLast = std::max(0.0, locView->property(locEnd).toReal() - locSize);
            locView->setProperty(locAxis, std::clamp(locWanted, 0.0, locLast));
        }
    }
}

QStringList ShownTexts(QQuickItem* parRoot) {
    QStringList locTexts;
    engine::VisitTree(parRoot, false, [&](QObject* parObject) {
        if (const QString locText = TextOf(parObject); !locText.isEmpty() && IsShown(ItemOf(parObject)))
            locTexts.append(locText);
    });
    return locTexts;
}

QString PlainClassName(const QMetaObject& parClass) {
    // For example, "Kestrom::Shop_QMLTYPE_3" becomes "Shop".
    return QString(parClass.className()).section("::", -1).section("_QML", 0, 0);
}

} // namespace drive
