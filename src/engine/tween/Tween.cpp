/*
 * Handles and timelines share a motion with the list in Tweens that moves it on. Wrapping a motion
 * in a Tween enters it in that list, and the setters write straight into the motion, so copies of
 * a handle act on the same one. Advance adds the frame's time, seeks, and afterwards sweeps out
 * what no longer plays.
 */
#include "engine/tween/Tween.h"

#include "engine/time/FrameLoop.h"

namespace engine {
namespace {

bool IsPlaying(const std::shared_ptr<Motion>& parMotion) {
    // An endless motion would otherwise outlive its targets for good.
    const bool locIsOrphan = parMotion->loops < 0 && !parMotion->HasLiveTarget();
    // A nested motion does not play from the list, so the next sweep drops it. A paused one still
    // counts as playing, or the sweep would lose it.
    return !parMotion->isNested && !parMotion->isKilled && !parMotion->isComplete && !locIsOrphan;
}

} // namespace

Tween::Tween(std::shared_ptr<Motion> parMotion) : motion(std::move(parMotion)) {
    // Advance waits for a later frame than this one, so setters chained onto a new tween are in
    // place before its first seek. The motion must not be null.
    motion->madeInFrame = FrameLoop::Get().FrameCount();
    Tweens::Get().motions.push_back(motion);
}

template <class Change>
Tween Tween::With(Change parChange) const {
    if (motion)
        parChange(*motion);
    return *this;
}

Tween Tween::SetEase(const QEasingCurve& parEasing) const {
    return With([&](Motion& parMotion) { parMotion.easing = parEasing; });
}

Tween Tween::SetDelay(double parSeconds) const {
    return With([&](Motion& parMotion) { parMotion.delay = parSeconds; });
}

Tween Tween::SetLoops(int parCount, LoopType parType) const {
    return With([&](Motion& parMotion) {
        // Zero becomes one, so that the count is either positive or, for endless, negative.
        parMotion.loops = parCount == 0 ? 1 : parCount;
        parMotion.isYoyo = parType == LoopType::YOYO;
    });
}

Tween Tween::SetAmbient() const {
    return With([](Motion& parMotion) { parMotion.isAmbient = true; });
}

Tween Tween::SetRelative() const {
    if (auto* locStep = dynamic_cast<Step*>(motion.get()))
        locStep->isRelative = true;
    return *this;
}

Tween Tween::From() const {
    if (auto* locStep = dynamic_cast<Step*>(motion.get()))
        locStep->Reverse();
    return *this;
}

Tween Tween::OnStart(QObject* parContext, std::function<void()> parAction) const {
    return With([&](Motion& parMotion) { parMotion.onStart = {parContext, std::move(parAction)}; });
}

Tween Tween::OnUpdate(QObject* parContext, std::function<void()> parAction) const {
    return With([&](Motion& parMotion) { parMotion.onUpdate = {parContext, std::move(parAction)}; });
}

Tween Tween::OnComplete(QObject* parContext, std::function<void()> parAction) const {
    return With([&](Motion& parMotion) { parMotion.onComplete = {parContext, std::move(parAction)}; });
}

bool Tween::IsActive() const {
    return motion && !motion->IsKilled() && !motion->isComplete;
}

void Tween::SetPaused(bool parIsPaused) const {
    With([&](Motion& parMotion) { parMotion.isPaused = parIsPaused; });
}

void Tween::Kill() const {
    // Only a flag, so the list keeps its entries while Advance walks through it; the sweep removes
    // them.
    With([](Motion& parMotion) { parMotion.isKilled = true; });
}

// Does nothing on an endless motion, which has no end to seek.
void Tween::Complete() const {
    // The copy keeps the motion alive should a callback reassign this handle.
    if (const auto locMotion = motion; IsActive() && locMotion->loops > 0)
        locMotion->Seek(locMotion->Length());
}

Routine Tween::Wait() const {
    // The handle is a parameter because a coroutine keeps its parameters while it runs, whereas a
    // capture would die with this temporary lambda.
    return [](Tween parTween) -> Routine {
        while (parTween.IsActive())
            co_await NextFrame{};
    }(*this);
}

Timeline::Timeline() : Tween(std::make_shared<Sequence>()) {}

Timeline& Timeline::Append(const Tween& parTween) {
    return Insert(motion->duration, parTween);
}

Timeline& Timeline::Join(const Tween& parTween) {
    return Insert(Entries().lastInsertTime, parTween);
}

Timeline& Timeline::Insert(double parTime, const Tween& parTween) {
    if (parTween.motion && !parTween.motion->isNested)
        Entries().Insert(parTime, parTween.motion);
    return *this;
}

Timeline& Timeline::AppendInterval(double parSeconds) {
    // Noted before the end moves: after an interval of 0.5 on a timeline of 2, Join starts at 2
    // and Append at 2.5.
    Entries().lastInsertTime = motion->duration;
    motion->duration = std::max(motion->duration + parSeconds, 0.0);
    return *this;
}

Timeline& Timeline::AppendCallback(QObject* parContext, std::function<void()> parAction) {
    return InsertCallback(motion->duration, parContext, std::move(parAction));
}

Timeline& Timeline::InsertCallback(double parTime, QObject* parContext, std::function<void()> parAction) {
    const auto locCallback = std::make_shared<Motion>();
    locCallback->onComplete = {parContext, std::move(parAction)};
    Entries().Insert(parTime, locCallback);
    return *this;
}

void Tweens::Advance() {
    const FrameLoop& locLoop = FrameLoop::Get();
    // Callbacks run by Seek may make tweens and so grow the list: hence an index, a count taken
    // beforehand and a copied pointer.
    for (size_t locIndex = 0, locCount = motions.size(); locIndex < locCount; ++locIndex)
        if (const auto locMotion = motions[locIndex];
            IsPlaying(locMotion) && !locMotion->isPaused && locMotion->madeInFrame < locLoop.FrameCount()) {
            // Time adds up on frames without a seek too, so an ambient motion catches up in full
            // at its next step.
            locMotion->elapsed += locLoop.DeltaTime();
            if (!locMotion->isAmbient || locLoop.IsAmbientStep())
                locMotion->Seek(locMotion->elapsed);
        }
    std::erase_if(motions, std::not_fn(IsPlaying));
}

void Tweens::KillStepsOf(const QObject* parTarget) {
    // Without the null check, a null target would match motions that have none.
    for (const auto& locMotion : motions)
        if (parTarget && locMotion->target == parTarget && !locMotion->isNested)
            locMotion->isKilled = true;
}

bool Tweens::IsAnyMovingEveryFrame() const {
    return std::ranges::any_of(motions, [](const std::shared_ptr<Motion>& parMotion) {
        return IsPlaying(parMotion) && !parMotion->isPaused && !parMotion->isAmbient;
    });
}

int Tweens::ActiveCount() const {
    return int(std::ranges::count_if(motions, IsPlaying));
}

} // namespace engine
