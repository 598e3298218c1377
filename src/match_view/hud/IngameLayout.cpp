/*
 * Runs the match display as a small state machine beside a countdown. UpdateButtons reads which
 * replies are enabled and calls ShowEndOfTurnButton or ShowNaturalAbilities; these and
 * ShowOpponentTurn move uiAbilityState, and return early when their state already holds.
 * StartTimer sets the duration and OnFrame counts it down, sinks the vials and drives the
 * countdown text, its sound and the shake. Stopping and pausing are separate flags, and either one
 * holds the clock. Running tweens are kept in members so that a later change can kill them before
 * it moves the same items.
 */
#include "match_view/hud/IngameLayout.h"

#include "app/screens/GameStateManager.h"
#include "engine/input/Input.h"
#include "engine/scene/WholePixels.h"
#include "engine/text/Label.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Steps.h"
#include "link/net/GameNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/Player.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/GuiEndOfTurn.h"
#include "match_view/hud/NaturalAbilitiesGuiLayout.h"
#include "modes/ranked/MedalLayout.h"
#include "ui/kit/Clickable.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"
#include "ui/tooltips/CustomContextMenu.h"
#include "ui/tooltips/Tooltipable.h"

#include <cmath>

namespace Kestrom {
namespace {

using UiState = IngameLayout::UiAbilityState;

/// How far the turn vial's liquid sinks at a time, in pixels of the window.
constexpr double VIAL_DROP_PIXELS = 2;

bool IsMobile() {
    return MobileFriendlyTransformManager::IsMobile();
}

void SetY(QQuickItem* parItem, double parY) {
    if (parItem)
        parItem->setY(parY);
}

// The offsets count up the screen, and an item's y counts down it.
void SetUpwardY(QQuickItem* parItem, double parY) {
    SetY(parItem, -parY);
}

void SetX(QQuickItem* parItem, double parX) {
    if (parItem)
        parItem->setX(parX);
}

void Trigger(engine::Animator* parAnimator, const char* parName) {
    if (parAnimator)
        parAnimator->SetTrigger(parName);
}

} // namespace

void IngameLayout::OnCreate() {
    engine::Subscribe(puzzleRetryButton.data(), &Clickable::onClick, this, &IngameLayout::OnRetryPuzzleButton);
    engine::Subscribe(blockEmotesButton.data(), &Clickable::onClick, this, &IngameLayout::ShowEmoteContextMenu);
    ResetTimer();
    DisableEmoteMenu();
    engine::SetActive(timesUpFx, false);
    SetNoMoreMovesAnimationActive(false);
    ResetUiPosition();
}

void IngameLayout::Initialise() {
    // Hides the menu but leaves isEmoteMenuEnabled alone, so a mute outlasts this reset.
    DisableEmoteMenu();
    engine::SetActive(mulliganTimerText, false);
    engine::SetActive(turnTimerText, false);
    engine::SetActive(historyLog, true);
    engine::SetActive(puzzleRetryFadeToBlackAnimator, false);
    engine::SetActive(puzzleRetryFadeFromBlackAnimator, false);
    for (GameInfoGuiLayout* locPanel : {playerGameInfoGuiLayout.data(), opponentGameInfoGuiLayout.data()}) {
        engine::SetActive(locPanel, true);
        if (locPanel)
            locPanel->ResetLayout();
    }
    engine::SetActive(playerLostConnectionLayout, false);
    if (NaturalAbilitiesGuiLayout* locActions = GetNaturalAbilitiesGuiLayout())
        locActions->ResetLayout();
    isPaused = false;
    HidePuzzleRetryButton();
    SetEndOfTurnButtonActive(false);
    engine::SetActive(naturalAbilitiesCanvasGroup, true);
    engine::SetActive(GetNaturalAbilitiesGuiLayout(), true);
    // NONE must be set before the call below: if the last match ended in ALL_OFF, ShowOpponentTurn
    // would return at once and leave the old look in place.
    uiAbilityState = UiState::NONE;
    ShowOpponentTurn();
    engine::SetActive(playerMedalDock, false);
    engine::SetActive(opponentMedalDock, false);
    SetPuzzleObjective({});
    if (hints)
        hints->Initialise();
}

GuiEndOfTurn* IngameLayout::GetEndOfTurnButtonGui() const {
    return IsMobile() ? endOfTurnButtonMobile : endOfTurnButton;
}

NaturalAbilitiesGuiLayout* IngameLayout::GetNaturalAbilitiesGuiLayout() const {
    return IsMobile() ? naturalAbilitiesMobile : naturalAbilities;
}

QQuickItem* IngameLayout::GetNoMoreMovesFx() const {
    return IsMobile() ? noMoreMovesFxMobile : noMoreMovesFxNormal;
}

GameInfoGuiLayout* IngameLayout::GetPlayerGameInfoPanel(const Player* parPlayer) const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // Compares with the game's own player, so null, a stranger or a missing game gives the
    // opponent's panel. GetDeckTransform falls back in the same way.
    return locGame && parPlayer == locGame->me.data() ? playerGameInfoGuiLayout : opponentGameInfoGuiLayout;
}

