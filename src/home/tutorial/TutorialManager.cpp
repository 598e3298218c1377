/*
 * Builds the tutorial stories as ordered lists of steps, decides which one is due and runs one at
 * a time. Hints enter themselves in a table by keyword as their screens wake, so a story names its
 * steps by keyword and the hint is looked up from there. The static screen checks serve as the end
 * conditions of the steps. A story is recorded as seen in the player preferences when it starts,
 * and it leaves the register when it ends. InitialiseTutorials has to run before a story can be
 * due, since the register is empty until then.
 */
#include "home/tutorial/TutorialManager.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/states/States.h"
#include "collection/browser/CollectionLayout.h"
#include "collection/editor/DeckContentLayout.h"
#include "data/LocalPlayerPrefs.h"
#include "data/cards/Card.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "home/tutorial/TutorialStory.h"
#include "link/actions/Scheduler.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {
namespace {

using enum TutorialKeywordType;
using Story = TutorialManager::StoryType;

// True while the game is in state T, and false while there is no state manager yet. Each
// instantiation is a plain function without arguments, so its address can be handed to AddStep as
// an end condition.
template <class T>
bool IsCurrent() {
    return ApplicationManager::gameStateManager && GameStateManager::Get().IsCurrentState<T>();
}

// The cast gives null when the bar is missing or is of another type, and the menu then counts as
// closed.
bool IsMobileMainMenuShown() {
    const auto* locBar = qobject_cast<const TopBarLayout*>(GuiManager::Get().topBarLayout.data());
    return locBar && locBar->IsMobileMainMenuShown();
}

} // namespace

// For callers that need the manager to exist. Code that may run without one tests the
// ApplicationManager pointer first, as StartIfDue does.
TutorialManager& TutorialManager::Get() {
    return engine::Require(ApplicationManager::tutorialManager, "tutorial manager");
}

// Does nothing without a manager, so screens can call it at any time.
// MIN_LEVEL_TO_DISABLE_TUTORIAL is the first account level at which the story no longer starts.
void TutorialManager::StartIfDue(StoryType parStoryType) {
    TutorialManager* locManager = ApplicationManager::tutorialManager;
    if (locManager && locManager->ShouldShowTutorial(parStoryType, MIN_LEVEL_TO_DISABLE_TUTORIAL))
        locManager->StartTutorialStory(parStoryType);
}

// Offers the stories that depend on completed quests. When both are due, the deck edition story
// wins because it is asked first: the second call then finds a story running and returns before it
// is marked as seen, so it stays due for a later call.
void TutorialManager::StartSoloStoriesIfDue() {
    constexpr qint64 QUEST_OF_THE_NEW_CARD = 6;
    constexpr qint64 QUEST_OF_THE_SECOND_BLUEPRINT = 8;
    constexpr qint64 NEW_CARD = 60;
    if (!ApplicationManager::tutorialManager || !ApplicationManager::dataManager)
        return;
    const DataManager& locData = DataManager::Get();
    const auto* locQuests = locData.GetRoom<RecordRoom>(DataManager::DATAROOM_NAME_ID_COMPLETED_QUESTS);
    const DataRoomDecks& locDecks = *locData.GetDecks();
    // Above this number of decks neither story starts; exactly MAX_DECKS_FOR_A_STORY decks still
    // passes.
    if (locDecks.GetDeckCount() > MAX_DECKS_FOR_A_STORY)
        return;
    if (locQuests->Contains(QUEST_OF_THE_NEW_CARD)) {
        const Card* locCard = locData.GetData<Card>(NEW_CARD);
        const int locOwned = locCard ? locData.GetCollection()->GetCollectionQuantity(locCard, true) : 0;
        // The story has the player open a deck and swap a card, so it needs both a copy of the
        // card and a deck to point at. TargetDeckId gives -1 when no deck fits, and a card missing
        // from the data counts as zero copies.
        if (locOwned >= 1 && TutorialElementDeck::TargetDeckId() >= 0)
            StartIfDue(Story::TUTORIAL_STORY_DECK_EDITION);
    }
    if (locQuests->Contains(QUEST_OF_THE_SECOND_BLUEPRINT))
        StartIfDue(Story::TUTORIAL_STORY_SECOND_FORMULA);
}

