#pragma once

#include "app/screens/State.h"
#include "data/Enums.h"
#include "modes/ranked/RankInfo.h"

#include <deque>

namespace Kestrom {

class Account;
class DailyQuest;
class Deck;
class GameSearchingButtonLayout;
class MedalLayout;
class PrivateLobby;
class PublicPlayButton;
struct Route;

/// The screen-state machine, and the data that outlives a screen.
class GameStateManager : public engine::Node {
    Q_OBJECT
    Q_PROPERTY(Kestrom::State* currentState READ GetCurrentState)

public:
    static constexpr bool SHOW_DEBUG_LOG = true;
    static constexpr auto HAS_SEEN_PROLOGUE_VIDEO_REFERENCE_ID = "hasSeenPrologueVideo";

    /// The root's machine; a `Failure` when there is no root.
    static GameStateManager& Get();

    // Messages. One that nobody knows throws `InvalidStateMessageTypeException`.
    bool HandleMessage(MessageType parMessageType) { return HandleMessage(Message{parMessageType}); }
    bool HandleMessage(Message parMessage);
    static bool DefaultMessageHandling(GameStateManager& parGameStateManager, Message parMessage);
    /// Takes the route of that message; false when there is none.
    bool FollowRoute(const QList<Route>& parRoutes, Message parMessage);

    // States
    State* GetCurrentState() const { return currentState; }
    template <class T>
    void ChangeState() {
        ChangeState(GetState(T::staticMetaObject));
    }
    template <class T>
    T* GetState() const {
        return static_cast<T*>(&GetState(T::staticMetaObject));
    }
    template <class T>
    bool IsCurrentState() const {
        return IsOfType(currentState, T::staticMetaObject);
    }
    template <class T>
    bool IsPreviousState() const {
        return IsOfType(previousState, T::staticMetaObject);
    }
    /// For a state's `Exit`: the one that follows it.
    template <class T>
    bool IsNextState() const {
        return IsOfType(nextState, T::staticMetaObject);
    }

    // What one screen leaves for the next
    void SetDeckSelectionMode(GameMode parGameMode) { deckSelectionMode = parGameMode; }
    GameMode GetDeckSelectionMode() const { return deckSelectionMode; }
    void SetSelectedBlueprint(const QString& parReferenceName) { selectedBlueprint = parReferenceName; }
    QString GetSelectedBlueprint() const { return selectedBlueprint; }
    void SetDeckSelectedForEdition(Deck* parDeck) { selectedDeckForEdition = parDeck; }
    Deck* GetDeckSelectionForEdition() const { return selectedDeckForEdition; }

    // Searches and play buttons
    /// The first button of a mode stays.
    void RegisterPlayButton(PublicPlayButton* parPublicPlayButton, GameMode parGameMode);
    void UnregisterPlayButton(GameMode parGameMode) { searchingPlayButtons.remove(parGameMode); }
    PublicPlayButton* GetPlayButton(GameMode parGameMode) const;
    void DisableAllPlayButtons();
    void DisplaySearchButton(GameMode parGameMode);
    bool IsSearchingGame(GameMode parGameMode) const { return isSearchingStatus.value(parGameMode); }
    bool IsSearchingGame() const { return IsSearchingGame(GameMode::ARENA) || IsSearchingGame(GameMode::CONSTRUCTED); }
    /// With `parDoesCancelButton` the server is told too.
    void CancelSearch(GameMode parGameMode, bool parDoesCancelButton);
    void CancelGameSearches();
    /// Runs the action now if no search runs, else once the player has agreed to cancel them.
    void CheckCancelGameSearches(const std::function<void()>& parAction);