ArtifactPuzzleLayout* IngameLayout::GetArenaPuzzle() {
    // Made on the first call and kept in the link, so later calls return the same puzzle.
    if (!artifactPuzzle)
        artifactPuzzle = &engine::Require(
            engine::GetComponent<ArtifactPuzzleLayout>(engine::Require(artifactPuzzlePlace, "puzzle place").Make()),
            "artifact puzzle");
    return artifactPuzzle;
}

QQuickItem* IngameLayout::GetDeckTransform(const Player* parOwner) const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    return locGame && parOwner == locGame->me.data() ? playerCardBackDock : opponentCardBackDock;
}

void IngameLayout::ShowNaturalAbilities() {
    // Cleared before the early return, because UpdateButtons reads this flag even when the actions
    // are already shown.
    isEndOfTurnAvailable = false;
    if (uiAbilityState == UiState::PLAYER_TURN)
        return;
    SetEndOfTurnButtonActive(false);
    // The button animation depends on the state being left: ALL_OFF and END_OF_TURN each have
    // their own way down, and NONE has none to play.
    if (uiAbilityState == UiState::ALL_OFF) {
        if (IsMobile())
            engine::SetActive(opponentTurnMobile, false);
        else
            Trigger(turnButtonAnimator, "NextTurnDown");
    } else if (uiAbilityState == UiState::END_OF_TURN && !IsMobile()) {
        Trigger(turnButtonAnimator, "CurrentTurnDown");
    }
    // A fade begun by HideNaturalAbilityButtons may still be running; left alive, it would go on
    // dimming the bar that is made opaque here.
    std::exchange(powerWheelCurrentTween, {}).Kill();
    if (naturalAbilitiesCanvasGroup) {
        naturalAbilitiesCanvasGroup->setOpacity(1);
        naturalAbilitiesCanvasGroup->setEnabled(true);
    }
    uiAbilityState = UiState::PLAYER_TURN;
    isPlayerTurn = true;
    engine::SetActive(landAbilityContainerMobile, true);
}

void IngameLayout::ShowEndOfTurnButton() {
    // Set even when the button is already up. It tells UpdateButtons that only a natural ability
    // may bring the actions back.
    isEndOfTurnAvailable = true;
    if (uiAbilityState == UiState::END_OF_TURN)
        return;
    uiAbilityState = UiState::END_OF_TURN;
    isPlayerTurn = true;
    HideNaturalAbilityButtons();
    engine::SetActive(opponentTurnMobile, false);
    Trigger(turnButtonAnimator, "NextTurnUp");
    SetEndOfTurnButtonActive(true);
}

void IngameLayout::ShowOpponentTurn() {
    if (uiAbilityState == UiState::ALL_OFF)
        return;
    if (naturalAbilitiesCanvasGroup)
        naturalAbilitiesCanvasGroup->setEnabled(false);
    SetEndOfTurnButtonActive(false);
    // Only from PLAYER_TURN is the bar still visible and worth a fade. From NONE or END_OF_TURN it
    // is set straight to transparent.
    if (uiAbilityState == UiState::PLAYER_TURN)
        HideNaturalAbilityButtons();
    else if (naturalAbilitiesCanvasGroup)
        naturalAbilitiesCanvasGroup->setOpacity(0);
    if (IsMobile())
        engine::SetActive(opponentTurnMobile, true);
    else
        Trigger(turnButtonAnimator, "NextTurnRotation");
    engine::SetActive(landAbilityContainerMobile, false);
    uiAbilityState = UiState::ALL_OFF;
    isPlayerTurn = false;
}

