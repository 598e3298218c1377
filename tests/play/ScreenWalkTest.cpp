// Walks through every screen, dialog and panel by real clicks, at the four window sizes that the game is laid out for
// and in both languages, and checks on each that its texts are inside the window, whole, and translated.
// With QUORIN_SHOTS set, each stop leaves a picture named walk-ARRANGEMENT-STOP.png to be judged by eye.
#include "collection/blueprints/BlueprintLayouts.h"
#include "collection/browser/CollectionLayout.h"
#include "collection/card_face/CardLayout.h"
#include "collection/card_face/CardMiniLayout.h"
#include "collection/card_face/KeywordTooltips.h"
#include "collection/editor/DeckContentLayout.h"
#include "data/localisation/Localise.h"
#include "economy/chests/CardRevealFx.h"
#include "engine/scene/Stage.h"
#include "modes/solo/SoloModeLayout.h"
#include "standin/game/GameArea.h"
#include "standin/world/RiridudArea.h"
#include "support/JourneyTest.h"
#include "support/PhoneSizes.h"
#include "support/TextsFit.h"
#include "ui/kit/Clickable.h"

#include <QFont>

namespace {

using test::Arrangement;

using Kestrom::Localise;
using test::TopItemAt;
using testing::IsEmpty;

const Arrangement ARRANGEMENTS[] = {
    {"Desktop720English", {1280, 720}, 96, "English"},    {"Desktop720French", {1280, 720}, 96, "French"},
    {"Desktop1080English", {1920, 1080}, 96, "English"},  {"Desktop1080French", {1920, 1080}, 96, "French"},
    {"WideEnglish", {2560, 1080}, 96, "English"},         {"WideFrench", {2560, 1080}, 96, "French"},
    {"SmallScreenEnglish", {1920, 1080}, 440, "English"}, {"SmallScreenFrench", {1920, 1080}, 440, "French"},
};

class ScreenWalk : public test::JourneyTest, public testing::WithParamInterface<Arrangement> {
protected:
    void SetUp() override { Arrange(GetParam()); }

    bool IsSmallScreen() const { return GetParam().dpi > 200; }

    /// Takes the picture of this stop, and checks every shown text: inside the window, not cut short, not a key.
    /// With a target, only the texts inside it need to fit: a match keeps its hand partly below the edge of the
    /// window, elides a long name on a player's panel, and slides its panels out when it ends.
    void Look(const QString& parStop, const QString& parWithin = {}) {
        Wait(1);
        const QQuickItem* locWithin = parWithin.isEmpty() ? nullptr : drive::ItemOf(drive::FindTarget(parWithin));
        Shot(QString("walk-%1-%2").arg(GetParam().name, parStop));
        test::ExpectTextsFit(parStop, locWithin);
        ExpectButtonsOnTheirPanels(parStop);
        if (IsSmallScreen())
            ExpectReadableAndPressable(parStop);
    }

    /// On a small screen every text is at least a phone's smallest and every control takes a finger.
    static void ExpectReadableAndPressable(const QString& parStop) {
        for (const test::TooSmall& locSmall : test::TooSmallForAPhone())
            ADD_FAILURE() << qPrintable(parStop) << ": " << qPrintable(locSmall.kind) << " "
                          << qPrintable(locSmall.what) << " of " << qPrintable(locSmall.file) << " drawn "
                          << qPrintable(locSmall.size);
    }

    /// A panel laid under a group as its backdrop, filling the group's place, must hold the buttons that the group
    /// lays out: one pushed over its edge by longer texts looks cut off, or belonging to nothing.
    static void ExpectButtonsOnTheirPanels(const QString& parStop) {
        const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
        for (QQuickItem* locPanel : locCanvas->findChildren<QQuickItem*>()) {
            const QQuickItem* locGroup = locPanel->parentItem();
            if (!QByteArray(locPanel->metaObject()->className()).startsWith("Panel_QML") || locGroup == nullptr ||
                !drive::IsShown(locPanel) || locPanel->position() != QPointF() || locPanel->size() != locGroup->size())
                continue;
            const QRectF locFace = locPanel->mapRectToItem(locCanvas, locPanel->boundingRect()).adjusted(-2, -2, 2, 2);
            for (Kestrom::Clickable* locButton : locGroup->findChildren<Kestrom::Clickable*>()) {
                if (!drive::IsShown(locButton) || locButton->width() <= 0 || locButton->height() <= 0)
                    continue;
                // Only what a column or a row lays out, which grows with its texts; a list that scrolls keeps its
                // rows to its own place, and a badge may hang on the edge on purpose.
                bool locIsLaidOut = false;
                const QQuickItem* locAbove = locButton->parentItem();
                for (; locAbove != locGroup && !locAbove->clip(); locAbove = locAbove->parentItem())
                    locIsLaidOut = locIsLaidOut || locAbove->inherits("QQuickBasePositioner");
                if (locAbove != locGroup || !locIsLaidOut)
                    continue;
                const QRectF locRect = locButton->mapRectToItem(locCanvas, locButton->boundingRect());
                EXPECT_TRUE(locFace.contains(locRect))
                    << qPrintable(parStop) << ": " << locButton->metaObject()->className() << " "
                    << qPrintable(locButton->objectName()) << " at " << locRect.top() << " to " << locRect.bottom()
                    << " over a panel from " << locFace.top() << " to " << locFace.bottom();
            }
        }
    }

