#include "core/app/ApplicationManager.h"
#include "home/tutorial/HintLayouts.h"
#include "home/tutorial/TutorialStory.h"
#include "standin/wire/Line.h"
#include "support/JourneyTest.h"
#include "ui/widgets/QuorinButtonDock.h"

#include <QQmlProperty>

namespace {

using Kestrom::TutorialHint;
using Kestrom::TutorialManager;
using testing::IsEmpty;

/// A new account led by the first story, in both arrangements. The player clicks only what the hints point at.
class TutorialJourney : public test::JourneyTest, public testing::WithParamInterface<bool> {
protected:
    TutorialJourney() {
        if (GetParam())
            UseSmallScreen();
        // Just out of the prologue, with no deck of its own yet.
        AccountOf("Maren").fields["level"] = "2";
        AccountOf("Maren").decks.clear();
    }

    static TutorialManager& Tutorials() { return TutorialManager::Get(); }
    static TutorialHint* ShownHint() {
        const Kestrom::TutorialStory* locStory = Tutorials().GetCurrentStory();
        TutorialHint* locHint = locStory ? locStory->GetCurrentHint() : nullptr;
        return locHint && locHint->IsShown() && locHint->GetDisplay() && locHint->GetDisplay()->isVisible() ? locHint
                                                                                                            : nullptr;
    }

    /// Waits for the story's next hint, pictures it and clicks what it points at: its button, or the lit element.
    void FollowHint(const QString& parShot) {
        // The step that was clicked last may stay up until the next screen has its hint.
        Until([&] { return ShownHint() && Tutorials().GetCurrentStory()->GetStepIndex() > lastStep; });
        lastStep = Tutorials().GetCurrentStory()->GetStepIndex();
        Wait(0.6);
        TutorialHint& locHint = *ShownHint();
        Shot(QString(GetParam() ? "small-" : "") + "tutorial-" + parShot);
        QQuickItem* locTarget = locHint.elementToHighlight;
        if (auto* locBox = qobject_cast<Kestrom::HintGotItLayout*>(locHint.GetDisplay()))
            locTarget = locBox->gotItButton;
        ASSERT_TRUE(locTarget) << parShot.toStdString();
        Until([&] {
            return QQmlProperty::read(locTarget, "interactable").toBool() ||
                   !locTarget->property("interactable").isValid();
        });
        const QString locName = locTarget->objectName();
        locTarget->setObjectName("hinted");
        Do("click hinted");
        locTarget->setObjectName(locName);
        Wait(0.3);
    }

    int lastStep = -1;
};

TEST_P(TutorialJourney, TheFirstStoryLeadsFromHomeThroughABlueprintToTheSoloScreenAndThenLetsTheRewardShow) {
    SignIn();
    Until([] { return Tutorials().HasTutorialRunning(); });
    const Kestrom::TutorialStory& locStory = *Tutorials().GetCurrentStory();
    ASSERT_EQ(locStory.GetStoryType(), TutorialManager::StoryType::TUTORIAL_STORY_FIRST_FORMULA);
    ASSERT_EQ(locStory.GetSteps().size(), GetParam() ? 11 : 10);

    FollowHint("home-unlocked");
    if (GetParam())
        FollowHint("main-menu");
    FollowHint("collection-button");
    AwaitState("CollectionState");
    // Earned while the story runs, the reward waits for its end.
    server.SendTo(AccountOf("Maren").id, "$coinReward|quantity:50|source:victory");
    FollowHint("new-deck");
    FollowHint("first-blueprint");
    AwaitState("BlueprintEditionState");
    FollowHint("create-deck");
    FollowHint("save-deck");
    FollowHint("back-home");
    AwaitState("HomeState");
    EXPECT_FALSE(IsShown("coinReward")) << "rewards wait while a story runs";
    if (GetParam()) {
        FollowHint("play-in-menu");
        --lastStep; // the same step, which now points into the menu
    }
    FollowHint("play");
    AwaitState("PlayMenuState");
    FollowHint("solo");
    AwaitState("SoloState");
    EXPECT_EQ(AccountOf("Maren").decks.size(), 1) << "the blueprint became a saved deck";
    EXPECT_FALSE(IsShown("coinReward"));
    FollowHint("first-opponent");

    EXPECT_FALSE(Tutorials().HasTutorialRunning());
    Do("await coinReward");
    EXPECT_FALSE(IsShown("TutorialBackdrop"));
    Shot(QString(GetParam() ? "small-" : "") + "tutorial-reward-after-story");
    Do("click RewardLayout.nextButton");

    OpenSignInScreen();
    EnterCredentials("Maren", server.settings.passwords.value("Maren"));
    AwaitState("HomeState");
    Wait(2);
    EXPECT_FALSE(Tutorials().HasTutorialRunning()) << "a story is offered once per account";
    EXPECT_FALSE(Tutorials().ShouldShowTutorial(TutorialManager::StoryType::TUTORIAL_STORY_FIRST_FORMULA, 10));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Arrangements, TutorialJourney, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& parInfo) {
                             return parInfo.param ? "SmallScreen" : "Desktop";
                         });

} // namespace
