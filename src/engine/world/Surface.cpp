#include "engine/world/Surface.h"

#include "engine/scene/MatrixTransform.h"
#include "engine/world/World.h"

#include <private/qquickitem_p.h>

namespace engine {
namespace {

// Further than any depth, so that the order counts first.
constexpr double DEPTH_PER_ORDER = 10000;

QList<QPointer<Surface>> activeSurfaces;
/// The active surfaces to place again, in the order in which they changed.
QList<QPointer<Surface>> queuedSurfaces;
quint64 projectedRevision = 0;

/// Belongs to its surface, but is drawn as a direct child of the world.
class SurfaceContent : public Node {
public:
    QQuickItem* HolderItem() const override { return static_cast<QQuickItem*>(QObject::parent()); }
};

} // namespace

Surface::Surface() : content(new SurfaceContent), placement(&MatrixTransform::Of(*content)) {
    content->setParent(this);
    content->setParentItem(this);
    // The item still says that it is hidden while it is destroyed, when it is no surface any more.
    connect(this, &QQuickItem::visibleChanged, content,
            [locContent = content, locItem = static_cast<QQuickItem*>(this)] {
                locContent->setVisible(locItem->isVisible());
            });
    connect(this, &Surface::facingChanged, this, &Surface::Queue);
    connect(this, &Surface::pivotChanged, this, &Surface::Queue);
}

QQmlListProperty<QObject> Surface::ContentList() {
    return QQuickItemPrivate::get(content)->data();
}

void Surface::OnEnable() {
    activeSurfaces.append(this);
    isListed = true;
    Queue();
}

void Surface::OnDisable() {
    activeSurfaces.removeOne(this);
    isListed = false;
}

void Surface::OnPlacementChanged() {
    Queue();
    // Nodes in the content belong below this one wherever the content is drawn.
    if (content->parentItem() != this)
        MarkPlacementBelow(content);
}

void Surface::Queue() {
    if (isListed && !std::exchange(isQueued, true))
        queuedSurfaces.append(this);
}

void Surface::geometryChange(const QRectF& parNew, const QRectF& parOld) {
    WorldNode::geometryChange(parNew, parOld);
    content->setSize(parNew.size());
    Queue();
}

void Surface::ProjectAll() {
    World::ReviewCameras();
    const auto locShift = qScopeGuard([] { World::ShiftViews(); });
    const bool locDoesAll = std::exchange(projectedRevision, Revision()) != Revision();
    if (!locDoesAll && queuedSurfaces.isEmpty())
        return;
    // Placing one surface can make another change, and that one is placed in the same pass.
    for (qsizetype locIndex = 0; locIndex < queuedSurfaces.size(); ++locIndex)
        if (Surface* locSurface = queuedSurfaces[locIndex]; locSurface && std::exchange(locSurface->isQueued, false))
            if (locSurface->isListed && !locDoesAll)
                locSurface->Project();
    queuedSurfaces.clear();
    if (!locDoesAll)
        return;
    activeSurfaces.removeAll(nullptr);
    for (const QPointer<Surface>& locSurface : QList(activeSurfaces))
        if (locSurface)
            locSurface->Project();
}

void Surface::Project() {
    // Read first in any case: a surface whose pose is still stale is not told when it moves again.
    Pose locPose = WorldPose();
    const double locOpacity = worldOpacity;
    const int locOrder = worldOrder;
    World* locWorld = world;
    QTransform locPlacement = QTransform::fromTranslate(-pivot->x() * width(), -pivot->y() * height());
    if (!locWorld || !locWorld->camera) {
        content->setParentItem(this);
        content->setOpacity(1);
        return placement->SetMatrix(locPlacement);
    }

    const Camera& locCamera = *locWorld->camera;
    if (facing == Viewer)
        locPose.rotation = locCamera.Rotation();
    const QPointF locOrigin = locCamera.PlacedToScreen(locPose.position);
    const auto locAxis = [&](QVector3D parAxis) {
        const QVector3D locView =
            (locCamera.Rotation().conjugated() * locPose.rotation).rotatedVector(parAxis * locPose.scale);
        return QPointF(locView.x(), -locView.y()) * locCamera.PixelsPerUnit() / pixelsPerUnit;
    };
    const QPointF locAcross = locAxis({1, 0, 0});
    const QPointF locDown = locAxis(facing == Ground ? QVector3D(0, 0, -1) : QVector3D(0, -1, 0));
    locPlacement *= QTransform(locAcross.x(), locAcross.y(), locDown.x(), locDown.y(), locOrigin.x(), locOrigin.y());

    const bool locIsSeen = isDoubleSided ? locPlacement.isInvertible() : locPlacement.determinant() > 0;
    content->setParentItem(locWorld->View());
    content->setOpacity(locIsSeen ? locOpacity : 0);
    // Rounded, so that surfaces at one depth keep the order in which they appeared instead of flickering.
    content->setZ(locOrder * DEPTH_PER_ORDER - std::round(locCamera.PlacedDepthOf(locPose.position) * 1000) / 1000);
    // Nothing in a world watches the viewport, so Qt need not visit every item below a surface each time it moves.
    QQuickItemPrivate::get(content)->subtreeTransformChangedEnabled = false;
    placement->SetMatrix(locPlacement);
}

} // namespace engine
