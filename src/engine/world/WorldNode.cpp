#include "engine/world/WorldNode.h"

#include "engine/world/World.h"

#include <private/qquickitem_p.h>

namespace engine {
namespace {

/// Nothing can be recovered from a scale of zero, so that axis is left as it is.
QVector3D Divide(QVector3D parValue, QVector3D parScale) {
    for (int locAxis = 0; locAxis < 3; ++locAxis)
        if (!qFuzzyIsNull(parScale[locAxis]))
            parValue[locAxis] /= parScale[locAxis];
    return parValue;
}

} // namespace

QVector3D Pose::Undo(QVector3D parPoint) const {
    return Divide(rotation.conjugated().rotatedVector(parPoint - position), scale);
}

WorldNode::WorldNode() {
    connect(this, &WorldNode::sortingOrderChanged, this, &WorldNode::PlacementChanged);
}

void WorldNode::SetLocalPosition(QVector3D parPosition) {
    if (std::exchange(localPose.position, parPosition) != parPosition)
        Moved();
}

void WorldNode::SetLocalRotation(QQuaternion parRotation) {
    if (std::exchange(localPose.rotation, parRotation) == parRotation)
        return;
    localEulerAngles = parRotation.toEulerAngles();
    Moved();
}

void WorldNode::SetLocalEulerAngles(QVector3D parAngles) {
    if (std::exchange(localEulerAngles, parAngles) == parAngles)
        return;
    localPose.rotation = QQuaternion::fromEulerAngles(parAngles);
    Moved();
}

void WorldNode::SetLocalScale(QVector3D parScale) {
    if (std::exchange(localPose.scale, parScale) != parScale)
        Moved();
}

void WorldNode::SetPosition(QVector3D parPosition) {
    SetLocalPosition(ParentPose().Undo(parPosition));
}

void WorldNode::SetRotation(QQuaternion parRotation) {
    SetLocalRotation(ParentPose().rotation.conjugated() * parRotation);
}

void WorldNode::SetWorldPose(Pose parPose) {
    SetPosition(parPose.position);
    SetRotation(parPose.rotation);
    SetLocalScale(Divide(parPose.scale, ParentPose().scale));
}

const Pose& WorldNode::WorldPose() const {
    if (!isPoseStale)
        return worldPose;
    const WorldNode* locParent = nullptr;
    World* locWorld = nullptr;
    for (QQuickItem* locItem = ParentOf(this); locItem && !locParent; locItem = ParentOf(locItem))
        if (!(locParent = qobject_cast<const WorldNode*>(locItem)) && !locWorld)
            locWorld = qobject_cast<World*>(locItem);
    const Pose locParentPose = locParent ? locParent->WorldPose() : Pose{};
    worldPose = {locParentPose.Apply(localPose.position), locParentPose.rotation * localPose.rotation,
                 locParentPose.scale * localPose.scale};
    // A world between this node and the one above ends what counts towards opacity and order.
    const bool locIsUnderParent = locParent && !locWorld;
    worldOpacity = opacity() * (locIsUnderParent ? locParent->worldOpacity : 1);
    worldOrder = sortingOrder + (locIsUnderParent ? locParent->worldOrder : 0);
    world = locWorld ? locWorld : locParent ? locParent->world : nullptr;
    isPoseStale = false;
    return worldPose;
}

Pose WorldNode::ParentPose() const {
    for (const QQuickItem* locItem = ParentOf(this); locItem; locItem = ParentOf(locItem))
        if (const auto* locNode = qobject_cast<const WorldNode*>(locItem))
            return locNode->WorldPose();
    return {};
}

void WorldNode::Moved() {
    PlacementChanged();
    emit localPoseChanged();
}

void WorldNode::PlacementChanged() {
    // A stale node has only stale nodes below it, and none of them has been placed since: nothing to do.
    if (std::exchange(isPoseStale, true))
        return;
    OnPlacementChanged();
    MarkPlacementBelow(this);
}

void MarkPlacementBelow(QQuickItem* parItem) {
    // It runs whenever a node moves that was placed since, so it reads Qt's list in place, and tells plain items
    // from scene objects with one cast.
    for (QQuickItem* locChild : std::as_const(QQuickItemPrivate::get(parItem)->childItems)) {
        const auto* locNode = qobject_cast<Node*>(locChild);
        if (!locNode)
            MarkPlacementBelow(locChild);
        // A surface's content is drawn by the world, but belongs to the surface, which marks it.
        else if (locNode->HolderItem() != parItem)
            continue;
        else if (auto* locWorldNode = qobject_cast<WorldNode*>(locChild))
            locWorldNode->PlacementChanged();
        else
            MarkPlacementBelow(locChild);
    }
}

void WorldNode::itemChange(ItemChange parChange, const ItemChangeData& parData) {
    switch (parChange) {
    case ItemParentHasChanged:
    case ItemOpacityHasChanged:
    case ItemVisibleHasChanged:
        PlacementChanged();
        break;
    case ItemChildAddedChange:
        if (auto* locNode = qobject_cast<WorldNode*>(parData.item))
            locNode->PlacementChanged();
        else
            MarkPlacementBelow(parData.item);
        break;
    default:
        break;
    }
    Node::itemChange(parChange, parData);
}

} // namespace engine
