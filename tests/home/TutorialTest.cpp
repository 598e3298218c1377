/*
 * Plays tutorial stories on real QML screens: a test signs in at home, creates items that register
 * hints under keywords, starts a story, then runs frames or clicks and looks at the step, the
 * backdrop and the stored preferences. A story finds the hint of its current step by keyword, so
 * the screen has to exist before the step can be shown. The backdrop is shared by the stories,
 * which is why many tests check that it is hidden or reset when a story ends. The remaining tests
 * cover the choice of deck, the placing of the arrow and the hints that show once per account.
 */
#include "app/ApplicationManager.h"
#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "data/records/Deck.h"
#include "data/rooms/DeckRooms.h"
#include "home/hints/OutgameHintManager.h"
#include "home/tutorial/HintLayouts.h"
#include "home/tutorial/TutorialStory.h"
#include "support/ScreenTest.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using Story = TutorialManager::StoryType;
using Keyword = TutorialKeywordType;

class Tutorials : public test::ScreenTest {
protected:
    // The default level 5 lies below the limit of 10 that the tests ask with. InitialiseTutorials
    // runs after the sign-in because the flags of finished stories are stored under the account's
    // id.
    void Begin(int parLevel = 5) {
        StartAtHome();
        Set(You(), {{"level", QString::number(parLevel)}});
        Manager().InitialiseTutorials();
    }
    static TutorialManager& Manager() { return TutorialManager::Get(); }
    static QQuickItem& Backdrop() { return *GuiManager::Get().GetDialogManager()->tutorialModalBackground; }
    // Seen flags carry the account id in front, so account 999 would store the shop story as
    // 999_TUTORIAL_STORY_SHOP.
    QString AccountKey(const QString& parKey) const { return QString::number(You().id) + '_' + parKey; }
    /// A screen of its own with hints for the shop story's two steps.
    QQuickItem* ShopHints(const QString& parFirstType = "GOT_IT") {
        // The parameter replaces %1 and so sets the type of the first hint alone. The second names
        // no type and still shows a got-it box, which the test that clicks through both steps
        // relies on.
        return Create(QString(R"(Item {
            anchors.fill: parent
            Rectangle { id: chest; x: 400; y: 300; width: 200; height: 200 }
            TutorialElement { tutorialKeyword: TutorialHint.SHOP_TUTORIAL_BATTLE_CHEST_HINT; hintType: TutorialHint.%1
                              elementToHighlight: chest; arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_SHOP_BATTLE_CHEST" }
            TutorialElement { tutorialKeyword: TutorialHint.SHOP_TUTORIAL_MYTHIC_CHEST_HINT; textKeyword: "TUTORIAL_SHOP_MYTHIC_CHEST" }
        })")
                          .arg(parFirstType));
    }
    // Works only while the current hint shows a HintGotItLayout, since the cast is not checked.
    // The click finds its target by object name, so the button is named just for the click;
    // clearing the name afterwards keeps the next hint's button from sharing it.
    void ClickGotIt() {
        auto* locBox = qobject_cast<HintGotItLayout*>(Manager().GetCurrentStory()->GetCurrentHint()->GetDisplay());
        locBox->gotItButton->setObjectName("shownGotIt");
        Do("click shownGotIt");
        locBox->gotItButton->setObjectName({});
    }
};

