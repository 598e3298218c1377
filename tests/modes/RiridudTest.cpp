/*
 * Takes a Riridud run from its key through the ban and the draft to wins, defeats and the claim.
 * The fixture feeds the deck and the run states as server lines, clicks and drags drive the
 * screen, and SentTo gives the commands that went out. Run states queue on the account and are
 * shown one after another, so the tests wait for set times before they read wins and loss markers.
 * An offer is held back until the run's state is there, which makes the order of the fed lines
 * matter.
 */
#include "collection/editor/DeckContentLayout.h"
#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "economy/chests/CardRevealFx.h"
#include "economy/market/MarketItemLayout.h"
#include "engine/picture/Sprite.h"
#include "engine/text/Label.h"
#include "modes/draft/CardDraftRevealController.h"
#include "modes/riridud/PandoraModeLayout.h"
#include "modes/riridud/PandoraSceneLayout.h"
#include "modes/riridud/RiridudAnimations.h"
#include "modes/riridud/RiridudMessages.h"
#include "support/ScreenTest.h"
#include "ui/widgets/AnimatedToggleLayout.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Joins the lines of a run: the deck's id, the deck500 list its cards go to and the deckId of the
// run state.
constexpr int DECK = 500;

auto Mentions(const QString& parText) {
    // The text is captured by value because the matcher outlives the reference it was made from.
    return testing::Truly([parText](const QString& parLine) { return parLine.contains(parText); });
}

struct Riridud : test::ScreenTest {
    void SetUp() override {
        StartAtHome();
        // A hundred fragments make one key, which is what the tests count on when they set 100,
        // 250 or 0 fragments.
        Feed("$sset|id:77|t:PROPERTY|dr:properties|key:fragmentsPerArenaTicket|value:100");
    }
    void Open() {
        Go(MessageType::GO_TO_PLAY_MENU);
        Go(MessageType::GO_TO_PANDORA_MODE);
        Frames(3);
    }
    /// The run deck with the cards of Riridud and `parDrafted` more.
    void FeedDeck(int parDrafted) {
        // These three cards are in the deck but not in the draft count: with one card drafted the
        // screen says 1/2, not 4/2. FeedDeck(4) therefore fills a draft of the default size of 4.
        QString locCards = "119:1|120:1|121:1";
        for (int locIndex = 0; locIndex < parDrafted; ++locIndex)
            locCards += QString("|%1:1").arg(1 + locIndex);
        Feed({QString("$sset|id:%1|t:DECK|dr:decks|name:ARENA_RUN_DECK_NAME|isHidden:True").arg(DECK),
              QString("$setQuantity|t:CARD|dr:deck%1|").arg(DECK) + locCards});
    }
    void FeedState(int parWin, int parLoss, int parMaxLoss = 3, int parDeckSize = 4) {
        // The marks follow the order of the line and not that of the parameters: deckSize is %4
        // and maxLoss %5, so the last two arguments are passed the other way round.
        Feed(QString("~runState|deckId:%1|win:%2|loss:%3|deckSize:%4|bannedColor:red|maxWin:7|maxLoss:%5")
                 .arg(DECK)
                 .arg(parWin)
                 .arg(parLoss)
                 .arg(parDeckSize)
                 .arg(parMaxLoss));
    }
    // The pointer is used unchecked, so a test calls this only while the screen is open. The test
    // that leaves and returns checks for null first.
    static PandoraModeLayout& Screen() { return *PandoraSceneLayout::GetPandoraModeLayout(); }
    static QString Wins() { return Screen().victoryCountText->ShownText(); }
    static QList<bool> Losses() {
        QList<bool> locFilled;
        // Hidden markers are left out, so the list's length also tells how many defeats the run
        // allows: three by default, two for a run fed with a maxLoss of 2.
        for (const AnimatedToggleLayout* locMarker : Screen().LossMarkers())
            if (locMarker->isVisible())
                locFilled.append(locMarker->IsOn());
        return locFilled;
    }
};

