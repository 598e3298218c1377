/*
 * Builds the root of the main scene and publishes its managers through static pointers that the
 * rest of the client reads. OnCreate reads the settings, creates the managers in order of
 * dependency and then wires them to the interface; OnFirstFrame applies the stored options.
 * Signing out loads the loading scene again, and a new root later takes over the pointers. Old and
 * new roots can overlap for a while, so both creation and destruction allow for it.
 */
#include "app/ApplicationManager.h"

#include "app/Configuration.h"
#include "app/PackagedContent.h"
#include "app/errors/DebugLayout.h"
#include "app/errors/ErrorReporter.h"
#include "app/regions/GameServerPinger.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "app/screens/SceneLayout.h"
#include "data/ResourceManager.h"
#include "data/localisation/LocalisationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/store/StoreManager.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/text/Markup.h"
#include "home/hints/OutgameHintManager.h"
#include "home/tutorial/TutorialManager.h"
#include "link/actions/Scheduler.h"
#include "link/actions/ServerActionManager.h"
#include "link/net/WorldNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "link/net/account/SessionStatsManager.h"
#include "match/input/InputManager.h"
#include "modes/chat/ChatLayout.h"
#include "signin/EventTrackingManager.h"
#include "signin/connection/ConnectionNotices.h"
#include "signin/welcome/WelcomeSceneLayout.h"
#include "ui/GuiManager.h"
#include "ui/options/OptionsLayout.h"
#include "ui/options/ResolutionManager.h"
#include "ui/sound/SoundManager.h"