void IngameLayout::ResetUiAbilityState() {
    // Forgetting the state gets past the early return in ShowOpponentTurn, so the opponent's look
    // is applied again even from ALL_OFF.
    uiAbilityState = UiState::NONE;
    ShowOpponentTurn();
}

void IngameLayout::HideNaturalAbilityButtons() {
    if (IsMobile())
        return engine::SetActive(landAbilityContainerMobile, false);
    if (!naturalAbilitiesCanvasGroup)
        return;
    // Input goes off at once, while the picture takes another quarter of a second to fade;
    // otherwise the bar could still be clicked on its way out.
    naturalAbilitiesCanvasGroup->setEnabled(false);
    std::exchange(powerWheelCurrentTween, {}).Kill();
    // Each fade starts from full opacity, also when the one just killed had stopped halfway.
    naturalAbilitiesCanvasGroup->setOpacity(1);
    powerWheelCurrentTween = engine::Timeline().Append(engine::tween::Fade(naturalAbilitiesCanvasGroup, 0, 0.25));
}

void IngameLayout::SetEndOfTurnButtonActive(bool parIsActive) {
    if (!IsMobile())
        return engine::SetActive(endOfTurnButton, parIsActive);
    QQuickItem* locButton = endOfTurnButtonMobile;
    // On the small screen the item to switch is two levels above the button. It is null when the
    // button or either parent is missing.
    QQuickItem* locHolder = locButton && locButton->parentItem() ? locButton->parentItem()->parentItem() : nullptr;
    engine::SetActive(locHolder, parIsActive);
}

// Picks the look from the enabled replies. The end of turn comes first; if it was on offer before,
// only a natural ability switches back to the actions; otherwise any enabled entity does. When
// nothing matches, the present look stays, since the opponent's turn is shown by other calls.
void IngameLayout::UpdateButtons() {
    const GuiEndOfTurn* locEndOfTurn = GetEndOfTurnButtonGui();
    if (locEndOfTurn && locEndOfTurn->GetAbility() && locEndOfTurn->GetAbility()->isGameReplyEnabled)
        return ShowEndOfTurnButton();
    if (isEndOfTurnAvailable) {
        NaturalAbilitiesGuiLayout* locActions = GetNaturalAbilitiesGuiLayout();
        const QMap<QString, NaturalAbility*> locAbilities =
            locActions ? locActions->GetNaturalAbilities() : QMap<QString, NaturalAbility*>();
        if (std::ranges::any_of(locAbilities,
                                [](const NaturalAbility* parAbility) { return parAbility->isGameReplyEnabled; }))
            ShowNaturalAbilities();
        // Returns even without a match, so an enabled reply on some other entity does not take the
        // end of turn look away.
        return;
    }
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    if (!locGame)
        return;
    const QList<GameEntity*> locEntities = locGame->GetGameEntities();
    if (std::ranges::any_of(locEntities, [](const GameEntity* parEntity) { return parEntity->isGameReplyEnabled; }))
        ShowNaturalAbilities();
}

// Puts the parts at their hidden places without animation. SetUpwardY flips the sign: the action
// bar gets y 620, below its place, the player's panel 500, and the opponent's -500, above it.
// HideUi writes y directly, so its signs are the opposite of those here.
void IngameLayout::ResetUiPosition() {
    SetUpwardY(uiNaturalAbilities, -UI_HIDDEN_Y_OFFSET_ABILITIES);
    SetX(uiNaturalAbilitiesMobile, UI_HIDDEN_X_OFFSET_ABILITIES_MOBILE);
    SetUpwardY(playerGameInfoPanel, -UI_HIDDEN_Y_OFFSET_PLAYER_PANELS);
    SetUpwardY(opponentGameInfoPanel, UI_HIDDEN_Y_OFFSET_PLAYER_PANELS);
}