TEST_F(Riridud, TheHomeFaceOffersTheKeysAndAKeyButtonLeadsToTheChoiceOfARun) {
    // 250 fragments are two whole keys with 50 left over, hence the 2 on the home face and 50/100
    // towards the next. The phantom ticket gives the practice key.
    Set(You(), {{"arenaTicketFragmentCount", "250"}, {"phantomArenaTicketCount", "1"}, {"arenaPoints", "40"}});
    Open();
    Shot("riridud-home");
    EXPECT_TRUE(IsShown("riridudHome"));
    EXPECT_TRUE(IsShown("riridudKey"));
    EXPECT_TRUE(IsShown("practiceKey"));
    EXPECT_THAT(Texts("riridudHome"), Contains("2"));
    EXPECT_EQ(Screen().arenaTicketFragmentLayout->amountText, "50/100");

    Do("click usePracticeCoinButton");
    Do("await modeSelector");
    Shot("riridud-choice");
    // The key chosen picks the command, startPhantomRun or startRun, and the button of the choice
    // sets isSolo. Reading with SentTo also empties it, so the second check sees the later command
    // alone.
    Do("click startPvpRunButton");
    EXPECT_THAT(SentTo(world), ElementsAre("startPhantomRun|isSolo:0"));
    Do("click usePandoraCoinButton");
    Do("click startSoloRunButton");
    EXPECT_THAT(SentTo(world), ElementsAre("startRun|isSolo:1"));
}

TEST_F(Riridud, AnOfferIsSortedInTheCardOrderAndSkipsBlankPieces) {
    const QList<Card*> locOffer = QueryDraft::OfferedCards("12, 7,,3", "");
    QList<int> locIds;
    for (const Card* locCard : locOffer)
        locIds.append(locCard->id);
    EXPECT_THAT(locIds, testing::UnorderedElementsAre(12, 7, 3));
    EXPECT_TRUE(
        std::ranges::is_sorted(locOffer, [](Card* parX, Card* parY) { return Card::CompareCard(parX, parY) < 0; }));
    EXPECT_NE(locIds, QList<int>({12, 7, 3})) << "Not in the order received";

    // An id in both lists gives two cards, the gold one first.
    const QList<Card*> locBoth = QueryDraft::OfferedCards("7", "7");
    ASSERT_EQ(locBoth.size(), 2);
    EXPECT_TRUE(locBoth[0]->IsGold() && !locBoth[1]->IsGold());
    EXPECT_THAT(QueryDraft::OfferedCards("x,99999", ""), IsEmpty());
    // The log is read once for the whole test, so a count of two also shows that the blank piece
    // in the first offer was not told.
    EXPECT_EQ(TakeLog().size(), 2) << "Each piece that names no card is told";
}

// A run can be claimed once its wins reach maxWin or its defeats reach maxLoss; the last case has
// reached neither. One win gives DROP_RUN with two defeats of two but CLAIM_REWARDS with three of
// three, so the number of wins alone does not decide the caption.
TEST(RiridudRules, TheClaimButtonEndsARunThatLostTooSoon) {
    const struct {
        int win, loss, maxWin, maxLoss;
        bool isClaimable;
        QString key;
    } locCases[]{{1, 2, 3, 2, true, "DROP_RUN"},
                 {3, 1, 3, 2, true, "CLAIM_REWARDS"},
                 {1, 3, 7, 3, true, "CLAIM_REWARDS"},
                 {7, 0, 7, 3, true, "CLAIM_REWARDS"},
                 {2, 1, 7, 3, false, "CLAIM_REWARDS"}};
    for (const auto& locCase : locCases) {
        const PandoraRun locRun{
            .win = locCase.win, .loss = locCase.loss, .maxWin = locCase.maxWin, .maxLoss = locCase.maxLoss};
        EXPECT_EQ(PandoraModeLayout::AreRewardsClaimable(locRun), locCase.isClaimable) << locCase.win << locCase.loss;
        EXPECT_EQ(PandoraModeLayout::ClaimButtonKey(locRun), locCase.key) << locCase.win << locCase.loss;
    }
}

