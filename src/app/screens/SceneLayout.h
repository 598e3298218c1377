#pragma once

#include "app/screens/QuorinSceneManager.h"
#include "engine/world/Camera.h"

namespace Kestrom {

/// How a scene's camera slides. Zero stands for the scene manager's default.
class CameraTransition : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    FIELD(double, movementDuration);
    FIELD(double, movementValue);
};

/// The root of a screen's scene. It registers with the scene manager, which initialises it and slides it in.
class SceneLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each scene has a root class of its own")
    Q_PROPERTY(Kestrom::CameraTransition* cameraTransition READ GetCameraTransition CONSTANT)

    /// The items that fade out and in around a change of scene.
    LIST(QQuickItem, canvases);
    LINK(engine::Camera, sceneCamera);

public:
    using SceneType = QuorinSceneManager::SceneType;

    /// Never starts a load. It also ends, without a root, when a load of that scene is given up.
    static engine::Routine WaitUntilInitialised(SceneType parType);
    static engine::Routine LoadUntilInitialised(SceneType parType, bool parDoesUseTransition);

    virtual SceneType GetSceneType() const = 0;

    CameraTransition* GetCameraTransition() const { return &cameraTransition; }
    engine::Camera* GetSceneCamera() const { return sceneCamera; }
    const QList<QQuickItem*>& GetCanvasGroup() const { return canvases; }

    engine::Routine PreInitialise();
    engine::Routine PostInitialise();
    bool IsInitialised() const { return isInitialised; }

protected:
    void OnCreate() override;
    virtual engine::Routine ConcretePreInitialise();
    virtual engine::Routine ConcretePostInitialise();

private:
    mutable CameraTransition cameraTransition;
    bool isInitialised = false;
};

} // namespace Kestrom