// The enumerator's name is the preference key. Renaming an enumerator therefore loses the record
// of players who have already seen that story.
QString TutorialManager::KeyOf(StoryType parStoryType) {
    return engine::EnumName(parStoryType);
}

void TutorialManager::InitialiseTutorials() {
    // The running story is spared because it is still showing its steps and currenTutorialStory
    // refers to it. EndTutorialStory destroys it later.
    for (TutorialStory* locOld : registeredTutorialStories)
        if (locOld != currenTutorialStory)
            engine::Destroy(locOld);
    registeredTutorialStories.clear();
    // Read once for all the stories, so the menu step is either in them or not until they are
    // built again.
    const bool locIsMobile = MobileFriendlyTransformManager::IsMobile();
    // On a small screen the collection button sits in the main menu, which has to be opened first.
    const auto locAddMenuStep = [locIsMobile](TutorialStory* parStory) {
        if (locIsMobile)
            parStory->AddStep(COMMON_HIT_TOP_BAR_MAINMENU_BUTTON, &IsMobileMainMenuShown);
    };

    // The steps run in the order added. A condition describes the result of the player's action,
    // usually the arrival of the next screen, so each one must match the place where the following
    // hint stands. Steps without a condition name no such state to wait for.
    TutorialStory* locFirst = CreateTutorialStory(Story::TUTORIAL_STORY_FIRST_FORMULA);
    locFirst->AddStep(FIRST_FORMULA_TUTORIAL_HOME_PAGE_UNLOCKED);
    locAddMenuStep(locFirst);
    locFirst->AddStep(COMMON_HIT_TOP_BAR_COLLECTION_BUTTON, &IsCurrent<CollectionState>);
    locFirst->AddStep(COMMON_HIT_COLLECTION_NEW_DECK_BUTTON, &IsBlueprintSelectionScreenDisplayed);
    locFirst->AddStep(FIRST_FORMULA_TUTORIAL_HIT_BLUEPRINT_01_SELECT_BUTTON, &IsBlueprintEditionScreenDisplayed);
    locFirst->AddStep(COMMON_HIT_BLUEPRINT_CREATE_BUTTON, &IsDeckEditionScreenDisplayed);
    locFirst->AddStep(COMMON_HIT_DECK_EDITION_SAVE_BUTTON, &IsCollectionScreenDisplayed);
    locFirst->AddStep(FIRST_FORMULA_TUTORIAL_HIT_COLLECTION_BACK_BUTTON, &IsPlayButtonDisplayed);
    locFirst->AddStep(FIRST_FORMULA_TUTORIAL_HIT_HOME_PLAY_BUTTON, &IsCurrent<PlayMenuState>);
    locFirst->AddStep(FIRST_FORMULA_TUTORIAL_HIT_PLAY_SOLO_BUTTON, &IsCurrent<SoloState>);
    locFirst->AddStep(FIRST_FORMULA_TUTORIAL_HINT_BEAT_YOUR_FIRST_OPPONENT);

    TutorialStory* locDeck = CreateTutorialStory(Story::TUTORIAL_STORY_DECK_EDITION);
    locDeck->AddStep(DECK_EDITION_TUTORIAL_NEW_CARD_RECEIVED_GOT_IT);
    locAddMenuStep(locDeck);
    locDeck->AddStep(COMMON_HIT_TOP_BAR_COLLECTION_BUTTON, &IsCurrent<CollectionState>);
    locDeck->AddStep(DECK_EDITION_TUTORIAL_HIT_PLAYER_DECK, &IsDeckEditionScreenDisplayed);
    locDeck->AddStep(DECK_EDITION_TUTORIAL_REMOVE_ANY_CARD_FROM_DECK, &HasCardBeenRemovedFromDeck);
    // The empty third argument leaves the text to the hint itself; the fourth is an action that
    // goes with the step.
    locDeck->AddStep(DECK_EDITION_TUTORIAL_ADD_A_CARD_TO_DECK, &IsDeckComplete, {}, &ResetCollectionScrollbar);
    locDeck->AddStep(COMMON_HIT_DECK_EDITION_SAVE_BUTTON, &IsCollectionScreenDisplayed);

    TutorialStory* locSecond = CreateTutorialStory(Story::TUTORIAL_STORY_SECOND_FORMULA);
    locSecond->AddStep(SECOND_FORMULA_TUTORIAL_NEW_FORMULA_RECEIVED_GOT_IT);
    locAddMenuStep(locSecond);
    locSecond->AddStep(COMMON_HIT_TOP_BAR_COLLECTION_BUTTON, &IsCurrent<CollectionState>);
    locSecond->AddStep(COMMON_HIT_COLLECTION_NEW_DECK_BUTTON, &IsBlueprintSelectionScreenDisplayed);
    locSecond->AddStep(SECOND_FORMULA_TUTORIAL_HIT_BLUEPRINT_02_SELECT_BUTTON, &IsBlueprintEditionScreenDisplayed);
    locSecond->AddStep(SECOND_FORMULA_TUTORIAL_NOT_COMPLETED_FORMULA_HINT, &IsDeckEditionScreenDisplayed);
    locSecond->AddStep(SECOND_FORMULA_TUTORIAL_HIT_BLUEPRINT_CREATE_BUTTON, &IsDeckEditionScreenDisplayed);
    locSecond->AddStep(SECOND_FORMULA_TUTORIAL_FINISH_DECK_GOT_IT);

    TutorialStory* locCrafting = CreateTutorialStory(Story::TUTORIAL_STORY_CRAFTING);
    locCrafting->AddStep(CRAFTING_TUTORIAL_HIT_CRAFT_MODE_BUTTON, &IsInCraftMode);
    // Here the condition is empty, and the text is computed so that it can hold the player's
    // current amount.
    locCrafting->AddStep(CRAFTING_TUTORIAL_EXPLAIN_MEMORIA_COUNT, {}, &GetCustomMemoriaCount);
    locCrafting->AddStep(CRAFTING_TUTORIAL_MEMORIA_USAGE_GOT_IT);

    TutorialStory* locBattle = CreateTutorialStory(Story::TUTORIAL_STORY_BATTLE);
    for (const TutorialKeywordType locStep : {BATTLE_TUTORIAL_PRACTICE_MODE_HINT, BATTLE_TUTORIAL_CASUAL_MODE_HINT,
                                              BATTLE_TUTORIAL_RANKED_MODE_HINT, BATTLE_TUTORIAL_CHOOSE_MODE_GOT_IT})
        locBattle->AddStep(locStep);

    TutorialStory* locPouch = CreateTutorialStory(Story::TUTORIAL_STORY_ADVENTURE_POUCH);
    locPouch->AddStep(ADVENTURE_POUCH_AVAILABLE_GOT_IT);
    locPouch->AddStep(ADVENTURE_POUCH_MEDALLION_GOT_IT);

    TutorialStory* locShop = CreateTutorialStory(Story::TUTORIAL_STORY_SHOP);
    locShop->AddStep(SHOP_TUTORIAL_BATTLE_CHEST_HINT);
    locShop->AddStep(SHOP_TUTORIAL_MYTHIC_CHEST_HINT);

    TutorialStory* locPandora = CreateTutorialStory(Story::TUTORIAL_STORY_PANDORA);
    for (const TutorialKeywordType locStep :
         {PANDORA_TUTORIAL_PRACTICE_COIN_HINT, PANDORA_TUTORIAL_FULL_COIN_HINT, PANDORA_TUTORIAL_REWARD_GOT_IT})
        locPandora->AddStep(locStep);

    CreateTutorialStory(Story::TUTORIAL_STORY_DAILY_REWARDS)->AddStep(DAILY_REWARDS_TUTORIAL_GOT_IT);
}

