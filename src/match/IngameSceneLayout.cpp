#include "match/IngameSceneLayout.h"

#include "app/ApplicationManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "link/net/GameNetworkManager.h"
#include "match/QuorinGame.h"
#include "match/input/DragArrow.h"
#include "match/input/InputManager.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/hints/VisibleElementsManager.h"
#include "match_view/hud/history/HistoryLogLayout.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

namespace Kestrom {

IngameSceneLayout* IngameSceneLayout::GetIngameSceneLayout() {
    const QuorinSceneManager* locScenes = ApplicationManager::quorinSceneManager;
    return locScenes ? locScenes->GetSceneLayout<IngameSceneLayout>(SceneType::INGAME) : nullptr;
}

QuorinGame* IngameSceneLayout::GetQuorinGame() {
    const IngameSceneLayout* locScene = GetIngameSceneLayout();
    return locScene ? locScene->GetInternalQuorinGame() : nullptr;
}

QuorinGame* IngameSceneLayout::GetInternalQuorinGame() const {
    return quorinGame;
}

IngameSceneLayout& IngameSceneLayout::Get() {
    return engine::Require(GetIngameSceneLayout(), QStringLiteral("in-game scene"));
}

IngameLayout* IngameSceneLayout::GetIngameGui() const {
    return ingameGui;
}

VisibleElementsManager* IngameSceneLayout::GetVisibleElementsManager() const {
    return ingameGui ? ingameGui->visibleElementsManager.data() : nullptr;
}

IngameResourceManager* IngameSceneLayout::GetIngameResourceManager() const {
    return ingameResourceManager;
}

GameNetworkManager* IngameSceneLayout::GetGameNetworkManager() const {
    return gameNetworkManager;
}

double IngameSceneLayout::GetCameraOrthographicSize() const {
    return MobileFriendlyTransformManager::IsMobile() ? cameraOrthographicSizeMobile : cameraOrthographicSize;
}

void IngameSceneLayout::OnCreate() {
    SceneLayout::OnCreate();
    gameCamera->SetActive(false);
    gameCamera->orthographicSize = GetCameraOrthographicSize();
    InputManager::Get().dragArrow = dragArrow;
    // While the game connection reconnects, the match's display shows its own panel.
    if (gameNetworkManager && ingameGui)
        gameNetworkManager->reconnectionPanel = ingameGui->gameReconnectionPanel;
}

void IngameSceneLayout::OnDestroy() {
    if (quorinGame)
        quorinGame->Withdraw();
}

engine::Routine IngameSceneLayout::ConcretePostInitialise() {
    InstantiateQuorinGame();
    co_await engine::NextFrame{};
    if (VisibleElementsManager* locElements = GetVisibleElementsManager())
        locElements->ResetUi();
}

QuorinGame* IngameSceneLayout::InstantiateQuorinGame() {
    if (quorinGame) {
        engine::Log::Error("Quorin Game already instantiated");
        return nullptr;
    }
    quorinGame = engine::Instantiate<QuorinGame>(quorinGameTemplate, quorinGameDock);
    quorinGame->SetGameCamera(gameCamera, gameCameraAnimator);
    quorinGame->SetActive(false);
    return quorinGame;
}

void IngameSceneLayout::DestroyQuorinGame() {
    if (!quorinGame)
        return engine::Log::Error("Quorin Game is not instantiated yet");
    quorinGame->SetActive(false);
    quorinGame->DestroyGame();
    quorinGame->Withdraw();
    engine::Destroy(std::exchange(quorinGame, nullptr));
}

void IngameSceneLayout::SelectIngameGui() {
    engine::SetActive(ingameGui, true);
    ingameGui->Initialise();
    if (VisibleElementsManager* locElements = ingameGui->visibleElementsManager)
        locElements->InitElements();
    TopBarLayout::Get().DisableBackButton();
    if (HistoryLogLayout* locHistory = ingameGui->historyLogLayout)
        locHistory->CleanHistory();
}

} // namespace Kestrom
