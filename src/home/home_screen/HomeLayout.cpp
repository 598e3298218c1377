/*
 * Fills the home screen's event, recruiting and news slots and sets the medallion's panels from
 * the account's data. Enabling the layout subscribes to the data rooms and brings everything up to
 * date once. A change in the events hides their panels and stops the refresh routine; the next
 * frame starts it again if there are events, and it then shows them every 30 seconds. News buttons
 * are dealt out last, since they get only the slots that the others leave. An account must be
 * present before the layout is enabled.
 */
#include "home/home_screen/HomeLayout.h"

#include "app/Configuration.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/states/HomeState.h"
#include "collection/deck_selection/DeckSelectionSceneLayout.h"
#include "data/ResourceManager.h"
#include "data/records/Account.h"
#include "data/records/CommunityEvent.h"
#include "data/records/MarketItem.h"
#include "data/store/DataManager.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "home/home_screen/HomeStatLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

using engine::Subscribe;

constexpr double EVENT_REFRESH_PERIOD = 30;
constexpr int BEAST_MINUTE = 50;
constexpr auto MEDAL_PROGRESSION_PROPERTY = "warEffortMedalProgression";

// Takes the name of a setting, not a link. A setting with no text makes the click do nothing.
void OpenLink(const QString& parSetting) {
    if (const QString locLink = Configuration::Current().Text(parSetting); !locLink.isEmpty())
        engine::ThisDevice().OpenLink(locLink);
}

const Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

RecordRoom* OwnedItems() {
    return DataManager::Get().GetRoom<RecordRoom>(DataManager::DATAROOM_NAME_ID_OWNED_MARKET_ITEMS);
}

DataRoom<CommunityEvent>* Events() {
    return DataManager::Get().GetRoom<DataRoom<CommunityEvent>>(DataManager::DATAROOM_NAME_ID_COMMUNITY_EVENTS);
}

} // namespace

void HomeLayout::OnCreate() {
    recruitFriendButton->AddClickListener(this, &HomeLayout::OnRecruitFriendButton);
    tournamentEventPanel->button->AddClickListener(this, &HomeLayout::OnTournamentButton);
    eggHatchingEventPanel->button->AddClickListener(this, &HomeLayout::OnEggHatchingButton);
    medallionNewsButton->AddClickListener(this, [] { OpenLink(WAR_EFFORT_URL); });
}

void HomeLayout::OnEnable() {
    WhileEnabled(Subscribe(OwnedItems(), &RecordRoom::onAdd, this, &HomeLayout::UpdateMedalStatus));
    if (const PropertyData* locProgression = DataManager::Get().GetProperty(MEDAL_PROGRESSION_PROPERTY))
        WhileEnabled(Subscribe(locProgression, &Data::onSet, this, &HomeLayout::UpdateMedalStatus));
    // Subscriptions report only later changes, so the present state is read once here, including
    // what changed while the screen was disabled.
    UpdateMedalStatus();

    for (const auto locEvent : {&RecordRoom::onAdd, &RecordRoom::onRemove})
        WhileEnabled(Subscribe(Events(), locEvent, this, &HomeLayout::UpdateEventStatus));
    UpdateEventStatus();
    ShowStatistics(true);
}

void HomeLayout::OnDisable() {
    ShowStatistics(false);
}

void HomeLayout::ShowStatistics(bool parIsShown) {
    if (HomeStatLayout* locStatistics = GuiManager::Get().GetHomeStatLayout())
        locStatistics->isOnHomeScreen = parIsShown;
}

void HomeLayout::OnFrame() {
    // Covers both the first start and the restart after UpdateEventStatus has stopped the routine.
    // With no events it stays idle, and the news slots keep what UpdateEventStatus gave them.
    if (!currentCommunityEvents.isEmpty() && !refreshRoutine.IsRunning())
        refreshRoutine = StartRoutine(RefreshEventsRoutine());
}

void HomeLayout::OnRecruitFriendButton() {
    OpenLink("recruitFriendUrl");
}

void HomeLayout::OnTournamentButton() {
    // Started on the application manager rather than on this layout, so the sign-up flow is not
    // one of this screen's own routines.
    ApplicationManager::applicationManager->StartRoutine(DeckSelectionSceneLayout::SelectTournamentSignUpGui());
}

void HomeLayout::OnEggHatchingButton() {
    // The event may have left the list since the panel was shown, so the press counts only while
    // an egg-hatching event is still listed.
    if (std::ranges::count(currentCommunityEvents, CommunityEventType::EGG_HATCHING,
                           &CommunityEvent::communityEventType))
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_EVENT);
}

