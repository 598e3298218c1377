#pragma once

#include "engine/scene/Node.h"

#include <QQuaternion>
#include <QVector3D>

namespace engine {

class World;

/// A place, a turn and a size in world space: x right, y up, z away.
struct Pose {
    /// A point of this pose's own space, in the space around it; and back.
    QVector3D Apply(QVector3D parPoint) const { return position + rotation.rotatedVector(parPoint * scale); }
    QVector3D Undo(QVector3D parPoint) const;

    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
};

/// A scene object in world space. It has no look of its own: `Surface`s below it give it one.
/// Its item's `x`, `y`, `scale` and `rotation` mean nothing; its `opacity` and `visible` count as usual.
class WorldNode : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D localPosition READ LocalPosition WRITE SetLocalPosition NOTIFY localPoseChanged)
    Q_PROPERTY(QVector3D localEulerAngles READ LocalEulerAngles WRITE SetLocalEulerAngles NOTIFY localPoseChanged)
    Q_PROPERTY(QVector3D localScale READ LocalScale WRITE SetLocalScale NOTIFY localPoseChanged)

public:
    /// Added to the order of every surface below. A higher order is drawn on top whatever its depth.
    SHOWN(int, sortingOrder);

    WorldNode();

    QVector3D LocalPosition() const { return localPose.position; }
    QQuaternion LocalRotation() const { return localPose.rotation; }
    /// Degrees, applied around z, then x, then y.
    QVector3D LocalEulerAngles() const { return localEulerAngles; }
    QVector3D LocalScale() const { return localPose.scale; }
    void SetLocalPosition(QVector3D parPosition);
    void SetLocalRotation(QQuaternion parRotation);
    void SetLocalEulerAngles(QVector3D parAngles);
    void SetLocalScale(QVector3D parScale);

    QVector3D Position() const { return WorldPose().position; }
    QQuaternion Rotation() const { return WorldPose().rotation; }
    QVector3D WorldScale() const { return WorldPose().scale; }
    QVector3D Forward() const { return Rotation().rotatedVector({0, 0, 1}); }
    QVector3D Upward() const { return Rotation().rotatedVector({0, 1, 0}); }
    QVector3D Rightward() const { return Rotation().rotatedVector({1, 0, 0}); }
    void SetPosition(QVector3D parPosition);
    void SetRotation(QQuaternion parRotation);

    const Pose& WorldPose() const;
    void SetWorldPose(Pose parPose);

    /// Something that every surface's placement depends on has changed, such as the camera or the screen.
    static void Invalidate() { ++revision; }
    /// Counts the calls of `Invalidate`.
    static quint64 Revision() { return revision; }

signals:
    void localPoseChanged();

protected:
    void itemChange(ItemChange parChange, const ItemChangeData& parData) override;
    /// The world pose, opacity or order of this node or of one above it has changed. Called once until the
    /// world pose is read again, and then for every node below as well.
    virtual void OnPlacementChanged() {}
    /// Marks this node and everything below it as changed.
    void PlacementChanged();

private:
    friend class Surface;
    friend void MarkPlacementBelow(QQuickItem* parItem);

    Pose ParentPose() const;
    void Moved();

    static inline quint64 revision = 1;
    Pose localPose;
    QVector3D localEulerAngles;
    mutable Pose worldPose;
    // Worked out with the world pose, as they change with the same nodes: over this node and those above it up to
    // their world, the opacities multiplied and the orders added.
    mutable double worldOpacity = 1;
    mutable int worldOrder = 0;
    mutable World* world = nullptr;
    /// While set, so is every node below; once the pose is read, the nodes above are clear as well.
    mutable bool isPoseStale = true;
};

/// Marks the world nodes below an item, which need not be one itself, as changed.
void MarkPlacementBelow(QQuickItem* parItem);

} // namespace engine
