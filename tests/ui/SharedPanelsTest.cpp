/*
 * Drives the notices, waiting panels, cover, tooltips, context menu and account badge through
 * their rules of timing and input, on a normal and on a small screen. A SharedPanels test starts
 * the game, calls GuiManager or adds a panel written in QML, lets time pass and reads back what is
 * shown. Many waits end just before or just after a limit, so changing one moves the moments that
 * follow it in the same test. AccountRules stands apart and checks which names and addresses
 * GuiManager accepts.
 */
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "economy/daily/DailyRewardPanelLayout.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "link/FakeMatch.h"
#include "support/ClientTest.h"
#include "ui/GuiManager.h"
#include "ui/kit/Clickable.h"
#include "ui/notices/ErrorPanelLayout.h"
#include "ui/notices/NotificationsLayout.h"
#include "ui/notices/WaitingPanels.h"
#include "ui/tooltips/CustomContextMenu.h"
#include "ui/widgets/AccountLayout.h"

#include <QFontMetricsF>

using namespace Kestrom;
using testing::ElementsAre;

namespace {

/// The parameter says whether the screen is a small one.
class SharedPanels : public test::ClientTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam())
            UseSmallScreen();
        StartGame();
        Wait(3);
    }
    // T must be the type that the QML creates, since the result of the cast is used at once. The z
    // of 80 lifts the item above lower siblings in the GuiManager; a test may change it
    // afterwards.
    template <class T = QQuickItem>
    T& Add(const QString& parQml) {
        QQuickItem* locItem = Create(parQml, &GuiManager::Get());
        locItem->setZ(80);
        return *qobject_cast<T*>(locItem);
    }
    // The suffix keeps the two runs from writing pictures of the same name.
    void Picture(const QString& parName) { Shot(parName + (GetParam() ? "-small" : "")); }
    // The item's whole rectangle must lie on the canvas, with no slack; touching an edge is
    // allowed.
    static bool IsOnScreen(const QQuickItem& parItem) {
        const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
        return locCanvas->boundingRect().contains(parItem.mapRectToItem(locCanvas, parItem.boundingRect()));
    }
};

INSTANTIATE_TEST_SUITE_P(, SharedPanels, testing::Bool(),
                         [](const auto& parInfo) { return parInfo.param ? "SmallScreen" : "Desktop"; });

// Both panels stay for five seconds. The texts come at 0 and 3 s, so at 6 s the banner, counting
// from the first, has gone at 5 s, while the error, counting from the last, stays until 8 s. The
// final wait ends at 8.1 s.
TEST_P(SharedPanels, BannerCountsFromItsFirstTextAndAnErrorFromItsLast) {
    auto& locError = Add<ErrorPanelLayout>("ErrorPanel { x: 600; y: 800 }");
    // The line breaks around the second text are trimmed for the banner but not for the error
    // panel, and both must still show the same.
    for (const char* locText : {"First", "\nThe tide has turned.\n"}) {
        GuiManager::Get().notificationsLayout->DisplayMessage(QString(locText).trimmed());
        locError.DisplayErrorMessage(locText);
        Wait(1.5);
        Picture("banner");
        EXPECT_EQ(Texts("NotificationsLayout"), Texts("ErrorPanelLayout"));
        Wait(1.5);
    }
    EXPECT_FALSE(IsShown("NotificationsLayout.infoMessagePanel"));
    EXPECT_TRUE(locError.isVisible());
    Wait(2.1);
    EXPECT_FALSE(locError.isVisible());
}

// A timer of five seconds outlives the hiding of its banner and closes whatever is shown when it
// ends. The one from "First" ends at 5 s and takes away "Second", shown at 2 s; the one from
// "Second" ends at 7 s and takes away "Third".
TEST_P(SharedPanels, AHiddenBannerForgetsItsTimerWithoutStoppingIt) {
    NotificationsLayout& locBanner = *GuiManager::Get().notificationsLayout;
    locBanner.DisplayMessage("First");
    Wait(1);
    locBanner.HideMessage();
    Wait(1);
    locBanner.DisplayMessage("Second");
    // Now at 4.9 s; the short wait below passes the end of the first timer.
    Wait(2.9);
    EXPECT_TRUE(IsShown("NotificationsLayout.infoMessagePanel"));
    Wait(0.2);
    EXPECT_FALSE(IsShown("NotificationsLayout.infoMessagePanel"));
    locBanner.DisplayMessage("Third");
    // Now at about 6.9 s, just before the second timer ends.
    Wait(1.8);
    EXPECT_TRUE(IsShown("NotificationsLayout.infoMessagePanel"));
    Wait(0.3);
    EXPECT_FALSE(IsShown("NotificationsLayout.infoMessagePanel"));
}

