#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Animator.h"

Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("modes/ranked/MedalLayout.h")
Q_MOC_INCLUDE("ui/widgets/AccountLayout.h")

namespace engine {
class Label;
}

namespace Kestrom {

class Account;
class AccountLayout;
class MedalLayout;

/// Covers the screen from the moment a match is found until it starts, with both players and a hint.
class GameSplashScreenLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, backPanelAnimator);
    LINK(engine::Animator, frontPanelAnimator);
    LINK(engine::Animator, puzzleAnimator);
    SHOWN(double, displayTime, 2);
    LINK(Kestrom::AccountLayout, playerAccountLayout);
    LINK(Kestrom::AccountLayout, opponentAccountLayout);
    LINK(QQuickItem, loadingTransform);
    LINK(QQuickItem, playerMedalDock);
    LINK(QQuickItem, opponentMedalDock);
    LINK(Kestrom::MedalLayout, playerMedalLayout);
    LINK(Kestrom::MedalLayout, opponentMedalLayout);
    LINK(engine::Label, loadingHint);

public:
    /// The interface manager's splash; a `Failure` when there is none.
    static GameSplashScreenLayout& Get();

    /// Shows the splash, closed and bare. It also cancels a pending `Open`.
    void ShowBack();
    /// A negative id stands for a match that is no quest.
    void ShowLoadingHint(int parQuestId);
    void UpdateMedals(Account* parPlayerAccount, Account* parOpponentAccount);
    void ShowDefaultFront() { ShowFront(*frontPanelAnimator); }
    void ShowPuzzleFront() { ShowFront(*puzzleAnimator); }
    /// Hides the splash after `displayTime`, or without waiting on the next frame.
    void Open(bool parDoesWait);

private:
    void ShowFront(engine::Animator& parFront);
    void HideMedals();

    /// From the match found to its start, keys are not the chat window's.
    bool holdsChatKeys = false;
};

} // namespace Kestrom