// The manager is the parent of the new story. The register holds one story per type, so the old
// entries are cleared before the stories are built anew.
TutorialStory* TutorialManager::CreateTutorialStory(StoryType parStoryType) {
    auto* locStory = engine::CreateNode<TutorialStory>(this);
    locStory->SetStoryType(parStoryType);
    registeredTutorialStories.insert(parStoryType, locStory);
    return locStory;
}

bool TutorialManager::HasTutorialRunning() const {
    return currenTutorialStory != nullptr;
}

TutorialStory* TutorialManager::GetCurrentStory() const {
    return currenTutorialStory;
}

// A story is due when it is registered, has no seen mark and the account is below the level limit.
// With a limit of 5, level 4 passes and level 5 does not. Without an account the level is unknown
// and the answer is false.
bool TutorialManager::ShouldShowTutorial(StoryType parStoryType, int parMinLevelToDisableTutorial) const {
    if (!registeredTutorialStories.contains(parStoryType) || LocalPlayerPrefs::HasKey(KeyOf(parStoryType)))
        return false;
    // A limit of zero or less switches the level test off, so no account is needed either.
    if (parMinLevelToDisableTutorial <= 0)
        return true;
    const Account* locAccount = ApplicationManager::dataManager ? DataManager::Get().GetYouAccount() : nullptr;
    return locAccount && locAccount->level < parMinLevelToDisableTutorial;
}

