/*
 * Changes and walks the item tree. Showing, moving and creating run inside a Lifecycle batch, so
 * the steps of scripts see the finished tree, while destruction is only queued. Ownership and
 * visual parent are set together. Walks go through ParentOf and ChildrenOf, which follow a node's
 * holder where that differs from its visual parent.
 */
#include "engine/scene/Objects.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/world/World.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <private/qquickitem_p.h>

namespace engine {
namespace {

QQuickItem* DefaultParentFor(QQuickItem* parItem) {
    if (qobject_cast<WorldNode*>(parItem) && World::Current())
        return World::Current();
    return Scenes::Get().ActiveRoot();
}

void Adopt(QQuickItem* parItem, QQuickItem* parParent) {
    QQuickItem* locParent = parParent ? parParent : DefaultParentFor(parItem);
    // The walk starts at the new parent itself, so an item cannot become its own parent either. On
    // refusal the old parent stays.
    for (const QQuickItem* locAncestor = locParent; locAncestor; locAncestor = ParentOf(locAncestor))
        if (locAncestor == parItem)
            return Log::Error("An object cannot be moved below itself");
    parItem->setParent(locParent);
    parItem->setParentItem(locParent);
}

} // namespace

void SetActive(QQuickItem* parItem, bool parIsActive) {
    if (parItem)
        Lifecycle::Get().Batch([&] { parItem->setVisible(parIsActive); });
}

bool IsActiveSelf(const QQuickItem* parItem) {
    return parItem && QQuickItemPrivate::get(parItem)->explicitVisible;
}

void Destroy(QObject* parObject, double parDelay) {
    if (parObject)
        Lifecycle::Get().RequestDestroy(parObject, parDelay);
}

void SetParent(QQuickItem* parItem, QQuickItem* parParent, Placement parPlacement) {
    if (!parItem)
        return;
    Lifecycle::Get().Batch([&] {
        if (parPlacement == Placement::KEEP_LOCAL)
            return Adopt(parItem, parParent);
        if (auto* locNode = qobject_cast<WorldNode*>(parItem)) {
            // The pose must be read before Adopt, since the new parent changes what the local
            // values mean.
            const Pose locPose = locNode->WorldPose();
            Adopt(parItem, parParent);
            return locNode->SetWorldPose(locPose);
        }
        // Keeps the centre in place, not the corner. If the old centre lies at (50, 40) in the new
        // parent and the moved item's centre at (30, 10), the position grows by (20, 30).
        const QPointF locCentre = parItem->mapToScene(parItem->boundingRect().center());
        Adopt(parItem, parParent);
        const QPointF locMoved = parItem->mapToItem(parItem->parentItem(), parItem->boundingRect().center());
        parItem->setPosition(parItem->position() + parItem->parentItem()->mapFromScene(locCentre) - locMoved);
    });
}

QQuickItem* ParentOf(const QQuickItem* parItem) {
    const auto* locNode = qobject_cast<const Node*>(parItem);
    return locNode ? locNode->HolderItem() : parItem ? parItem->parentItem() : nullptr;
}

QList<QQuickItem*> ChildrenOf(const QQuickItem* parItem) {
    if (!parItem)
        return {};
    QList<QQuickItem*> locChildren = parItem->childItems();
    // Drops nodes drawn here but held elsewhere; the loop below adds those held here but drawn
    // elsewhere, which are found through ownership.
    locChildren.removeIf([&](const QQuickItem* parChild) { return ParentOf(parChild) != parItem; });
    for (QObject* locOwned : parItem->children())
        if (auto* locNode = qobject_cast<Node*>(locOwned);
            locNode && locNode->HolderItem() == parItem && locNode->parentItem() != parItem)
            locChildren.append(locNode);
    return locChildren;
}

void VisitTree(QQuickItem* parItem, bool parIncludesInactive, const std::function<void(QObject*)>& parVisit) {
    if (!parItem || (!parIncludesInactive && !parItem->isVisible()))
        return;
    parVisit(parItem);
    // Goes through a copy of the list, as a visit may add or remove children. It must not delete
    // one that is still to come.
    for (QObject* locChild : QObjectList(parItem->children()))
        if (qobject_cast<Behaviour*>(locChild))
            parVisit(locChild);
    for (QQuickItem* locChild : ChildrenOf(parItem))
        VisitTree(locChild, parIncludesInactive, parVisit);
}

QQuickItem* InstantiateItem(QQmlComponent* parTemplate, QQuickItem* parParent, const QVariantMap& parFields) {
    QQmlComponent& locTemplate = Require(parTemplate, "template");
    QQmlContext* locContext = locTemplate.creationContext();
    QObject* locObject = nullptr;
    Lifecycle::Get().NoteCreation();
    Lifecycle::Get().Batch([&] {
        // The template's own context lets the copy see the names around its declaration. Creation
        // is split in two so that parent and fields are in place before bindings are evaluated and
        // the copy is completed.
        locObject = locTemplate.beginCreate(locContext ? locContext : locTemplate.engine()->rootContext());
        if (!locObject)
            return;
        if (auto* locItem = qobject_cast<QQuickItem*>(locObject))
            Adopt(locItem, parParent);
        locTemplate.setInitialProperties(locObject, parFields);
        locTemplate.completeCreate();
    });
    if (auto* locItem = qobject_cast<QQuickItem*>(locObject))
        return locItem;
    // Reached with null when creation failed, which delete ignores, or with an object that is no
    // item and has no owner yet.
    delete locObject;
    throw Failure("Cannot create " + locTemplate.url().fileName() + ": " + locTemplate.errorString().trimmed());
}

} // namespace engine