void IngameLayout::ShowUi() {
    // The exchange reads and sets the flag in one step: a second call while the display is shown
    // neither jumps back nor restarts the slides.
    if (std::exchange(isUiShowed, true))
        return;
    ResetUiPosition();
    // Slides of an earlier HideUi may still be under way and would pull the same items the other
    // way. The exchange also empties the list for the new ones.
    for (const engine::Tween& locSlide : std::exchange(slides, {}))
        locSlide.Kill();
    const auto locSlide = [this](QQuickItem* parItem, const char* parAxis, double parTo, double parSeconds) {
        if (parItem)
            slides.push_back(engine::tween::To(parItem, parAxis, parTo, parSeconds).SetEase(engine::Ease::InOutQuad));
    };
    locSlide(uiNaturalAbilities, "y", 16, UI_SHOW_DURATION);
    locSlide(uiNaturalAbilitiesMobile, "x", 0, UI_SHOW_DURATION);
    locSlide(playerGameInfoPanel, "y", 0, UI_SHOW_DURATION);
    locSlide(opponentGameInfoPanel, "y", 0, UI_SHOW_DURATION);
}

void IngameLayout::HideUi() {
    if (!std::exchange(isUiShowed, false))
        return;
    // Unlike ShowUi, nothing is moved to a starting place first, so a display hidden in the middle
    // of its entrance leaves from where it is.
    for (const engine::Tween& locSlide : std::exchange(slides, {}))
        locSlide.Kill();
    const auto locSlide = [this](QQuickItem* parItem, const char* parAxis, double parTo) {
        if (parItem)
            slides.push_back(
                engine::tween::To(parItem, parAxis, parTo, UI_HIDE_DURATION).SetEase(engine::Ease::InOutQuad));
    };
    locSlide(uiNaturalAbilities, "y", UI_HIDDEN_Y_OFFSET_ABILITIES);
    locSlide(uiNaturalAbilitiesMobile, "x", UI_HIDDEN_X_OFFSET_ABILITIES_MOBILE);
    locSlide(playerGameInfoPanel, "y", UI_HIDDEN_Y_OFFSET_PLAYER_PANELS);
    locSlide(opponentGameInfoPanel, "y", -UI_HIDDEN_Y_OFFSET_PLAYER_PANELS);
}

void IngameLayout::StartTimer(double parTimerDuration, std::function<void()> parAnimationCallback,
                              bool parDoesAnimate) {
    // With the default offset of 1, a duration of 30 runs as 29. A duration of 1 or less gives a
    // total of 0 or below, and OnFrame then leaves the timer alone.
    timerTotalDuration = timerRemainingDuration = parTimerDuration - timerDisplayOffset;
    // Holds the countdown while the vials refill, since OnFrame writes the same y that the
    // timeline animates. Both paths below clear it before they run the caller's callback.
    isTimerStopped = true;
    timerTween.Kill();
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    const bool locIsMine = locGame && locGame->IsMyTurn();
    if (!parDoesAnimate) {
        ResetTimer();
        if (playerTimerCanvasGroup)
            playerTimerCanvasGroup->setOpacity(locIsMine ? 1 : 0);
        engine::SetActive(opponentTimerCanvasGroup, !locIsMine);
        isTimerStopped = false;
        if (parAnimationCallback)
            parAnimationCallback();
        return;
    }
    engine::Timeline locTimeline;
    // Brings both vials back to y 0, which is full, over the same time as the change of wheel.
    for (QQuickItem* locOverlay : {playerTimerOverlay.data(), opponentTimerOverlay.data()})
        if (locOverlay)
            locTimeline.Join(engine::tween::To(locOverlay, "y", 0.0, timerAnimationDuration));
    if (locIsMine) {
        if (playerTimerCanvasGroup)
            locTimeline.Join(engine::tween::Fade(playerTimerCanvasGroup, 1, timerAnimationDuration));
        // The opponent's wheel goes only after the player's has faded in, so there is no moment
        // without a wheel. In the other direction it is switched on first, and the player's fades
        // out over it.
        locTimeline.AppendCallback(this, [this] { engine::SetActive(opponentTimerCanvasGroup, false); });
    } else {
        engine::SetActive(opponentTimerCanvasGroup, true);
        if (playerTimerCanvasGroup)
            locTimeline.Join(engine::tween::Fade(playerTimerCanvasGroup, 0, timerAnimationDuration));
    }
    locTimeline.AppendCallback(this, [this] { isTimerStopped = false; });
    if (parAnimationCallback)
        locTimeline.AppendCallback(this, std::move(parAnimationCallback));
    timerTween = locTimeline;
}