namespace Kestrom {
namespace {

// Takes the pointers by reference, so the static members themselves become null. It deletes
// nothing.
template <class... Managers>
void Forget(Managers*&... parManagers) {
    ((parManagers = nullptr), ...);
}

} // namespace

ApplicationManager::~ApplicationManager() {
    // A new root may have published itself before the old one is destroyed. Without this test the
    // old destructor would clear pointers that already belong to the new root. A manager pointer
    // added to the class has to be added to this list too, or it would dangle once the root is
    // gone.
    if (applicationManager == this)
        Forget(applicationManager, guiManager, scheduler, resolutionManager, inputManager, resourceManager,
               quorinSceneManager, soundManager, dataManager, storeManager, sessionStatsManager, outgameHintManager,
               eventTrackingManager, tutorialManager, worldNetworkManager, localisationManager, serverActionManager,
               gameStateManager);
}

void ApplicationManager::OnCreate() {
    applicationManager = this;
    // This must come before the tests of isSoftInitialised below, which would otherwise see the
    // member's default of false.
    ReadSettings();
    // The old scene runs on while the new one loads, and may have completed its sign-in meanwhile.
    AuthenticationManager::EndSignIn();
    debugLayout = engine::GetComponentInChildren<DebugLayout>(this, true);
    // A soft initialisation leaves out the error reporter and the scheduler here, and the server
    // action and game state managers further down. Their static pointers then stay as they were,
    // which is null in a fresh process, so code that runs in this mode must not count on them.
    if (!isSoftInitialised) {
        engine::AddComponent<ErrorReporter>(this);
        engine::Require(debugLayout, "error panel").ResetLayout();
        scheduler = engine::AddComponent<Scheduler>(this);
    }

    resolutionManager = engine::AddComponent<ResolutionManager>(this);
    soundManager = engine::GetComponentInChildren<SoundManager>(this);
    CreateDataLayer();
    inputManager = engine::CreateNode<InputManager>(this, "InputManager");
    quorinSceneManager = engine::CreateNode<QuorinSceneManager>(this, "QuorinSceneManager");
    sessionStatsManager = engine::AddComponent<SessionStatsManager>(this);
    // True only when a welcome layout exists and is inactive. Without one the answer is false.
    sessionStatsManager->isSignInFormPutAway = [] {
        const WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout();
        return locWelcome && !locWelcome->IsActiveAndEnabled();
    };
    outgameHintManager = engine::AddComponent<OutgameHintManager>(this);
    eventTrackingManager = engine::AddComponent<EventTrackingManager>(this);
    tutorialManager = engine::GetComponentInChildren<TutorialManager>(this, true);
    worldNetworkManager = engine::AddComponent<WorldNetworkManager>(this);
    // Needs dataManager and worldNetworkManager, both dereferenced or subscribed to inside, so it
    // cannot move above their creation.
    ConnectInterface();

    if (!isSoftInitialised) {
        serverActionManager = engine::AddComponent<ServerActionManager>(this);
        gameStateManager = engine::CreateNode<GameStateManager>(this, "GameStateManager");
        engine::Log::Info(QString("Currently running version is %1 -> %2")
                              .arg(buildVersionNumber, worldNetworkManager->defaultServerIp));
    }
    gameServerPinger = engine::AddComponent<GameServerPinger>(this);
    engine::Subscribe(&engine::Stage::Get(), &engine::Stage::onFocusChanged, this, &OptionsLayout::ApplyFocus);
    engine::ThisDevice().KeepScreenAwake();
}

void ApplicationManager::OnFirstFrame() {
    // The stored options are left unapplied in a soft initialisation.
    if (isSoftInitialised)
        return;
    OptionsLayout::ApplyStoredSettings();
}

void ApplicationManager::CreateDataLayer() {
    resourceManager = engine::GetComponentInChildren<ResourceManager>(this);
    dataManager = engine::AddComponent<DataManager>(this);
    localisationManager = engine::AddComponent<LocalisationManager>(this);
    localisationManager->Initialise(engine::EnumName(currentPlatform));
    storeManager = engine::AddComponent<StoreManager>(this);
    // Runs last, when the data, localisation and store managers are already published.
    LoadPackagedContent(engine::Require(resourceManager, "resource manager"));
}

void ApplicationManager::ConnectInterface() {
    guiManager = engine::GetComponentInChildren<GuiManager>(this);
    NotificationsLayout* locBanner = GuiManager::Get().notificationsLayout;
    engine::Subscribe(dataManager, &DataManager::onMessageToDisplay, locBanner, &NotificationsLayout::DisplayMessage);
    // The reconnection panel belongs to the banner; the network manager just gets a pointer to it.
    worldNetworkManager->reconnectionPanel = locBanner->worldReconnectionPanel;
    AnnounceLossOf(*worldNetworkManager);
    // Without a browser a link's button would seem dead: the banner says where the page is instead.
    engine::ThisDevice().onLinkNotOpened = [locBanner = QPointer(locBanner)](const QString& parLink) {
        // The handler is kept by the device, not by this root, and may be called after the banner
        // has been destroyed. The QPointer is null by then and the message is dropped.
        if (locBanner)
            locBanner->DisplayMessage(Localise("LINK_NOT_OPENED", engine::markup::Escape(parLink)));
    };
    guiManager->createCosmeticVisual = &CosmeticItemManager::CreateVisualIn;
    // The chat is looked up on each call, not captured, so the lock goes to the chat that exists
    // at that moment. Without a chat nothing happens.
    guiManager->changeChatKeyReactionsLock = [](bool parIsTaken) {
        if (ChatLayout* locChat = GuiManager::Get().GetChatGui())
            parIsTaken ? locChat->TakeKeyReactionsLock() : locChat->ReleaseKeyReactionsLock();
    };
    // The state machine is missing after a soft initialisation, hence the Require. The message is
    // handled first, and the caller then gets the wait for the home scene.
    guiManager->enterHome = [] {
        engine::Require(gameStateManager, "state machine").HandleMessage(MessageType::GO_TO_HOME);
        return SceneLayout::WaitUntilInitialised(SceneLayout::SceneType::HOME);
    };
}

// The values are copied once for each root. A later change to the configuration reaches these
// members when the next root is created, for example after signing out.
void ApplicationManager::ReadSettings() {
    const Configuration& locSettings = Configuration::Current();
    buildVersionNumber = locSettings.Text("buildVersionNumber");
    isInTestMode = locSettings.Flag("isInTestMode");
    isInFullErrorReportMode = locSettings.Flag("isInFullErrorReportMode");
    isSoftInitialised = locSettings.Flag("isSoftInitialised");
    isInDebugMode = locSettings.Flag("isInDebugMode");
}

void ApplicationManager::SendGameServerPings() {
    // gameServerPinger is set near the end of OnCreate, so this must not be called earlier. When
    // there is no ping text, no command is sent. The parameter has to be appended before the
    // command that carries it.
    if (const QString locPings = gameServerPinger->PingsText(); !locPings.isEmpty()) {
        worldNetworkManager->AppendParameter("pings", locPings);
        worldNetworkManager->SendCommand("gameServerPings");
    }
}

void ApplicationManager::SignOut() {
    // The sign-in is ended before the load is requested. As this scene runs on during the load,
    // the next root ends it once more in OnCreate.
    AuthenticationManager::EndSignIn();
    engine::Scenes::Get().Load(QuorinSceneManager::SCENE_QUORIN_LOADING, engine::Scenes::Mode::SINGLE);
}

void ApplicationManager::Exit() {
    engine::Engine::Get().Quit();
}

} // namespace Kestrom
