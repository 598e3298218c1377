#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace Kestrom {

class SceneLayout;

/// Loads and unloads the screens' scenes, and plays the slide and the fades of a change.
class QuorinSceneManager : public engine::Node {
    Q_OBJECT

public:
    enum class SceneType {
        CHEST_OPENING,
        COLLECTION,
        COMMUNITY_EVENT,
        DECK_SELECTION,
        HOME,
        INGAME,
        INTRO,
        LOBBY,
        MARKET,
        PANDORA_MODE,
        PLAY_MENU,
        PROFILE,
        PROLOGUE,
        REWARD,
        SOLO_MODE,
        WELCOME,
    };
    Q_ENUM(SceneType)
    enum class TransitionDirection { RIGHT, LEFT };
    Q_ENUM(TransitionDirection)

    using FollowUp = std::function<engine::Routine()>;

    /// The additive scenes, one for each `SceneType`.
    static constexpr const char* SCENE_QUORIN_CHEST_OPENING = "chestOpening";
    static constexpr const char* SCENE_QUORIN_COLLECTION = "collection";
    static constexpr const char* SCENE_QUORIN_COMMUNITY_EVENT = "communityEvent";
    static constexpr const char* SCENE_QUORIN_DECK_SELECTION = "deckSelection";
    static constexpr const char* SCENE_QUORIN_HOME = "home";
    static constexpr const char* SCENE_QUORIN_INGAME = "ingame";
    static constexpr const char* SCENE_QUORIN_INTRO = "intro";
    static constexpr const char* SCENE_QUORIN_LOBBY = "lobby";
    static constexpr const char* SCENE_QUORIN_MARKET = "market";
    static constexpr const char* SCENE_QUORIN_PANDORA = "pandora";
    static constexpr const char* SCENE_QUORIN_PLAY = "playMenu";
    static constexpr const char* SCENE_QUORIN_PROFILE = "profile";
    static constexpr const char* SCENE_QUORIN_PROLOGUE = "prologue";
    static constexpr const char* SCENE_QUORIN_REWARD = "reward";
    static constexpr const char* SCENE_QUORIN_SOLO_MODE = "soloMode";
    static constexpr const char* SCENE_QUORIN_WELCOME = "welcome";
    /// The two single scenes: the first one, and the main one that holds the root.
    static constexpr const char* SCENE_QUORIN_LOADING = "initialLoading";
    static constexpr const char* SCENE_QUORIN_OUTGAME = "outgame";
    static constexpr double DEFAULT_MOVEMENT_DURATION = 0.5;
    static constexpr double DEFAULT_MOVEMENT_VALUE = 5.5;
    static constexpr double CANVAS_GROUP_FADE_DURATION = 0.25;
    static constexpr bool SHOW_DEBUG_LOG = true;

    /// The root's scene manager; a `Failure` when there is no root.
    static QuorinSceneManager& Get();
    static QString GetSceneName(SceneType parType);
    static void MoveObjectToScene(QQuickItem* parObject, SceneType parType);

    /// A `Failure` when the type already has a root.
    void SetSceneLayout(SceneType parType, SceneLayout* parLayout);
    SceneLayout* GetSceneLayout(SceneType parType) const;
    template <class T>
    T* GetSceneLayout(SceneType parType) const {
        return qobject_cast<T*>(GetSceneLayout(parType));
    }

    /// The changes with transition whose scene is not initialised yet.
    int LoadingSceneCount() const;
    bool AreScenesLoading() const { return LoadingSceneCount() != 0; }
    /// True from the request for that scene until it is initialised or no longer wanted.
    bool IsSceneLoading(SceneType parType) const;

    void SetTransition(TransitionDirection parOutTransition, TransitionDirection parInTransition);
    /// The follow-up runs once the scene is initialised, before it slides in.
    void SelectSceneWithTransition(SceneType parType, FollowUp parFollowUp = {});
    void SelectSceneWithoutTransition(SceneType parType);

    /// The scene goes at the next change. If it is still on its way, it is given up.
    void RegisterSceneForUnload(SceneType parType);
    void UnloadAllRegistered();
    void UnloadSceneImmediate(SceneType parType);

    double GetMovementDuration(const SceneLayout* parLayout) const;
    double GetMovementDuration(SceneType parType) const { return GetMovementDuration(GetSceneLayout(parType)); }
    double GetMovementValue(const SceneLayout* parLayout) const;
    double GetMovementValue(SceneType parType) const { return GetMovementValue(GetSceneLayout(parType)); }

    TransitionDirection inTransitionDirection = TransitionDirection::RIGHT;
    TransitionDirection outTransitionDirection = TransitionDirection::RIGHT;
    SceneType activeSceneType = SceneType::CHEST_OPENING;

private:
    /// One request for a scene.
    struct Change {
        SceneType type;
        bool hasTransition;
        bool isSuperseded = false;
    };

    std::shared_ptr<Change> BeginChange(SceneType parType, bool parHasTransition);
    engine::Routine LoadSceneWithTransitionRoutine(std::shared_ptr<Change> parChange, FollowUp parFollowUp);
    engine::Routine LoadSceneRoutine(std::shared_ptr<Change> parChange);
    engine::Routine LoadAndInitialise(std::shared_ptr<Change> parChange);
    void SlideOut(SceneLayout& parLayout);
    void SlideIn(SceneLayout& parLayout);

    QMap<SceneType, QPointer<SceneLayout>> sceneLayouts;
    QList<SceneType> sceneRegisteredForUnloadTable;
    QList<std::shared_ptr<Change>> changes;
    engine::Tween slideIn;
};

} // namespace Kestrom