TEST_F(Riridud, ARunStartedHereBansALandAndDraftsUntilTheDeckIsFull) {
    Set(You(), {{"arenaTicketFragmentCount", "100"}});
    Open();
    Do("click usePandoraCoinButton");
    Do("click startSoloRunButton");
    // Takes the start command away, so that the check after the first pick finds just that pick.
    SentTo(world);
    FeedDeck(0);
    // The offer comes before the run's state on purpose. It has to be kept and shown later, once
    // the state has come and the ban has played.
    Feed("$queryDraft|ids:12,7,3|goldIds:");
    Wait(0.5);
    EXPECT_FALSE(IsShown("draftCard0")) << "The offer waits for the run's state";
    // A deck size of 2 lets two picks finish the draft.
    FeedState(0, 0, 3, 2);
    Wait(0.5);
    EXPECT_TRUE(IsShown("colourOrbs"));
    EXPECT_FALSE(IsShown("draftCard0")) << "The ban plays first";
    Shot("riridud-ban");
    Wait(1.2);
    Shot("riridud-draft");
    ASSERT_TRUE(IsShown("draftCard2"));
    EXPECT_FALSE(IsShown("riridudHome"));
    EXPECT_EQ(Screen().bannedColorName, "Mountain");

    // The offer is sorted before it is shown, so the first card is not simply the first id
    // received. It is read before the click because the offer disappears with the pick.
    const Card* locFirst = Screen().RowFor(3)->Pool()[0]->GetCardLayout()->GetCard();
    Do("click draftCard0");
    EXPECT_THAT(SentTo(world), ElementsAre(QString("pickDraft|draftedCardId:%1").arg(locFirst->id)));
    EXPECT_FALSE(IsShown("draftCard0"));
    EXPECT_THAT(Texts("draftCount"), ElementsAre("1/2")) << "The cards of Riridud come with every run";
    EXPECT_EQ(Screen().statPanelLayout->quorinAverageText->ShownText(),
              QString::number(locFirst->GetCosts().value(Currency::quorin), 'f', 1))
        << "The average is that of the cards counted";

    // Two cards instead of three, and a shorter wait than the first offer needed, as no ban comes
    // before this one.
    Feed("$queryDraft|ids:20,21|goldIds:");
    Wait(0.4);
    EXPECT_TRUE(IsShown("draftCard1")) << "A later offer shows at once";
    Do("click draftCard1");
    SentTo(world);
    EXPECT_TRUE(IsShown("riridudRun")) << "The deck is full";
    EXPECT_THAT(Texts("draftCount"), ElementsAre("2/2"));
}

TEST_F(Riridud, TheDeckStatisticsFillEachLandsBarWithItsShareOfTheCopiesAndMarkTheBannedLand) {
    // Two copies of a forest card and one of a mountain card.
    Feed({QString("$sset|id:%1|t:DECK|dr:decks|name:ARENA_RUN_DECK_NAME|isHidden:True").arg(DECK),
          QString("$setQuantity|t:CARD|dr:deck%1|25:2|69:1").arg(DECK)});
    // The three copies leave one pick of four open, and the default state bans red.
    FeedState(0, 0, 3, 4);
    Open();
    const StatPanelLayout& locStats = *Screen().statPanelLayout;
    const auto Shares = [&] {
        // The map sorts by Currency, so the expected order is that of the enum, whatever the order
        // of the panels.
        std::map<Currency, double> locShares;
        for (const CurrencyPanel* locPanel : locStats.currencyPanels)
            locShares[locPanel->first] = locPanel->second->fillAmount;
        return locShares;
    };
    const auto Banned = [&] {
        QList<Currency> locBanned;
        for (const CurrencyPanel* locPanel : locStats.banCurrencyPanels)
            if (engine::IsActiveSelf(locPanel->second))
                locBanned << locPanel->first;
        return locBanned;
    };
    // Copies are counted, not different cards: two of three are green and one is red, and a land
    // without cards has an empty bar.
    EXPECT_THAT(Shares(), ElementsAre(Pair(Currency::human, 0.0), Pair(Currency::green, DoubleEq(2.0 / 3)),
                                      Pair(Currency::blue, 0.0), Pair(Currency::red, DoubleEq(1.0 / 3)),
                                      Pair(Currency::yellow, 0.0)));
    EXPECT_THAT(Banned(), ElementsAre(Currency::red));
    Feed("$queryDraft|ids:70|goldIds:");
    Wait(0.6);
    EXPECT_THAT(Texts("draftCount"), ElementsAre("3/4"));
    // The pick adds a second red copy, so green and red have two of four each. No new deck line is
    // fed before the shares are read.
    Do("click draftCard0");
    EXPECT_DOUBLE_EQ(Shares().at(Currency::red), 0.5) << "A drafted card counts at once";
    EXPECT_DOUBLE_EQ(Shares().at(Currency::green), 0.5);
    EXPECT_THAT(Texts("draftCount"), ElementsAre("4/4"));
    Shot("riridud-deck-statistics");
}