    /// The size of this label's letters as drawn, in the window's pixels, whatever its panels are scaled by.
    static double DrawnTextSize(const QString& parTarget) {
        const QQuickItem* locLabel = drive::ItemOf(drive::FindTarget(parTarget));
        return locLabel ? test::DrawnTextSize(*locLabel) : 0;
    }

    /// Presses a button of the top bar, through the small screen's menu where it is folded away.
    void FromTopBar(const QString& parButton) {
        static const QStringList FOLDED{"homeButton", "playButton",  "collectionButton",
                                        "shopButton", "chestButton", "dailyQuestButton"};
        if (IsSmallScreen() && FOLDED.contains(parButton)) {
            Do("click TopBarLayout.mobileMenuButton");
            Wait(1);
        }
        Do("click TopBarLayout." + (IsSmallScreen() && parButton == "homeButton" ? "mobileHomeButton" : parButton));
    }

    void ClickText(const QString& parKey) { Do("click \"text:" + Localise(parKey) + "\""); }

    /// Checks that the keyword tips of this offered card are drawn above its neighbours in the row.
    void ExpectTipsOnTop(const QString& parCard) {
        SCOPED_TRACE(qPrintable(parCard));
        const auto* locHovered = qobject_cast<Kestrom::CardRevealFx*>(drive::FindTarget(parCard));
        const Kestrom::KeywordTooltips* locTips = engine::Require(locHovered, "card").GetCardLayout()->tooltipPanel;
        ASSERT_TRUE(locTips != nullptr && locTips->isVisible());
        const QQuickItem& locFirstTip = *engine::Require(locTips->tooltipDock.data(), "tips").childItems().first();
        const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
        const QQuickItem* locOnTop =
            TopItemAt(locCanvas, locFirstTip.mapToItem(locCanvas, locFirstTip.boundingRect().center()));
        EXPECT_TRUE(locOnTop != nullptr && locTips->isAncestorOf(locOnTop));
    }

    /// Checks that nothing is drawn over this shown text, from its first letter to its last.
    void ExpectSeenWhole(const QString& parText) {
        SCOPED_TRACE(qPrintable(parText));
        const QQuickItem* locWords = drive::ItemOf(drive::FindTarget("text:" + parText));
        ASSERT_TRUE(locWords != nullptr);
        const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
        for (const double locAcross : {0.02, 0.5, 0.98}) {
            const QPointF locPoint =
                locWords->mapToItem(locCanvas, {locWords->width() * locAcross, locWords->height() / 2});
            const QQuickItem* locSeen = TopItemAt(locCanvas, locPoint);
            EXPECT_TRUE(locSeen == locWords || (locSeen && locWords->isAncestorOf(locSeen)))
                << locAcross << ": " << (locSeen ? locSeen->metaObject()->className() : "nothing");
        }
    }

