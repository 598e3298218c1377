/*
 * Turns the pointer into signals on colliders, and items into points on the canvas or in the
 * world. Each enabled world looks up what lies under the pointer, keeps the answer in lastLook,
 * and raises press, drag, release and hover from it. Surface::ProjectAll calls ReviewCameras
 * before it places surfaces, as that may invalidate them all, and ShiftViews when it leaves.
 */
#include "engine/world/World.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "engine/world/Surface.h"

namespace engine {
namespace {

QList<QPointer<World>> enabledWorlds;

/// The surface that shows the item, if any. Cheaper than looking for it among behaviours too, as a surface is an item.
const Surface* SurfaceOver(QQuickItem* parItem) {
    for (; parItem; parItem = ParentOf(parItem))
        if (const auto* locSurface = qobject_cast<Surface*>(parItem))
            return locSurface;
    return nullptr;
}

const Camera* CameraOf(QQuickItem* parItem) {
    const World* locWorld = World::Of(parItem);
    return locWorld ? locWorld->camera.data() : nullptr;
}

} // namespace

World::World() : view(new QQuickItem(this)) {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
}

void World::ReviewCameras() {
    for (const QPointer<World>& locWorld : std::as_const(enabledWorlds))
        if (locWorld && locWorld->camera)
            locWorld->camera->ReviewTurn();
}

void World::ShiftViews() {
    // A world without a camera has its view put back at the origin, or an earlier slide would
    // stay.
    for (const QPointer<World>& locWorld : std::as_const(enabledWorlds))
        if (locWorld)
            locWorld->view->setPosition(locWorld->camera ? locWorld->camera->SlideOnScreen() : QPointF());
}

World* World::Current() {
    enabledWorlds.removeAll(nullptr);
    // The world enabled last wins.
    return enabledWorlds.isEmpty() ? nullptr : enabledWorlds.last().data();
}

World* World::Of(QQuickItem* parItem) {
    for (; parItem; parItem = ParentOf(parItem))
        if (auto* locWorld = qobject_cast<World*>(parItem))
            return locWorld;
    // An item outside any world counts as part of the current one, so this is null only when no
    // world is enabled.
    return Current();
}

void World::OnEnable() {
    enabledWorlds.append(this);
}

void World::OnDisable() {
    enabledWorlds.removeAll(this);
}

void World::geometryChange(const QRectF& parNew, const QRectF& parOld) {
    Node::geometryChange(parNew, parOld);
    // Placements are measured from the middle of the canvas, which may move along with this size.
    WorldNode::Invalidate();
}

Collider* World::Pick(QPointF parScreenPoint) const {
    if (!camera)
        return nullptr;
    const Ray locRay = camera->RayThrough(parScreenPoint);
    Collider* locBest = nullptr;
    std::pair<int, float> locBestRank;
    for (Collider* locCollider : Collider::All()) {
        const auto locDistance = locCollider->IsActiveAndEnabled() ? locCollider->Intersect(locRay) : std::nullopt;
        // The walk up the parents is left until after the hit test, so that it is made for few
        // colliders.
        if (!locDistance || Of(locCollider->Item()) != this)
            continue;
        // The lower rank wins: priority 2 at distance 9 gives (-2, 9) and beats priority 0 at
        // distance 3, which gives (0, 3). On a tie the earlier in the list stays.
        if (const std::pair locRank(-locCollider->priority, *locDistance); !locBest || locRank < locBestRank) {
            locBest = locCollider;
            locBestRank = locRank;
        }
    }
    return locBest;
}

Collider* World::ColliderUnderPointer(bool parIsHovering) const {
    const Input& locInput = Input::Get();
    Collider* locCollider = locInput.IsPointerPresent() ? Pick(locInput.Position()) : nullptr;
    // During a press, items above the world are not asked about.
    if (!locCollider || pressed)
        return locCollider;
    const QQuickItem* locTarget = Stage::Get().PressTargetAt(locInput.Position());
    // A blocker of the world's own stops the presses only: the pointer still rests on what lies under it.
    const bool locLetsHoverThrough =
        parIsHovering && locTarget && isAncestorOf(locTarget) && locTarget->property("letsHoverThrough").toBool();
    return locTarget == this || locLetsHoverThrough ? locCollider : nullptr;
}

void World::DeliverPointerToAll() {
    // A copy, because handlers may enable or disable worlds during the loop; the pointers turn
    // null for worlds destroyed meanwhile.
    for (const QPointer<World>& locWorld : QList(enabledWorlds))
        if (locWorld)
            Guard([&] { locWorld->DeliverPointer(); });
}

void World::DeliverPointer() {
    const Input& locInput = Input::Get();
    // The check is made for each signal, since the handler of an earlier one may have destroyed
    // the collider.
    const auto locRaise = [](const QPointer<Collider>& parCollider, void (Collider::*parSignal)()) {
        if (parCollider)
            (parCollider->*parSignal)();
    };
    // Picking tries every collider, and seeks the item under the pointer among all items. Under a pointer at rest,
    // without a press or release, what lies there is looked for again with the next step of the ambient clock after
    // something on screen changed.
    const double locStep = FrameLoop::Get().AmbientTime();
    const qint64 locChanged = Stage::Get().ChangedFrameCount();
    // At rest, both the ambient time and the changed frame must differ from those of the last
    // look. A collider that was disabled under the pointer is dropped without that wait.
    const bool locIsLookDue = locInput.HasButtonChanged() || lastLook.position != locInput.Position() ||
                              lastLook.isPresent != locInput.IsPointerPresent() ||
                              (lastLook.ambientTime != locStep && lastLook.changedFrame != locChanged) ||
                              (lastLook.restedOn && !lastLook.restedOn->IsActiveAndEnabled());
    if (locIsLookDue) {
        lastLook = {locInput.Position(),         locStep, locChanged, locInput.IsPointerPresent(),
                    ColliderUnderPointer(false), nullptr};
        // What takes a press is hovered too, so the second search is needed only when the first
        // finds nothing.
        lastLook.restedOn = lastLook.under ? lastLook.under.data() : ColliderUnderPointer(true);
    }
    const QPointer<Collider> locUnder = lastLook.under;

    // A press on nothing stores null, so dragging onto a collider afterwards raises nothing there.
    // The release clears the pointer, so onPointerUp is raised once per press.
    if (locInput.IsButtonDown(Qt::LeftButton))
        locRaise(pressed = locUnder, &Collider::onPointerDown);
    else if (locInput.IsButtonHeld(Qt::LeftButton))
        locRaise(pressed, &Collider::onPointerDrag);
    else
        locRaise(std::exchange(pressed, nullptr), &Collider::onPointerUp);

    const QPointer<Collider> locRestedOn = lastLook.restedOn;
    if (hovered != locRestedOn) {
        // The new collider is stored before the exit is raised, and the old one hears of its exit
        // before the new one of its entry.
        locRaise(std::exchange(hovered, locRestedOn), &Collider::onPointerExit);
        locRaise(hovered, &Collider::onPointerEnter);
    }
    locRaise(hovered, &Collider::onPointerOver);
}

QPointF ScreenPointOf(QQuickItem* parItem) {
    const auto* locNode = qobject_cast<WorldNode*>(&Require(parItem, "item"));
    if (const Camera* locCamera = CameraOf(parItem); locNode && locCamera)
        return locCamera->WorldToScreen(locNode->Position());
    // The mapping below reads the placement of the surface, which is out of date if something
    // moved since the last pass.
    if (SurfaceOver(parItem))
        Surface::ProjectAll();
    return parItem->mapToItem(Stage::Get().Canvas(), QPointF(parItem->width(), parItem->height()) / 2);
}

QVector3D WorldPointOf(QQuickItem* parItem, float parDepth) {
    if (const auto* locNode = qobject_cast<WorldNode*>(parItem))
        return locNode->Position();
    const Camera& locCamera = Require(CameraOf(parItem), "camera");
    const Surface* locSurface = SurfaceOver(parItem);
    // An item on a surface takes the depth of that surface, and parDepth is then ignored.
    return locCamera.ScreenToWorld(ScreenPointOf(parItem),
                                   locSurface ? locCamera.DepthOf(locSurface->Position()) : parDepth);
}

void WorldAnchor::OnFrame() {
    // The anchor lands where its own camera sees the followed item, at the chosen depth. Without a
    // camera or an item to follow it stays put.
    if (follows && CameraOf(this))
        SetPosition(CameraOf(this)->ScreenToWorld(ScreenPointOf(follows), depth));
}

} // namespace engine
