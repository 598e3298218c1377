/*
 * Turns changes of activity into the steps of scripts. A change settles at once, or joins the open
 * batch and settles after it, parents before children. Enabled scripts are listed for the frame
 * steps, and the list is pruned after the late ones. Destruction is queued; when due, it settles
 * the scripts below the object, runs their last steps and deletes the object.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Objects.h"
#include "engine/time/FrameLoop.h"

#include <QScopedValueRollback>
#include <private/qqmldata_p.h>

namespace engine {
namespace {

int DepthOf(const QQuickItem* parItem) {
    int locDepth = 0;
    for (; parItem; parItem = ParentOf(parItem))
        ++locDepth;
    return locDepth;
}

} // namespace

void Lifecycle::Batch(const std::function<void()>& parChange) {
    // A nested batch joins the outer one, so nothing settles until the outermost change is
    // complete.
    if (batch)
        return parChange();
    std::vector<Entry> locChanged;
    {
        // The batch is closed again before Settle runs, so a change made by one of the steps
        // settles at once instead of landing in a list that is already being worked through.
        const QScopedValueRollback locCollecting(batch, &locChanged);
        parChange();
    }

    // Sorted by depth, then serial, with one entry for each key: (2, 7), (1, 9), (2, 7) settles as
    // (1, 9), (2, 7). Scripts deleted during the change drop out.
    std::map<std::pair<int, quint64>, Entry> locOrdered;
    for (const Entry& locEntry : locChanged)
        if (const Script* locScript = locEntry.Get())
            locOrdered.try_emplace({DepthOf(locScript->Item()), locScript->serial}, locEntry);
    locChanged.clear();
    for (const auto& [locOrder, locEntry] : locOrdered)
        locChanged.push_back(locEntry);
    Settle(locChanged);
}

void Lifecycle::Changed(Script& parScript) {
    const Entry locEntry{parScript.self, &parScript};
    if (batch)
        batch->push_back(locEntry);
    else
        Settle({locEntry});
}

void Lifecycle::Settle(const std::vector<Entry>& parScripts) {
    // One kind of step covers the whole group before the next begins, so OnEnable can rely on the
    // OnCreate of other scripts made active by the same batch. The guard is checked before each
    // step, as an earlier one may have deleted the script.
    for (const auto locStep : {&Lifecycle::Disable, &Lifecycle::Create, &Lifecycle::Enable})
        for (const Entry& locEntry : parScripts)
            if (Script* locScript = locEntry.Get())
                (this->*locStep)(*locScript);
}

void Lifecycle::Create(Script& parScript) {
    if (parScript.IsItemActive() && !std::exchange(parScript.isCreated, true))
        Guard([&] { parScript.OnCreate(); });
}

// The exchange stands last, so the flag is set only when the other conditions hold and OnEnable
// really follows.
void Lifecycle::Enable(Script& parScript) {
    if (!parScript.isCreated || !parScript.IsActiveAndEnabled() || std::exchange(parScript.isEnableRun, true))
        return;
    // A script that is disabled and enabled again may still be listed; a second entry would give
    // it two OnFrame calls a frame.
    if (!std::exchange(parScript.isListedForFrames, true))
        frameScripts.push_back({parScript.self, &parScript});
    Guard([&] { parScript.OnEnable(); });
}

void Lifecycle::Disable(Script& parScript) {
    if (parScript.IsActiveAndEnabled())
        return;
    // This also runs for a script whose OnEnable never ran, so routines and subscriptions from
    // before that are cleared too.
    parScript.StopAllRoutines();
    for (const QMetaObject::Connection& locConnection : std::exchange(parScript.subscriptions, {}))
        QObject::disconnect(locConnection);
    if (std::exchange(parScript.isEnableRun, false))
        Guard([&] { parScript.OnDisable(); });
}

template <class Step>
void Lifecycle::ForEachEnabled(Step parStep) {
    // By index: a step may enable further scripts.
    for (size_t locIndex = 0; locIndex < frameScripts.size(); ++locIndex)
        if (Script* locScript = frameScripts[locIndex].Get(); locScript && locScript->isEnableRun)
            Guard([&] { parStep(*locScript); });
}

void Lifecycle::RunFrameSteps() {
    ForEachEnabled([](Script& parScript) {
        if (!std::exchange(parScript.isFirstFrameRun, true))
            parScript.OnFirstFrame();
    });
    // A second pass, so every OnFirstFrame comes before any OnFrame. A script enabled during this
    // pass has not had its first frame and is skipped.
    ForEachEnabled([](Script& parScript) {
        if (parScript.isFirstFrameRun && parScript.wantsFrames)
            parScript.OnFrame();
    });
}

void Lifecycle::RunLateFrameSteps() {
    ForEachEnabled([](Script& parScript) {
        if (parScript.isFirstFrameRun && parScript.wantsLateFrames)
            parScript.OnLateFrame();
    });
    // Pruned after the loop, as erasing within it would shift entries under the index. Clearing
    // isListedForFrames lets a later Enable list the script again.
    std::erase_if(frameScripts, [](const Entry& parEntry) {
        Script* locScript = parEntry.Get();
        if (!locScript)
            return true;
        locScript->isListedForFrames = locScript->isEnableRun && (locScript->wantsFrames || locScript->wantsLateFrames);
        return !locScript->isListedForFrames;
    });
}

std::vector<Lifecycle::Entry> Lifecycle::ScriptsBelow(QObject* parObject) {
    std::vector<Entry> locScripts;
    const auto locAdd = [&](QObject* parFound) {
        if (auto* locScript = dynamic_cast<Script*>(parFound))
            locScripts.push_back({parFound, locScript});
    };
    if (auto* locItem = qobject_cast<QQuickItem*>(parObject))
        VisitTree(locItem, true, locAdd);
    else
        locAdd(parObject);
    return locScripts;
}

void Lifecycle::RequestDestroy(QObject* parObject, double parDelay) {
    // Only a request without delay marks the script now; with a delay it goes on as before until
    // the time comes.
    if (auto* locScript = dynamic_cast<Script*>(parObject); locScript && parDelay <= 0)
        locScript->isDestroyRequested = true;
    destroyRequests.push_back({parObject, FrameLoop::Get().Now() + parDelay});
}

void Lifecycle::DestroyRequested() {
    // By index: the last steps of one object may destroy another.
    for (size_t locIndex = 0; locIndex < destroyRequests.size(); ++locIndex)
        if (const DestroyRequest locRequest = destroyRequests[locIndex]; locRequest.time <= FrameLoop::Get().Now())
            DestroyNow(locRequest.object);
    // A served request has a null object by now, as has a duplicate of it, so both go. Requests
    // not yet due stay.
    std::erase_if(destroyRequests, [](const DestroyRequest& parRequest) { return !parRequest.object; });
}

bool Lifecycle::DestroyDueThisFrame() {
    const bool locHasCreated = std::exchange(hasCreatedSinceDestroying, false);
    if (locHasCreated)
        for (DestroyRequest& locRequest : destroyRequests) {
            const auto* locItem = qobject_cast<const QQuickItem*>(locRequest.object);
            const double locNow = FrameLoop::Get().Now();
            // The new time lies just above the present one, so the call below passes the item over
            // and it is due once the clock moves on. hasWaited allows this once, or steady
            // creation could put the destruction off forever.
            if (locItem && !locItem->isVisible() && locRequest.time <= locNow &&
                !std::exchange(locRequest.hasWaited, true))
                locRequest.time = std::nextafter(locNow, std::numeric_limits<double>::infinity());
        }
    const quint64 locDestroyedBefore = destroyedCount;
    DestroyRequested();
    return locHasCreated || destroyedCount != locDestroyedBefore;
}

void Lifecycle::NoteCreation() {
    hasCreatedSinceDestroying = true;
}

void Lifecycle::DestroyNow(QObject* parObject) {
    if (!parObject)
        return;
    // The last steps may still make objects below this one; those die in the same way.
    for (;;) {
        std::vector<Entry> locScripts = ScriptsBelow(parObject);
        // Leaves out scripts taken in an earlier round or by an outer call, so OnDestroy runs once
        // for each, and the loop ends when a round finds nothing new.
        std::erase_if(locScripts, [](const Entry& parEntry) { return parEntry.script->isDying; });
        if (locScripts.empty())
            break;
        for (const Entry& locEntry : locScripts)
            locEntry.script->isDying = locEntry.script->isDestroyRequested = true;
        Settle(locScripts);
        // A script whose OnCreate never ran gets no OnDestroy either.
        for (const Entry& locEntry : locScripts)
            if (Script* locScript = locEntry.Get(); locScript && locScript->isCreated)
                Guard([&] { locScript->OnDestroy(); });
    }
    // Keeps bindings from being evaluated against half of a tree.
    QQmlData::markAsDeleted(parObject);
    delete parObject;
    ++destroyedCount;
}

} // namespace engine
