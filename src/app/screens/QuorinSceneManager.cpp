/*
 * Turns requests for a screen into scene loads, initialisation steps and camera and canvas
 * animations. Each request is a `Change` shared between the `changes` list and the coroutine that
 * carries it out. `RegisterSceneForUnload` marks pending changes as superseded, and the coroutines
 * look at that mark after their waits, since a scene can become unwanted at any of them. A change
 * with transition slides the old scene out, covers the screen, unloads what was registered, loads
 * and initialises the new scene, then slides it in.
 */
#include "app/screens/QuorinSceneManager.h"

#include "app/ApplicationManager.h"
#include "app/screens/SceneLayout.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/text/Format.h"
#include "engine/tween/Steps.h"
#include "ui/GuiManager.h"

#include <QQmlProperty>
#include <QQuickWindow>

namespace Kestrom {
namespace {

using engine::Routine;
using engine::Scenes;
namespace tween = engine::tween;

constexpr double LOADING_SCREEN_DURATION = 0.5;
using Manager = QuorinSceneManager;
// In the order of `SceneType`.
constexpr std::array SCENE_NAMES{
    Manager::SCENE_QUORIN_CHEST_OPENING,  Manager::SCENE_QUORIN_COLLECTION, Manager::SCENE_QUORIN_COMMUNITY_EVENT,
    Manager::SCENE_QUORIN_DECK_SELECTION, Manager::SCENE_QUORIN_HOME,       Manager::SCENE_QUORIN_INGAME,
    Manager::SCENE_QUORIN_INTRO,          Manager::SCENE_QUORIN_LOBBY,      Manager::SCENE_QUORIN_MARKET,
    Manager::SCENE_QUORIN_PANDORA,        Manager::SCENE_QUORIN_PLAY,       Manager::SCENE_QUORIN_PROFILE,
    Manager::SCENE_QUORIN_PROLOGUE,       Manager::SCENE_QUORIN_REWARD,     Manager::SCENE_QUORIN_SOLO_MODE,
    Manager::SCENE_QUORIN_WELCOME};
// Checks the count but not the order: moving an enumerator means moving its name in the array too.
static_assert(SCENE_NAMES.size() == size_t(QuorinSceneManager::SceneType::WELCOME) + 1);

double SignOf(QuorinSceneManager::TransitionDirection parDirection) {
    return parDirection == QuorinSceneManager::TransitionDirection::LEFT ? -1 : 1;
}

/// While a canvas is neither shown nor hidden, it is drawn whole into one picture that then fades: faded item by
/// item, a panel's gold edge would show through its face, and every panel would flash brown.
void CompositeWhileFading(QQuickItem* parCanvas) {
    // Both bounds are strict, so a canvas at rest at 0 or 1 gives its layer up.
    const bool locIsFading = parCanvas->opacity() > 0 && parCanvas->opacity() < 1;
    if (locIsFading) {
        const QQuickItem* locStage = engine::Stage::Get().Canvas();
        // Matches the picture to the screen's real pixels: a canvas 1000 wide at stage scale 1.5
        // and pixel ratio 2 gets a texture 3000 wide.
        const double locPixels = locStage->scale() * engine::Stage::Get().effectiveDevicePixelRatio();
        QQmlProperty::write(parCanvas, "layer.textureSize", (parCanvas->size() * locPixels).toSize());
    }
    if (QQmlProperty::read(parCanvas, "layer.enabled").toBool() != locIsFading)
        QQmlProperty::write(parCanvas, "layer.enabled", locIsFading);
}

engine::Tween FadeCanvas(QQuickItem* parCanvas, double parOpacity) {
    const auto locComposite = [parCanvas] { CompositeWhileFading(parCanvas); };
    // The check runs again on completion, when the opacity has reached its end value, so that the
    // layer goes off.
    return tween::Fade(parCanvas, parOpacity, QuorinSceneManager::CANVAS_GROUP_FADE_DURATION)
        .OnUpdate(parCanvas, locComposite)
        .OnComplete(parCanvas, locComposite);
}

} // namespace

QuorinSceneManager& QuorinSceneManager::Get() {
    return engine::Require(ApplicationManager::quorinSceneManager, "scene manager");
}

QString QuorinSceneManager::GetSceneName(SceneType parType) {
    return SCENE_NAMES.at(size_t(parType));
}

void QuorinSceneManager::MoveObjectToScene(QQuickItem* parObject, SceneType parType) {
    const QString locName = GetSceneName(parType);
    engine::SetParent(parObject, &engine::Require(Scenes::Get().Find(locName), "scene " + locName));
}

void QuorinSceneManager::SetSceneLayout(SceneType parType, SceneLayout* parLayout) {
    // A destroyed root reads as null through its guarded pointer and does not block its successor.
    if (GetSceneLayout(parType))
        throw engine::Failure(engine::Format("Scene {0} already has a root", parType));
    sceneLayouts[parType] = parLayout;
}

SceneLayout* QuorinSceneManager::GetSceneLayout(SceneType parType) const {
    return sceneLayouts.value(parType);
}

int QuorinSceneManager::LoadingSceneCount() const {
    // Superseded changes count too until they leave the list, unlike in `IsSceneLoading`; the
    // loading screen stays up for them.
    return int(std::ranges::count_if(changes, [](const auto& parChange) { return parChange->hasTransition; }));
}

bool QuorinSceneManager::IsSceneLoading(SceneType parType) const {
    return std::ranges::any_of(
        changes, [=](const auto& parChange) { return parChange->type == parType && !parChange->isSuperseded; });
}

void QuorinSceneManager::SetTransition(TransitionDirection parOutTransition, TransitionDirection parInTransition) {
    outTransitionDirection = parOutTransition;
    inTransitionDirection = parInTransition;
}

void QuorinSceneManager::SelectSceneWithTransition(SceneType parType, FollowUp parFollowUp) {
    // The change is listed before its routine starts, so `IsSceneLoading` is true as soon as this
    // returns or the routine first waits.
    StartRoutine(LoadSceneWithTransitionRoutine(BeginChange(parType, true), std::move(parFollowUp)));
}

void QuorinSceneManager::SelectSceneWithoutTransition(SceneType parType) {
    UnloadAllRegistered();
    StartRoutine(LoadSceneRoutine(BeginChange(parType, false)));
}

std::shared_ptr<QuorinSceneManager::Change> QuorinSceneManager::BeginChange(SceneType parType, bool parHasTransition) {
    changes.append(std::make_shared<Change>(Change{parType, parHasTransition}));
    return changes.last();
}

void QuorinSceneManager::RegisterSceneForUnload(SceneType parType) {
    // Covers a scene whose root is not there yet: it cannot be queued below, so
    // `LoadAndInitialise` unloads it once its load is done.
    for (const auto& locChange : changes)
        if (locChange->type == parType)
            locChange->isSuperseded = true;
    if (GetSceneLayout(parType))
        sceneRegisteredForUnloadTable.append(parType);
}

void QuorinSceneManager::UnloadAllRegistered() {
    // The table is emptied before the loop because `UnloadSceneImmediate` removes entries from it,
    // which would disturb a loop over the table itself.
    for (const SceneType locType : std::exchange(sceneRegisteredForUnloadTable, {}))
        UnloadSceneImmediate(locType);
}

void QuorinSceneManager::UnloadSceneImmediate(SceneType parType) {
    // Forgotten at once, so that a new copy can set its root even if the old one still exists.
    sceneLayouts.remove(parType);
    // A mark left behind would take the next copy of the scene with it.
    sceneRegisteredForUnloadTable.removeAll(parType);
    Scenes::Get().Unload(GetSceneName(parType));
}

double QuorinSceneManager::GetMovementDuration(const SceneLayout* parLayout) const {
    const double locDuration = engine::Require(parLayout, "scene root").GetCameraTransition()->movementDuration;
    // Zero in the scene's settings stands for the default.
    return locDuration != 0 ? locDuration : DEFAULT_MOVEMENT_DURATION;
}

double QuorinSceneManager::GetMovementValue(const SceneLayout* parLayout) const {
    const double locValue = engine::Require(parLayout, "scene root").GetCameraTransition()->movementValue;
    return locValue != 0 ? locValue : DEFAULT_MOVEMENT_VALUE;
}

Routine QuorinSceneManager::LoadSceneWithTransitionRoutine(std::shared_ptr<Change> parChange, FollowUp parFollowUp) {
    // Must come before the load, which moves `activeSceneType` on to the new scene. If the active
    // scene has no root, nothing slides.
    if (SceneLayout* locOld = GetSceneLayout(activeSceneType))
        SlideOut(*locOld);
    // The welcome scene comes without a cover, hence a wait of 0 seconds.
    const bool locIsCovered = parChange->type != SceneType::WELCOME;
    co_await engine::Seconds{locIsCovered ? GuiManager::Get().ShowSceneLoadingScreen(LOADING_SCREEN_DURATION) : 0};

    // A change given up while the cover came down leaves the registered scenes for a later change
    // to unload.
    if (!parChange->isSuperseded)
        UnloadAllRegistered();
    // Awaited even when superseded, because it takes the change off the list.
    co_await LoadSceneRoutine(parChange);
    if (parFollowUp && !parChange->isSuperseded)
        co_await parFollowUp();

    // The root is looked up afresh: the change has left the list and can no longer be marked, so a
    // scene unloaded during the follow-up shows as a null root.
    if (SceneLayout* locNew = GetSceneLayout(parChange->type); locNew && !parChange->isSuperseded)
        SlideIn(*locNew);
    // Of changes that overlap, the last one lifts the cover.
    if (!AreScenesLoading())
        GuiManager::Get().HideSceneLoadingScreen(LOADING_SCREEN_DURATION);
}

Routine QuorinSceneManager::LoadSceneRoutine(std::shared_ptr<Change> parChange) {
    // Now rather than the frame's start: a load is often asked at the end of a long frame.
    const double locStartTime = engine::FrameLoop::Get().RealTimeNow();
    // Nothing of the scene shows before it is set up, so its steps need not wait for the frame rate.
    const engine::Hurry locHurry;
    // An earlier request for the same scene first takes its copy away.
    const auto locIsFirstOfItsType = [&] {
        // The search always finds something, as this change stays listed until the wait is over.
        // With home, market, home requested, the market goes ahead while the second home waits for
        // the first to leave the list.
        return *std::ranges::find(changes, parChange->type, &Change::type) == parChange;
    };
    co_await engine::WaitUntil(locIsFirstOfItsType);
    if (!parChange->isSuperseded)
        co_await LoadAndInitialise(parChange);
    // Lets the next request for this scene proceed and lowers the loading count, which the caller
    // reads before it lifts the cover.
    changes.removeOne(parChange);

    if (SHOW_DEBUG_LOG && !parChange->isSuperseded)
        engine::Log::Info(engine::Format("Scene[<color=orange>{0}</color>] loading time = <color=cyan>{1}</color>",
                                         parChange->type, engine::FrameLoop::Get().RealTimeNow() - locStartTime));
}

Routine QuorinSceneManager::LoadAndInitialise(std::shared_ptr<Change> parChange) {
    const QString locName = GetSceneName(parChange->type);
    const auto locLoad = Scenes::Get().Load(locName, Scenes::Mode::ADDITIVE);
    // A superseded load is still waited for; its scene is unloaded at the end of this routine.
    co_await engine::WaitUntil([&] { return locLoad->isDone; });

    const QPointer<SceneLayout> locRoot = GetSceneLayout(parChange->type);
    const auto locIsWanted = [&] { return locRoot && !locRoot->IsDestroyed() && !parChange->isSuperseded; };
    // The steps run on the root, so that they end with it.
    engine::RoutineHandle locStep;
    // Being superseded ends the wait even while the step still runs.
    const auto locIsStepOver = [&] { return !locStep.IsRunning() || !locIsWanted(); };

    if (locIsWanted()) {
        locStep = locRoot->StartRoutine(locRoot->PreInitialise());
        co_await engine::WaitUntil(locIsStepOver);
    }
    if (locIsWanted()) {
        // Switched between the two steps, so `PostInitialise` runs with its own scene active.
        activeSceneType = parChange->type;
        Scenes::Get().SetActiveScene(locName);
        locStep = locRoot->StartRoutine(locRoot->PostInitialise());
        co_await engine::WaitUntil(locIsStepOver);
    }
    if (parChange->isSuperseded)
        UnloadSceneImmediate(parChange->type);
}

void QuorinSceneManager::SlideOut(SceneLayout& parLayout) {
    // A slide-in still playing would pull the camera and the canvases the other way.
    slideIn.Kill();
    if (engine::Camera* locCamera = parLayout.GetSceneCamera())
        tween::LocalMove(locCamera, tween::Axis::X, SignOf(outTransitionDirection) * GetMovementValue(&parLayout),
                         GetMovementDuration(&parLayout))
            .SetEase(engine::Ease::InQuad);
    for (QQuickItem* locCanvas : parLayout.GetCanvasGroup())
        FadeCanvas(locCanvas, 0);
}

void QuorinSceneManager::SlideIn(SceneLayout& parLayout) {
    engine::Timeline locSlide;
    if (engine::Camera* locCamera = parLayout.GetSceneCamera()) {
        // Starts off-centre and ends at 0: LEFT with the default value goes from -5.5 to 0.
        locCamera->SetLocalPosition({float(SignOf(inTransitionDirection) * GetMovementValue(&parLayout)), 0, 0});
        locSlide.Append(tween::LocalMove(locCamera, tween::Axis::X, 0, GetMovementDuration(&parLayout)));
    }
    for (QQuickItem* locCanvas : parLayout.GetCanvasGroup()) {
        locCanvas->setOpacity(0);
        // Drops a layer that an interrupted fade left on, now that the opacity is 0.
        CompositeWhileFading(locCanvas);
        // With the default movement of 0.5 seconds, the canvases start to fade in as the camera
        // arrives, and are done at 0.75.
        locSlide.Insert(LOADING_SCREEN_DURATION, FadeCanvas(locCanvas, 1).SetEase(engine::Ease::OutQuart));
    }
    // Kept so that the next `SlideOut` can stop it.
    slideIn = locSlide;
}

} // namespace Kestrom
