/*
 * Keeps a list of the colliders that exist and finds where a ray hits one. Intersect brings the
 * ray into a space where the shape reaches from -1 to 1. The direction is not normalised there, so
 * the distance found holds for the world ray too.
 */
#include "engine/world/Collider.h"

#include <cmath>

namespace engine {
namespace {

QList<Collider*> colliders;

// The rays below are in a space in which the shape reaches from -1 to 1.

std::optional<float> IntersectBox(const Ray& parRay) {
    // The ray is inside the box where its spans between the three pairs of faces overlap. From z =
    // -5 along +z, that is from 4 to 6, and 4 is returned.
    float locEnter = -INFINITY;
    float locLeave = INFINITY;
    for (int locAxis = 0; locAxis < 3; ++locAxis) {
        // A ray parallel to these faces never crosses them, and dividing would fail: it must start
        // between them.
        if (qFuzzyIsNull(parRay.direction[locAxis])) {
            if (std::abs(parRay.origin[locAxis]) > 1)
                return std::nullopt;
            continue;
        }
        const float locLow = (-1 - parRay.origin[locAxis]) / parRay.direction[locAxis];
        const float locHigh = (1 - parRay.origin[locAxis]) / parRay.direction[locAxis];
        locEnter = std::max(locEnter, std::min(locLow, locHigh));
        locLeave = std::min(locLeave, std::max(locLow, locHigh));
    }
    return locEnter <= locLeave ? std::optional(locEnter) : std::nullopt;
}

std::optional<float> IntersectBall(const Ray& parRay) {
    // The direction may have any length but zero. From z = -5 with direction (0, 0, 2), the
    // nearest point is at 2.5 and the hit at 2.5 - 1 / 2 = 2.
    const float locNearest = -QVector3D::dotProduct(parRay.origin, parRay.direction) / parRay.direction.lengthSquared();
    const float locInside = 1 - parRay.At(locNearest).lengthSquared();
    if (locInside < 0)
        return std::nullopt;
    return locNearest - std::sqrt(locInside) / parRay.direction.length();
}

std::optional<float> IntersectHexagon(const Ray& parRay) {
    if (qFuzzyIsNull(parRay.direction.y()))
        return std::nullopt;
    const float locDistance = -parRay.origin.y() / parRay.direction.y();
    const QVector3D locHit = parRay.At(locDistance);
    // The slanted edges run from (1, 0) to (0.5, 1) in x and z, mirrored: (0.8, 0.6) gives 1.1 and
    // misses.
    const bool locIsInside = std::abs(locHit.z()) <= 1 && std::abs(locHit.x()) + std::abs(locHit.z()) / 2 <= 1;
    return locIsInside ? std::optional(locDistance) : std::nullopt;
}

} // namespace

Collider::Collider() {
    colliders.append(this);
}

Collider::~Collider() {
    colliders.removeOne(this);
}

const QList<Collider*>& Collider::All() {
    return colliders;
}

std::optional<float> Collider::Intersect(const Ray& parRay) const {
    const WorldNode* locBody = Body();
    if (!locBody || locBody->WorldScale().isNull())
        return std::nullopt;
    constexpr float THINNEST = 0.01F;
    Pose locPose = locBody->WorldPose();
    // Must come before the scale is replaced by half the size of the shape, as the centre is in
    // the node's own units.
    locPose.position = locPose.Apply(centre);
    for (int locAxis = 0; locAxis < 3; ++locAxis)
        locPose.scale[locAxis] = std::max(std::abs(locPose.scale[locAxis] * size[locAxis] / 2), THINNEST);
    // Every shape lies within the ball through the corners of its box: most colliders are ruled out by that alone.
    const QVector3D locToCentre = locPose.position - parRay.origin;
    const float locAlong = QVector3D::dotProduct(locToCentre, parRay.direction) / parRay.direction.lengthSquared();
    if ((locToCentre - parRay.direction * locAlong).lengthSquared() > locPose.scale.lengthSquared())
        return std::nullopt;
    const Ray locRay{locPose.Undo(parRay.origin), locPose.Undo(locPose.position + parRay.direction)};
    return shape == Box ? IntersectBox(locRay) : shape == Ball ? IntersectBall(locRay) : IntersectHexagon(locRay);
}

} // namespace engine
