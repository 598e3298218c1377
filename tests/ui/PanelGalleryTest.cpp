// Opens each shared panel in the arrangements and languages that are hardest on it, and checks that its texts fit.
#include "data/localisation/Localise.h"
#include "data/records/DailyQuest.h"
#include "data/store/DataManager.h"
#include "economy/daily/DailyQuestLayout.h"
#include "economy/daily/DailyRewardPanelLayout.h"
#include "economy/daily/GoldMinerClaimLayout.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "support/ClientTest.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/notices/ErrorPanelLayout.h"
#include "ui/notices/NotificationsLayout.h"
#include "ui/options/SettingsLayout.h"
#include "ui/tooltips/CustomContextMenu.h"

using namespace Kestrom;

namespace {

using test::Arrangement;

// Each row runs the whole gallery once more. Its name goes into the pictures' names too: the hint
// in the third row is saved as gallery-Desktop1080French-hint.
const Arrangement ARRANGEMENTS[] = {
    {"Desktop720English", {1280, 720}, 96, "English"},    {"Desktop720French", {1280, 720}, 96, "French"},
    {"Desktop1080French", {1920, 1080}, 96, "French"},    {"Wide1080French", {2560, 1080}, 96, "French"},
    {"SmallScreenEnglish", {1920, 1080}, 440, "English"}, {"SmallScreenFrench", {1920, 1080}, 440, "French"}};

class PanelGallery : public test::ClientTest, public testing::WithParamInterface<Arrangement> {
protected:
    // The arrangement comes before StartGame, so that the game starts in the row's size and
    // language.
    void SetUp() override {
        Arrange(GetParam());
        StartGame();
        Wait(3);
    }

    static GuiManager& Gui() { return GuiManager::Get(); }
    static DialogManager& Dialogs() { return *Gui().GetDialogManager(); }

