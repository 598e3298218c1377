/*
 * Turns setup lines into registered entities: the game itself, its players, the player actions,
 * the cancel entity and the end-of-turn ability. `Create::ConcreteRun` reads the id into `gameId`,
 * lets the subclass do its work in `Build`, and then lets one frame pass. Entities that the scene
 * already holds go through `Register`, while a player is made as a new node and added by its own
 * steps.
 */
#include "match/setup/Create.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/intro/IntroSceneLayout.h"
#include "data/localisation/LocalisationManager.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/text/Format.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/CancelComponent.h"
#include "match/entities/Player.h"
#include "match_view/hud/GuiEndOfTurn.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/NaturalAbilitiesGuiLayout.h"
#include "modes/solo/QuestManager.h"

namespace Kestrom {

using engine::Require;

engine::Routine Create::ConcreteRun() {
    gameId = Parameter<int>(1);
    Build(RequireGame());
    co_await engine::NextFrame{};
}

// The id is checked first, so that a taken one fails before the scene entity is given a new id.
// The entity starts with its reply disabled.
void Create::Register(QuorinGame& parGame, GameEntity& parEntity) const {
    parGame.RequireFreeId(gameId);
    parEntity.Initialise(gameId);
    parEntity.DisableGameReply();
    parGame.AddGameEntity(&parEntity);
}

// Every part is parsed into a local before the game is changed, so a malformed line leaves it as
// it was.
void CreateGame::Build(QuorinGame& parGame) {
    const auto locType = engine::Parse<QuorinGame::GameType>(Parameter(2).toUpper());
    const auto locMode = engine::Parse<GameMode>(Parameter(3).toUpper());
    const auto locWorldGameId = Parameter<qint64>(4);
    const bool locIsQuest = locType == QuorinGame::GameType::PVE;
    // The fifth part has two meanings. In a PVE match "1" is quest model 1 and never a tournament;
    // in any other type "1" marks a tournament and the quest id stays -1.
    const int locQuestModelId = locIsQuest ? Parameter<int>(5) : -1;
    const bool locIsTournament = !locIsQuest && Parameter(5) == "1";
    Account& locAccount = Require(DataManager::Get().GetYouAccount(), "local account");

    // The game is an entity of its own and is listed under its own id.
    Register(parGame, parGame);
    locAccount.currentGameMode = locMode;
    parGame.worldGameId = locWorldGameId;
    parGame.isTournament = locIsTournament;
    parGame.gameType = locType;
    parGame.questModelId = -1;
    // The game stays inactive only while an intro scene exists and the full intro is running;
    // either one alone does not hold it back.
    parGame.SetActive(!(IntroSceneLayout::Find() && GameStateManager::Get().HasFullIntroRunning()));
    if (locIsQuest) {
        parGame.questModelId = locQuestModelId;
        // A plain quest speaks with the general texts; any other kind brings a file of its own. An id that the
        // packaged table lacks still names the match, with no texts to add.
        if (const QuestModel* locQuest = QuestManager::Get().FindQuestModel(locQuestModelId);
            locQuest && locQuest->type != QuestModel::QuestType::QUEST)
            Require(ApplicationManager::localisationManager, "localisation manager")
                .LoadQuestLocalisationFile(locQuest->name);
    }
    if (locMode == GameMode::ARENA)
        IngameSceneLayout::Get().GetIngameGui()->InitialiseArenaPuzzle();

    if (ApplicationManager::applicationManager->isInFullErrorReportMode)
        engine::Log::Warning(engine::FormatInvariant("CreateGame {0}|{1}", locType, locMode));
}

void CreatePlayer::Build(QuorinGame& parGame) {
    // A player whose record the store lacks still plays, without an account.
    Account* locAccount = DataManager::Get().GetData<Account>(Parameter<qint64>(2));
    const int locTimebank = Parameter<int>(3);
    // This comes before `CreateNode`, so that a taken id leaves no stray player node in the dock.
    parGame.RequireFreeId(gameId);

    auto* locPlayer = engine::CreateNode<Player>(parGame.GetInstancedZonesDock(), "Player");
    locPlayer->Initialise(gameId, locAccount);
    locPlayer->startingTimebank = locTimebank;
    parGame.AddGameEntity(locPlayer);
    parGame.players.append(locPlayer);
}

void CreateNaturalAbility::Build(QuorinGame& parGame) {
    const auto locActions =
        IngameSceneLayout::Get().GetIngameGui()->GetNaturalAbilitiesGuiLayout()->GetNaturalAbilities();
    // Nothing new is made: the name picks an action that the layout already holds. An unknown name
    // gives null, and `Require` fails before `Register` runs.
    Register(parGame, Require(locActions.value(Parameter(2)), "player action " + Parameter(2)));
}

void CreateCancel::Build(QuorinGame& parGame) {
    Register(parGame, Require(parGame.cancelComponent, "cancel entity"));
}

void CreateSkip::Build(QuorinGame& parGame) {
    Register(parGame, *IngameSceneLayout::Get().GetIngameGui()->GetEndOfTurnButtonGui()->GetAbility());
}

} // namespace Kestrom