    /// The card of a pointed recipe row, at the top of the list and at the bottom of what it shows, must lie in the
    /// window and leave the buttons beside the list free.
    void ExpectRowPreviewsClearOfTheButtons() {
        QQuickItem* locCanvas = engine::Stage::Get().Canvas();
        const auto& locScreen = Find<Kestrom::BlueprintEditionLayout>();
        const QQuickItem* locList = locScreen.deckContentLayout->cardsScrollPanel;
        const QRectF locInView = locList->mapRectToItem(locCanvas, locList->boundingRect());
        QList<QQuickItem*> locRows;
        for (QQuickItem* locRow : locScreen.deckContentLayout->findChildren<Kestrom::CardMiniLayout*>()) {
            const QPointF locCentre = locRow->mapToItem(locCanvas, QPointF(locRow->width(), locRow->height()) / 2);
            if (drive::IsShown(locRow) && locInView.contains(locCentre))
                locRows << locRow;
        }
        ASSERT_GT(locRows.size(), 1);
        std::ranges::sort(locRows, {}, [&](QQuickItem* parRow) { return parRow->mapToItem(locCanvas, {}).y(); });
        locRows.first()->setObjectName("firstRecipeRow");
        locRows.last()->setObjectName("lastRecipeRow");
        for (const QString locRow : {"firstRecipeRow", "lastRecipeRow"}) {
            SCOPED_TRACE(qPrintable(locRow));
            Do("hover " + locRow);
            Look("blueprint-preview-" + locRow.chopped(9));
            const QQuickItem* locDock = locScreen.deckContentLayout->cardPreviewDock;
            ASSERT_TRUE(locDock != nullptr && !locDock->childItems().isEmpty());
            QQuickItem* locCard = locDock->childItems().first();
            ASSERT_TRUE(drive::IsShown(locCard));
            const QRectF locDrawn = locCard->mapRectToItem(locCanvas, locCard->boundingRect());
            EXPECT_TRUE(locCanvas->boundingRect().contains(locDrawn)) << locDrawn.top() << " to " << locDrawn.bottom();
            for (const QQuickItem* locButton : {static_cast<QQuickItem*>(locScreen.createDeckButton.data()),
                                                static_cast<QQuickItem*>(locScreen.chooseOtherBlueprintButton.data())})
                EXPECT_FALSE(locDrawn.intersects(locButton->mapRectToItem(locCanvas, locButton->boundingRect())))
                    << qPrintable(locButton->objectName()) << " under the card from " << locDrawn.top() << " to "
                    << locDrawn.bottom();
        }
    }

