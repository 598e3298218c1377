#pragma once

#include "engine/Service.h"
#include "engine/time/FrameLoop.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <deque>
#include <memory>

namespace engine {

/// How far the loading of a scene has come. A load that fails is logged and counts as done, without a root.
struct SceneLoad {
    double progress = 0;
    bool isDone = false;
    QPointer<QQuickItem> root;
};

/// Loads and unloads scenes. The scene "home" is the file HomeScene.qml, in whichever module holds it.
/// Roots fill the stage and are stacked by their `z`, then in the order of loading.
class Scenes : public Service<Scenes> {
public:
    enum class Mode { SINGLE, ADDITIVE };

    explicit Scenes(QQuickItem& parStage) : stage(parStage) {}

    /// Compiles in the background and finishes in a later frame; loads finish in the order asked.
    /// A single load replaces every loaded scene, and drops all other loads until it is done.
    std::shared_ptr<const SceneLoad> Load(const QString& parName, Mode parMode);
    /// The scene is gone at the end of the frame. Once no scene has come or gone for a while, the memory that it
    /// held goes back to the system.
    void Unload(const QString& parName);
    void UnloadAllNow();
    /// Whether the memory of a scene left is yet to go back.
    bool IsReleasePending() const { return releaseTime >= 0; }

    QQuickItem* Find(const QString& parName) const;
    int Count() const { return int(loaded.size()); }

    /// The active scene takes the objects that are made without a parent.
    void SetActiveScene(const QString& parName) { activeRoot = Find(parName); }
    QQuickItem* ActiveRoot() const;
    /// The parent of objects that outlive every scene.
    QQuickItem* PersistentRoot() const { return &stage; }

    void FinishLoads();

private:
    struct Loading {
        QString name;
        Mode mode;
        QQmlComponent* scene;
        qint64 startFrame;
        std::shared_ptr<SceneLoad> state = std::make_shared<SceneLoad>();
        std::unique_ptr<OutsideWait> wait = std::make_unique<OutsideWait>();
    };
    struct Loaded {
        QString name;
        QPointer<QQuickItem> root;
    };

    void Build(const Loading& parLoad);
    void DropLoads();
    /// Gives the memory of the screens left back once the next screen has settled.
    void ScheduleRelease();
    void ReleaseUnused();

    QQuickItem& stage;
    std::deque<Loading> loading;
    std::vector<Loaded> loaded;
    QPointer<QQuickItem> activeRoot;
    /// When the memory of unloaded scenes is to be released, in real time; negative when nothing waits.
    double releaseTime = -1;
};

} // namespace engine