void TutorialManager::StartTutorialStory(StoryType parStoryType) {
    if (currenTutorialStory)
        return;
    TutorialStory* locStory = registeredTutorialStories.value(parStoryType);
    if (!locStory) {
        engine::Log::Warning("Tutorial story " + KeyOf(parStoryType) + " is not registered");
        return;
    }
    // Set before StartStory, so whatever the start reaches already finds a story running.
    currenTutorialStory = locStory;
    // Marked at the start and not at the end, so a story cut short by a match or by closing the
    // game does not come back. ShouldShowTutorial looks for the key alone; the value 1 is not read
    // there.
    LocalPlayerPrefs::SetInt(KeyOf(parStoryType), 1);
    LocalPlayerPrefs::Save();
    locStory->StartStory();
}

// Takes the story out of the register and destroys it, so its type must be read before the Destroy
// call. The type is then no longer due until InitialiseTutorials builds it again, whatever the
// preferences say.
void TutorialManager::EndTutorialStory(TutorialStory* parTutorialStory) {
    if (!parTutorialStory)
        return;
    engine::Log::Info("The tutorial story " + KeyOf(parTutorialStory->GetStoryType()) + " ends");
    registeredTutorialStories.remove(parTutorialStory->GetStoryType());
    engine::Destroy(parTutorialStory);
    if (currenTutorialStory == parTutorialStory)
        currenTutorialStory = nullptr;
    // Lets the scheduler work through the actions that have been waiting, now that the story is
    // over.
    if (ApplicationManager::scheduler)
        ApplicationManager::scheduler->StartRoutine(ApplicationManager::scheduler->EmptyWaitingActionsInScheduler());
}

void TutorialManager::OnFrame() {
    // A match takes the player away from every screen that a story points into.
    if (currenTutorialStory && IsCurrent<IngameState>()) {
        engine::Log::Info("A match ends the tutorial story " + KeyOf(currenTutorialStory->GetStoryType()));
        // The hint and the modal background are put away first, because the story that leads to
        // the hint is destroyed just below.
        if (TutorialHint* locHint = currenTutorialStory->GetCurrentHint())
            locHint->ResetLayout();
        if (ApplicationManager::guiManager)
            GuiManager::Get().GetDialogManager()->HideTutorialModalBacground();
        EndTutorialStory(currenTutorialStory);
    }
}

// Deletes the seen marks only. A story that has already ended also has to be built again by
// InitialiseTutorials before it can start.
void TutorialManager::ResetTutorials() {
    // Counts through the enum's values up to TUTORIAL_STORY_DAILY_REWARDS, so a type added after
    // that one would keep its mark.
    for (int locValue = 0; locValue <= int(StoryType::TUTORIAL_STORY_DAILY_REWARDS); ++locValue)
        if (const QString locKey = KeyOf(StoryType(locValue)); LocalPlayerPrefs::HasKey(locKey))
            LocalPlayerPrefs::DeleteKey(locKey);
}

// A later hint with the same keyword takes the place of the earlier one. The keyword must not
// change while the hint is registered, because UnregisterTutorialHint finds the entry by it.
void TutorialManager::RegisterTutorialHint(TutorialHint* parTutorialHint) {
    tutorialHints.insert(parTutorialHint->GetTutorialKeyword(), parTutorialHint);
    parTutorialHint->SetDisplayTemplates(gotItTemplate, textArrowTemplate, animatedArrowTemplate);
}

