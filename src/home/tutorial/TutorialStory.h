#pragma once

#include "home/tutorial/TutorialManager.h"

namespace Kestrom {

/// The ordered steps of one story, and the step it has reached.
class TutorialStory : public engine::Node {
    Q_OBJECT

public:
    using Predicate = TutorialHint::Predicate;
    using TextFunction = TutorialHint::TextFunction;
    using Action = TutorialHint::Action;

    void AddStep(TutorialKeywordType parKeyword, Predicate parEndPredicate = {}, TextFunction parCustomTextFunc = {},
                 Action parEndAction = {});
    void SetStoryType(TutorialManager::StoryType parStoryType);
    TutorialManager::StoryType GetStoryType() const { return storyType; }
    const QList<TutorialKeywordType>& GetSteps() const { return tutorialHints; }
    int GetStepIndex() const { return tutorialHintIndex; }

    void StartStory();
    void DisplayCurrentStory(TutorialKeywordType parTutorialKeywordTypeHint);
    void NextHint(TutorialHint* parTutorialHint);
    bool HasNextHint() const { return tutorialHintIndex + 1 < tutorialHints.size(); }
    bool IsNextHintAvailable() const;
    TutorialHint* GetNextHint() const;
    TutorialHint* GetCurrentHint() const { return currentTutorialHint; }
    /// For a step whose screen went once it was done: goes on when the next screen has its hint, and ends the
    /// story if the player leaves before that.
    void WaitForNextHint(Predicate parEndCondition);

private:
    static constexpr double SECONDS_TO_WAIT_FOR_A_HINT = 2;

    static engine::Routine AwaitMissingHint(QPointer<TutorialStory> parStory, TutorialKeywordType parKeyword);
    void Show(TutorialKeywordType parTutorialKeywordTypeHint);

    TutorialManager::StoryType storyType = TutorialManager::StoryType::TUTORIAL_STORY_FIRST_FORMULA;
    QList<TutorialKeywordType> tutorialHints;
    QMap<TutorialKeywordType, Predicate> tutorialHintEndConditions;
    QMap<TutorialKeywordType, TextFunction> tutorialHintCustomTexts;
    QMap<TutorialKeywordType, Action> tutorialHintEndActions;
    qint32 tutorialHintIndex = 0;
    QPointer<TutorialHint> currentTutorialHint;
};

} // namespace Kestrom
