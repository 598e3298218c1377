/*
 * Plays the steps of a story in order, looking up each step's hint by keyword in `TutorialManager`
 * when its turn comes. `StartStory` begins at index 0, `NextHint` moves on, and past the last step
 * the story ends through the manager. A hint that is not registered yet is polled for once a
 * frame, either for a limited time or while a condition holds. The polling routines hold the story
 * by `QPointer`, since it can be deleted between two frames.
 */
#include "home/tutorial/TutorialStory.h"

#include "engine/text/Convert.h"
#include "engine/time/FrameLoop.h"

namespace Kestrom {

void TutorialStory::AddStep(TutorialKeywordType parKeyword, Predicate parEndPredicate, TextFunction parCustomTextFunc,
                            Action parEndAction) {
    // The list keeps the order of play, but the maps are keyed by keyword: two steps with one
    // keyword share the functions inserted last.
    tutorialHints.append(parKeyword);
    if (parEndPredicate)
        tutorialHintEndConditions.insert(parKeyword, std::move(parEndPredicate));
    if (parCustomTextFunc)
        tutorialHintCustomTexts.insert(parKeyword, std::move(parCustomTextFunc));
    if (parEndAction)
        tutorialHintEndActions.insert(parKeyword, std::move(parEndAction));
}

void TutorialStory::SetStoryType(TutorialManager::StoryType parStoryType) {
    storyType = parStoryType;
    setObjectName(QString("%1 Tutorial Story").arg(engine::EnumName(parStoryType)));
}

void TutorialStory::StartStory() {
    tutorialHintIndex = 0;
    DisplayCurrentStory(tutorialHints.value(0));
}

void TutorialStory::DisplayCurrentStory(TutorialKeywordType parTutorialKeywordTypeHint) {
    currentTutorialHint = TutorialManager::Get().GetHintByKeyword(parTutorialKeywordTypeHint);
    if (!currentTutorialHint) {
        // A screen that starts a story as it fills may wake its hints a moment later.
        StartRoutine([this, parTutorialKeywordTypeHint]() -> engine::Routine {
            // The lambda is no coroutine itself. It passes its captures as parameters, which the
            // routine's frame keeps, so nothing reads the lambda after it returns.
            return AwaitMissingHint(this, parTutorialKeywordTypeHint);
        });
        return;
    }
    Show(parTutorialKeywordTypeHint);
}

engine::Routine TutorialStory::AwaitMissingHint(QPointer<TutorialStory> parStory, TutorialKeywordType parKeyword) {
    const double locUntil = engine::FrameLoop::Get().Now() + SECONDS_TO_WAIT_FOR_A_HINT;
    while (parStory && !TutorialManager::Get().HasHintByKeyword(parKeyword) &&
           engine::FrameLoop::Get().Now() < locUntil)
        co_await engine::NextFrame{};
    if (!parStory)
        co_return;
    parStory->currentTutorialHint = TutorialManager::Get().GetHintByKeyword(parKeyword);
    if (parStory->currentTutorialHint)
        co_return parStory->Show(parKeyword);
    // Nothing could show the step, and a story that waits on it would hold the rewards for good.
    engine::Log::Warning(
        QString("Tutorial hint %1 is missing: %2 ends").arg(engine::EnumName(parKeyword), parStory->objectName()));
    TutorialManager::Get().EndTutorialStory(parStory);
}

void TutorialStory::Show(TutorialKeywordType parTutorialKeywordTypeHint) {
    // A keyword without an entry gives an empty function, so the hint has to accept empty ones.
    currentTutorialHint->Display(this, tutorialHintEndConditions.value(parTutorialKeywordTypeHint),
                                 tutorialHintCustomTexts.value(parTutorialKeywordTypeHint),
                                 tutorialHintEndActions.value(parTutorialKeywordTypeHint));
}

void TutorialStory::NextHint(TutorialHint* parTutorialHint) {
    Q_UNUSED(parTutorialHint);
    // The hint may have gone with its screen, which leaves the `QPointer` null, so the reset is
    // conditional but the index moves on regardless.
    if (currentTutorialHint && !currentTutorialHint->GetIsDestroyed())
        currentTutorialHint->ResetLayout();
    ++tutorialHintIndex;
    // With three steps, index 1 becomes 2 and the last step shows; then 2 becomes 3, which equals
    // the size, and the story ends.
    if (tutorialHintIndex < tutorialHints.size())
        DisplayCurrentStory(tutorialHints[tutorialHintIndex]);
    else
        TutorialManager::Get().EndTutorialStory(this);
}

void TutorialStory::WaitForNextHint(Predicate parEndCondition) {
    StartRoutine([this, locCondition = std::move(parEndCondition)]() -> engine::Routine {
        return [](QPointer<TutorialStory> parStory, Predicate parCondition) -> engine::Routine {
            // The condition is called only while the next hint is missing, and must be callable
            // then. On the last step the loop is skipped, and `NextHint` ends the story.
            while (parStory && parStory->HasNextHint() && !parStory->IsNextHintAvailable()) {
                if (!parCondition()) {
                    TutorialManager::Get().EndTutorialStory(parStory);
                    co_return;
                }
                co_await engine::NextFrame{};
            }
            if (parStory)
                parStory->NextHint(nullptr);
        }(this, locCondition);
    });
}

bool TutorialStory::IsNextHintAvailable() const {
    // `HasNextHint` must come first, as it guards the index: at step 2 of three, entry 3 is not
    // read.
    return HasNextHint() && TutorialManager::Get().HasHintByKeyword(tutorialHints[tutorialHintIndex + 1]);
}

TutorialHint* TutorialStory::GetNextHint() const {
    return HasNextHint() ? TutorialManager::Get().GetHintByKeyword(tutorialHints[tutorialHintIndex + 1]) : nullptr;
}

} // namespace Kestrom