TEST_P(SharedPanels, BannerHangsFromTheTopEdgeInAMatchAndOverADialog) {
    NotificationsLayout& locBanner = *GuiManager::Get().notificationsLayout;
    // Shows a text, gives the banner a frame to be placed, and returns the dock that holds it.
    const auto locDock = [&](const QString& parText) {
        locBanner.DisplayMessage(parText);
        Frames(1);
        EXPECT_THAT(Texts("NotificationsLayout"), ElementsAre(parText));
        return locBanner.infoMessagePanel->parentItem();
    };
    {
        // The match lasts as long as this object, so the end of the block brings the game home
        // again.
        test::FakeMatch locMatch;
        EXPECT_EQ(locDock("In a match"), locBanner.ingameNotificationDock);
    }
    EXPECT_EQ(locDock("Back home"), locBanner.outgameNotificationDock);

    DailyRewardPanelLayout& locGrid = *GuiManager::Get().GetDailyRewardPanelGui();
    locGrid.InitialiseGridElements("tide");
    locGrid.SetActive(true);
    // No match is running now: it is the open grid that sends the banner to the dock used in a
    // match.
    EXPECT_EQ(locDock(Localise("NEW_DAILY_QUEST_RECEIVED")), locBanner.ingameNotificationDock);
    Wait(1);
    Picture("banner-over-grid");
    const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
    const auto locOnCanvas = [&](const QQuickItem* parItem) {
        return parItem->mapRectToItem(locCanvas, parItem->boundingRect());
    };
    const QList<engine::Label*> locTitles = engine::GetComponentsInChildren<engine::Label>(&locGrid);
    const auto locTitle = std::ranges::find(locTitles, Localise("DAILY_REWARD_TITLE"), &engine::Label::ShownText);
    // Stops the test here if the title is missing, as the iterator is dereferenced below.
    ASSERT_NE(locTitle, locTitles.end());
    EXPECT_FALSE(locOnCanvas(locBanner.infoMessagePanel).intersects(locOnCanvas(*locTitle)))
        << "Both the banner and the grid's title read";
}

// The second call, at 5 s, starts the count anew. At 14.8 s, which is 9.8 s after it, the first
// text still stands; at 24.8 s the longer one does; and by 25.2 s, just over twenty seconds after
// that call, the dialog has closed itself.
TEST_P(SharedPanels, WaitingPanelsLeaveOnTimeOrAtAReset) {
    GuiManager& locGui = GuiManager::Get();
    locGui.ShowLoadingScreen();
    Wait(5);
    locGui.ShowLoadingScreen();
    Wait(9.8);
    EXPECT_EQ(Texts("LoadingDialog").first(), "Loading");
    Wait(10);
    EXPECT_EQ(Texts("LoadingDialog").first(), "This is taking longer than usual");
    Picture("loading");
    Wait(0.4);
    EXPECT_FALSE(IsShown("LoadingDialog"));

    locGui.ProgressConnectionQueue(1234);
    Wait(0.4);
    Picture("queue");
    EXPECT_THAT(Texts("ConnectionQueueProgressLayout.indexText"), ElementsAre("1,234"));
    // A place of 0 is written like any other; it is ResetUi that takes the panel down, and at
    // once.
    locGui.ProgressConnectionQueue(0);
    EXPECT_THAT(Texts("ConnectionQueueProgressLayout.indexText"), ElementsAre("0"));
    locGui.ResetUi();
    EXPECT_FALSE(IsShown("ConnectionQueueProgressLayout"));
}

// In French the groups of thousands are parted by a narrow space; in the queue's large figures that space must stand
// out from the gaps that the figures of one group leave between them.
TEST_P(SharedPanels, TheQueuePlaceKeepsItsFrenchGroupsApart) {
    const QFontMetricsF locMetrics(GuiManager::Get().connectionQueueProgressLayout->indexText->font());
    const auto locInk = [&](QChar parFigure) { return locMetrics.boundingRect(parFigure); };
    double locWidestInGroup = 0;
    // Starts at the largest double, so that the first pair of figures replaces it.
    double locNarrowestBetweenGroups = std::numeric_limits<double>::max();
    // U+202F is the narrow no-break space.
    const double locSeparator = locMetrics.horizontalAdvance(QChar(0x202F));
    for (char locLeft = '0'; locLeft <= '9'; ++locLeft)
        for (char locRight = '0'; locRight <= '9'; ++locRight) {
            // The empty space between the ink of two neighbours: with an advance of 20, ink that
            // ends at 18 and a next figure whose ink begins at 2, the gap is 20 - 18 + 2 = 4.
            const double locGap = locMetrics.horizontalAdvance(QChar(locLeft)) - locInk(QChar(locLeft)).right() +
                                  locInk(QChar(locRight)).left();
            locWidestInGroup = std::max(locWidestInGroup, locGap);
            locNarrowestBetweenGroups = std::min(locNarrowestBetweenGroups, locGap + locSeparator);
        }
    // Makes sure that the separator's width was measured in this font and not in one that stands
    // in for it.
    EXPECT_TRUE(locMetrics.inFont(QChar(0x202F)));
    // The worst cases are compared, so the rule holds for every pair: if the widest gap inside a
    // group is 4, the narrowest between groups must be at least 8.
    EXPECT_GE(locNarrowestBetweenGroups, 2 * locWidestInGroup);
}

