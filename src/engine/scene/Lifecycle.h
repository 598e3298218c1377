#pragma once

#include "engine/Service.h"
#include "engine/scene/Script.h"

namespace engine {

/// Runs the steps of every `Script`. Game code uses the functions of Objects.h instead.
class Lifecycle : public Service<Lifecycle> {
public:
    /// Runs `parChange`, and only then the steps that follow from it, so that they see a settled tree.
    void Batch(const std::function<void()>& parChange);
    void Changed(Script& parScript);

    void RunFrameSteps();
    void RunLateFrameSteps();

    void RequestDestroy(QObject* parObject, double parDelay);
    void DestroyRequested();
    /// `DestroyRequested` for the end of a frame: after objects were made from templates, hidden ones that are due
    /// wait for the next frame, so that one frame does not pay both for an effect's start and for another's end.
    /// False when the frame made and destroyed nothing.
    bool DestroyDueThisFrame();
    void DestroyNow(QObject* parObject);
    /// Told by whatever makes objects from templates.
    void NoteCreation();

private:
    /// A script that an earlier step may have deleted.
    struct Entry {
        Script* Get() const { return guard ? script : nullptr; }
        QPointer<QObject> guard;
        Script* script;
    };
    struct DestroyRequest {
        QPointer<QObject> object;
        double time;
        bool hasWaited = false;
    };

    static std::vector<Entry> ScriptsBelow(QObject* parObject);
    void Settle(const std::vector<Entry>& parScripts);
    void Create(Script& parScript);
    void Enable(Script& parScript);
    void Disable(Script& parScript);
    template <class Step>
    void ForEachEnabled(Step parStep);

    std::vector<Entry>* batch = nullptr;
    std::vector<Entry> frameScripts;
    std::vector<DestroyRequest> destroyRequests;
    bool hasCreatedSinceDestroying = false;
    quint64 destroyedCount = 0;
};

} // namespace engine