TEST_F(Tutorials, AStoryIsOfferedBelowLevelTenOnceForEachAccount) {
    // The limit is exclusive: level 9 passes a minimum of 10, level 10 does not. A minimum of 0
    // means no limit, so even level 12 is offered the story.
    const struct {
        int level;
        int minimum;
        bool isOffered;
    } locCases[]{{9, 10, true}, {10, 10, false}, {12, 0, true}, {1, 1, false}};
    Begin();
    for (const auto& locCase : locCases) {
        Set(You(), {{"level", QString::number(locCase.level)}});
        EXPECT_EQ(Manager().ShouldShowTutorial(Story::TUTORIAL_STORY_SHOP, locCase.minimum), locCase.isOffered)
            << locCase.level << " " << locCase.minimum;
    }
    Set(You(), {{"level", "3"}});
    preferences->SetInt("999_TUTORIAL_STORY_SHOP", 1);
    EXPECT_TRUE(Manager().ShouldShowTutorial(Story::TUTORIAL_STORY_SHOP, 10)) << "another account's flag";

    ShopHints();
    Manager().StartTutorialStory(Story::TUTORIAL_STORY_SHOP);
    EXPECT_EQ(preferences->GetInt(AccountKey("TUTORIAL_STORY_SHOP")), 1) << "stored as soon as it starts";
    // Initialising again stands for a new sign-in: the answer now has to come from the stored flag
    // and not from the story that is running.
    Manager().InitialiseTutorials();
    EXPECT_FALSE(Manager().ShouldShowTutorial(Story::TUTORIAL_STORY_SHOP, 10)) << "also after the next sign-in";
}

TEST_F(Tutorials, TheSmallScreenAddsTheMainMenuStepToTheThreeDeckStories) {
    // Chosen before Begin, so that both the start at home and the building of the stories happen
    // on the small screen.
    UseSmallScreen();
    Begin();
    // The extra step is the second one, at index 1. With value() a story that is too short yields
    // a default keyword and a failed expectation instead of an access out of range.
    for (const Story locStory : {Story::TUTORIAL_STORY_FIRST_FORMULA, Story::TUTORIAL_STORY_DECK_EDITION,
                                 Story::TUTORIAL_STORY_SECOND_FORMULA})
        EXPECT_EQ(Manager().GetStory(locStory)->GetSteps().value(1), Keyword::COMMON_HIT_TOP_BAR_MAINMENU_BUTTON);
    EXPECT_EQ(Manager().GetStory(Story::TUTORIAL_STORY_FIRST_FORMULA)->GetSteps().size(), 11);
    EXPECT_EQ(Manager().GetStory(Story::TUTORIAL_STORY_CRAFTING)->GetSteps().size(), 3);
}

TEST_F(Tutorials, OneStoryRunsAtATimeAndAnotherRequestIsDropped) {
    Begin();
    // Hints for both stories exist before either starts, so the shop request can be dropped for
    // one reason only: another story is running.
    ShopHints();
    Create("Item { TutorialElementHook { tutorialHints: [box] } GotItHint { id: box; tutorialKeyword: "
           "TutorialHint.FIRST_FORMULA_TUTORIAL_HOME_PAGE_UNLOCKED; textKeyword: \"TUTORIAL_HOME_UNLOCKED\" } }");
    Manager().StartTutorialStory(Story::TUTORIAL_STORY_FIRST_FORMULA);
    Manager().StartTutorialStory(Story::TUTORIAL_STORY_SHOP);
    EXPECT_EQ(Manager().GetCurrentStory()->GetStoryType(), Story::TUTORIAL_STORY_FIRST_FORMULA);
    // A story's flag is written when it starts. The dropped request must leave none behind, or the
    // account would lose the shop story without having seen it.
    EXPECT_FALSE(preferences->HasKey(AccountKey("TUTORIAL_STORY_SHOP")));
    EXPECT_TRUE(Manager().ShouldShowTutorial(Story::TUTORIAL_STORY_SHOP, 10));
}

TEST_F(Tutorials, AGotItBoxDarkensTheScreenInItsOwnColourAndTheLastStepEndsTheStory) {
    Begin();
    ShopHints();
    Manager().StartTutorialStory(Story::TUTORIAL_STORY_SHOP);
    Frames(2);
    EXPECT_TRUE(Backdrop().isVisible());
    // A got-it box dims with black at 40 percent opacity; the arrow test further down expects a
    // different colour.
    EXPECT_EQ(Backdrop().property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.4));
    ClickGotIt();
    // Asserted before the second click: if the story were still on step 0, that click would merely
    // press the first box again.
    ASSERT_EQ(Manager().GetCurrentStory()->GetStepIndex(), 1);
    ClickGotIt();
    EXPECT_FALSE(Manager().HasTutorialRunning());
    EXPECT_FALSE(Backdrop().isVisible());
    EXPECT_FALSE(Manager().GetStory(Story::TUTORIAL_STORY_SHOP)) << "an ended story is no longer offered";
}

