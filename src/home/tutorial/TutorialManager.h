#pragma once

#include "home/tutorial/TutorialHint.h"

namespace Kestrom {

class TutorialStory;

/// Builds the tutorial stories at each sign-in, runs one at a time, remembers per account which were started,
/// and keeps the hints that the loaded screens hold. Its item is the layer where hints draw, above the backdrop.
class TutorialManager : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, gotItTemplate);
    LINK(QQmlComponent, textArrowTemplate);
    LINK(QQmlComponent, animatedArrowTemplate);

public:
    enum class StoryType {
        TUTORIAL_STORY_FIRST_FORMULA,
        TUTORIAL_STORY_DECK_EDITION,
        TUTORIAL_STORY_SECOND_FORMULA,
        TUTORIAL_STORY_CRAFTING,
        TUTORIAL_STORY_BATTLE,
        TUTORIAL_STORY_ADVENTURE_POUCH,
        TUTORIAL_STORY_SHOP,
        TUTORIAL_STORY_PANDORA,
        TUTORIAL_STORY_DAILY_REWARDS,
    };
    Q_ENUM(StoryType)

    static constexpr int MIN_LEVEL_TO_DISABLE_TUTORIAL = 10;
    /// An account with more decks than this knows how to make one.
    static constexpr int MAX_DECKS_FOR_A_STORY = 6;

    /// The application's manager; a `Failure` before the root has published it.
    static TutorialManager& Get();
    /// The same test as `ShouldShowTutorial` with the usual level, and a start when it passes. Null-safe for screens
    /// shown before the root is complete.
    static void StartIfDue(StoryType parStoryType);
    /// The two stories that the solo screen offers once the quests that give their card and blueprint are won.
    static void StartSoloStoriesIfDue();

    void InitialiseTutorials();
    TutorialStory* CreateTutorialStory(StoryType parStoryType);
    bool ShouldShowTutorial(StoryType parStoryType, int parMinLevelToDisableTutorial) const;
    void StartTutorialStory(StoryType parStoryType);
    void EndTutorialStory(TutorialStory* parTutorialStory);
    bool HasTutorialRunning() const;
    TutorialStory* GetCurrentStory() const;
    TutorialStory* GetStory(StoryType parStoryType) const { return registeredTutorialStories.value(parStoryType); }
    void ResetTutorials();

    void RegisterTutorialHint(TutorialHint* parTutorialHint);
    void UnregisterTutorialHint(TutorialHint* parTutorialHint);
    bool HasHintByKeyword(TutorialKeywordType parHintKeyword) const;
    TutorialHint* GetHintByKeyword(TutorialKeywordType parTutorialKeyword) const;

    // What the steps wait for.
    static bool IsBlueprintSelectionScreenDisplayed();
    static bool IsBlueprintEditionScreenDisplayed();
    static bool IsDeckEditionScreenDisplayed();
    static bool IsCollectionScreenDisplayed();
    static bool IsPlayButtonDisplayed();
    static bool IsInCraftMode();
    static bool HasCardBeenRemovedFromDeck();
    static bool IsDeckComplete();
    static void ResetCollectionScrollbar();
    static QString GetCustomMemoriaCount();

protected:
    void OnFrame() override;

private:
    static QString KeyOf(StoryType parStoryType);

    QMap<StoryType, TutorialStory*> registeredTutorialStories;
    QMap<TutorialKeywordType, QPointer<TutorialHint>> tutorialHints;
    QPointer<TutorialStory> currenTutorialStory;
};

} // namespace Kestrom
