/*
 * Computes where a motion stands at a given time and writes it to the target. Seek takes absolute
 * time, works out loop and progress, and calls Apply: a step sets a blended value, while a
 * sequence seeks its entries in turn, so nesting recurses through Seek. Callbacks run in between
 * and may kill the motion or add to a sequence, hence the repeated checks.
 */
#include "engine/tween/Motion.h"

#include "engine/log/Failure.h"

#include <QQuaternion>
#include <cmath>

namespace engine {
namespace {
constexpr double TOLERANCE = 1e-6;
}

void Callback::operator()() const {
    if (context && action)
        Guard(action);
}

double Motion::Length() const {
    return loops < 0 ? INFINITY : delay + duration * loops;
}

void Motion::Seek(double parTime) {
    if (IsKilled() || (!isStarted && parTime + TOLERANCE < delay))
        return;
    if (!std::exchange(isStarted, true)) {
        Begin();
        onStart();
    }
    const bool locIsAtEnd = parTime + TOLERANCE >= Length() || duration <= 0;
    // With duration 2, 3 loops and no delay, time 5 gives 2.5 passes: loop 2 at 0.5. Time 6 gives
    // 3, taken as loop 2 at 1 and not as loop 3 at 0.
    const double locPasses = locIsAtEnd ? std::max(loops, 1) : std::max(parTime - delay, 0.0) / duration;
    const int locLoop = int(locPasses) - (locIsAtEnd ? 1 : 0);
    const auto locApply = [this](int parLoop, double parFraction) {
        const double locProgress = isYoyo && parLoop % 2 ? 1 - parFraction : parFraction;
        // Some curves miss their ends by a hair.
        Apply(locProgress == 0 || locProgress == 1 ? locProgress : easing.valueForProgress(locProgress));
    };
    // Loops skipped by a long frame are still played to their ends, so that nested motions
    // complete and call back.
    for (; currentLoop < locLoop && !IsKilled(); ++currentLoop) {
        locApply(currentLoop, 1);
        if (!isYoyo)
            BeginNextLoop();
    }
    if (IsKilled())
        return;
    locApply(locLoop, locPasses - locLoop);
    onUpdate();
    if (locIsAtEnd && !IsKilled() && !std::exchange(isComplete, true))
        onComplete();
}

void Motion::Rewind() {
    if (isStarted)
        Apply(0);
    isStarted = isComplete = false;
    currentLoop = 0;
}

void Step::Reverse() {
    if (!target)
        return;
    const QVector4D locCurrent = get();
    start = EndFrom(locCurrent);
    end = locCurrent;
    hasStart = true;
    set(start);
}

void Step::Begin() {
    // The start is read once, so replaying a relative step does not add its end again.
    if (!target || std::exchange(hasStart, true))
        return;
    start = get();
    end = EndFrom(start);
}

QVector4D Step::EndFrom(QVector4D parBase) const {
    if (!isRelative)
        return end;
    return isRotation ? (QQuaternion(parBase) * QQuaternion(end)).toVector4D() : parBase + end;
}

QVector4D Step::ValueAt(double parProgress) const {
    if (shape)
        return shape(start, parProgress);
    if (isRotation)
        return QQuaternion::slerp(QQuaternion(start), QQuaternion(end), parProgress).toVector4D();
    return parProgress == 1 ? end : start + (end - start) * parProgress;
}

void Step::Apply(double parProgress) {
    if (target)
        Guard([&] { set(ValueAt(parProgress)); });
}

Sequence::~Sequence() {
    for (const Entry& locEntry : entries) {
        // Others may still hold the motion, and its parent pointer would dangle.
        locEntry.motion->parent = nullptr;
        locEntry.motion->isKilled = true;
    }
}

void Sequence::Insert(double parTime, std::shared_ptr<Motion> parMotion) {
    parMotion->parent = this;
    parMotion->isNested = true;
    // An endless motion would make the sequence infinite, so it plays once here. This must come
    // before Length is read.
    parMotion->loops = std::max(parMotion->loops, 1);
    lastInsertTime = parTime;
    duration = std::max(duration, parTime + parMotion->Length());
    entries.insert(std::ranges::upper_bound(entries, parTime, {}, &Entry::time), {parTime, std::move(parMotion)});
}

bool Sequence::HasLiveTarget() const {
    return std::ranges::any_of(entries, [](const Entry& parEntry) { return parEntry.motion->HasLiveTarget(); });
}

void Sequence::Apply(double parProgress) {
    const double locBefore = std::exchange(position, std::clamp(parProgress, 0.0, 1.0) * duration);
    const double locLow = std::min(locBefore, position);
    const double locHigh = std::max(locBefore, position);
    // By index: a callback may append to its own time line.
    for (size_t locCount = 0; locCount < entries.size(); ++locCount) {
        // Going backwards, later entries are undone first, so the earliest has the last word on a
        // shared value. The entry is copied because an insertion may move the vector's contents.
        const Entry locEntry = entries[position < locBefore ? entries.size() - 1 - locCount : locCount];
        const bool locIsBehind =
            locEntry.motion->isComplete && locEntry.time + locEntry.motion->Length() <= locLow + TOLERANCE;
        if (locEntry.time <= locHigh + TOLERANCE && !locIsBehind)
            locEntry.motion->Seek(std::max(position - locEntry.time, 0.0));
    }
}

void Sequence::BeginNextLoop() {
    for (auto locEntry = entries.rbegin(); locEntry != entries.rend(); ++locEntry)
        locEntry->motion->Rewind();
    position = 0;
}

void Sequence::Rewind() {
    BeginNextLoop();
    // Cleared first so that Motion::Rewind skips Apply(0), which would start the entries at time 0
    // again.
    isStarted = false;
    Motion::Rewind();
}

} // namespace engine
