/*
 * Runs the community event screens from records in the data store. The base class forwards the
 * node's lifecycle to virtual hooks, starts the countdown from the frame update and swaps the two
 * parts around a timed camera move. Concrete screens pick currentCommunityEvent when enabled, and
 * the countdown and the sending of invitations depend on it. Player actions go out as commands on
 * the world connection, and the invitation screen redraws itself when the number of step records
 * changes.
 */
#include "economy/events/CommunityEventLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/CommunityEvent.h"
#include "data/records/DailyQuest.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "economy/daily/DailyQuestLayout.h"
#include "engine/scene/Objects.h"
#include "engine/time/FrameLoop.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/widgets/AnimatedToggleLayout.h"

#include <QRegularExpression>

namespace Kestrom {
namespace {

constexpr qint64 MAX_SHOWN_HOURS = 48;
// Seconds between refreshes. The text shows whole minutes, so it lags the clock by about half a
// minute at most.
constexpr double COUNTDOWN_PERIOD = 30;
constexpr double BIRTH_DELAY = 17;

qint64 Now() {
    return engine::FrameLoop::Get().WallClock().toMSecsSinceEpoch();
}

QList<CommunityEvent*> Events() {
    return DataManager::Get().GetDatas<CommunityEvent>(DataManager::DATAROOM_NAME_ID_COMMUNITY_EVENTS);
}

QList<CommunityEventProgression*> Steps() {
    return DataManager::Get().GetDatas<CommunityEventProgression>(
        DataManager::DATAROOM_NAME_ID_COMMUNITY_EVENT_PROGRESSIONS);
}

// A null control, or one that is not a Selectable, is left alone because the cast gives null.
void SetUsable(QQuickItem* parControl, bool parIsUsable) {
    if (auto* locSelectable = qobject_cast<Selectable*>(parControl))
        locSelectable->interactable = parIsUsable;
}

} // namespace

std::pair<qint64, qint64> CommunityEventLayout::CountdownOf(qint64 parEndTime, qint64 parNow) {
    // Milliseconds become whole minutes, with the rest dropped: 5,459,000 ms gives 90 minutes,
    // shown as 1 hour 30. Less than a minute gives 0 and 0, and 47 hours 59 minutes is the longest
    // time shown below the cap.
    const qint64 locMinutes = (parEndTime - parNow) / 60'000;
    if (locMinutes / 60 >= MAX_SHOWN_HOURS)
        return {MAX_SHOWN_HOURS, 0};
    return {locMinutes / 60, locMinutes % 60};
}

void CommunityEventLayout::ConcreteAwake() {
    engine::Subscribe(continueButton.data(), &Clickable::onClick, this, &CommunityEventLayout::OnEventContinueButton);
    engine::Subscribe(backButton.data(), &Clickable::onClick, this, &CommunityEventLayout::OnEventBackButton);
}

void CommunityEventLayout::OnConcreteEnable() {
    engine::SetActive(errorPanel, false);
    engine::SetActive(firstPartPanel, true);
    engine::SetActive(secondPartPanel, false);
}

void CommunityEventLayout::OnDisableImplementation() {
    // Clearing the event also removes the condition under which OnFrame starts a countdown, and
    // resetting the flag below lets the next enable start a new one.
    currentCommunityEvent = nullptr;
    countdown.Stop();
    countdown = {};
    isCountdownHeld = false;
}

void CommunityEventLayout::OnFrame() {
    // The event and its end time are checked each frame, so the countdown can start whenever they
    // become known; an end time of 0 or less means none. The flag allows one start per enable,
    // which also keeps an expired event from sending the player home again on each frame.
    if (currentCommunityEvent && currentCommunityEvent->endTime > 0 && !countdown.IsRunning() && !isCountdownHeld) {
        isCountdownHeld = true;
        countdown = StartRoutine(UpdateEventTimeRoutine());
    }
    UpdateUi();
}

void CommunityEventLayout::OnEventContinueButton() {
    // Cancels a camera move still under way; otherwise its routine would later show its own part
    // on top of the one now asked for. The countdown is stopped as well.
    StopAllRoutines();
    StartRoutine(OnEventContinueButtonRoutine());
}

void CommunityEventLayout::OnEventBackButton() {
    StopAllRoutines();
    StartRoutine(OnEventBackButtonRoutine());
}

engine::Routine CommunityEventLayout::OnEventContinueButtonRoutine() {
    if (sceneAnimator && !toSubjectCameraTrigger.isEmpty())
        sceneAnimator->SetTrigger(toSubjectCameraTrigger);
    // Both parts stay hidden while the camera travels. The wait applies even when there is no
    // trigger to fire.
    engine::SetActive(firstPartPanel, false);
    engine::SetActive(secondPartPanel, false);
    co_await engine::Seconds{toSubjectTravellingTime};
    engine::SetActive(secondPartPanel, true);
}

engine::Routine CommunityEventLayout::OnEventBackButtonRoutine() {
    if (sceneAnimator && !fromSubjectCameraTrigger.isEmpty())
        sceneAnimator->SetTrigger(fromSubjectCameraTrigger);
    // The way back mirrors the way in: its own trigger and travelling time, then the first part
    // again.
    engine::SetActive(firstPartPanel, false);
    engine::SetActive(secondPartPanel, false);
    co_await engine::Seconds{fromSubjectTravellingTime};
    engine::SetActive(firstPartPanel, true);
}

engine::Routine CommunityEventLayout::UpdateEventTimeRoutine() {
    engine::SetActive(eventCountdownText, true);
    // currentCommunityEvent is a QPointer, so the loop also ends if the record is deleted during a
    // wait.
    while (currentCommunityEvent) {
        // The end is noticed only on a refresh, so the player may be sent home up to about
        // COUNTDOWN_PERIOD seconds late.
        if (currentCommunityEvent->endTime - Now() < 0) {
            engine::SetActive(eventCountdownText, false);
            GameStateManager::Get().HandleMessage(MessageType::GO_TO_HOME);
            co_return;
        }
        const auto [locHours, locMinutes] = CountdownOf(currentCommunityEvent->endTime, Now());
        if (eventCountdownText)
            eventCountdownText->SetText(Localise("MAINMENU_BUTTON_EVENT_END_TIME", locHours, locMinutes));
        co_await engine::Seconds{COUNTDOWN_PERIOD};
    }
}

void CommunityEventLayout::DisplayErrorMessage(const QString& parErrorMessage) {
    if (errorPanel)
        errorPanel->DisplayErrorMessage(parErrorMessage);
}

void EggHatchingEventLayout::ConcreteAwake() {
    // OnCreate calls only the most derived override, so the base must be called here for the
    // continue and back buttons to work.
    CommunityEventLayout::ConcreteAwake();
    engine::Subscribe(hatchButton.data(), &Clickable::onClick, this, &EggHatchingEventLayout::OnHatchingEggClick);
}

void EggHatchingEventLayout::OnConcreteEnable() {
    const QList<CommunityEvent*> locEvents = Events();
    const auto locEvent =
        std::ranges::find(locEvents, CommunityEventType::EGG_HATCHING, &CommunityEvent::communityEventType);
    // Without an egg event the screen is left as it was and currentCommunityEvent is not set.
    // Without a step record, further down, the parts are reset but the text and buttons keep their
    // state.
    if (locEvent == locEvents.end())
        return;
    currentCommunityEvent = *locEvent;
    CommunityEventLayout::OnConcreteEnable();

    const QList<CommunityEventProgression*> locSteps = Steps();
    const auto locStep = std::ranges::find(locSteps, (*locEvent)->id, &CommunityEventProgression::communityEventId);
    if (locStep == locSteps.end())
        return;
    if ((*locStep)->stepIndex == STEP_PENDING_HATCHING) {
        toSubjectCameraTrigger = "Egg";
        engine::SetActive(backButton, false);
        engine::SetActive(hatchButton, true);
        // Goes straight to the egg as if continue had been pressed. The trigger must be set before
        // this call, since the routine reads it, and the base reset must have run, or it would
        // bring the first part back. The countdown is not lost, as OnFrame starts it later.
        OnEventContinueButton();
        return;
    }
    hasEgg = DataManager::Get().GetRoom<RecordRoom>(DataManager::DATAROOM_NAME_ID_AVATARS)->Contains(EGG_AVATAR_ID);
    if (eventText)
        eventText->SetText(Localise(hasEgg ? "EVENT_EGG_HATCHING_NO_EGG" : "EVENT_EGG_HATCHING_HAS_EGG"));
    // Both triggers are written on each enable that gets here, replacing what the hatching branch
    // or an earlier visit left in the fields.
    toSubjectCameraTrigger = hasEgg ? "Egg" : "NoEgg";
    fromSubjectCameraTrigger = hasEgg ? "EggCamUp" : "NoEggCamUp";
    engine::SetActive(backButton, true);
    engine::SetActive(hatchButton, false);
}

void EggHatchingEventLayout::OnHatchingEggClick() {
    // The click only sends the request; the animation is started separately through
    // PlayHatchingAnim.
    engine::Require(ApplicationManager::worldNetworkManager, "world connection").SendCommand("requestEggHatch");
}

QQuickItem* EggHatchingEventLayout::AvatarDock() const {
    // The result is null when there is no animator or no Docker beneath its item.
    const Docker* locDocker =
        sceneAnimator ? engine::GetComponentInChildren<Docker>(sceneAnimator->Item(), true) : nullptr;
    return locDocker ? locDocker->dock : nullptr;
}

engine::Routine EggHatchingEventLayout::PlayHatchingAnim(int parAvatarModelId) {
    QPointer<EggHatchingEventLayout> locSelf = this;
    QQuickItem* const locDock = AvatarDock();
    engine::SetActive(hatchButton, false);
    // An avatar from an earlier run is removed first, so that the dock does not hold two.
    if (hatchedAvatar)
        engine::Destroy(hatchedAvatar);
    hatchedAvatar =
        CosmeticItemManager::Get().GetCosmeticItemInstanceById(CosmeticItemType::AVATAR, parAvatarModelId, locDock);
    if (hatchedAvatar) {
        engine::SetParent(hatchedAvatar, locDock);
        hatchedAvatar->setPosition({0, 0});
        hatchedAvatar->setScale(1);
        hatchedAvatar->setRotation(0);
        engine::SetActive(hatchedAvatar, true);
    }
    if (sceneAnimator)
        sceneAnimator->SetTrigger("Hatching");
    if (hatchedAvatar)
        if (auto* locAnimator = engine::GetComponent<engine::Animator>(hatchedAvatar))
            StartRoutine(DelayPlayBirthAnim(locAnimator));
    co_await engine::Seconds{locSelf ? hatchAnimationDuration : 0};
}

engine::Routine EggHatchingEventLayout::DelayPlayBirthAnim(QPointer<engine::Animator> parYakAnimator) {
    co_await engine::Seconds{BIRTH_DELAY};
    // The avatar may be destroyed during the delay; the QPointer is then null and nothing is
    // triggered.
    if (parYakAnimator)
        parYakAnimator->SetTrigger("Hatch");
}

CommunityEvent* InviteYourFriendEventLayout::FindEvent() {
    for (CommunityEvent* locEvent : Events())
        if (locEvent->communityEventType != CommunityEventType::EGG_HATCHING &&
            locEvent->communityEventType != CommunityEventType::TOURNAMENT)
            return locEvent;
    return nullptr;
}

bool InviteYourFriendEventLayout::IsValidEmail(const QString& parEmail) {
    // Anchoring makes the whole text match, so an address inside a longer sentence is refused. The
    // part after the last dot must have two to four letters. The expression is built once and
    // reused.
    static const QRegularExpression EMAIL(QRegularExpression::anchoredPattern(EMAIL_PATTERN));
    return !parEmail.isEmpty() && EMAIL.match(parEmail).hasMatch();
}

void InviteYourFriendEventLayout::ConcreteAwake() {
    CommunityEventLayout::ConcreteAwake();
    engine::Subscribe(firstButton.data(), &Clickable::onClick, this, &InviteYourFriendEventLayout::OnSendFirstKey);
    engine::Subscribe(secondButton.data(), &Clickable::onClick, this, &InviteYourFriendEventLayout::OnSendSecondKey);
    // The enter key takes the same path as the button, including the check of the address.
    engine::Subscribe(firstEmailInputField.data(), &MobileFriendlyTextInput::onKeyboardEnter, this,
                      &InviteYourFriendEventLayout::OnSendFirstKey);
    engine::Subscribe(secondEmailInputField.data(), &MobileFriendlyTextInput::onKeyboardEnter, this,
                      &InviteYourFriendEventLayout::OnSendSecondKey);
}

void InviteYourFriendEventLayout::OnConcreteEnable() {
    // With no matching event this is null: the screen still opens, but it has no countdown, marks
    // no step and sends nothing.
    currentCommunityEvent = FindEvent();
    CommunityEventLayout::OnConcreteEnable();
}

void InviteYourFriendEventLayout::OnDisableImplementation() {
    CommunityEventLayout::OnDisableImplementation();
    // Forgetting the count and the flag makes the next enable set the screen up from the
    // beginning.
    completedStepCount = 0;
    isUiSetUp = false;
}

void InviteYourFriendEventLayout::UpdateUi() {
    const QList<CommunityEventProgression*> locSteps = Steps();
    // A screen shown before any step was taken is still to be set up once.
    if (locSteps.size() == completedStepCount && isUiSetUp)
        return;
    isUiSetUp = true;
    // Everything returns to the state before any step, so the result depends only on the records
    // read below.
    for (QQuickItem* locControl :
         {static_cast<QQuickItem*>(firstEmailInputField.data()), static_cast<QQuickItem*>(secondEmailInputField.data()),
          static_cast<QQuickItem*>(firstButton.data()), static_cast<QQuickItem*>(secondButton.data())})
        SetUsable(locControl, true);
    engine::SetActive(firstSentPanel, false);
    engine::SetActive(secondSentPanel, false);
    engine::SetActive(secondLockPanel, true);

    // Shows the first active quest that comes from a community event and has no unlock date; if
    // there is none, the quest row keeps its content.
    for (DailyQuest* locQuest : DataManager::Get().GetDatas<DailyQuest>(DataManager::DATAROOM_NAME_ID_DAILY_QUESTS))
        if (locQuest->source == DailyQuestSource::COMMUNITY_EVENT && locQuest->unlockDate.isEmpty() &&
            locQuest->status == DailyQuestStatus::ACTIVE) {
            if (questLayout)
                questLayout->SetData(locQuest);
            break;
        }

    for (const CommunityEventProgression* locStep : locSteps) {
        if (!currentCommunityEvent || locStep->communityEventId != currentCommunityEvent->id)
            continue;
        // The effects add up, one record per step, and each branch touches different controls, so
        // the order of records does not matter. Steps 1 and 2 together close the first invitation
        // and unlock the second; step 3 closes the second.
        if (locStep->stepIndex == 3) {
            SetUsable(secondEmailInputField, false);
            SetUsable(secondButton, false);
            engine::SetActive(secondSentPanel, true);
        } else if (locStep->stepIndex == 2) {
            engine::SetActive(secondLockPanel, false);
        } else if (locStep->stepIndex == 1) {
            SetUsable(firstEmailInputField, false);
            SetUsable(firstButton, false);
            engine::SetActive(firstSentPanel, true);
        }
    }
    // Counts the steps of all events, as the test at the top does; counting only this event's
    // steps could make the two differ for good and redraw on each frame.
    completedStepCount = int(locSteps.size());
    // An error stays visible until the next redraw, so a newly recorded step clears the message of
    // an earlier attempt.
    engine::SetActive(errorPanel, false);
}

void InviteYourFriendEventLayout::SendEventStepEmail(int parStepIndex, MobileFriendlyTextInput* parEmailInputField) {
    // A missing field reads as an empty address and so gets the same error as a malformed one.
    const QString locEmail = parEmailInputField ? QString(parEmailInputField->text) : QString();
    if (!IsValidEmail(locEmail))
        return DisplayErrorMessage(Localise("MAIL_INVALID"));
    if (!currentCommunityEvent)
        return;
    WorldNetworkManager& locWorld = engine::Require(ApplicationManager::worldNetworkManager, "world connection");
    // The parameters are appended before the command that carries them. Nothing is marked as sent
    // here; that happens in UpdateUi once a step record arrives.
    locWorld.AppendParameter("communityEventId", currentCommunityEvent->id);
    locWorld.AppendParameter("emailIndex", parStepIndex);
    locWorld.AppendParameter("email", locEmail);
    locWorld.SendCommand("eventStepEmail");
}

} // namespace Kestrom
