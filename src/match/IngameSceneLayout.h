#pragma once

#include "app/screens/SceneLayout.h"
#include "engine/tween/Animator.h"

Q_MOC_INCLUDE("link/net/GameNetworkManager.h")
Q_MOC_INCLUDE("match/input/DragArrow.h")
Q_MOC_INCLUDE("match_view/board/IngameResourceManager.h")
Q_MOC_INCLUDE("match_view/hud/IngameLayout.h")

namespace Kestrom {

class DragArrow;
class GameNetworkManager;
class IngameLayout;
class IngameResourceManager;
class QuorinGame;
class VisibleElementsManager;

/// The root of the in-game scene. It makes the match root, and holds what outlasts one: the connection to the
/// game server, the camera and the heads-up display.
class IngameSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, cameraOrthographicSize, 6.5);
    FIELD(double, cameraOrthographicSizeMobile, 4);
    LINK(QQmlComponent, quorinGameTemplate);
    LINK(QQuickItem, quorinGameDock);
    LINK(Kestrom::GameNetworkManager, gameNetworkManager);
    LINK(engine::Camera, gameCamera);
    LINK(engine::Animator, gameCameraAnimator);
    LINK(Kestrom::DragArrow, dragArrow);
    LINK(Kestrom::IngameLayout, ingameGui);
    LINK(Kestrom::IngameResourceManager, ingameResourceManager);

public:
    /// These two give none while the scene is not loaded.
    static IngameSceneLayout* GetIngameSceneLayout();
    static QuorinGame* GetQuorinGame();
    /// A `Failure` while the scene is not loaded.
    static IngameSceneLayout& Get();

    SceneType GetSceneType() const override { return SceneType::INGAME; }
    /// The root of the scene's match, or none; unlike `GetQuorinGame`, it needs no lookup of the scene.
    QuorinGame* GetInternalQuorinGame() const;
    IngameLayout* GetIngameGui() const;
    VisibleElementsManager* GetVisibleElementsManager() const;
    IngameResourceManager* GetIngameResourceManager() const;
    GameNetworkManager* GetGameNetworkManager() const;
    double GetCameraOrthographicSize() const;

    /// The new root stays hidden until the server creates the game.
    QuorinGame* InstantiateQuorinGame();
    void DestroyQuorinGame();
    void SelectIngameGui();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    engine::Routine ConcretePostInitialise() override;

private:
    QPointer<QuorinGame> quorinGame;
};

} // namespace Kestrom