TEST_F(Tutorials, AHintOfAnUnknownKindEndsItsStoryInsteadOfLeavingTheScreenDark) {
    Begin();
    auto* locHint = qobject_cast<TutorialHint*>(
        Create("Item { TutorialElement { tutorialKeyword: TutorialHint.SHOP_TUTORIAL_BATTLE_CHEST_HINT } }")
            ->childItems()
            .value(0));
    ASSERT_TRUE(locHint);
    // Seven is no type that the hint code knows. It is set after the item is created and before
    // the story starts, because the type is looked at when the hint is to be shown.
    locHint->hintType = static_cast<TutorialHint::TutorialHintType>(7);
    Manager().StartTutorialStory(Story::TUTORIAL_STORY_SHOP);
    Frames(2);
    EXPECT_FALSE(Manager().HasTutorialRunning());
    EXPECT_FALSE(Backdrop().isVisible());
    EXPECT_THAT(TakeLog(), Contains("Unknown tutorial hint type 7"));
}

TEST_F(Tutorials, AnArrowWaitsForItsConditionAndForTheNextScreensHintAndLightsItsElement) {
    Begin();
    // The step's condition holds this variable by reference, so setting it later fulfils the
    // condition without a call to the story; the next frames notice it.
    bool locIsDone = false;
    TutorialStory& locStory = *Manager().CreateTutorialStory(Story::TUTORIAL_STORY_ADVENTURE_POUCH);
    // Leaving this step takes two things: the condition has to hold, and a hint for the following
    // keyword has to be registered. The test fulfils them one after the other.
    locStory.AddStep(Keyword::SHOP_TUTORIAL_BATTLE_CHEST_HINT, [&] { return locIsDone; });
    locStory.AddStep(Keyword::SHOP_TUTORIAL_MYTHIC_CHEST_HINT);
    QQuickItem* locFirstScreen = Create(R"(Item {
        anchors.fill: parent
        Rectangle { id: chest; objectName: "chest"; x: 400; y: 300; width: 200; height: 200 }
        ArrowHint { tutorialKeyword: TutorialHint.SHOP_TUTORIAL_BATTLE_CHEST_HINT; elementToHighlight: chest
                    arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_SHOP_BATTLE_CHEST" }
    })");
    Manager().StartTutorialStory(Story::TUTORIAL_STORY_ADVENTURE_POUCH);
    Frames(2);
    EXPECT_NE(Backdrop().property("color").value<QColor>(), QColor::fromRgbF(0, 0, 0, 0.4)) << "the default colour";
    // The hole in the backdrop has the size of the highlighted element, here the chest's 200 by
    // 200.
    const QRectF locHole = Backdrop().property("hole").toRectF();
    EXPECT_EQ(locHole.size(), QSizeF(200, 200)) << "the chest stays lit";
    auto* locArrow = qobject_cast<HintTextArrowLayout*>(locStory.GetCurrentHint()->GetDisplay());
    ASSERT_TRUE(locArrow);
    EXPECT_EQ(locArrow->ArrowDock(), locArrow->midRightArrowDock.data());

    locIsDone = true;
    Frames(3);
    EXPECT_EQ(locStory.GetStepIndex(), 0) << "the next screen has not registered its hint";
    // Creating the second screen registers the missing hint. The condition has held since before,
    // so the story moves on to step 1 by itself.
    Create("Item { TutorialElementHook { tutorialHints: [box] } GotItHint { id: box; tutorialKeyword: "
           "TutorialHint.SHOP_TUTORIAL_MYTHIC_CHEST_HINT; textKeyword: \"TUTORIAL_SHOP_MYTHIC_CHEST\" } }");
    Frames(2);
    EXPECT_EQ(locStory.GetStepIndex(), 1);
    // The hint on this screen belongs to step 0, which is over. Losing it must not end the story,
    // unlike the loss of the hint that is being shown.
    engine::Destroy(locFirstScreen);
    Frames(1);
    EXPECT_TRUE(Manager().HasTutorialRunning()) << "a screen that goes after its step leaves the story alone";
}

