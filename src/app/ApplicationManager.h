#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

class DataManager;
class DebugLayout;
class EventTrackingManager;
class GameServerPinger;
class GameStateManager;
class GuiManager;
class InputManager;
class LocalisationManager;
class OutgameHintManager;
class QuorinSceneManager;
class ResolutionManager;
class ResourceManager;
class Scheduler;
class ServerActionManager;
class SessionStatsManager;
class SoundManager;
class StoreManager;
class TutorialManager;
class WorldNetworkManager;

/// The root of the main scene. It owns every manager, and signing out rebuilds it with all of them.
class ApplicationManager : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class PlatformType { PC, TABLET };
    Q_ENUM(PlatformType)

    /// The setting that holds the community chat's link; without one no button leads there.
    static constexpr const char* DISCORD_URL = "communityChatUrl";

    // Each is null until the root has published it, and again once the root is gone.
    static inline ApplicationManager* applicationManager = nullptr;
    static inline GuiManager* guiManager = nullptr;
    static inline Scheduler* scheduler = nullptr;
    static inline ResolutionManager* resolutionManager = nullptr;
    static inline InputManager* inputManager = nullptr;
    static inline ResourceManager* resourceManager = nullptr;
    static inline QuorinSceneManager* quorinSceneManager = nullptr;
    static inline SoundManager* soundManager = nullptr;
    static inline DataManager* dataManager = nullptr;
    static inline StoreManager* storeManager = nullptr;
    static inline SessionStatsManager* sessionStatsManager = nullptr;
    static inline OutgameHintManager* outgameHintManager = nullptr;
    static inline EventTrackingManager* eventTrackingManager = nullptr;
    static inline TutorialManager* tutorialManager = nullptr;
    static inline WorldNetworkManager* worldNetworkManager = nullptr;
    static inline LocalisationManager* localisationManager = nullptr;
    static inline ServerActionManager* serverActionManager = nullptr;
    static inline GameStateManager* gameStateManager = nullptr;
    /// The newest reward until it has been shown, and the newest level-up reward until its scene is closed.
    static inline QPointer<QObject> hackLastReward;
    static inline QPointer<QObject> hackLevelUpReward;

    ~ApplicationManager() override;

    QString GetBuildVersionNumber() const { return buildVersionNumber; }
    void SetAutoPlayEnabled(bool parIsEnabled) { isAutoPlayEnabled = parIsEnabled; }
    bool IsAutoPlayEnabled() const { return isAutoPlayEnabled; }
    void SignOut();
    void Exit();
    /// Tells the world server how far each region of game servers is. Call it before asking for a match.
    void SendGameServerPings();

    QString buildVersionNumber;
    bool isInTestMode = false;
    bool isInFullErrorReportMode = false;
    bool isSoftInitialised = false;
    bool isInDebugMode = false;
    PlatformType currentPlatform = PlatformType::TABLET;
    DebugLayout* debugLayout = nullptr;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void CreateDataLayer();
    void ConnectInterface();
    void ReadSettings();

    GameServerPinger* gameServerPinger = nullptr;
    bool isAutoPlayEnabled = false;
};

} // namespace Kestrom