void IngameLayout::PauseTimer() {
    // The remaining time is kept, but nothing here resumes it: the next StartTimer sets a new
    // duration.
    isTimerStopped = true;
    SetShaking(false);
}

void IngameLayout::ResetTimer() {
    SetY(playerTimerOverlay, 0);
    SetY(opponentTimerOverlay, 0);
}

void IngameLayout::PlayTimeOverAnimation() {
    // Off and then on, so that the effect is activated afresh even if it was left on by the last
    // time-out.
    engine::SetActive(timesUpFx, false);
    engine::SetActive(timesUpFx, true);
    SetShaking(false);
}

void IngameLayout::StopTimebanks() {
    // Both panels are told, so the caller need not know whose bank is running.
    for (GameInfoGuiLayout* locPanel : {playerGameInfoGuiLayout.data(), opponentGameInfoGuiLayout.data()})
        if (locPanel)
            locPanel->StopTimebankCountdown();
}

void IngameLayout::SetShaking(bool parIsShaking) {
    // OnFrame calls this on every counted frame. Without the check the animator would be triggered
    // each time instead of once per change.
    if (isShaking == parIsShaking)
        return;
    isShaking = parIsShaking;
    Trigger(shakeTimerAnimator, parIsShaking ? "WheelShake" : "WheelIdle");
}

void IngameLayout::OnFrame() {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // The test for a total of 0 or less also protects the division by timerTotalDuration below.
    if (!locGame || !locGame->IsTimed() || isTimerStopped || isPaused || timerTotalDuration <= 0)
        return;
    timerRemainingDuration -= engine::FrameLoop::Get().DeltaTime();
    // The stored time may run below zero, but the text and the vial use the clamped value: the
    // text stops at 0:00 and the vial at its full depth.
    const double locLeft = std::max(timerRemainingDuration, 0.0);
    // The liquid sinks by the share of the time that is spent. A turn drains it by less than a pixel a frame: it
    // moves in drops of a few whole pixels, with the other slow motion of the screen, so that a screen that waits
    // on the player is drawn for it only a couple of times a second.
    for (QQuickItem* locOverlay : {playerTimerOverlay.data(), opponentTimerOverlay.data()})
        if (locOverlay && locOverlay->parentItem() && engine::FrameLoop::Get().IsAmbientStep()) {
            const double locDropsPerUnit = engine::WindowPixelsPerUnit(*locOverlay->parentItem()) / VIAL_DROP_PIXELS;
            // For example, with 44.5 of 60 seconds left and a height of 120, the liquid has sunk
            // 31 units. At one window pixel per unit there is half a drop per unit, so 15.5 drops
            // are floored to 15 and y becomes 30.
            const double locSunk = (1 - locLeft / timerTotalDuration) * locOverlay->height();
            locOverlay->setY(
                engine::OnWholePixel(*locOverlay->parentItem(),
                                     {locOverlay->x(), std::floor(locSunk * locDropsPerUnit) / locDropsPerUnit})
                    .y());
        }
    // Checked every counted frame, not just on ambient steps, so the seconds change on time. By
    // default the text appears at 20 seconds and the shake starts at 7.5.
    if (timerRemainingDuration <= turnTimerDisplayThreshold)
        ShowTimerCountdown(locLeft);
    else
        HideTimerCountdown();
    SetShaking(shakeTimerThreshold >= timerRemainingDuration);
}

QQuickItem* IngameLayout::CurrentCountdownText() const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // The mulligan text is used only while the game itself is active and in that phase; in all
    // other cases, also without a game, it is the turn text.
    const bool locIsMulligan = locGame && engine::IsActiveSelf(locGame) && locGame->IsMulliganPhase();
    return locIsMulligan ? static_cast<QQuickItem*>(mulliganTimerText) : turnTimerText;
}

void IngameLayout::ShowTimerCountdown(double parLeft) {
    auto* locText = qobject_cast<engine::Label*>(CurrentCountdownText());
    engine::SetActive(locText, true);
    // Hides the other text, so that a change of phase during the countdown does not leave both on
    // the screen.
    engine::SetActive(locText == turnTimerText ? static_cast<QQuickItem*>(mulliganTimerText) : turnTimerText, false);
    if (locText)
        locText->SetText(QString("%1:%2")
                             .arg(int(std::floor(parLeft / 60)))
                             .arg(int(std::floor(parLeft)) % 60, 2, 10, QLatin1Char('0')));
    if (!audioSource)
        return;
    // A filled clip marks that the countdown sound is in use; HideTimerCountdown empties it again.
    // Play is called whenever the source has fallen silent, so the sound repeats for as long as
    // the countdown is shown.
    if (audioSource->clip.isEmpty())
        audioSource->clip = hurryTimeAudioClip;
    if (!audioSource->IsPlaying())
        audioSource->Play();
}