TEST_F(Tutorials, ABoxThatOnlyShowsItsElementKeepsItLitButOutOfReachUntilItsButton) {
    Begin();
    for (const bool locIsClickable : {true, false}) {
        SCOPED_TRACE(locIsClickable);
        // The same story type can be created again in the second pass because the first pass ran
        // its single step to the end.
        TutorialStory& locStory = *Manager().CreateTutorialStory(Story::TUTORIAL_STORY_ADVENTURE_POUCH);
        locStory.AddStep(Keyword::SHOP_TUTORIAL_BATTLE_CHEST_HINT);
        QQuickItem* locScreen = Create(QString(R"(Item {
            property int clicks: 0
            anchors.fill: parent
            Clickable { id: chest; objectName: "litChest"; x: 400; y: 300; width: 200; height: 200; onOnClick: parent.clicks++ }
            ArrowHint { tutorialKeyword: TutorialHint.SHOP_TUTORIAL_BATTLE_CHEST_HINT; hintType: TutorialHint.GOT_IT_TEXT_ARROW
                        elementToHighlight: chest; isHighlightClickable: %1; textKeyword: "TUTORIAL_SHOP_BATTLE_CHEST" }
        })")
                                           .arg(locIsClickable ? "true" : "false"));
        Manager().StartTutorialStory(Story::TUTORIAL_STORY_ADVENTURE_POUCH);
        Frames(2);
        EXPECT_EQ(Backdrop().property("hole").toRectF().size(), QSizeF(200, 200)) << "lit either way";
        // The click lands on the chest through the hole. Its counter reaches 1 when the highlight
        // is clickable and stays 0 when the backdrop holds the click back, though the hole looks
        // the same.
        Do("click litChest");
        EXPECT_EQ(locScreen->property("clicks").toInt(), locIsClickable ? 1 : 0);
        auto* locArrow = qobject_cast<HintTextArrowLayout*>(locStory.GetCurrentHint()->GetDisplay());
        // ClickGotIt does not serve here, because this button sits in an arrow layout and not in a
        // got-it box.
        locArrow->gotItButton->setObjectName("shownGotIt");
        Do("click shownGotIt");
        EXPECT_FALSE(Manager().HasTutorialRunning());
        // The second pass turned this off for its own hint. Ending the story has to turn it on
        // again, or a later hint would inherit a highlight that cannot be clicked.
        EXPECT_TRUE(Backdrop().property("isHoleClickable").toBool()) << "the next hint starts clickable";
        // The screen goes, and a frame passes, before the next one is made, so that a single item
        // is called litChest when the click looks for it.
        engine::Destroy(locScreen);
        Frames(1);
    }
}

TEST_F(Tutorials, AStoryWhoseShownHintGoesWithItsScreenEndsAndTakesTheBackdropAlong) {
    Begin();
    QQuickItem* locScreen = ShopHints("TEXT_ARROW");
    TutorialStory& locStory = *Manager().CreateTutorialStory(Story::TUTORIAL_STORY_ADVENTURE_POUCH);
    // This condition can never hold, so the story cannot finish by itself, and its end below must
    // come from the loss of the shown hint.
    locStory.AddStep(Keyword::SHOP_TUTORIAL_BATTLE_CHEST_HINT, [] { return false; });
    Manager().StartTutorialStory(Story::TUTORIAL_STORY_ADVENTURE_POUCH);
    Frames(2);
    ASSERT_TRUE(Backdrop().isVisible());
    engine::Destroy(locScreen);
    Frames(2);
    EXPECT_FALSE(Manager().HasTutorialRunning());
    EXPECT_FALSE(Backdrop().isVisible());
}