TEST_F(Riridud, OpeningTheScreenOnAnUnfinishedDraftAsksForTheNextOfferAndShowsItAtOnce) {
    // One card of four is drafted before the screen opens, so the run is known but its draft
    // unfinished. Opening then sends startRun by itself, and the offer fed next is shown without a
    // ban first.
    FeedDeck(1);
    FeedState(0, 0, 3, 4);
    Open();
    EXPECT_THAT(SentTo(world), Contains("startRun|isSolo:1"));
    Feed("$queryDraft|ids:20,21,22|goldIds:");
    Wait(0.6);
    EXPECT_TRUE(IsShown("draftCard0"));
}

TEST_F(Riridud, AWinCountsUpAndALossFillsItsMarkerEachAfterASecond) {
    FeedDeck(4);
    // This state comes before the screen is open, so its win is there soon after opening, without
    // the second that later ones take.
    FeedState(1, 0);
    Open();
    Wait(0.2);
    EXPECT_EQ(Wins(), "1");
    EXPECT_THAT(Losses(), ElementsAre(false, false, false));
    EXPECT_TRUE(IsShown("riridudPlayButton"));

    // The two reads lie around the delay: after 0.8 seconds the old count still stands, after 1.4
    // the new one is shown. The defeat below is checked the same way, at 0.8 and 1.2 seconds.
    FeedState(2, 0);
    Wait(0.8);
    EXPECT_EQ(Wins(), "1");
    Wait(0.6);
    EXPECT_EQ(Wins(), "2");
    Shot("riridud-run");

    FeedState(2, 1);
    Wait(0.8);
    EXPECT_THAT(Losses(), ElementsAre(false, false, false));
    Wait(0.4);
    EXPECT_THAT(Losses(), ElementsAre(true, false, false));

    // Going from one defeat to three reaches maxLoss, and this time three frames are enough.
    FeedState(2, 3);
    Frames(3);
    EXPECT_THAT(Losses(), ElementsAre(true, true, true)) << "A jump to the end fills the markers at once";
    EXPECT_TRUE(IsShown("claimRewards"));
    EXPECT_FALSE(IsShown("riridudPlayButton"));
    EXPECT_FALSE(IsShown("dropRunButton"));
    EXPECT_THAT(Texts("claimRewardsButton"), ElementsAre("Claim the rewards"));
    Shot("riridud-claimable");

    // The screen is left and opened anew, so what it shows must come from the account and not from
    // what was on it before.
    Go(MessageType::GO_BACK);
    Open();
    Frames(3);
    EXPECT_TRUE(IsShown("claimRewards")) << "Again on opening, without waiting";
    EXPECT_THAT(Losses(), ElementsAre(true, true, true));

    Do("click rewardBoxGameplay");
    EXPECT_THAT(SentTo(world), ElementsAre("claim"));
    // The test feeds no line between the click and this check: claiming clears the run by itself
    // and brings back the home face.
    EXPECT_FALSE(You().currentPandoraRun);
    EXPECT_TRUE(IsShown("riridudHome"));
}