    /// Signs in by the form and goes through every screen that the top bar leads to, with its dialogs.
    void WalkTheScreensOfTheTopBar() {
        OpenSignInScreen();
        Look("signin-choice");
        Do("click WelcomeLayout.alreadyHaveAnAccountButton");
        Look("signin-form");
        Do("click WelcomeLayout.helpButton");
        Look("signin-help");
        Do("click WelcomeLayout.backToLoginButton");
        EnterCredentials("Maren", server.settings.passwords.value("Maren"));
        AwaitState("HomeState");
        Look("home");

        if (IsSmallScreen()) {
            Do("click TopBarLayout.mobileMenuButton");
            Look("top-bar-menu");
            Do("click TopBarLayout.mobileMenuButton");
            Wait(1);
        }
        FromTopBar("settingsButton");
        Look("settings-menu");
        Do("click SettingsLayout.optionsButton");
        Do("await OptionsLayout");
        Look("options");
        Do("click OptionsLayout.closeButton");
        Do("gone OptionsLayout");
        FromTopBar("dailyQuestButton");
        Do("await DailyQuestMenuLayout 10");
        Look("quests");
        Do("click dailyQuestMenuContinue");
        Do("gone DailyQuestMenuLayout");
        FromTopBar("friendsButton");
        Do("await friendList");
        Look("friends");
        FromTopBar("friendsButton");
        Wait(1);

        FromTopBar("playButton");
        AwaitState("PlayMenuState");
        Look("play-menu");
        Do("click battleButton");
        AwaitState("DeckSelectionState");
        Look("deck-selection");
        Do("click rankedMode");
        Look("deck-selection-ranked");
        Do("click TopBarLayout.backButton");
        AwaitState("PlayMenuState");
        Do("click TopBarLayout.backButton");
        AwaitState("HomeState");

        FromTopBar("collectionButton");
        AwaitState("CollectionState");
        Look("collection");
        Do("rightclick CardLayout");
        Do("await CardZoomLayout");
        Look("card-zoom");
        Do("click CardZoomLayout");
        Do("gone CardZoomLayout");
        Do("click craftModeButton");
        Do("await CraftCommonLayout");
        Look("crafting");
        // The empty slot's hint is read as the prices below it are, however small the slot is drawn.
        EXPECT_GE(DrawnTextSize("craftPickHint"), DrawnTextSize("craftValue") - 0.5);
        Do("click exitCraftModeButton");
        Wait(1);
        Do("click createDeckButton");
        Do("await BlueprintSelectionLayout");
        Look("blueprint-chooser");
        Do("click emptyDeckButton");
        Do("await DeckContentLayout");
        Look("deck-editor");
        Do("click TopBarLayout.reducedBackButton");
        Wait(1);
        if (IsShown("PromptPanelLayout")) {
            Look("deck-editor-leave");
            Do("click PromptPanelLayout.okButton");
        }
        Do("click createDeckButton");
        Do("await BlueprintSelectionLayout");
        Find<Kestrom::BlueprintSelectionLayout>().GetItems().first()->interactionButton->setObjectName(
            "firstBlueprint");
        Do("click firstBlueprint");
        AwaitState("BlueprintEditionState");
        Look("blueprint");
        ExpectRowPreviewsClearOfTheButtons();
        Do("click TopBarLayout.reducedBackButton");
        AwaitState("CollectionState");
        Do("click TopBarLayout.reducedBackButton");
        AwaitState("HomeState");

        FromTopBar("shopButton");
        AwaitState("ShopState");
        Do("await MarketLayout");
        Look("market");
        ClickText("MARKET_FEATURED_TAB_AVATAR");
        Do("await MarketPageLayout");
        Look("market-page");
        ClickText("MARKET_FEATURED_TAB_NONE");
        Do("await MarketFeaturePageLayout");
        // An item is bought with coins or gems; a chest also asks how many.
        for (const auto& [locItem, locStop] :
             {std::pair{"ORB_MOONSTONE_NAME", "market-buy"}, std::pair{"CHEST_BLUE", "market-buy-chests"}}) {
            ClickText(locItem);
            Do("await PurchaseLayout");
            Do("gone PurchaseLayout.loadingPanel");
            Look(locStop);
            ClickText("MARKET_CLOSE");
            Do("gone PurchaseLayout");
        }
        Do("click MarketLayout.gemShopButton");
        Do("await GemPurchasePanelLayout");
        Do("gone GemPurchasePanelLayout.loadingScreen");
        Look("gem-shop");
        Do("click GemPurchasePanelLayout.closeButton");
        Do("gone GemPurchasePanelLayout");
        FromTopBar("homeButton");
        AwaitState("HomeState");

        FromTopBar("chestButton");
        AwaitState("ChestOpeningState");
        Do("await ChestOpeningUiLayout");
        Look("chests");
        Do("click ChestLayout.clickArea");
        Do("await cardReveal4 10");
        Wait(2);
        Look("chest-opened");
        for (int locIndex = 0; locIndex < 5; ++locIndex)
            Do(QString("click cardReveal%1").arg(locIndex));
        Do("await ChestOpeningUiLayout.continuePanel 2");
        Look("chest-revealed");
        ClickText("CHEST_CONTINUE");
        Wait(1);
        Do("click TopBarLayout.backButton");
        AwaitState("HomeState");

        Do("click AccountLayout");
        AwaitState("ProfileState");
        Do("await ProfileLayout");
        Look("profile");
        Do("click avatarTab");
        Do("await AvatarSelectionMenuLayout");
        Look("profile-avatars");
        Do("click cardBackTab");
        Do("await CardBackSelectionMenuLayout");
        Look("profile-card-backs");
        Do("click TopBarLayout.reducedBackButton");
        AwaitState("HomeState");
        EXPECT_THAT(TakeLog(), IsEmpty());
    }