    // Ranked modes and leagues
    void SetMyRankedMode(RankedMode parMode) { myRankedMode = parMode; }
    void SetHisRankedMode(RankedMode parMode) { hisRankedMode = parMode; }
    void SetSearchRankedMode(RankedMode parMode) { searchRankedMode = parMode; }
    RankedMode GetSearchRankedMode() const { return searchRankedMode; }
    void AddRankInfo(RankInfo parRankInfo);
    /// Null when every league ends below the rank.
    const RankInfo* GetInfoFromRank(int parRank) const;
    void UpdateMedals(Account* parPlayer, QQuickItem* parPlayerDock, MedalLayout* parPlayerMedal, Account* parOpponent,
                      QQuickItem* parOpponentDock, MedalLayout* parOpponentMedal) const;

    // Daily quests and rewards that wait to be shown
    void AddPendingNewDailyQuest(DailyQuest* parQuest);
    bool HasPendingNewDailyQuest() const { return !pendingNewDailyQuests.isEmpty(); }
    const QList<DailyQuest*>& GetNewPendingDailyQuests() const { return pendingNewDailyQuests; }
    void ClearNewPendingDailyQuest() { pendingNewDailyQuests.clear(); }
    /// Empty for none.
    void SetPendingPreviousDailyRewardGridId(const QString& parId) { pendingPreviousDailyRewardGridId = parId; }
    QString GetPendingPreviousDailyRewardGridId() const { return pendingPreviousDailyRewardGridId; }

    // The solo screen as it was last shown. The lists are empty until they are initialised.
    void InitialiseSoloPreviousStatus();
    int GetPreviousQuestModelId(int parLaneId) const;
    void SetPreviousQuestModelId(int parLaneId, int parQuestModelId);
    const QList<LaneState>& GetPreviousLaneStatus() const { return previousLaneStatus; }
    void SetPreviousLaneStatus(int parIndex, LaneState parLaneState);
    const QList<qint64>& GetPreviousSoloObjectiveStatus() const { return previousSoloObjectivesStatus; }
    void SetPreviousSoloObjectiveStatus(int parIndex, qint64 parStatus);
    const QList<int>& GetPreviousSoloObjectivesProgression() const { return previousSoloObjectivesProgressions; }
    void SetPreviousSoloObjectivesProgression(int parIndex, int parProgression);

    // The lobby and the first-launch intro
    engine::Routine LeaveLobbyRoutine();
    engine::Routine StartIntro();
    bool HasFullIntroRunning() const { return hasFullIntroRunning; }
    void CompleteFullIntro() { hasFullIntroRunning = false; }

    std::shared_ptr<PrivateLobby> privateLobby;
    RankedMode myRankedMode = RankedMode::NONE;
    RankedMode hisRankedMode = RankedMode::NONE;

protected:
    void OnFirstFrame() override;

private:
    static bool IsOfType(const State* parState, const QMetaObject& parType) {
        return parState && parState->metaObject() == &parType;
    }
    static GameSearchingButtonLayout& GetSearchingButton(GameMode parGameMode);
    void RunCancelGameAction(const std::function<void()>& parAction);
    /// The player keeps searching, and what waited on the searches is not done.
    static void CancelCallback() {}

    /// Each state has a node of its own, named after it.
    template <class T>
    void InitialiseState();
    State& GetState(const QMetaObject& parType) const;
    void ChangeState(State& parState);
    void TakeRoute(const Route& parRoute);

    QHash<const QMetaObject*, State*> states;
    State* currentState = nullptr;
    State* previousState = nullptr;
    State* nextState = nullptr;

    GameMode deckSelectionMode = GameMode::SOLO_SKIRMISH;
    QString selectedBlueprint;
    Deck* selectedDeckForEdition = nullptr;

    QMap<GameMode, bool> isSearchingStatus;
    QMap<GameMode, QPointer<PublicPlayButton>> searchingPlayButtons;
    std::deque<RankInfo> rankInfos;
    RankedMode searchRankedMode = RankedMode::NONE;

    QString pendingPreviousDailyRewardGridId;
    QList<DailyQuest*> pendingNewDailyQuests;

    QList<int> previousQuestModelId;
    QList<LaneState> previousLaneStatus;
    QList<qint64> previousSoloObjectivesStatus;
    QList<int> previousSoloObjectivesProgressions;

    bool hasFullIntroRunning = false;
};

} // namespace Kestrom