    /// Looks at what is shown, and puts the shared panels back.
    void Look(const QString& parName) {
        // Gives a panel that has just been opened a second to settle before it is pictured and
        // measured.
        Wait(1);
        Shot(QString("gallery-%1-%2").arg(GetParam().name, parName));
        const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
        // One unit of slack on every side, so that rounding does not fail a label: in a window
        // 1280 wide, a right edge at 1280.6 passes and one at 1282 fails.
        const QRectF locWindow = locCanvas->boundingRect().adjusted(-1, -1, 1, 1);
        // Matches a whole text that is still a localisation key, such as SURRENDER_CONFIRMATION.
        // An underscore is required, since a lone word in capitals may be a real text.
        static const QRegularExpression RAW_KEY("^[A-Z][A-Z0-9]*_[A-Z0-9_]+$");
        int locShown = 0;
        for (engine::Label* locLabel : locCanvas->findChildren<engine::Label*>()) {
            if (!drive::IsShown(locLabel) || locLabel->Text().isEmpty())
                continue;
            ++locShown;
            // The pattern is anchored at both ends, so markup left around a key would hide it.
            const QString locText = engine::markup::Strip(locLabel->Text());
            SCOPED_TRACE(qPrintable(parName + ": " + locText));
            EXPECT_TRUE(locWindow.contains(locLabel->mapRectToItem(locCanvas, locLabel->boundingRect())));
            // A text cut short to fit still lies inside the window, so the check above would not
            // notice it.
            EXPECT_FALSE(locLabel->property("truncated").toBool());
            EXPECT_FALSE(RAW_KEY.match(locText).hasMatch());
        }
        // With no label shown the loop checks nothing and would pass; the count turns that into a
        // failure.
        EXPECT_GT(locShown, 0) << qPrintable(parName);
        // These are closed whichever of them was open, so a caller need not say what it opened.
        // The context menu and the gold miner's panel are not among them, and the test hides those
        // itself.
        Dialogs().promptPanelLayout->Clear();
        Dialogs().victoryPromptPanelLayout->Clear();
        Dialogs().hintPanelLayout->Hide();
        Gui().notificationsLayout->HideMessage();
        engine::SetActive(Gui().notificationsLayout->worldReconnectionPanel, false);
        engine::SetActive(Gui().clientOutdatedPanel, false);
        Gui().HideSceneLoadingScreen(0);
        Gui().ResetUi();
        Wait(0.5);
    }
};

INSTANTIATE_TEST_SUITE_P(, PanelGallery, testing::ValuesIn(ARRANGEMENTS), test::ArrangementName);

// One long walk in which Look checks a panel and clears it away before the next opens. Its checks
// are expectations, so one bad panel does not keep the later ones from being looked at.
TEST_P(PanelGallery, EveryTextFitsAndIsTranslated) {
    Dialogs().ShowOkPrompt("GAME_HAS_CRASHED");
    Look("notice");
    Dialogs().ShowOkCancelPrompt("SURRENDER_CONFIRMATION", {}, {});
    Look("question");
    Dialogs().ShowAcceptRefusePrompt("ASK_SKIP_TUTORIAL", {}, {});
    Look("invitation");
    // The text of the first notice again, now sent to the other prompt panel to try that layout
    // with it.
    Dialogs().ShowOkPrompt("GAME_HAS_CRASHED", Dialogs().victoryPromptPanelLayout, {},
                           DialogManager::GetDefaultBackgroundColor(), false);
    Look("victory-prompt");
    Dialogs().hintPanelLayout->ShowHint(Localise("RECOVERY_TEXT"));
    Look("hint");

    Gui().notificationsLayout->DisplayMessage(Localise("SERVER_INFO_MAINTENANCE_IN_PROGRESS", "18:00"));
    Look("banner");
    engine::SetActive(Gui().notificationsLayout->worldReconnectionPanel, true);
    Look("reconnection");
    auto* locError = qobject_cast<ErrorPanelLayout*>(Create("ErrorPanel { x: 40; y: 500 }", &Gui()));
    locError->DisplayErrorMessage(Localise("SOUND_DRIVER_NOT_SUPPORTED"));
    Look("error");
    Gui().ShowLoadingScreen();
    // The dialog swaps its short text for a longer one as time passes and leaves by itself after
    // about twenty seconds, so this looks at it well into its stay.
    Wait(10);
    Look("loading");
    // A place of five figures is wide and has its thousands parted, as in 12,345.
    Gui().ProgressConnectionQueue(12345);
    Look("queue");
    Gui().ShowSceneLoadingScreen(0.5);
    Wait(2);
    Look("cover");
    engine::SetActive(Gui().clientOutdatedPanel, true);
    Look("outdated");

    Gui().ShowOptionsGui();
    Look("options");
    Gui().GetSettingGui()->Toggle(false);
    Look("settings");

    // In the bottom right corner a tip has the least room, and must turn inwards to stay in the
    // window.
    QObject* locCorner = Create(R"(Item { objectName: "corner"; width: 80; height: 80; z: 80
        anchors { right: parent.right; bottom: parent.bottom }
        Tooltipable { message: "TOOLTIP_TAUNT" } })",
                                &Gui());
    Do("hover corner");
    Look("tooltip");
    // The pointer stays where it is: without its item, the tip has nothing to show for the panels after it.
    delete locCorner;
    auto* locMenu = qobject_cast<CustomContextMenu*>(Create("ContextMenuPanel { z: 80 }", &Gui()));
    for (const char* locKey : {"ACCEPT", "REFUSE", "STOP_SPECTATING", "SURRENDER"})
        locMenu->AddMenuItem(locKey, {});
    const QSizeF locWindow = engine::Stage::Get().Canvas()->size();
    // Five units from the corner the menu cannot open right and down, so it has to move to fit.
    locMenu->ShowAt({locWindow.width() - 5, locWindow.height() - 5});
    Look("context-menu");
    locMenu->Hide();

    DailyRewardPanelLayout& locGrid = *Gui().GetDailyRewardPanelGui();
    locGrid.InitialiseGridElements("tide");
    // One stamped reward, one in its animation and the rest untouched put three states into a
    // single picture.
    locGrid.dailyRewardLayouts[0]->SetIsStamped(true);
    locGrid.dailyRewardLayouts[1]->PlayNextAnimation();
    locGrid.SetActive(true);
    Look("daily-rewards");
    // The id fills both places marked %1, and the list counts from 0: the second round sends id 2,
    // questId 2 and OPEN_CHESTS.
    for (int locId = 1; locId <= 4; ++locId)
        Feed(QString("$sset|id:%1|t:DAILY_QUEST|dr:dailyQuests|questId:%1|questType:%2|objective:20|progression:3|"
                     "rewardType:COIN|rewardParam:150|status:ACTIVE|source:DAILY")
                 .arg(locId)
                 .arg(QStringList{"WIN_GAMES", "OPEN_CHESTS", "PLAY_CARDS", "INVITE_FRIENDS"}[locId - 1]));
    Gui().GetDailyQuestGui()->OnDailyQuestButton();
    Look("daily-quests");
    // Quest 3 is the PLAY_CARDS one fed above, so the feeding must come first.
    Gui().GetDailyQuestNotification()->RunNotifications(DataManager::Get().GetData<DailyQuest>(3), 1);
    Look("daily-quest-progress");
    Gui().GetGoldMinerClaimLayout()->Show(Localise("GOLD_MINER_LONG_DELAY_ABOVE_AVERAGE_GOLD", "Marenwyth"));
    Look("gold-miner");
    Gui().GetGoldMinerClaimLayout()->Hide();

    // Last, since nothing but quitting or signing out takes it away.
    engine::Log::Error("The tide table could not be read at line 12.");
    Do("await DebugLayout");
    // Takes out the error that was logged on purpose, so that it does not stay in the collected
    // log.
    TakeLog();
    Look("error-report");
}

} // namespace
