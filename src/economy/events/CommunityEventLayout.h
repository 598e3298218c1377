#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/tween/Animator.h"
#include "ui/kit/Clickable.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/notices/ErrorPanelLayout.h"

// The screens of the community events: two parts, a camera move between them, and the countdown to the end.
namespace Kestrom {

class CommunityEvent;
class DailyQuestLayout;
class ItemVisualLayout;

/// The base of an event screen. A concrete screen chooses its event and fills its parts.
class CommunityEventLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("abstract")
    Q_MOC_INCLUDE("economy/daily/DailyQuestLayout.h")

    /// Moves the scenery and the camera by named triggers.
    LINK(engine::Animator, sceneAnimator);
    LINK(Kestrom::Clickable, continueButton);
    LINK(Kestrom::Clickable, backButton);
    LINK(QQuickItem, firstPartPanel);
    LINK(QQuickItem, secondPartPanel);
    LINK(engine::Label, eventText);
    LINK(engine::Label, eventCountdownText);
    FIELD(QString, toSubjectCameraTrigger);
    FIELD(QString, fromSubjectCameraTrigger);
    FIELD(double, toSubjectTravellingTime, 5);
    FIELD(double, fromSubjectTravellingTime, 5);
    LINK(Kestrom::ErrorPanelLayout, errorPanel);

public:
    /// What the countdown shows: 48 hours at most, then whole hours and minutes.
    static std::pair<qint64, qint64> CountdownOf(qint64 parEndTime, qint64 parNow);
    engine::Animator* GetSceneryAnimator() const { return sceneAnimator; }
    void OnEventContinueButton();
    void OnEventBackButton();
    void DisplayErrorMessage(const QString& parErrorMessage);
    bool HasCountdown() const { return countdown.IsRunning(); }

    QPointer<CommunityEvent> currentCommunityEvent;

protected:
    void OnCreate() final { ConcreteAwake(); }
    void OnEnable() final { OnConcreteEnable(); }
    void OnDisable() final { OnDisableImplementation(); }
    void OnFrame() final;

    virtual void ConcreteAwake();
    virtual void OnConcreteEnable();
    virtual void OnDisableImplementation();
    virtual void UpdateUi() = 0;
    virtual engine::Routine OnEventContinueButtonRoutine();
    virtual engine::Routine OnEventBackButtonRoutine();
    engine::Routine UpdateEventTimeRoutine();

private:
    engine::RoutineHandle countdown;
    /// Kept after a button press, so that the countdown does not start again until the screen is enabled anew.
    bool isCountdownHeld = false;
};

/// The egg that incubates, and hatches at the player's word once the server says it may.
class EggHatchingEventLayout : public CommunityEventLayout {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, hatchAnimationDuration, 3);
    LINK(Kestrom::Clickable, hatchButton);
    /// The account holds the avatar that the egg gives: the egg has hatched and the nest is empty.
    SHOWN(bool, hasEgg);

public:
    static constexpr int STEP_INCUBATING = 0;
    static constexpr int STEP_PENDING_HATCHING = 1;
    static constexpr int EGG_AVATAR_ID = 28;

    void OnHatchingEggClick();
    engine::Routine PlayHatchingAnim(int parAvatarModelId);
    static engine::Routine DelayPlayBirthAnim(QPointer<engine::Animator> parYakAnimator);

protected:
    void ConcreteAwake() override;
    void OnConcreteEnable() override;
    void UpdateUi() override {}

private:
    /// Where the avatar that hatched is placed: the dock that the scenery marks next to its animator.
    QQuickItem* AvatarDock() const;

    QPointer<ItemVisualLayout> hatchedAvatar;
};

/// Up to two friends invited by address, and the quest that goes with the event.
class InviteYourFriendEventLayout : public CommunityEventLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::DailyQuestLayout, questLayout);
    LINK(Kestrom::MobileFriendlyTextInput, firstEmailInputField);
    LINK(Kestrom::MobileFriendlyTextInput, secondEmailInputField);
    LINK(Kestrom::Clickable, firstButton);
    LINK(Kestrom::Clickable, secondButton);
    LINK(QQuickItem, secondLockPanel);
    LINK(QQuickItem, firstSentPanel);
    LINK(QQuickItem, secondSentPanel);

public:
    static constexpr auto EMAIL_PATTERN = R"([-0-9a-zA-Z.+_]+@[-0-9a-zA-Z.+_]+\.[a-zA-Z]{2,4})";

    /// The event that this screen shows: the first one of a kind that the home screen has no banner for.
    static CommunityEvent* FindEvent();
    static bool IsValidEmail(const QString& parEmail);
    void OnSendFirstKey() { SendEventStepEmail(0, firstEmailInputField); }
    void OnSendSecondKey() { SendEventStepEmail(1, secondEmailInputField); }
    void SendEventStepEmail(int parStepIndex, MobileFriendlyTextInput* parEmailInputField);

    int completedStepCount = 0;

protected:
    void ConcreteAwake() override;
    void OnConcreteEnable() override;
    void OnDisableImplementation() override;
    void UpdateUi() override;

private:
    bool isUiSetUp = false;
};

} // namespace Kestrom
