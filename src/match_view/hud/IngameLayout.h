#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/scene/OnDemand.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/world/WorldNode.h"
#include "match_view/hud/hints/HintsLayout.h"
#include "match_view/hud/puzzle/ArtifactPuzzleLayout.h"

Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("match_view/hud/GameInfoGuiLayout.h")
Q_MOC_INCLUDE("match_view/hud/GuiEndOfTurn.h")
Q_MOC_INCLUDE("match_view/hud/NaturalAbilitiesGuiLayout.h")
Q_MOC_INCLUDE("match_view/hud/emotes/EmoteMenuLayout.h")
Q_MOC_INCLUDE("match_view/hud/hints/VisibleElementsManager.h")
Q_MOC_INCLUDE("match_view/hud/history/HistoryLogLayout.h")
Q_MOC_INCLUDE("modes/ranked/MedalLayout.h")
Q_MOC_INCLUDE("ui/kit/Clickable.h")
Q_MOC_INCLUDE("ui/tooltips/CustomContextMenu.h")
Q_MOC_INCLUDE("ui/tooltips/Tooltipable.h")

namespace engine {
class Label;
}

namespace Kestrom {

class Account;
class Clickable;
class CustomContextMenu;
class EmoteMenuLayout;
class HistoryLogLayout;
class VisibleElementsManager;
class GameInfoGuiLayout;
class GuiEndOfTurn;
class MedalLayout;
class NaturalAbilitiesGuiLayout;
class Player;
class Tooltipable;

/// The root of the heads-up display of a match: whose turn it is, what the player is offered, the timers, the
/// player panels and the puzzle controls. It reads no server line: the lines call it.
/// Where the display has a desktop and a small-screen variant, each call picks the one in use.
class IngameLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, puzzleRetryFadeToBlackAnimator);
    LINK(QQuickItem, puzzleRetryFadeFromBlackAnimator);
    LINK(Kestrom::GuiEndOfTurn, endOfTurnButton);
    LINK(Kestrom::GuiEndOfTurn, endOfTurnButtonMobile);
    LINK(QQuickItem, playerLostConnectionLayout);
    LINK(engine::Label, playerLostConnectionText);
    /// Shown by the game connection while it reconnects: the place of a panel made when first needed.
    ON_DEMAND(gameReconnectionPanel);
    /// A card that is carried into it goes back to the hand.
    LINK(QQuickItem, handCardSnapRect);
    LINK(QQuickItem, playerCardBackDock);
    LINK(QQuickItem, opponentCardBackDock);
    /// Shown and hidden with the emotes.
    LINK(QQuickItem, emoteMenu);
    /// Opens the menu that mutes or unmutes the emotes.
    LINK(Kestrom::Clickable, blockEmotesButton);
    LINK(Kestrom::CustomContextMenu, emoteContextMenu);
    LINK(QQuickItem, historyLog);
    // The guide, the hints, the history, the emotes and the puzzle.
    LINK(Kestrom::HintsLayout, hints);
    LINK(Kestrom::VisibleElementsManager, visibleElementsManager);
    LINK(Kestrom::HistoryLogLayout, historyLogLayout);
    LINK(Kestrom::EmoteMenuLayout, emoteMenuLayout);
    /// Only arena matches show the puzzle: it is made in its place when first asked for.
    LINK(engine::OnDemand, artifactPuzzlePlace);
    LINK(Kestrom::ArtifactPuzzleLayout, artifactPuzzle);
    LINK(Kestrom::Clickable, puzzleRetryButton);
    LINK(Kestrom::Tooltipable, puzzleObjectiveTooltipable);
    LINK(QQuickItem, playerGameInfoPanel);
    LINK(QQuickItem, opponentGameInfoPanel);
    LINK(Kestrom::GameInfoGuiLayout, playerGameInfoGuiLayout);
    LINK(Kestrom::GameInfoGuiLayout, opponentGameInfoGuiLayout);
    LINK(QQuickItem, playerMedalDock);
    LINK(QQuickItem, opponentMedalDock);
    LINK(Kestrom::MedalLayout, playerMedalLayout);
    LINK(Kestrom::MedalLayout, opponentMedalLayout);
    LINK(QQuickItem, uiNaturalAbilities);
    LINK(QQuickItem, uiNaturalAbilitiesMobile);
    /// Its opacity and `enabled` fade the desktop action bar.
    LINK(QQuickItem, naturalAbilitiesCanvasGroup);
    LINK(Kestrom::NaturalAbilitiesGuiLayout, naturalAbilities);
    LINK(Kestrom::NaturalAbilitiesGuiLayout, naturalAbilitiesMobile);
    LINK(QQuickItem, landAbilityContainerMobile);
    FIELD(double, timerAnimationDuration, 0.5);
    FIELD(double, timerDisplayOffset, 1);
    FIELD(int, turnTimerDisplayThreshold, 20);
    FIELD(double, shakeTimerThreshold, 7.5);
    LINK(QQuickItem, opponentTurnText);
    LINK(QQuickItem, opponentTurnTextMobile);
    LINK(engine::Animator, turnButtonAnimator);
    LINK(engine::Label, turnTimerText);
    FIELD(QString, hurryTimeAudioClip);
    LINK(QQuickItem, playerTimerCanvasGroup);
    LINK(QQuickItem, opponentTimerCanvasGroup);
    /// The liquid of each wheel; its `y` sinks as the time runs out.
    LINK(QQuickItem, playerTimerOverlay);
    LINK(QQuickItem, opponentTimerOverlay);
    LINK(engine::Animator, shakeTimerAnimator);
    LINK(QQuickItem, timesUpFx);
    LINK(QQuickItem, noMoreMovesFxNormal);
    LINK(QQuickItem, noMoreMovesFxMobile);
    LINK(QQuickItem, opponentTurnMobile);
    LINK(engine::Label, mulliganTimerText);
    LINK(engine::AudioSource, audioSource);
    /// Whose turn it is, for the look of the turn button.
    SHOWN(bool, isPlayerTurn);

