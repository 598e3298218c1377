#pragma once

#include "engine/tween/Animator.h"
#include "modes/solo/LaneElementLayout.h"

namespace Kestrom {

/// An act of the campaign: its cover and title, its price while it is not owned, and the button that either opens
/// its first quest or offers to buy it.
class ActLayout : public LaneElementLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, actName);
    LINK(engine::Animator, lockAnimator);
    LINK(engine::Label, coinPriceText);
    LINK(engine::Label, gemPriceText);
    LINK(engine::Label, coinValueText);
    LINK(QQuickItem, coinPricePanel);
    LINK(QQuickItem, gemPricePanel);
    LINK(QQuickItem, coinValuePanel);

public:
    /// What a locked act is shown to be worth, in coins.
    static constexpr int ACT_COIN_VALUE = 4600;

    void SetQuest(const QuestModel& parQuestModel, int parLaneId) override;
    void OnUnlockActButton();
    /// The lock opens.
    void DisplayLockAnimation();

protected:
    void OnCreate() override;

private:
    engine::Routine LockAnimationRoutine();
};

} // namespace Kestrom