TEST_F(Riridud, ADroppedRunFillsItsLastMarkerAtOnceAndOffersTheEndOfTheRun) {
    FeedDeck(4);
    // One defeat of two has been taken, so the prompt tells of 2 - 1 = 1 still to come.
    FeedState(1, 1, 2);
    Open();
    Wait(0.2);
    Do("click dropRunButton");
    EXPECT_THAT(Texts("PromptPanelLayout"), Contains("Give up this run? Defeats it can still take before it ends: 1."));
    Do("click text:Yes");
    EXPECT_THAT(SentTo(world), ElementsAre("dropRun"));
    // The button goes as soon as the drop is confirmed, before the state that ends the run is fed.
    EXPECT_FALSE(IsShown("dropRunButton"));
    FeedState(1, 2, 2);
    Frames(3);
    EXPECT_THAT(Losses(), ElementsAre(true, true));
    EXPECT_FALSE(Screen().LossMarkers()[1]->filledObjectAnimator->IsPlaying("Fill")) << "It is filled, not played";
    EXPECT_THAT(Texts("claimRewardsButton"), ElementsAre("End the run"));
}

TEST_F(Riridud, StatesThatComeTogetherAreShownInOrderAndLeavingTheScreenLosesNone) {
    FeedDeck(4);
    FeedState(0, 0);
    Open();
    Wait(0.2);
    FeedState(1, 0);
    FeedState(2, 0);
    // Half a second is less than a win takes to show, so the screen is left in the middle of the
    // first state and both are still queued.
    Wait(0.5);
    Go(MessageType::GO_BACK);
    ASSERT_EQ(You().GetPendingPandoraRunStates().size(), 2) << "The state being shown stays queued";
    Go(MessageType::GO_TO_PANDORA_MODE);
    QStringList locShown;
    // The limit of 400 frames makes a queue that never empties fail the test instead of hanging
    // it.
    for (int locFrame = 0; locFrame < 400 && !You().GetPendingPandoraRunStates().isEmpty(); ++locFrame) {
        Frames(1);
        // The layout may be missing just after the return, so it is checked before Wins uses it.
        // Equal counts in a row are noted once, which leaves 0, 1, 2 if no state is skipped or
        // shown out of turn.
        if (PandoraSceneLayout::GetPandoraModeLayout() && (locShown.isEmpty() || locShown.last() != Wins()))
            locShown.append(Wins());
    }
    EXPECT_THAT(locShown, ElementsAre("0", "1", "2"));
    EXPECT_EQ(You().currentPandoraRun->win, 2);
    EXPECT_THAT(You().GetPendingPandoraRunStates(), IsEmpty());
}

TEST_F(Riridud, AKeyDroppedInTheGateStartsOneRunAndOneDroppedElsewhereGoesBack) {
    Set(You(), {{"arenaTicketFragmentCount", "100"}});
    Open();
    auto& locKey = Find<KeyController>();
    const QPointF locStart = locKey.position();
    Do("press riridudKey");
    // This offset ends away from the gate, so letting go sends nothing and puts the key back where
    // it was.
    Do("move 300,-200");
    Do("release");
    EXPECT_THAT(SentTo(world), IsEmpty());
    EXPECT_EQ(locKey.position(), locStart);

    Do("press riridudKey");
    // The key docks while still held, and the run starts on release. Dropped in the gate it sends
    // startRun without the isSolo that the buttons add.
    Do("move riridudKeyHole");
    EXPECT_TRUE(locKey.isDockedInKeyHole);
    Shot("riridud-key-docked");
    Do("release");
    EXPECT_THAT(SentTo(world), ElementsAre("startRun"));
    EXPECT_FALSE(locKey.interactable) << "No key can be dragged until the hole is reset";
    EXPECT_FALSE(Find<PandoraModeLayout>().keyHoleController->IsKeyDocked() == false);

    // With no fragments there is no whole key, so the reset hides the key instead of offering it
    // again.
    Set(You(), {{"arenaTicketFragmentCount", "0"}});
    Screen().keyHoleController->ResetController();
    EXPECT_FALSE(locKey.isVisible()) << "No key of its kind is left";
}