// The fade-out would end at 1 s, but the cover is called back at 0.5 s. Still being there at 2.7 s
// shows that the old fade did not hide it when its time came.
TEST_P(SharedPanels, CoverSurvivesTheFadeOutThatItInterrupts) {
    GuiManager& locGui = GuiManager::Get();
    locGui.HideSceneLoadingScreen(1);
    Wait(0.5);
    EXPECT_EQ(locGui.ShowSceneLoadingScreen(2), 2);
    Wait(2.2);
    EXPECT_TRUE(IsShown("GuiManager.sceneLoadingPanel"));
    // The long animation is not there yet 0.2 s after the cover has faded in; the texts are read
    // 1.3 s later.
    EXPECT_FALSE(IsShown("GuiManager.sceneLoadingPanelLongAnimation"));
    Wait(1.3);
    Picture("cover");
    EXPECT_THAT(Texts("GuiManager.sceneLoadingPanel"), ElementsAre("Quorin", "Loading"));
    locGui.HideSceneLoadingScreen(1);
    Wait(1.1);
    EXPECT_FALSE(locGui.sceneLoadingPanel->isVisible());
}

TEST_P(SharedPanels, TheCoverTakesClicksUntilItBeginsToFade) {
    auto& locButton = Add<Clickable>(R"(Clickable { objectName: "under"; width: 200; height: 200 })");
    GuiManager& locGui = GuiManager::Get();
    // Replaces the z given by Add, so that the button lies directly beneath the cover.
    locButton.setZ(locGui.sceneLoadingPanel->z() - 1);
    int locClicks = 0;
    QObject::connect(&locButton, &Clickable::onClick, &locButton, [&] { ++locClicks; });
    locGui.ShowSceneLoadingScreen(0.5);
    Wait(1);
    Do("click under");
    EXPECT_EQ(locClicks, 0) << "Nothing is clicked through the cover";
    locGui.HideSceneLoadingScreen(0.5);
    // Two frames into a fade of half a second the cover is still seen, yet it must no longer take
    // the click.
    Frames(2);
    EXPECT_TRUE(locGui.sceneLoadingPanel->isVisible());
    Do("click under");
    EXPECT_EQ(locClicks, 1) << "The screen is ready once the cover starts to go";
}

// The pointer leaves the first item before its delay of 2 s is over. The wait of 2.5 s on its
// neighbour then proves that the late tip was dropped and does not replace "raw".
TEST_P(SharedPanels, TooltipsPassBetweenNeighboursAndStayOnScreen) {
    Add(R"(Row { anchors { right: parent.right; bottom: parent.bottom }
        Item { objectName: "late"; width: 60; height: 60; Tooltipable { message: "ACCEPT"; delayBeforeShow: 2 } }
        Item { objectName: "plain"; width: 60; height: 60; Tooltipable { message: "raw"; needLocalisation: false } }
        QuorinButtonDock { objectName: "dock"; textKeyword: "REFUSE"; tooltipTextKeyword: "CONNECTION_QUEUE_TEXT" } })");
    Frames(2);
    Do("hover late");
    EXPECT_FALSE(IsShown("TooltipLayout"));
    Do("hover plain");
    Wait(2.5);
    EXPECT_THAT(Texts("TooltipLayout"), ElementsAre("raw"));
    Do("hover dock");
    Picture("tooltip");
    // The dock's tip is a key that gets translated, unlike "raw", whose item turns localisation
    // off.
    EXPECT_TRUE(Texts("TooltipLayout").first().startsWith("You will be signed in"));
    EXPECT_TRUE(IsOnScreen(Find<TooltipLayout>()));
    Do("move -600,-300");
    EXPECT_FALSE(IsShown("TooltipLayout"));
    EXPECT_THAT(TakeLog(), testing::IsEmpty());
}

