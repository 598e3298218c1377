/*
 * Builds tweens for items and world nodes. A function picks a channel, the get and set of one
 * value, and Make wraps it into a Step that reads its start when it begins, not when it is made.
 * Straight movements give an end value; swings and curves give a shape instead, which computes the
 * value from start and progress and ignores the end. Values travel as four floats, whatever the
 * type of the property.
 */
#include "engine/tween/Steps.h"

#include "engine/scene/MatrixTransform.h"
#include "engine/time/Random.h"
#include "engine/tween/Components.h"

#include <QMetaProperty>

namespace engine::tween {
namespace {

using Shape = std::function<QVector4D(QVector4D, double)>;

/// The value that a step drives. Neither function is called once the target is gone.
struct Channel {
    QObject* target = nullptr;
    std::function<QVector4D()> get;
    std::function<void(QVector4D)> set;
    bool isRotation = false;
};

Tween Make(Channel parChannel, QVector4D parEnd, double parSeconds, Shape parShape = {}) {
    const auto locStep = std::make_shared<Step>();
    locStep->target = parChannel.target;
    locStep->get = std::move(parChannel.get);
    locStep->set = std::move(parChannel.set);
    locStep->isRotation = parChannel.isRotation;
    locStep->shape = std::move(parShape);
    locStep->end = parEnd;
    locStep->duration = std::max(parSeconds, 0.0);
    locStep->easing = QEasingCurve::OutQuad;
    return Tween(locStep);
}

Channel Property(QObject* parTarget, const char* parName) {
    if (!parTarget)
        return {};
    const QMetaObject& locClass = *parTarget->metaObject();
    const QMetaProperty locProperty = locClass.property(locClass.indexOfProperty(parName));
    // An unknown name yields an invalid QMetaProperty, which is not writable either, so both cases
    // stop here while the tween is made and not in a later frame.
    if (!locProperty.isWritable())
        throw Failure(QString("%1 has no property %2 to animate").arg(locClass.className(), parName));
    return {
        parTarget, [=] { return ToComponents(locProperty.read(parTarget)); },
        [=](QVector4D parValue) { locProperty.write(parTarget, FromComponents(parValue, locProperty.metaType())); }};
}

Channel WorldPosition(WorldNode* parNode) {
    return {parNode, [=] { return QVector4D(parNode->Position()); },
            [=](QVector4D parValue) { parNode->SetPosition(parValue.toVector3D()); }};
}

Channel Offset(QQuickItem* parItem) {
    return {parItem, [=] { return QVector4D(MatrixTransform::Of(*parItem).Matrix().column(3).toPointF()); },
            [=](QVector4D parValue) {
                // Sets a pure translation in place of whatever the matrix held.
                MatrixTransform::Of(*parItem).SetMatrix(QTransform::fromTranslate(parValue.x(), parValue.y()));
            }};
}

// A world node scales by a vector and a plain item by one number. FromComponents takes x alone for
// a number, so a punch along y does not show on a plain item.
Channel AnyScale(QQuickItem* parItem) {
    return Property(parItem, qobject_cast<WorldNode*>(parItem) ? "localScale" : "scale");
}

Channel AnyPosition(QQuickItem* parItem) {
    return qobject_cast<WorldNode*>(parItem) ? Property(parItem, "localPosition") : Offset(parItem);
}

/// Drives one axis and leaves the others to whoever else moves them.
Tween MoveOnAxis(Channel parChannel, Axis parAxis, double parCoordinate, double parSeconds) {
    // The old functions are copied into the new setter before it replaces them. It rereads the
    // position for each write, because the blended values of the other axes would undo what moved
    // them since the start.
    parChannel.set = [locGet = parChannel.get, locSet = parChannel.set, locAxis = int(parAxis)](QVector4D parValue) {
        QVector4D locPosition = locGet();
        locPosition[locAxis] = parValue[locAxis];
        locSet(locPosition);
    };
    return Make(std::move(parChannel), ToComponents(parCoordinate), parSeconds);
}

Tween Turn(WorldNode* parNode, QQuaternion (WorldNode::*parGet)() const, void (WorldNode::*parSet)(QQuaternion),
           QQuaternion parEnd, double parSeconds) {
    const Channel locChannel{parNode, [=] { return (parNode->*parGet)().toVector4D(); },
                             [=](QVector4D parValue) { (parNode->*parSet)(QQuaternion(parValue).normalized()); }, true};
    return Make(locChannel, parEnd.toVector4D(), parSeconds);
}

/// Visits the offsets one after another and comes back; later swings take longer.
Tween Swing(Channel parChannel, QList<QVector3D> parOffsets, double parSeconds) {
    // Zero offsets at both ends make the first swing leave the start value and the last one return
    // to it.
    parOffsets.prepend(QVector3D());
    parOffsets.append(QVector3D());
    const auto locShape = [parOffsets](QVector4D parStart, double parProgress) {
        const int locSwings = int(parOffsets.size()) - 1;
        // Swing 1 lasts one unit, swing 2 two, and so on. Three offsets make 4 swings and 10
        // units: progress 0.5 is 5 units, and taking off 1 and 2 leaves 2 of the 3 units of swing
        // 3, two thirds of its way.
        double locLeft = std::clamp(parProgress, 0.0, 1.0) * locSwings * (locSwings + 1) / 2;
        int locSwing = 1;
        for (; locSwing < locSwings && locLeft > locSwing; ++locSwing)
            locLeft -= locSwing;
        const float locEased = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(locLeft / locSwing);
        return parStart + QVector4D(parOffsets[locSwing - 1] * (1 - locEased) + parOffsets[locSwing] * locEased);
    };
    // The shape eases each swing by itself; Make's default easing on top would distort their
    // lengths.
    return Make(std::move(parChannel), {}, parSeconds, locShape).SetEase(QEasingCurve::Linear);
}

int SwingCount(int parVibrato, double parSeconds) {
    // The product is cut to a whole number, so 10 and 0.35 seconds give 3. At least 2 leaves one
    // offset to swing out to.
    return std::max(int(parVibrato * parSeconds), 2);
}

Tween Punch(Channel parChannel, QVector3D parPunch, double parSeconds, int parVibrato, double parElasticity) {
    QList<QVector3D> locOffsets;
    // One offset fewer than swings, as the last swing goes home. With 4 swings and elasticity 0.5
    // the factors are 1, -0.375 and 0.5; elasticity 0 turns the counter-swings into returns to the
    // start.
    for (int locIndex = 0, locCount = SwingCount(parVibrato, parSeconds); locIndex < locCount - 1; ++locIndex)
        locOffsets.append(parPunch * (1 - double(locIndex) / locCount) *
                          (locIndex % 2 ? -std::clamp(parElasticity, 0.0, 1.0) : 1));
    return Swing(std::move(parChannel), locOffsets, parSeconds);
}

QList<QVector3D> SampleCurve(const QList<QVector3D>& parPoints, int parResolution) {
    const auto locPoint = [&](qsizetype parIndex) {
        return parPoints[std::clamp<qsizetype>(parIndex, 0, parPoints.size() - 1)];
    };
    QList<QVector3D> locSamples;
    for (qsizetype locSegment = 0; locSegment + 1 < parPoints.size(); ++locSegment) {
        const QVector3D locA = locPoint(locSegment - 1), locB = locPoint(locSegment);
        const QVector3D locC = locPoint(locSegment + 1), locD = locPoint(locSegment + 2);
        // A Catmull-Rom curve from locB to locC, which passes through the given points. Each
        // segment leaves its end to the next, and the last point is added after the loop: 3 points
        // at resolution 10 give 21 samples.
        for (int locSample = 0; locSample < parResolution; ++locSample) {
            const float locT = float(locSample) / parResolution;
            const QVector3D locBend = 2 * locA - 5 * locB + 4 * locC - locD + locT * (3 * (locB - locC) + locD - locA);
            locSamples.append(locB + 0.5F * locT * (locC - locA + locT * locBend));
        }
    }
    locSamples.append(parPoints.last());
    return locSamples;
}

QVector3D PointAlong(const QList<QVector3D>& parSamples, double parProgress) {
    // Progress is measured in length and not in samples, so equal progress covers equal distance.
    // Pieces of 3 and 1 at 0.9 give 3.6: the first is passed, and the point lies 0.6 into the
    // second.
    double locLeft = 0;
    for (qsizetype locIndex = 1; locIndex < parSamples.size(); ++locIndex)
        locLeft += parSamples[locIndex].distanceToPoint(parSamples[locIndex - 1]) * parProgress;
    // From progress 1 on the loop is skipped, so the last point is met exactly despite rounding.
    for (qsizetype locIndex = 1; locIndex < parSamples.size() && parProgress < 1; ++locIndex) {
        const QVector3D locPiece = parSamples[locIndex] - parSamples[locIndex - 1];
        if (locLeft < locPiece.length())
            return parSamples[locIndex - 1] + locPiece.normalized() * locLeft;
        locLeft -= locPiece.length();
    }
    return parSamples.last();
}

} // namespace

Tween To(QObject* parTarget, const char* parProperty, const QVariant& parEnd, double parSeconds) {
    return Make(Property(parTarget, parProperty), ToComponents(parEnd), parSeconds);
}

Tween Value(QObject* parContext, double parStart, double parEnd, double parSeconds,
            std::function<void(double)> parSet) {
    // The step drives the fraction, which keeps the full precision of large numbers.
    const Channel locFraction{parContext, [] { return QVector4D(); },
                              [=](QVector4D parValue) { parSet(std::lerp(parStart, parEnd, double(parValue.x()))); }};
    return Make(locFraction, {1, 0, 0, 0}, parSeconds);
}

Tween Fade(QQuickItem* parItem, double parOpacity, double parSeconds) {
    return To(parItem, "opacity", parOpacity, parSeconds);
}

Tween Scale(QQuickItem* parItem, double parScale, double parSeconds) {
    return Make(AnyScale(parItem), ToComponents(parScale), parSeconds);
}

Tween Scale(WorldNode* parNode, QVector3D parScale, double parSeconds) {
    return To(parNode, "localScale", parScale, parSeconds);
}

Tween Slide(QQuickItem* parItem, QPointF parPosition, double parSeconds) {
    const Channel locPosition{parItem, [=] { return QVector4D(parItem->position()); },
                              [=](QVector4D parValue) { parItem->setPosition(parValue.toPointF()); }};
    return Make(locPosition, QVector4D(parPosition), parSeconds);
}

Tween Shift(QQuickItem* parItem, QPointF parOffset, double parSeconds) {
    // The offset is where the translation ends, not an amount added to it.
    return Make(Offset(parItem), QVector4D(parOffset), parSeconds);
}

Tween Move(WorldNode* parNode, QVector3D parPosition, double parSeconds) {
    return Make(WorldPosition(parNode), QVector4D(parPosition), parSeconds);
}

Tween Move(WorldNode* parNode, Axis parAxis, double parCoordinate, double parSeconds) {
    return MoveOnAxis(WorldPosition(parNode), parAxis, parCoordinate, parSeconds);
}

Tween LocalMove(WorldNode* parNode, QVector3D parPosition, double parSeconds) {
    return To(parNode, "localPosition", parPosition, parSeconds);
}

Tween LocalMove(WorldNode* parNode, Axis parAxis, double parCoordinate, double parSeconds) {
    return MoveOnAxis(Property(parNode, "localPosition"), parAxis, parCoordinate, parSeconds);
}

Tween Rotate(WorldNode* parNode, QQuaternion parRotation, double parSeconds) {
    return Turn(parNode, &WorldNode::Rotation, &WorldNode::SetRotation, parRotation, parSeconds);
}

Tween LocalRotate(WorldNode* parNode, QVector3D parEulerAngles, double parSeconds) {
    return Turn(parNode, &WorldNode::LocalRotation, &WorldNode::SetLocalRotation,
                QQuaternion::fromEulerAngles(parEulerAngles), parSeconds);
}

Tween Path(WorldNode* parNode, const QList<QVector3D>& parPoints, double parSeconds, int parResolution) {
    // The curve starts where the node is when the step begins, so it is sampled at the first call
    // and then kept. Later loops can reuse it, as the step keeps its start too.
    const auto locShape = [=, locSamples = QList<QVector3D>()](QVector4D parStart, double parProgress) mutable {
        if (locSamples.isEmpty())
            locSamples = SampleCurve(QList<QVector3D>{parStart.toVector3D()} + parPoints, std::max(parResolution, 1));
        return QVector4D(PointAlong(locSamples, parProgress));
    };
    return Make(WorldPosition(parNode), {}, parSeconds, locShape);
}

Tween PunchPosition(QQuickItem* parItem, QVector3D parPunch, double parSeconds, int parVibrato, double parElasticity) {
    return Punch(AnyPosition(parItem), parPunch, parSeconds, parVibrato, parElasticity);
}

Tween PunchScale(QQuickItem* parItem, QVector3D parPunch, double parSeconds, int parVibrato, double parElasticity) {
    return Punch(AnyScale(parItem), parPunch, parSeconds, parVibrato, parElasticity);
}

Tween ShakePosition(QQuickItem* parItem, double parSeconds, double parStrength, int parVibrato, double parRandomness) {
    QList<QVector3D> locOffsets;
    double locAngle = random::Real(0, 360);
    for (int locIndex = 0, locCount = SwingCount(parVibrato, parSeconds); locIndex < locCount - 1; ++locIndex) {
        // Half a turn plus a random part throws each offset roughly to the opposite side;
        // randomness 0 keeps them all on one line.
        locAngle += 180 + random::Real(-parRandomness, parRandomness);
        // With strength 8 and 4 swings the reaches are 8, 6 and 4.
        const double locReach = parStrength * (1 - double(locIndex) / locCount);
        locOffsets.append(QQuaternion::fromEulerAngles(0, 0, locAngle).rotatedVector(QVector3D(locReach, 0, 0)));
    }
    // The offsets are drawn once, when the tween is made, so loops repeat the same shake.
    return Swing(AnyPosition(parItem), locOffsets, parSeconds);
}

} // namespace engine::tween