void HomeLayout::UpdateMedalStatus() {
    const bool locIsShown = You().level >= HomeState::MIN_LEVEL_FOR_WAR_EFFORT_MEDALLION;
    engine::SetActive(medallionPanel, locIsShown);
    engine::SetActive(medallionNewsPanel, locIsShown);

    // Either bundle is enough to light the medallion; the on and off panels are always set to
    // opposite states.
    const bool locIsOwned = OwnedItems()->Contains(MarketItem::MARKET_ITEM_ID_ADVENTURE_POUCH_BUNDLE_BASIC) ||
                            OwnedItems()->Contains(MarketItem::MARKET_ITEM_ID_ADVENTURE_POUCH_BUNDLE_FULL);
    engine::SetActive(medallionOnPanel, locIsOwned);
    engine::SetActive(medallionOffPanel, !locIsOwned);

    // Only the property's presence matters, not its value: progress is 1 with the light on, or 0
    // with it off.
    const bool locHasProgress = DataManager::Get().GetProperty(MEDAL_PROGRESSION_PROPERTY) != nullptr;
    medallionProgress = locHasProgress ? 1 : 0;
    engine::SetActive(medallionTierOneLightPanel, locHasProgress);
}

void HomeLayout::UpdateEventStatus() {
    // Stopped before the list is replaced, so that the next run begins with the new events at once
    // instead of waiting out the rest of the old period.
    refreshRoutine.Stop();
    currentCommunityEvents = Events()->GetDatas();
    // The later steps only ever switch these three on, so this is where an ended event or a lost
    // right to recruit takes its panel away.
    eggHatchingEventPanel->SetActive(false);
    tournamentEventPanel->SetActive(false);
    recruitFriendButton->SetActive(false);
    RefreshDisplayedEvents();
}

engine::Routine HomeLayout::RefreshEventsRoutine() {
    for (;;) {
        // The wait lies outside this loop, so the routine never pauses halfway through the list
        // while a room change replaces it.
        for (const CommunityEvent* locEvent : std::as_const(currentCommunityEvents))
            ShowEvent(*locEvent);
        // Has to follow the loop, because it counts the panels that the loop has just switched on.
        RefreshDisplayedEvents();
        co_await engine::Seconds{EVENT_REFRESH_PERIOD};
    }
}

void HomeLayout::ShowEvent(const CommunityEvent& parEvent) {
    if (parEvent.communityEventType == CommunityEventType::TOURNAMENT) {
        tournamentEventPanel->SetActive(true);
        const QString locSprite = parEvent.image.isEmpty() ? QString() : ResourceManager::GetSprite(parEvent.image);
        // An event without an image, or whose image yields no sprite, gets the panel's default.
        // Setting it each time also clears the sprite of an earlier tournament.
        tournamentEventPanel->button->SetSprite(locSprite.isEmpty() ? tournamentEventPanel->GetDefaultButtonSprite()
                                                                    : locSprite);
    } else if (parEvent.communityEventType == CommunityEventType::EGG_HATCHING) {
        eggHatchingEventPanel->RefreshEventEnd(parEvent.endTime);
        eggHatchingEventPanel->SetActive(true);
        for (const auto* locStep : DataManager::Get().GetDatas<CommunityEventProgression>(
                 DataManager::DATAROOM_NAME_ID_COMMUNITY_EVENT_PROGRESSIONS)) {
            if (locStep->communityEventId != parEvent.id)
                continue;
            // Each step of this event sets the tag anew, so the last one in the room's order
            // decides. With no steps the tag is left as it was.
            if (locStep->stepIndex == 1)
                eggHatchingEventPanel->ShowEventTag();
            else
                eggHatchingEventPanel->HideEventTag();
        }
    }
}

void HomeLayout::RefreshDisplayedEvents() {
    if (You().canSetRecruiter)
        recruitFriendButton->SetActive(true);
    int locUsed = int(recruitFriendButton->IsActiveSelf()) + int(tournamentEventPanel->IsActiveSelf()) +
                  int(eggHatchingEventPanel->IsActiveSelf());
    for (NewsButton* locNews : std::as_const(newsButtons)) {
        // With recruiting and a tournament shown the count starts at 2: the first news button
        // takes the third slot, and the second finds 3 and is hidden. With all three shown, no
        // news appears.
        if (locUsed++ < DISPLAYED_EVENT_COUNT)
            InitialiseNewsButton(*locNews);
        else
            locNews->quorinButtonDock->SetActive(false);
    }
}

void HomeLayout::InitialiseNewsButton(NewsButton& parNewsButton) {
    QuorinButtonDock& locDock = *parNewsButton.quorinButtonDock;
    // This runs again at every refresh. Without the check each pass would add another listener,
    // and one click would open the link several times. The listener keeps the setting's name and
    // looks up the link when clicked.
    if (!locDock.HasListeners())
        locDock.AddClickListener(this, [locSetting = parNewsButton.newsUrl] { OpenLink(locSetting); });
    locDock.SetSprite(parNewsButton.newsSprite);
    locDock.SetText(parNewsButton.buttonKeyword);
    locDock.SetActive(true);
}

void HomeBeastApparition::OnFrame() {
    if (!GameStateManager::Get().IsCurrentState<HomeState>())
        return;
    // Uses the minute of the player's local time alone, so it holds in every hour: 14:49 is too
    // early, 14:50 to 14:59 is in time, and 15:00 is out again.
    const bool locIsTime = engine::FrameLoop::Get().WallClock().toLocalTime().time().minute() >= BEAST_MINUTE;
    engine::Log::Info(locIsTime ? "It's time" : "it's not time");
}

} // namespace Kestrom