void TutorialManager::UnregisterTutorialHint(TutorialHint* parTutorialHint) {
    // A screen that is going may still hold the hint that its successor has just registered.
    if (tutorialHints.value(parTutorialHint->GetTutorialKeyword()) == parTutorialHint)
        tutorialHints.remove(parTutorialHint->GetTutorialKeyword());
}

bool TutorialManager::HasHintByKeyword(TutorialKeywordType parHintKeyword) const {
    return GetHintByKeyword(parHintKeyword) != nullptr;
}

// Null when no hint with that keyword is registered, for example while its screen is not loaded.
TutorialHint* TutorialManager::GetHintByKeyword(TutorialKeywordType parTutorialKeyword) const {
    return tutorialHints.value(parTutorialKeyword);
}

bool TutorialManager::IsBlueprintSelectionScreenDisplayed() {
    const CollectionLayout* locRoot = CollectionLayout::Find();
    return IsCurrent<CollectionState>() && locRoot && locRoot->IsBlueprintSelectionScreenDisplayed();
}

bool TutorialManager::IsBlueprintEditionScreenDisplayed() {
    return IsCurrent<BlueprintEditionState>();
}

// Unlike the other collection checks, this one also holds while no collection layout is found:
// being in the collection state is then enough.
bool TutorialManager::IsDeckEditionScreenDisplayed() {
    const CollectionLayout* locRoot = CollectionLayout::Find();
    return IsCurrent<CollectionState>() && (!locRoot || locRoot->IsDeckEditionScreenDisplayed());
}

bool TutorialManager::IsCollectionScreenDisplayed() {
    const CollectionLayout* locRoot = CollectionLayout::Find();
    return IsCurrent<CollectionState>() && locRoot && locRoot->IsCollectionScreenDisplayed();
}

// Ends the step that leads back home, once the following hint has a button to stand on.
bool TutorialManager::IsPlayButtonDisplayed() {
    const auto* locBar = qobject_cast<const TopBarLayout*>(GuiManager::Get().topBarLayout.data());
    if (!IsCurrent<HomeState>() || !locBar)
        return false;
    // On a small screen the play button waits in the main menu, which the next step has the player open.
    const QuorinButtonDock* locMenuButton = locBar->mobileMenuButton;
    return locBar->IsPlayButtonActiveAndEnabled() || (MobileFriendlyTransformManager::IsMobile() && locMenuButton &&
                                                      locMenuButton->isVisible() && locMenuButton->interactable);
}

bool TutorialManager::IsInCraftMode() {
    const CollectionLayout* locRoot = CollectionLayout::Find();
    return IsCurrent<CollectionState>() && locRoot && locRoot->isVisible() && locRoot->IsInCraftingMode();
}

// True once at least one card is out: with a deckSize of 30, 29 cards pass and 30 do not. Without
// an open deck layout it is false, so the step keeps waiting.
bool TutorialManager::HasCardBeenRemovedFromDeck() {
    const CollectionLayout* locRoot = CollectionLayout::Find();
    const DeckContentLayout* locDeck = locRoot ? locRoot->GetDeckContentLayout() : nullptr;
    return locDeck && locDeck->GetCurrentDeckSize() <= locDeck->deckSize - 1;
}

// The counterpart of HasCardBeenRemovedFromDeck: the size must match exactly, so 30 of 30 passes
// while 29 or 31 does not.
bool TutorialManager::IsDeckComplete() {
    const CollectionLayout* locRoot = CollectionLayout::Find();
    const DeckContentLayout* locDeck = locRoot ? locRoot->GetDeckContentLayout() : nullptr;
    return locDeck && locDeck->GetCurrentDeckSize() == locDeck->deckSize;
}

// Does nothing when the collection screen or its card panel is absent.
void TutorialManager::ResetCollectionScrollbar() {
    if (const CollectionLayout* locRoot = CollectionLayout::Find(); locRoot && locRoot->cardCollectionPanel)
        locRoot->cardCollectionPanel->ResetScrollbar();
}

// Fills the account's dusts into the localised text, or 0 when there is no account.
QString TutorialManager::GetCustomMemoriaCount() {
    const Account* locAccount = DataManager::Get().GetYouAccount();
    return Localise("TUTORIAL_CRAFTING_EXPLAIN_MEMORIA_COUNT", locAccount ? locAccount->dusts : 0);
}

} // namespace Kestrom