TEST_P(SharedPanels, ContextMenuRunsItsEntryAndClosesAtTheNextClick) {
    auto& locOpener = Add<Clickable>(R"(TextButton { objectName: "opener"; y: 300 })");
    auto& locMenu = Add<CustomContextMenu>("ContextMenuPanel {}");
    QStringList locChosen;
    // Clearing first keeps the second right click from doubling the entries: three are expected,
    // not six.
    engine::Subscribe(&locOpener, &Clickable::onRightClick, &locMenu, [&] {
        locMenu.ClearMenuItems();
        for (const char* locKey : {"ACCEPT", "REFUSE", "LOADING_LONG"})
            locMenu.AddMenuItem(locKey, [&, locKey] { locChosen.append(locKey); });
        locMenu.ShowAt({1900, 1070});
    });
    Do("rightclick opener");
    Do("rightclick opener");
    Picture("menu");
    EXPECT_EQ(Texts("CustomContextMenu").size(), 3);
    EXPECT_TRUE(IsOnScreen(locMenu));
    Do("click text:Refuse");
    EXPECT_FALSE(locMenu.isVisible());
    Do("rightclick opener");
    // A click outside the menu closes and empties it without running an entry, so REFUSE stays the
    // sole choice.
    Do("click opener");
    EXPECT_TRUE(locMenu.IsEmpty());
    EXPECT_THAT(locChosen, ElementsAre("REFUSE"));
}

TEST_P(SharedPanels, BadgeFollowsItsAccountUntilLockedOrReset) {
    auto& locDock = Add("Item { x: 200; y: 300; width: 160; height: 160 }");
    auto& locBadge = *engine::Instantiate<AccountLayout>(GuiManager::Get().accountLayoutTemplate, &locDock);
    Account locAccount(5);
    // Sets fields written as name:value and parted by spaces, so a value cannot hold a space. The
    // observers are then told and get a frame before the texts are read.
    const auto locSet = [&](const QString& parFields) {
        for (const QString& locField : parFields.split(' '))
            locAccount.SetProperty(locField.section(':', 0, 0), locField.section(':', 1));
        locAccount.UpdateObserverTable();
        Frames(1);
        return Texts("AccountLayout");
    };
    locBadge.SetData(&locAccount);
    locBadge.SetData(&locAccount);
    // Tags in a name are shown as typed, not read as markup. The account is set twice above, and
    // the name must still appear once.
    EXPECT_THAT(locSet("status:VALIDATED userName:<b>Ann</b>"), ElementsAre("<b>Ann</b>"));
    // The pointer turns null if the avatar is deleted, so the check below shows that a new name or
    // level does not rebuild it.
    const QPointer<QQuickItem> locAvatar = locBadge.avatarDock->childItems().value(0);
    EXPECT_THAT(locSet("userName:Maren level:3 levelXp:40 nextLevelXp:100"), ElementsAre("3", "Maren"));
    // 40 of 100 points.
    EXPECT_EQ(locBadge.xpBar->property("value"), 0.4);
    EXPECT_TRUE(locAvatar);
    Picture("badge");

    locBadge.LockOnSet();
    // Once locked, the level stays at 3 although the account has reached 4, while the name and the
    // avatar still follow.
    EXPECT_THAT(locSet("userName:Tobin level:4 pickedAvatarId:-1"), ElementsAre("3", "Tobin"));
    EXPECT_TRUE(locBadge.avatarDock->childItems().isEmpty());
    locBadge.ResetLayout();
    // After the reset the badge no longer follows the account and keeps its last texts.
    EXPECT_THAT(locSet("userName:Other"), ElementsAre("3", "Tobin"));
}

using AccountRules = test::ClientTest;

TEST_F(AccountRules, RefuseBadNamesAndAddresses) {
    StartGame();
    // Length is judged before characters: "thirteen char" has 13 of them and a space, and gets the
    // reason for its length. "a b c" is short enough and is refused for its spaces.
    const std::pair<const char*, const char*> NAMES[] = {
        {"ab", "at least 3"}, {"thirteen char", "at most 12"}, {"a b c", "3 to 12"}, {"élan", "3 to 12"}};
    for (const auto& [locName, locReason] : NAMES)
        EXPECT_TRUE(GuiManager::CheckUsername(locName).contains(locReason)) << locName;
    EXPECT_EQ(GuiManager::CheckUsername("Ab-9_z"), "");

    // Found anywhere in the text, but never with what would cut the command that carries it.
    for (const QString& locAddress : QStringList{"a.b+c@mail.example.museum", "a@b.org ", " see a@b.org today"})
        EXPECT_TRUE(GuiManager::IsValidEmail(locAddress)) << locAddress.toStdString();
    // Refused are a bar or a line break, an ending of one letter, and too great a length: 45
    // letters and "@b.org" make 51 characters.
    for (const QString& locAddress :
         QStringList{"a@b.org|x", "a@b.org\n", "a@b.c", "a@b.c ", QString(45, 'a') + "@b.org"})
        EXPECT_FALSE(GuiManager::IsValidEmail(locAddress)) << locAddress.toStdString();
}

} // namespace