/// The canvas is drawn smaller than its own size, as on most windows.
struct RiridudInASmallWindow : Riridud {
    void SetUp() override {
        // The size has to be set before the base SetUp, which starts the client.
        options.size = {1280, 720};
        Riridud::SetUp();
    }
};

TEST_F(RiridudInASmallWindow, TheKeyFollowsThePointerAndSnapsInWithinScreenPixelsOfTheHole) {
    Set(You(), {{"arenaTicketFragmentCount", "100"}});
    Open();
    auto& locKey = Find<KeyController>();
    // Set here so that the distances of 50 and 80 tried below fall on either side of it.
    locKey.dockTolerance = 60;
    const auto ScreenPoint = [](const QQuickItem& parItem) {
        // Scene coordinates do not depend on the device, so the middle of the item is multiplied
        // by the pixel ratio to get screen pixels.
        return parItem.mapToScene(QPointF(parItem.width() / 2, parItem.height() / 2)) *
               parItem.window()->devicePixelRatio();
    };
    const QQuickItem& locHole = *Find<KeyController>().keyHoleDock;
    Do("press riridudKey");
    Do("move riridudKeyHole");
    ASSERT_TRUE(locKey.isDockedInKeyHole);
    // 50 screen pixels from the middle is inside the tolerance, whatever the canvas' scale; 80 is outside.
    Do("move 50,0");
    EXPECT_TRUE(locKey.isDockedInKeyHole);
    // Moves add up: 50 and then 30 put the pointer 80 from the middle, beyond the tolerance of 60,
    // and the key leaves the hole.
    Do("move 30,0");
    EXPECT_FALSE(locKey.isDockedInKeyHole);
    const QPointF locPointer = ScreenPoint(locHole) + QPointF(80, 0);
    EXPECT_LT(QLineF(ScreenPoint(locKey), locPointer).length(), 2) << "The key's middle is under the pointer";
    Do("move -100,120");
    EXPECT_LT(QLineF(ScreenPoint(locKey), locPointer + QPointF(-100, 120)).length(), 2);
    Do("release");
    EXPECT_THAT(SentTo(world), IsEmpty());
}

TEST_F(Riridud, WithoutAKeyTheScreenOffersOneFromTheMarketOnlyOnce) {
    Open();
    Do("await noPandoraCoinLeft");
    // The pointer turns null if the tile is destroyed, so the comparison below fails if an account
    // change builds a new tile in its place.
    const QPointer<MarketItemLayout> locTile = Screen().marketItemLayout;
    ASSERT_TRUE(locTile);
    EXPECT_THAT(Texts("noPandoraCoinLeft"), Contains("Riridud key"));
    Set(You(), {{"coins", "900"}});
    Set(You(), {{"arenaPoints", "5"}});
    EXPECT_EQ(Screen().marketItemLayout, locTile);
    EXPECT_EQ(engine::GetComponentsInChildren<MarketItemLayout>(Screen().noPandoraCoinLeftDock, true).size(), 1);
    EXPECT_FALSE(IsShown("usePandoraCoinButton"));
    Shot("riridud-no-key");
}

TEST_F(Riridud, ATreasureBeyondTheLastOneIsToldAndTheBoxKeepsItsTreasure) {
    Open();
    PandoraBoxLayout& locBox = *Screen().pandoraBox;
    locBox.UpdateTreasure(3);
    locBox.UpdateTreasure(10);
    EXPECT_THAT(TakeLog(), ElementsAre(Mentions("No asset for pandora treasure level 10")));
    // Level and picture are both checked, so that a level stored without its picture, or the
    // reverse, is noticed.
    EXPECT_EQ(locBox.GetTreasureLevel(), 3);
    EXPECT_EQ(locBox.treasureSpriteRenderer->name, "riridud/treasure_3");
}

TEST_F(Riridud, ARunWhoseDeckHasNotComeIsTold) {
    // The state names a deck that was not fed, and opening the screen has to cope with that and
    // log it.
    FeedState(0, 0);
    Open();
    EXPECT_THAT(TakeLog(), Contains(Mentions("No deck but in a run!")));
}

} // namespace