TEST_F(Tutorials, TheLaterOfTwoHintsWithOneKeywordWinsAndTheWarningNamesIt) {
    Begin();
    // Both hints share a keyword and are told apart by their object names. The hook lists "second"
    // last, so that one replaces "first" in the lookup.
    Create(R"(Item {
        TutorialElementHook { tutorialHints: [first, second] }
        GotItHint { id: first; objectName: "first"; tutorialKeyword: TutorialHint.DAILY_REWARDS_TUTORIAL_GOT_IT; textKeyword: "TUTORIAL_DAILY_REWARDS" }
        GotItHint { id: second; objectName: "second"; tutorialKeyword: TutorialHint.DAILY_REWARDS_TUTORIAL_GOT_IT; textKeyword: "TUTORIAL_DAILY_REWARDS" }
    })");
    EXPECT_EQ(Manager().GetHintByKeyword(Keyword::DAILY_REWARDS_TUTORIAL_GOT_IT)->objectName(), "second");
    EXPECT_THAT(TakeLog(), Contains("Tutorial Hint DAILY_REWARDS_TUTORIAL_GOT_IT already exists"));
}

TEST_F(Tutorials, TheDeckHintBelongsOnTheNewestCompleteVisibleDeckWithoutTheNewCard) {
    Begin();
    // The account's own decks would compete for the hint, so they go first and just the three
    // decks below are candidates.
    for (Deck* locDeck : DataManager::Get().GetDecks()->GetDatas())
        DataManager::Get().GetDecks()->RemoveData(locDeck->id);
    const auto locAddDeck = [](qint64 parId, bool parIsHidden, int parCards) {
        Deck& locDeck = Add<Deck>(parId, "decks", {{"isHidden", parIsHidden ? "true" : "false"}});
        locDeck.dataRoomDeck->AddData(DataManager::Get().GetData<Card>(1), parCards);
    };
    // Decks 7 and 9 both have higher ids than 5 but drop out: 7 is hidden, and 9 is one card short
    // of the 30 that make a deck complete. That leaves 5.
    locAddDeck(5, false, 30);
    locAddDeck(7, true, 30);
    locAddDeck(9, false, 29);
    EXPECT_EQ(TutorialElementDeck::TargetDeckId(), 5);
    // Card 60 is the new card. Once deck 5 holds it no deck qualifies, and -1 stands for no
    // target.
    DataManager::Get().GetData<Deck>(5)->dataRoomDeck->AddData(DataManager::Get().GetData<Card>(60), 1);
    EXPECT_EQ(TutorialElementDeck::TargetDeckId(), -1) << "31 cards, one of them the new card";
}

TEST_F(Tutorials, TheMemoriaStepTellsTheAccountsOwnCount) {
    Begin();
    // The count is stored as plain digits in the account's dusts field; the text shows it in bold
    // with a thousands separator.
    Set(You(), {{"dusts", "12500"}});
    EXPECT_EQ(TutorialManager::GetCustomMemoriaCount(),
              "This is your memoria: you hold <b>12,500</b>. Crafting a card costs memoria.");
}