void IngameLayout::HideTimerCountdown() {
    engine::SetActive(mulliganTimerText, false);
    engine::SetActive(turnTimerText, false);
    // This runs on each counted frame above the threshold. The clip test limits the stop to the
    // first of them.
    if (audioSource && !audioSource->clip.isEmpty()) {
        audioSource->Stop();
        audioSource->clip.clear();
    }
}

void IngameLayout::SetIsPaused(bool parIsPaused, const QString&, int) {
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        parIsPaused ? locGame->DisableAllGameEntities() : locGame->ReEnableEntities();
    isPaused = parIsPaused;
}

void IngameLayout::EnableEmotes() {
    // The flag records whether emotes are wanted, while EnableEmoteMenu only shows the item.
    // AreEmotesEnabled and the context menu go by the flag.
    isEmoteMenuEnabled = true;
    EnableEmoteMenu();
}

void IngameLayout::DisableEmotes() {
    isEmoteMenuEnabled = false;
    DisableEmoteMenu();
}

void IngameLayout::ShowEmoteContextMenu() {
    CustomContextMenu& locMenu = engine::Require(emoteContextMenu.data(), "emote menu");
    // The menu is filled anew at each opening, because its one entry depends on the present
    // setting. Without the clearing, entries from earlier openings would pile up.
    locMenu.ClearMenuItems();
    if (isEmoteMenuEnabled)
        locMenu.AddMenuItem("SETTING_TOGGLE_TEXT_MUTE_EMOTES", {this, [this] { DisableEmotes(); }});
    else
        locMenu.AddMenuItem("SETTING_TOGGLE_TEXT_UNMUTE_EMOTES", {this, [this] { EnableEmotes(); }});
    locMenu.ShowAt(engine::Input::Get().Position());
}

void IngameLayout::ChangeOpponentTurnTextVisibility(bool parIsVisible) {
    engine::SetActive(opponentTurnText, parIsVisible);
    engine::SetActive(opponentTurnTextMobile, parIsVisible);
}

void IngameLayout::SetPuzzleObjective(const QString& parObjective) {
    QQuickItem* locIcon = puzzleObjectiveTooltipable ? puzzleObjectiveTooltipable->Item() : nullptr;
    // An empty objective hides the icon and leaves the old message in the tooltip, where the next
    // objective overwrites it.
    if (parObjective.isEmpty())
        return engine::SetActive(locIcon, false);
    puzzleObjectiveTooltipable->message = parObjective;
    // The objective is passed on as finished text, not as a key to look up.
    puzzleObjectiveTooltipable->needLocalisation = false;
    puzzleObjectiveTooltipable->Refresh();
    // Switched off first, so the icon is activated anew when one objective directly follows
    // another.
    engine::SetActive(locIcon, false);
    engine::SetActive(locIcon, true);
}

void IngameLayout::ShowPuzzleRetryButton() {
    engine::SetActive(puzzleRetryButton, true);
}

void IngameLayout::HidePuzzleRetryButton() {
    engine::SetActive(puzzleRetryButton, false);
}

void IngameLayout::OnRetryPuzzleButton() {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // A spectator's click sends nothing. For a player only the command goes out; the button and
    // the board are not changed here.
    if (!locGame || locGame->IsSpectator())
        return;
    engine::Require(IngameSceneLayout::Get().GetGameNetworkManager(), "game connection").SendCommand("retryPuzzle");
}

void IngameLayout::UpdateMedals(Account* parPlayerAccount, Account* parOpponentAccount) {
    // Each account travels with the dock and layout of its own side; mixing the two groups would
    // show the medals on the wrong panel.
    GameStateManager::Get().UpdateMedals(parPlayerAccount, playerMedalDock, playerMedalLayout, parOpponentAccount,
                                         opponentMedalDock, opponentMedalLayout);
}

} // namespace Kestrom
