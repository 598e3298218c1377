#include "app/ApplicationManager.h"
#include "economy/market/MarketItemLayout.h"
#include "home/tutorial/HintLayouts.h"
#include "home/tutorial/TutorialStory.h"
#include "standin/wire/Line.h"
#include "support/JourneyTest.h"
#include "ui/widgets/QuorinButtonDock.h"

#include <QQmlProperty>

namespace {

using test::Arrangement;

using Kestrom::TutorialHint;
using Kestrom::TutorialManager;
using testing::IsEmpty;

/// Follows a story by clicking only what its hints point at.
class StoryJourney : public test::JourneyTest {
protected:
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
        Shot(shotPrefix + "tutorial-" + parShot);
        if (locHint.hintType == TutorialHint::TutorialHintType::GOT_IT)
            ++boxes;
        else
            EXPECT_TRUE(locHint.elementToHighlight && locHint.elementToHighlight->isVisible())
                << parShot.toStdString() << ": an arrow points at what is on screen";
        if (const auto* locChest = qobject_cast<Kestrom::TutorialElementMarketItem*>(&locHint)) {
            const auto* locTile = qobject_cast<Kestrom::MarketItemLayout*>(locHint.elementToHighlight.data());
            ASSERT_TRUE(locTile && locTile->GetMarketItem()) << parShot.toStdString() << ": the tile of the item";
            EXPECT_EQ(locTile->GetMarketItem()->reference, locChest->marketItemReference);
        }
        QQuickItem* locTarget = locHint.elementToHighlight;
        if (auto* locBox = qobject_cast<Kestrom::HintGotItLayout*>(locHint.GetDisplay()))
            locTarget = locBox->gotItButton;
        if (locHint.hintType == TutorialHint::TutorialHintType::GOT_IT_TEXT_ARROW)
            locTarget = qobject_cast<Kestrom::HintTextArrowLayout*>(locHint.GetDisplay())->gotItButton;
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

    /// Follows the running story to its end, and answers how many steps it showed.
    int FollowStory(const QString& parName) {
        lastStep = -1;
        boxes = 0;
        int locShown = 0;
        while (Tutorials().HasTutorialRunning())
            FollowHint(parName + "-" + QString::number(++locShown));
        return locShown;
    }

    int lastStep = -1;
    /// How many steps of the story stood as boxes in the middle of the screen, pointing at nothing.
    int boxes = 0;
    QString shotPrefix;
};

/// A new account led by the first story, on the desktop in English and on a small screen in French.
class TutorialJourney : public StoryJourney, public testing::WithParamInterface<bool> {
protected:
    TutorialJourney() {
        if (GetParam()) {
            UseSmallScreen();
            preferences->SetString("language", "French");
            shotPrefix = "small-";
        }
        // Just out of the prologue, with no deck of its own yet.
        AccountOf("Maren").fields["level"] = "2";
        AccountOf("Maren").decks.clear();
    }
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
    Shot(shotPrefix + "tutorial-reward-after-story");
    Do("click RewardLayout.nextButton");

