#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "economy/daily/DailyQuestLayout.h"
#include "engine/scene/Stage.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/Player.h"
#include "modes/solo/CampaignChapterLayout.h"
#include "modes/solo/QuestLayout.h"
#include "modes/solo/SoloModeLayout.h"
#include "signin/prompts/AccountPrompts.h"
#include "standin/game/GameArea.h"
#include "standin/world/SoloArea.h"
#include "support/JourneyTest.h"
#include "ui/kit/Clickable.h"

namespace {

using Kestrom::QuestLaneLayout;
using Kestrom::QuestLayout;
using Kestrom::SoloModeLayout;
using testing::Contains;
using testing::IsEmpty;

/// Each journey runs on the large and on the small screen.
struct SoloJourney : test::JourneyTest, testing::WithParamInterface<bool> {
    // The screen is chosen here because the test bodies sign in at once; true means the small one.
    SoloJourney() {
        if (GetParam())
            UseSmallScreen();
    }
    // Hides the base version so that the two runs of a test write pictures under different names.
    void Shot(const QString& parName) { JourneyTest::Shot(parName + (GetParam() ? "-small" : "")); }
    void OpenSoloScreen() {
        if (GetParam()) {
            // On the small screen the play button sits in the mobile menu, which needs a moment to
            // open.
            Do("click TopBarLayout.mobileMenuButton");
            Wait(1);
        }
        Do("click TopBarLayout.playButton");
        AwaitState("PlayMenuState");
        Do("click soloButton");
        AwaitState("SoloState");
    }
    // Looks the lane up again on every call, so conditions polled by Until see its present state.
    // The solo screen must be open and the lane must exist, as the result is dereferenced
    // unchecked.
    QuestLaneLayout& Lane(int parLaneId) { return *Find<SoloModeLayout>().questLaneLayouts.value(parLaneId); }
    /// A name for the driver to click by.
    static QString Named(QObject* parObject, const QString& parName) {
        // The name is set while the caller is still building its click command, so it is in place
        // before the driver searches for it.
        engine::Require(parObject, parName).setObjectName(parName);
        return parName;
    }
    QString QuestButton(int parLaneId) { return Named(Lane(parLaneId).questLayout->startButton, "laneQuestButton"); }
    QString ActButton(int parLaneId) { return Named(Lane(parLaneId).actLayout->startButton, "laneActButton"); }
    /// Keeps the hand, ends the turn, and lets the opponent give up; then closes what the end of the match shows.
    void PlayTheMatchOut(const QString& parBackTo) {
        AwaitState("IngameState");
        Do("await text:Confirm 120");
        Do("click text:Confirm");
        LeaveTheMatch(parBackTo);
    }
    // Used on its own when the opening hand has already been confirmed, as in the puzzle.
    void LeaveTheMatch(const QString& parBackTo) {
        PlayOutTheMatch(parBackTo);
        // The rewards of the match wait for the screen that the match belongs to.
        Wait(1);
        // A match may bring no reward panel or several in a row. The limit of ten turns a panel
        // that never closes into a later failure instead of an endless loop.
        for (int locPanel = 0; locPanel < 10 && IsShown("RewardLayout.nextButton"); ++locPanel) {
            Do("click RewardLayout.nextButton");
            Wait(1);
        }
    }
    standin::Account& Maren() { return AccountOf("Maren"); }
};

TEST_P(SoloJourney, AWonQuestGivesWayToTheNextAndAnActIsBoughtAndOpened) {
    SignIn();
    OpenSoloScreen();
    Shot("journey-solo");
    EXPECT_THAT(Texts("lane0"), Contains("Open the act"));
    EXPECT_THAT(Texts("lane1"), Contains("Win more quests to open this lane"));

    // The first act costs nothing: it opens, and its first quest comes in.
    Do("click " + ActButton(0));
    // The quest becomes visible before its entrance has ended. The short wait lands inside that
    // entrance, where the button must still refuse clicks; the longer one after it lets the
    // entrance finish.
    Until([this] { return Lane(0).questLayout->isVisible(); }, 10);
    Wait(0.3);
    Shot("journey-solo-quest-in");
    EXPECT_FALSE(Lane(0).questLayout->startButton->interactable) << "Not while it comes in";
    Wait(1.5);
    EXPECT_THAT(Texts("lane0"), Contains("Oda"));
    EXPECT_THAT(Texts("lane0"), Contains("Quest 1 of 3"));
    EXPECT_THAT(Texts("lane0"), Contains("40")) << "The coins that its win pays";

    Do("click " + QuestButton(0));
    EXPECT_EQ(Received("startQuest").last().Text("laneId"), "0");
    AwaitState("IngameState");
    // Asks for the game on each poll, since the game and its opponent can both be null while the
    // match loads.
    const auto locRival = [] {
        const Kestrom::QuorinGame* locGame = Kestrom::IngameSceneLayout::GetQuorinGame();
        return locGame && locGame->him ? locGame->him->account.data() : nullptr;
    };
    // Must come before the avatar check, which dereferences the opponent's account.
    Until([&] { return locRival() != nullptr; }, 30);
    EXPECT_EQ(locRival()->pickedAvatarId, 3) << "Oda wears the avatar that her quest names";
    PlayTheMatchOut("SoloState");
    EXPECT_TRUE(Maren().completedQuests.contains(11));
    // The won quest leaves, the next comes in, and the second lane opens on an act that is for sale.
    Wait(1.5);
    Shot("journey-solo-next-quest");
    Until([this] { return Lane(1).actLayout->isVisible() && Lane(0).questLayout->isVisible(); }, 10);
    Wait(4);
    EXPECT_THAT(Texts("lane0"), Contains("Quest 2 of 3"));
    EXPECT_THAT(Texts("lane1"), Contains("500"));
    Shot("journey-solo-act-for-sale");

    Do("click " + ActButton(1));
    Do("await PurchaseLayout");
    Shot("journey-solo-buy-act");
    Do("click text:\"Pay in coins\"");
    Do("await RewardLayout.nextButton");
    // The act bought is shown by its own tile.
    Do("await actReward");
    EXPECT_THAT(Texts("actReward"), Contains("Emberreach"));
    EXPECT_THAT(Texts("RewardLayout"), Contains("Bought in the shop"));
    // The player looks at it a while: the act is already owned when the panel closes.
    Wait(1);
    Shot("journey-solo-act-reward");
    Do("click RewardLayout.nextButton");
    Do("gone RewardLayout 20");
    // The same button buys the act while it is locked and opens it afterwards, so the second click
    // has to wait for the lock to go.
    Until([this] { return !Lane(1).actLayout->lockPanel->isVisible(); }, 20);
    Wait(2);
    // Starting coins, plus the 40 paid by the won quest, minus the act's price of 500: 2040.
    EXPECT_EQ(Maren().Number("coins"), 2500 + 40 - 500);
    Do("click " + ActButton(1));
    Until([this] { return Lane(1).questLayout->isVisible(); }, 10);
    Wait(2);
    EXPECT_THAT(Texts("lane1"), Contains("Maun"));
    Shot("journey-solo-second-act");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(SoloJourney, AQuestIsPlayedAgainFromTheReplayList) {
    SignIn();
    OpenSoloScreen();
    Do("click replayQuestButton");
    Do("await replayQuestPanel");
    Wait(0.5);
    Shot("journey-solo-replay");
    // Only what was won, on a server that plays for real.
    EXPECT_THAT(Texts("replayQuestPanel"), Contains("Iskra"));
    EXPECT_EQ(Find<SoloModeLayout>().replayQuestLayouts.size(), 5);
    // Each tile of the list is told apart by what it shows: its type, its opponent and the opponent's level.
    QSet<QString> locTiles;
    // The set drops duplicates, so it reaches five only if no two tiles read alike. The separator
    // keeps neighbouring fields apart: without it, "a1" with "2" and "a" with "12" would give the
    // same key.
    for (const QuestLayout* locTile : Find<SoloModeLayout>().replayQuestLayouts)
        locTiles.insert(locTile->questType->text() + "|" + locTile->questOpponentName->text() + "|" +
                        locTile->questOpponentLevel->text());
    EXPECT_EQ(locTiles.size(), 5);

    Do("click TopBarLayout.backButton");
    Do("gone replayQuestPanel");
    EXPECT_EQ(State(), "SoloState") << "Back first closes the list";
    Do("click replayQuestButton");
    Do("await replayQuestPanel");
    Wait(0.5);
    // The tile looked up by 3 has to come back as quest model 3 in the command.
    Do("click " + Named(Find<SoloModeLayout>().replayQuestLayouts.value(3)->startButton, "replayThird"));
    EXPECT_EQ(Received("startQuest").last().Text("questModelId"), "3");
    // A replay is named by its quest model alone, whereas a quest started from a lane sends the
    // lane's id.
    EXPECT_FALSE(Received("startQuest").last().parameters.contains("laneId"));
    PlayTheMatchOut("SoloState");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(SoloJourney, APuzzleIsRetriedOnAFreshBoardAndThenSolved) {
    SignIn();
    OpenSoloScreen();
    Do("click " + QuestButton(2));
    AwaitState("IngameState");
    Do("await text:Confirm 120");
    Do("click text:Confirm");
    Until([this] { return IsOffered(ActionButton("draw")); }, 60);
    Shot("journey-puzzle");
    // A QPointer turns null when its object is destroyed, which later proves that the old game was
    // deleted and not merely replaced.
    QPointer<Kestrom::QuorinGame> locFirst = Kestrom::IngameSceneLayout::GetQuorinGame();
    EXPECT_TRUE(IsShown("IngameLayout.puzzleRetryButton"));

    Do("click IngameLayout.puzzleRetryButton");
    // If the old game is gone and no new one exists yet, both sides are null and the wait goes on.
    Until([&] { return Kestrom::IngameSceneLayout::GetQuorinGame() != locFirst.data(); }, 20);
    Do("await text:Confirm 60");
    Shot("journey-puzzle-retried");
    EXPECT_FALSE(locFirst) << "The old board is gone";
    Do("click text:Confirm");
    Until([this] { return IsOffered(ActionButton("draw")); }, 60);
    // Drawing and then ending the turn solves this puzzle; each action is clicked only once the
    // game offers it.
    Do("click " + ActionButton("draw"));
    Until([this] { return IsOffered(ActionButton("endTurn")); }, 60);
    Do("click " + ActionButton("endTurn"));
    Do("await EndGameLayout 60");
    Wait(1);
    EXPECT_THAT(Texts("EndGameLayout"), Contains("Puzzle solved"));
    Shot("journey-puzzle-solved");
    LeaveTheMatch("SoloState");
    EXPECT_TRUE(AccountOf("Maren").completedQuests.contains(30));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(SoloJourney, ANewGuestPlaysThroughThePrologueToTheHomeScreen) {
    OpenSignInScreen();
    Do("click WelcomeLayout.newAccountButtonMobile");
    PlayTheMatchOut("PrologueState");
    Shot("journey-prologue-chapter");
    // Starts at 2 because creating the account led straight into the first quest's match. Each
    // pass checks that the previous quest is won and closed, then plays its own: the first pass
    // checks quest 1 and starts quest 2. Only the last quest leads to the home screen.
    for (int locQuest = 2; locQuest <= standin::SoloArea::LAST_PROLOGUE_QUEST; ++locQuest) {
        auto& locChapter = Find<Kestrom::PrologueChapterLayout>();
        EXPECT_TRUE(locChapter.questLayouts.value(locQuest - 1)->questCompletedPanel->isVisible()) << "Won";
        EXPECT_FALSE(IsOffered(Named(locChapter.questLayouts.value(locQuest - 1)->startButton, "wonQuest")));
        Do("click " + Named(locChapter.questLayouts.value(locQuest)->startButton, "prologueQuest"));
        EXPECT_EQ(Received("startQuest").last().Text("laneId"), "0");
        PlayTheMatchOut(locQuest < standin::SoloArea::LAST_PROLOGUE_QUEST ? "PrologueState" : "HomeState");
    }
    // The guest is taken to be the account with the highest id, so a new account must get an id
    // above the existing ones.
    const qint64 locGuest = server.accounts.byId.rbegin()->first;
    EXPECT_EQ(server.accounts.Find(locGuest)->completedQuests, QList<qint64>({1, 2, 3, 4, 5}));
    Shot("journey-prologue-home");
    TakeLog();
}

// The quests that the first match moved on tell so while the home screen asks the new guest for a password: the
// prompt's words stay in view over them.
TEST_P(SoloJourney, AGuestsFirstQuestLeadsToThePasswordPromptInFullView) {
    // Set before the guest account is made, so that its first match can move daily quests on.
    server.settings.hasDailies = true;
    OpenSignInScreen();
    Do("click WelcomeLayout.newAccountButtonMobile");
    PlayTheMatchOut("HomeState");
    Do("await AskAccountInfoPrompt 10");
    const auto& locToasts = Find<Kestrom::DailyQuestNotificationLayout>().dailyQuestLayouts;
    // Without a notification on screen the check below would prove nothing. Rows may be null and
    // are skipped.
    Until([&] { return std::ranges::any_of(locToasts, [](auto& parRow) { return parRow && parRow->isVisible(); }); });
    Shot("journey-guest-password");
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const auto& locPrompt = Find<Kestrom::AskAccountInfoPrompt>();
    const QQuickItem* locTitle = drive::ItemOf(drive::FindTarget("text:" + Kestrom::Localise("ACCOUNT_INFO_TITLE")));
    for (const QQuickItem* locWords : {locTitle, static_cast<const QQuickItem*>(locPrompt.infoText.data())}) {
        ASSERT_TRUE(locWords != nullptr);
        // Points are fractions of the item's size, kept just inside its edges: for words 200 wide
        // and 40 high, the second one is (196, 10), then mapped to the canvas.
        for (const QPointF locAt : {QPointF(0.02, 0.25), QPointF(0.98, 0.25), QPointF(0.5, 0.5), QPointF(0.98, 0.75)}) {
            const QPointF locPoint =
                locWords->mapToItem(locCanvas, {locWords->width() * locAt.x(), locWords->height() * locAt.y()});
            const QQuickItem* locSeen = test::TopItemAt(locCanvas, locPoint);
            // The topmost item at each point must be the words themselves or something inside
            // them; anything else covers them, and its class name is reported.
            EXPECT_TRUE(locSeen == locWords || (locSeen && locWords->isAncestorOf(locSeen)))
                << locAt.x() << "," << locAt.y() << ": " << (locSeen ? locSeen->metaObject()->className() : "nothing");
        }
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// Runs every test twice, with false named Large and true named Small.
INSTANTIATE_TEST_SUITE_P(BothScreens, SoloJourney, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "Small" : "Large"; });

} // namespace