    /// A casual match from its mulligan, through its settings and its end panel, to the new level's cards.
    void WalkAMatch() {
        // Ten experience short of level 13, so that the win brings the level's reward.
        AccountOf("Maren").fields["levelXp"] = "790";
        SignIn();
        StartMatch("casualMode");
        // The banner of who plays first comes a moment after the cards.
        Do("await QuorinGame.playerOrderEventText 10");
        Wait(0.5);
        Look("mulligan", "TopBarLayout");
        ExpectSeenWhole(Localise(Texts().contains(Localise("YOU_PLAY_FIRST")) ? "YOU_PLAY_FIRST" : "YOU_PLAY_SECOND"));
        ClickText("MULLIGAN_CONFIRM");
        Wait(3);
        Look("match", "TopBarLayout");
        Do("click TopBarLayout.reducedSettingsButton");
        Look("match-settings", "SettingsLayout");
        Do("click TopBarLayout.reducedSettingsButton");
        Wait(1);
        server.Get<standin::GameArea>().MatchOf(AccountOf("Maren").id)->Concede(1, "surrender");
        Do("await EndGameLayout 30");
        Wait(2);
        Look("end-panel", "EndGameLayout");
        Do("await coinReward 30");
        Wait(1.5);
        Look("reward-coins");
        Do("click rewardNextButton");
        Do("await draftCard2 30");
        Wait(1.5);
        Look("level-up-cards");
        Do("hover draftCard1");
        Wait(1.5);
        Look("level-up-card-hovered");
        // Its keyword tips reach over the next card, and must be drawn above it.
        ExpectTipsOnTop("draftCard1");
        Do("click draftCard1");
        AwaitState("DeckSelectionState");
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
};

INSTANTIATE_TEST_SUITE_P(, ScreenWalk, testing::ValuesIn(ARRANGEMENTS), test::ArrangementName);

TEST_P(ScreenWalk, SignInAndTheScreensOfTheTopBar) {
    WalkTheScreensOfTheTopBar();
}

TEST_P(ScreenWalk, TheDayAndTheEvents) {
    server.settings.hasDailies = true;
    SignIn();
    Do("await dailyRewardContinue 10");
    Look("daily-grid");
    Do("click dailyRewardContinue");
    Do("await dailyQuestMenuContinue 10");
    Look("daily-quests");
    Do("click dailyQuestMenuContinue");
    Do("gone DailyQuestMenuLayout");
    Do("click HomeLayout.eggHatchingEventPanel");
    AwaitState("CommunityEventState");
    Do("await eggHatchButton 5");
    Look("event-egg");
    Do("click inviteEventTab");
    Do("await inviteContinueButton 5");
    Look("event-invite");
    Do("click inviteContinueButton");
    Do("await firstInviteEmail 5");
    Look("event-invite-form");
    // The second line opens once the first friend has come: until then only its lock is seen, not the line under it.
    EXPECT_TRUE(IsShown("secondInviteLock"));
    EXPECT_FALSE(IsShown("secondInviteEmail"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_P(ScreenWalk, AMatchItsPanelsItsEndAndANewLevel) {
    WalkAMatch();
}

/// A 3840x2160 window: the screens of the top bar and a match, in both languages.
class ScreenWalk2160 : public ScreenWalk {};

INSTANTIATE_TEST_SUITE_P(, ScreenWalk2160,
                         testing::Values(Arrangement{"Uhd2160English", {3840, 2160}, 96, "English"},
                                         Arrangement{"Uhd2160French", {3840, 2160}, 96, "French"}),
                         test::ArrangementName);

TEST_P(ScreenWalk2160, SignInAndTheScreensOfTheTopBar) {
    WalkTheScreensOfTheTopBar();
}

TEST_P(ScreenWalk2160, AMatchItsPanelsItsEndAndANewLevel) {
    WalkAMatch();
}

TEST_P(ScreenWalk, SoloQuestsAndARiridudRun) {
    server.Get<standin::RiridudArea>().deckSize = 10;
    SignIn();
    FromTopBar("playButton");
    AwaitState("PlayMenuState");
    Do("click soloButton");
    AwaitState("SoloState");
    Wait(2);
    Look("solo");
    auto& locLane = *Find<Kestrom::SoloModeLayout>().questLaneLayouts.value(0);
    engine::Require(locLane.actLayout->startButton.data(), "act").setObjectName("firstActButton");
    Do("click firstActButton");
    Until([&] { return locLane.questLayout->isVisible(); }, 10);
    Wait(2);
    Look("solo-quest");
    Do("click replayQuestButton");
    Do("await replayQuestPanel");
    Look("solo-replay");
    Do("click TopBarLayout.backButton");
    Do("gone replayQuestPanel");
    Do("click TopBarLayout.backButton");
    AwaitState("PlayMenuState");

    Do("click pandoraButton");
    AwaitState("PandoraState");
    Wait(2);
    Look("riridud");
    Do("press riridudKey");
    Do("move riridudKeyHole");
    Do("release");
    Do("await draftCard2 10");
    Wait(1.5);
    Look("riridud-draft");
    // A drafted card's keyword tips reach over its neighbour, as on a new level's row.
    int locWithTips = 0;
    for (const QString locCard : {"draftCard0", "draftCard1"}) {
        Do("hover " + locCard);
        Wait(1.5);
        const auto* locReveal = qobject_cast<Kestrom::CardRevealFx*>(drive::FindTarget(locCard));
        const Kestrom::KeywordTooltips* locTips = engine::Require(locReveal, "card").GetCardLayout()->tooltipPanel;
        if (locTips == nullptr || !locTips->isVisible())
            continue;
        ++locWithTips;
        Look("riridud-draft-hovered");
        ExpectTipsOnTop(locCard);
    }
    EXPECT_GT(locWithTips, 0) << "No offered card showed keyword tips to look at";
    DraftTheDeck();
    Wait(1);
    Look("riridud-deck");
    Do("click dropRunButton");
    Wait(1);
    Look("riridud-drop");
    ClickText("PROMPT_TEXT_YES");
    Do("await claimRewards 10");
    Wait(1);
    Look("riridud-rewards");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
