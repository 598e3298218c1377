/*
 * Creates one node per screen state on the first frame and moves between them in answer to
 * messages. A message goes to the current state; the shared table in `DefaultMessageHandling`
 * serves the common destinations. A matching route first asks its target state for leave to enter,
 * then sets the deck mode and slide, and at last swaps the states between the old one's `Exit` and
 * the new one's `Enter`.
 */
#include "app/screens/GameStateManager.h"

#include "app/screens/states/States.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Format.h"

namespace Kestrom {
namespace {

using engine::Format;
using engine::Log;

// Drops the namespace: "Kestrom::HomeState" gives "HomeState", which serves as node name and in
// failure texts.
QString NameOf(const QMetaObject& parType) {
    return QString(parType.className()).section("::", -1);
}

} // namespace

GameStateManager& GameStateManager::Get() {
    return engine::Require(ApplicationManager::gameStateManager, "state machine");
}

template <class T>
void GameStateManager::InitialiseState() {
    // The key is the meta-object's address, so a lookup finds the exact class and not a base of
    // it.
    states.insert(&T::staticMetaObject, engine::CreateNode<T>(this, NameOf(T::staticMetaObject)));
}

void GameStateManager::OnFirstFrame() {
    InitialiseState<BlueprintEditionState>();
    InitialiseState<ChestOpeningState>();
    InitialiseState<CollectionState>();
    InitialiseState<CommunityEventState>();
    InitialiseState<DeckSelectionState>();
    InitialiseState<GameLobbyState>();
    InitialiseState<HomeState>();
    InitialiseState<IngameState>();
    InitialiseState<PandoraState>();
    InitialiseState<PlayMenuState>();
    InitialiseState<ProfileState>();
    InitialiseState<PrologueState>();
    InitialiseState<RewardState>();
    InitialiseState<ShopState>();
    InitialiseState<SoloState>();
    InitialiseState<WelcomeState>();
    // Both pointers start on the welcome state, as there is nothing to exit yet; `ChangeState`
    // would call `Exit` on a null state here.
    currentState = previousState = GetState<WelcomeState>();
    currentState->Enter();
}

State& GameStateManager::GetState(const QMetaObject& parType) const {
    return engine::Require(states.value(&parType), NameOf(parType));
}

bool GameStateManager::HandleMessage(Message parMessage) {
    // Fails before the first frame, when no state is current. The reference also keeps the warning
    // below on the state that got the message, even if handling it changed the current one.
    State& locState = engine::Require(currentState, "screen state");
    if (SHOW_DEBUG_LOG)
        Log::Info(Format("Message [<color=magenta>{0}</color>] to State [<color=yellow>{1}</color>]",
                         parMessage.messageType, locState.objectName()));
    const bool locIsHandled = locState.HandleMessage(*this, parMessage);
    if (!locIsHandled)
        Log::Warning(
            Format("Message [<color=red>{0}</color>] to State [<color=yellow>{1}</color>] has not been handled",
                   parMessage.messageType, locState.objectName()));
    return locIsHandled;
}

bool GameStateManager::DefaultMessageHandling(GameStateManager& parGameStateManager, Message parMessage) {
    using enum MessageType;
    using namespace slides;
    static const QList<Route> ROUTES{
        RouteTo<HomeState>(GO_BACK, BACKWARD),
        RouteTo<HomeState>(GO_TO_HOME, BACKWARD),
        RouteTo<ShopState>(GO_TO_SHOP, SIDEWAYS),
        RouteTo<CollectionState>(GO_TO_COLLECTION, SIDEWAYS, DeckMode::COLLECTION),
        RouteTo<ChestOpeningState>(GO_TO_CHEST_OPENING, SIDEWAYS),
        RouteTo<PlayMenuState>(GO_TO_PLAY_MENU, SIDEWAYS),
        RouteTo<GameLobbyState>(GO_TO_LOBBY, SIDEWAYS),
        RouteTo<IngameState>(GO_TO_INGAME, UNCHANGED),
        RouteTo<RewardState>(GO_TO_REWARD, FORWARD),
        RouteTo<ProfileState>(GO_TO_PROFILE, SIDEWAYS),
    };
    if (!parGameStateManager.FollowRoute(ROUTES, parMessage))
        throw InvalidStateMessageTypeException(parMessage.messageType);
    // True means that a route was found; the target may still be waiting to let the player in.
    return true;
}

bool GameStateManager::FollowRoute(const QList<Route>& parRoutes, Message parMessage) {
    const auto locRoute = std::ranges::find(parRoutes, parMessage.messageType, &Route::message);
    if (locRoute == parRoutes.end())
        return false;
    // The answer may come late, when a match has already taken the player elsewhere.
    GetState(*locRoute->state).AskToEnter([this, locAsker = currentState, locTaken = *locRoute] {
        // The route was copied into the callback, so a late answer does not depend on the caller's
        // list.
        if (currentState == locAsker)
            TakeRoute(locTaken);
    });
    return true;
}

void GameStateManager::TakeRoute(const Route& parRoute) {
    // A route with none of these three deck modes leaves the earlier selection as it was.
    if (parRoute.deckMode == DeckMode::COLLECTION)
        deckSelectionMode = GameMode::COLLECTION;
    else if (parRoute.deckMode == DeckMode::CONSTRUCTED)
        deckSelectionMode = GameMode::CONSTRUCTED;
    else if (parRoute.deckMode == DeckMode::OF_ACCOUNT)
        deckSelectionMode = engine::Require(DataManager::Get().GetYouAccount(), "account").currentGameMode;
    if (parRoute.slide)
        QuorinSceneManager::Get().SetTransition(parRoute.slide->out, parRoute.slide->in);
    // Comes last because `Exit` and `Enter` run inside it and must already find the new deck mode
    // and slide directions.
    ChangeState(GetState(*parRoute.state));
}

void GameStateManager::ChangeState(State& parState) {
    // Set before `Exit`, which may ask `IsNextState`.
    nextState = &parState;
    currentState->Exit();
    if (SHOW_DEBUG_LOG) {
        Log::Info(Format("ChangeState[<color=yellow>{0}</color>]->[<color=green>{1}</color>]",
                         currentState->objectName(), parState.objectName()));
        if (const int locCount = engine::Scenes::Get().Count(); locCount > 2)
            Log::Info(Format("LoadedSceneCount[<color=red>{0}</color>]", locCount));
    }
    // The inner exchange takes the next state and clears it, the outer one returns the state just
    // left. From home to shop: previous is home, current is shop, next is null before `Enter`
    // runs.
    previousState = std::exchange(currentState, std::exchange(nextState, nullptr));
    currentState->Enter();
}

} // namespace Kestrom