TEST_F(Tutorials, TheArrowStandsOnTheSideThatItsAnchorNames) {
    Begin();
    auto* locDisplay = qobject_cast<HintTextArrowLayout*>(
        Create("Item { width: 0; height: 0; HintTextArrowView {} }")->childItems().value(0));
    ASSERT_TRUE(locDisplay);
    using Anchor = TutorialHint::ArrowAnchor;
    // The side anchors use the dock of the same name, while the vertical ones swap: TOP_CENTER
    // takes the bottom dock and BOTTOM_CENTER the top one. The pivot moves along the same axis as
    // the anchor and stays at 0.5 on the other.
    const struct {
        Anchor anchor;
        QPointF pivot;
        QQuickItem* dock;
    } locCases[]{{Anchor::MID_LEFT, {1, 0.5}, locDisplay->midLeftArrowDock},
                 {Anchor::MID_RIGHT, {0, 0.5}, locDisplay->midRightArrowDock},
                 {Anchor::TOP_CENTER, {0.5, 0}, locDisplay->bottomCenterArrowDock},
                 {Anchor::BOTTOM_CENTER, {0.5, 1}, locDisplay->topCenterArrowDock}};
    for (const auto& locCase : locCases) {
        locDisplay->SetAnchor(locCase.anchor);
        EXPECT_EQ(QPointF(locDisplay->pivot), locCase.pivot);
        EXPECT_EQ(locDisplay->ArrowDock(), locCase.dock);
    }
    // The expected dock is what BOTTOM_CENTER, the last case of the table, left behind. Reordering
    // the table changes what this check has to expect.
    locDisplay->SetAnchor(Anchor::NONE);
    EXPECT_EQ(locDisplay->ArrowDock(), locDisplay->topCenterArrowDock.data()) << "NONE changes nothing";
}

TEST_F(Tutorials, ShowOnceHintsAreRememberedPerAccountAndCanBeSwitchedOff) {
    Begin();
    OutgameHintManager& locHints = *OutgameHintManager::Get();
    using Hint = OutgameHintManager::OutgameHintKeyword;
    EXPECT_FALSE(locHints.HasHintBeenDisplayed(Hint::FIRST_FRIEND));
    locHints.SetHintDisplayed(Hint::FIRST_FRIEND);
    EXPECT_TRUE(locHints.HasHintBeenDisplayed(Hint::FIRST_FRIEND));
    EXPECT_EQ(preferences->GetInt(AccountKey("FIRST_FRIEND")), 1);

    // Switching hints off makes the question answer yes for hints that were not shown yet, so a
    // caller needs no second check before showing one.
    locHints.SetHintsActive(false);
    EXPECT_TRUE(locHints.HasHintBeenDisplayed(Hint::FRIENDLIST)) << "nothing shows while hints are off";
    EXPECT_EQ(preferences->GetInt(AccountKey("HINTS_DISABLED")), 1);
    EXPECT_FALSE(preferences->HasKey("HINTS_DISABLED")) << "for this account only";
    // Initialise reads the stored state again. FRIENDLIST comes back as not displayed, which
    // proves that the time with hints off did not mark it as seen.
    locHints.SetHintsActive(true);
    locHints.Initialise();
    EXPECT_FALSE(locHints.HasHintBeenDisplayed(Hint::FRIENDLIST));
}

TEST_F(Tutorials, AShowOnceDockShowsItsHintForAMomentAndOnlyTheFirstTime) {
    Begin();
    auto* locDock = qobject_cast<OutgameHintDock*>(Create(R"(OutgameHintDock {
        x: 700; y: 500
        hintKeyword: OutgameHintManager.FIRST_TIME_BATTLE_SCREEN
        textKey: "HINT_FIRST_TIME_BATTLE_SCREEN"
        hintTemplate: Component { HintTextArrowView {} }
    })"));
    ASSERT_TRUE(locDock);
    Frames(2);
    ASSERT_TRUE(locDock->GetHint());
    EXPECT_TRUE(locDock->GetHint()->isVisible());
    Shot("show-once-hint");
    // Longer than the hint stays up: by then the dock has switched itself off and its display is
    // gone.
    Wait(2.5);
    EXPECT_FALSE(locDock->IsActiveSelf());
    EXPECT_FALSE(locDock->GetHint()) << "its display goes with it";
    // Switching the dock on by hand asks for the hint again; the dock finds the account's flag and
    // switches itself off.
    locDock->SetActive(true);
    Frames(2);
    EXPECT_FALSE(locDock->IsActiveSelf()) << "this account has seen it";
}

} // namespace