public:
    enum class UiAbilityState { NONE, PLAYER_TURN, END_OF_TURN, ALL_OFF };
    Q_ENUM(UiAbilityState)

    static constexpr double UI_HIDDEN_Y_OFFSET_ABILITIES = 620.0;
    static constexpr double UI_HIDDEN_X_OFFSET_ABILITIES_MOBILE = 445.0;
    static constexpr double UI_HIDDEN_Y_OFFSET_PLAYER_PANELS = 500.0;
    static constexpr double UI_SHOW_DURATION = 2.5;
    static constexpr double UI_HIDE_DURATION = 1.5;

    void Initialise();
    GuiEndOfTurn* GetEndOfTurnButtonGui() const;
    GuiEndOfTurn* endOfTurnButtonGui() const { return GetEndOfTurnButtonGui(); }
    NaturalAbilitiesGuiLayout* naturalAbilitiesGuiLayout() const { return GetNaturalAbilitiesGuiLayout(); }
    QQuickItem* noMoreMovesFx() const { return GetNoMoreMovesFx(); }
    NaturalAbilitiesGuiLayout* GetNaturalAbilitiesGuiLayout() const;
    QQuickItem* GetNoMoreMovesFx() const;
    GameInfoGuiLayout* GetPlayerGameInfoPanel(const Player* parPlayer) const;
    /// Where the player's deck pile lies on the display.
    QQuickItem* GetDeckTransform(const Player* parOwner) const;
    bool IsPaused() const { return isPaused; }
    bool AreEmotesEnabled() const { return isEmoteMenuEnabled; }
    UiAbilityState GetUiAbilityState() const { return uiAbilityState; }
    bool IsUiShowed() const { return isUiShowed; }

    void ShowNaturalAbilities();
    void ShowEndOfTurnButton();
    void ShowOpponentTurn();
    void ResetUiAbilityState();
    void UpdateButtons();

    void ShowUi();
    void HideUi();

    /// The wheel runs from `parTimerDuration` less the display offset.
    void StartTimer(double parTimerDuration, std::function<void()> parAnimationCallback, bool parDoesAnimate);
    void PauseTimer();
    void ResetTimer();
    void PlayTimeOverAnimation();
    void StopTimebanks();
    double GetTimerRemainingDuration() const { return timerRemainingDuration; }

    void SetIsPaused(bool parIsPaused, const QString& parAccountName, int parPauseLeftCount);
    void EnableEmoteMenu() { engine::SetActive(emoteMenu, true); }
    void DisableEmoteMenu() { engine::SetActive(emoteMenu, false); }
    void EnableEmotes();
    void DisableEmotes();
    void ShowEmoteContextMenu();
    void ChangeOpponentTurnTextVisibility(bool parIsVisible);
    void SetNoMoreMovesAnimationActive(bool parIsActive) { engine::SetActive(GetNoMoreMovesFx(), parIsActive); }
    void SetEndOfTurnButtonActive(bool parIsActive);

    void SetPuzzleObjective(const QString& parObjective);
    void InitialiseArenaPuzzle() {
        ArtifactPuzzleLayout& locPuzzle = *GetArenaPuzzle();
        locPuzzle.SetActive(true);
        locPuzzle.Initialise();
    }
    ArtifactPuzzleLayout* GetArenaPuzzle();
    void DisplayWendikSpeech(const QString& parText, int parLifetime) {
        engine::Require(hints, "hint layer").DisplayWendikSpeech(parText, parLifetime);
    }
    bool IsWendikSpeechDisplayed() const { return hints && hints->IsWendikSpeechDisplayed(); }
    void HideWendik() { engine::Require(hints, "hint layer").HideWendik(); }
    void ShowPuzzleRetryButton();
    void HidePuzzleRetryButton();
    void OnRetryPuzzleButton();
    void UpdateMedals(Account* parPlayerAccount, Account* parOpponentAccount);

    bool isEndOfTurnAvailable = false;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void HideNaturalAbilityButtons();
    void ResetUiPosition();
    void SetShaking(bool parIsShaking);
    void ShowTimerCountdown(double parLeft);
    void HideTimerCountdown();
    QQuickItem* CurrentCountdownText() const;

    double timerTotalDuration = 0;
    double timerRemainingDuration = 0;
    bool isTimerStopped = true;
    engine::Tween powerWheelCurrentTween;
    engine::Tween timerTween;
    std::vector<engine::Tween> slides;
    bool isShaking = false;
    bool isUiShowed = false;
    bool isPaused = false;
    bool isEmoteMenuEnabled = true;
    UiAbilityState uiAbilityState = UiAbilityState::NONE;
};

} // namespace Kestrom