    OpenSignInScreen();
    EnterCredentials("Maren", server.settings.passwords.value("Maren"));
    AwaitState("HomeState");
    Wait(2);
    EXPECT_FALSE(Tutorials().HasTutorialRunning()) << "a story is offered once per account";
    EXPECT_FALSE(Tutorials().ShouldShowTutorial(TutorialManager::StoryType::TUTORIAL_STORY_FIRST_FORMULA, 10));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

using Story = TutorialManager::StoryType;

/// The other stories, each started where its screen offers it, on an account that has seen the first one.
class OtherStoriesJourney : public StoryJourney, public testing::WithParamInterface<Arrangement> {
protected:
    OtherStoriesJourney() {
        Arrange(GetParam());
        shotPrefix = QString(GetParam().name) + "-";
        AccountOf("Maren").fields["level"] = "7";
        preferences->SetInt(QString::number(AccountOf("Maren").id) + "_TUTORIAL_STORY_FIRST_FORMULA", 1);
    }
    static bool IsDone(Story parStory) {
        return !Tutorials().HasTutorialRunning() && !Tutorials().ShouldShowTutorial(parStory, 10);
    }
};

TEST_P(OtherStoriesJourney, EachStoryRunsToItsEndInItsOwnScreen) {
    const bool locIsSmall = GetParam().dpi > 96;
    // On a small screen the destinations of the top bar are in its menu, and the deck stories open it first.
    const std::pair<QString, QString> locMenu{"TopBarLayout.mobileMenuButton", ""};
    struct Case {
        QString name;
        Story story;
        /// The solo quest that, once won, makes the solo screen offer the story.
        qint64 wonQuest;
        /// Each button, and the state it leads to.
        QList<std::pair<QString, QString>> clicks;
        int steps;
        /// The steps that explain the screen as a whole, in a box of their own.
        int boxes;
    };
    const QList<Case> locCases{
        {"battle",
         Story::TUTORIAL_STORY_BATTLE,
         0,
         {locMenu, {"TopBarLayout.playButton", "PlayMenuState"}, {"battleButton", "DeckSelectionState"}},
         4,
         1},
        {"shop", Story::TUTORIAL_STORY_SHOP, 0, {locMenu, {"TopBarLayout.shopButton", "ShopState"}}, 2, 0},
        {"pandora",
         Story::TUTORIAL_STORY_PANDORA,
         0,
         {locMenu, {"TopBarLayout.playButton", "PlayMenuState"}, {"pandoraButton", "PandoraState"}},
         3,
         0},
        {"crafting",
         Story::TUTORIAL_STORY_CRAFTING,
         0,
         {locMenu, {"TopBarLayout.collectionButton", "CollectionState"}},
         3,
         1},
        {"deck-edition",
         Story::TUTORIAL_STORY_DECK_EDITION,
         6,
         {locMenu, {"TopBarLayout.playButton", "PlayMenuState"}, {"soloButton", "SoloState"}},
         locIsSmall ? 7 : 6,
         0},
        {"second-formula",
         Story::TUTORIAL_STORY_SECOND_FORMULA,
         8,
         {locMenu, {"TopBarLayout.playButton", "PlayMenuState"}, {"soloButton", "SoloState"}},
         // The create button's step passes at once: the deck editor is already open when it comes.
         locIsSmall ? 7 : 6,
         1},
    };
    for (const Case& locCase : locCases) {
        SCOPED_TRACE(locCase.name.toStdString());
        const qsizetype locQuests = AccountOf("Maren").completedQuests.size();
        if (locCase.wonQuest)
            AccountOf("Maren").completedQuests.append(locCase.wonQuest);
        SignIn();
        for (const auto& [locButton, locState] : locCase.clicks) {
            if (locState.isEmpty() && !locIsSmall)
                continue;
            Do("click " + locButton);
            if (locState.isEmpty())
                Wait(1);
            else
                AwaitState(locState);
        }
        Until([] { return Tutorials().HasTutorialRunning(); });
        EXPECT_EQ(Tutorials().GetCurrentStory()->GetStoryType(), locCase.story);
        EXPECT_EQ(FollowStory(locCase.name), locCase.steps);
        EXPECT_EQ(boxes, locCase.boxes);
        EXPECT_TRUE(IsDone(locCase.story));
        AccountOf("Maren").completedQuests.resize(locQuests);
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(OtherStoriesJourney, TheDailyRewardsStoryFollowsTheGridAndThePouchRunsInTheMarket) {
    server.settings.hasDailies = true;
    SignIn();
    Do("await dailyRewardContinue 10");
    Do("click dailyRewardContinue");
    Until([] { return Tutorials().HasTutorialRunning(); });
    EXPECT_EQ(Tutorials().GetCurrentStory()->GetStoryType(), Story::TUTORIAL_STORY_DAILY_REWARDS);
    EXPECT_EQ(FollowStory("daily-rewards"), 1);
    if (GetParam().dpi > 96)
        Do("click TopBarLayout.mobileMenuButton");
    Do("click TopBarLayout.shopButton");
    AwaitState("ShopState");
    Until([] { return Tutorials().HasTutorialRunning(); });
    FollowStory("shop");
    // Nothing in the client offers the adventure pouch's story; its boxes wait in the market.
    Tutorials().StartTutorialStory(Story::TUTORIAL_STORY_ADVENTURE_POUCH);
    EXPECT_EQ(FollowStory("adventure-pouch"), 2);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(OtherStoriesJourney, TheSkipQuestionSendsTheAnswerAndOnlyThenLetsTheNextActionRun) {
    SignIn();
    for (const auto& [locButton, locCommand] :
         {std::pair{"okButton", "acceptPrompt"}, {"cancelButton", "refusePrompt"}}) {
        SCOPED_TRACE(locCommand);
        server.SendTo(AccountOf("Maren").id, "$skipTutorialPrompt|promptId:17|promptType:SKIP_TUTORIAL");
        server.SendTo(AccountOf("Maren").id, "$coinReward|quantity:50|source:victory");
        Do("await PromptPanelLayout." + QString(locButton));
        Wait(0.5);
        Shot(shotPrefix + "tutorial-skip-question");
        EXPECT_FALSE(IsShown("coinReward")) << "the question keeps the scheduler";
        Do("click PromptPanelLayout." + QString(locButton));
        Do("await coinReward");
        ASSERT_EQ(Received(locCommand).size(), 1);
        EXPECT_EQ(Received(locCommand)[0].Text("promptId"), "17");
        Do("click RewardLayout.nextButton");
        Do("gone RewardLayout");
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

const Arrangement ARRANGEMENTS[] = {{"Desktop", {1920, 1080}, 96, "English"},
                                    {"Desktop720French", {1280, 720}, 96, "French"},
                                    {"SmallScreenFrench", {1920, 1080}, 440, "French"}};

INSTANTIATE_TEST_SUITE_P(Arrangements, OtherStoriesJourney, testing::ValuesIn(ARRANGEMENTS), test::ArrangementName);

INSTANTIATE_TEST_SUITE_P(Arrangements, TutorialJourney, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& parInfo) {
                             return parInfo.param ? "SmallScreen" : "Desktop";
                         });

} // namespace
