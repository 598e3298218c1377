/*
 * Shows a hint with an arrow once, for a few seconds, and records in the local preferences that it
 * was shown. When a dock is enabled it builds its hint, asks the manager whether the hint is still
 * due, and either hides itself or marks it as shown and starts a timer. While enabled, the dock
 * copies its place and opacity each late frame to a stand in the tutorial layer. Disabling the
 * dock removes both the hint and the stand.
 */
#include "home/hints/OutgameHintManager.h"

#include "app/ApplicationManager.h"
#include "data/LocalPlayerPrefs.h"
#include "data/store/DataManager.h"
#include "engine/scene/Objects.h"
#include "engine/text/Convert.h"
#include "engine/time/FrameLoop.h"
#include "home/tutorial/HintLayouts.h"
#include "home/tutorial/TutorialManager.h"

namespace Kestrom {

OutgameHintManager* OutgameHintManager::Get() {
    return ApplicationManager::outgameHintManager;
}

void OutgameHintManager::Initialise() {
    areHintDisabled = LocalPlayerPrefs::GetInt(HINTS_DISABLED_PREFERENCE_ID) == 1;
}

void OutgameHintManager::SetHintsActive(bool parIsActive) {
    areHintDisabled = !parIsActive;
    LocalPlayerPrefs::SetInt(HINTS_DISABLED_PREFERENCE_ID, parIsActive ? 0 : 1);
    LocalPlayerPrefs::Save();
}

void OutgameHintManager::SetHintDisplayed(OutgameHintKeyword parHintKeyword) {
    // The enumerator's name is the stored key, so renaming one makes its hint count as unseen
    // again.
    LocalPlayerPrefs::SetInt(engine::EnumName(parHintKeyword), 1);
    LocalPlayerPrefs::Save();
}

bool OutgameHintManager::HasHintBeenDisplayed(OutgameHintKeyword parHintKeyword) const {
    if (areHintDisabled || !ApplicationManager::dataManager || !DataManager::Get().GetYouAccount())
        return true;
    // Only the key's presence counts, not the value stored under it.
    return LocalPlayerPrefs::HasKey(engine::EnumName(parHintKeyword));
}

HintTextArrowLayout* OutgameHintDock::GetHint() const {
    return hint;
}

void OutgameHintDock::OnEnable() {
    if (hintTemplate) {
        QQuickItem* locStand = this;
        // Without a tutorial layer the hint stands directly in the dock, and Follow has nothing to
        // do.
        if (ApplicationManager::tutorialManager) {
            follower = engine::CreateNode<engine::Node>(ApplicationManager::tutorialManager, objectName() + " hint");
            locStand = follower;
            // Places the stand at once, so that the hint is not created in an unplaced one.
            Follow();
        }
        hint = engine::Instantiate<HintTextArrowLayout>(hintTemplate, locStand);
        hint->SetText(textKey, false);
        hint->SetAnchor(ArrowAnchor(arrowAnchor));
    }
    OutgameHintManager* locHints = OutgameHintManager::Get();
    if (!locHints || locHints->HasHintBeenDisplayed(hintKeyword)) {
        SetActive(false);
        return;
    }
    // Recorded before the timer starts, so a hint that is cut short still counts as shown.
    locHints->SetHintDisplayed(hintKeyword);
    StartRoutine(TimedShow());
}

void OutgameHintDock::OnLateFrame() {
    Follow();
}

void OutgameHintDock::Follow() {
    if (!follower || !ApplicationManager::tutorialManager)
        return;
    const QQuickItem* locLayer = ApplicationManager::tutorialManager;
    const QRectF locRect = mapRectToItem(locLayer, QRectF(0, 0, width(), height()));
    follower->setPosition(locRect.topLeft());
    follower->setSize(locRect.size());
    // The hint comes and goes with the panel that it explains, which fades with its screen or is not laid out yet.
    double locOpacity = isVisible() ? 1 : 0;
    // Stops at the first ancestor shared with the layer, whose opacity already applies to the
    // stand and would otherwise count twice. A panel at 0.5 in a screen at 0.8 gives 0.4.
    for (const QQuickItem* locAbove = this; locAbove && !locAbove->isAncestorOf(locLayer);
         locAbove = locAbove->parentItem())
        locOpacity *= locAbove->opacity();
    follower->setOpacity(locOpacity);
}

void OutgameHintDock::OnDisable() {
    if (hint)
        engine::Destroy(hint);
    hint = nullptr;
    if (follower)
        engine::Destroy(follower);
    follower = nullptr;
}

engine::Routine OutgameHintDock::TimedShow() {
    const double locUntil = engine::FrameLoop::Get().Now() + showDuration;
    // Ends early once the hint is gone or no longer visible.
    while (hint && hint->isVisible() && engine::FrameLoop::Get().Now() < locUntil)
        co_await engine::NextFrame{};
    SetActive(false);
}

} // namespace Kestrom
