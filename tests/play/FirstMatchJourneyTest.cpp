#include "app/ApplicationManager.h"
#include "collection/card_face/CardLayout.h"
#include "data/localisation/Localise.h"
#include "link/actions/Scheduler.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match_view/cards/IngameCardLayout.h"
#include "standin/game/GameArea.h"
#include "support/JourneyTest.h"
#include "ui/kit/Clickable.h"

#include <ranges>

namespace {

using test::Arrangement;

using Kestrom::Localise;
using testing::IsEmpty;

/// A brand-new guest, led through the first match by the game server's hints, by clicks only.
class FirstMatchJourney : public test::JourneyTest, public testing::WithParamInterface<Arrangement> {
protected:
    FirstMatchJourney() {
        Arrange(GetParam());
        server.settings.seed = 1;
        server.settings.isFirstMatchGuided = true;
    }
    bool IsSmall() const { return GetParam().dpi > 96; }
    void Picture(const QString& parName) { Shot(QString("first-match-%1-%2").arg(GetParam().name, parName)); }
    standin::Match& TheMatch() {
        return engine::Require(server.Get<standin::GameArea>().MatchOf(server.accounts.byId.rbegin()->first),
                               "the guest's match");
    }
    /// What the server's hint of that text stands beside.
    QString HintTarget(const char* parKey) {
        const QStringList locShown = TheMatch().SpectatorLines(0).filter(QRegularExpression("^~showText\\|\\d+\\|"));
        for (const QString& locLine : locShown | std::views::reverse)
            if (locLine.section('|', 2, 2) == parKey)
                return locLine.section('|', 1, 1);
        ADD_FAILURE() << parKey << " was not sent";
        return {};
    }
    static QQuickItem* Element(const QString& parName) { return drive::ItemOf(drive::FindTarget(parName)); }
    /// What stands for the card on screen: its token on the board, or its face in the hand.
    static QQuickItem* Face(const QString& parId) {
        auto& locCard = Kestrom::IngameSceneLayout::GetQuorinGame()->RequireEntity<Kestrom::GameCard>(parId.toInt());
        // A token is placed by the board's camera, which the scene's rectangles do not follow.
        return locCard.SeparateToken() ? nullptr : locCard.Layout()->GetCardLayout()->Item();
    }
    static constexpr int FIRST_PIECE = 100;
    static QRectF Bounds(const QQuickItem* parItem) { return parItem->mapRectToScene(parItem->boundingRect()); }
    /// The answers that the server offers now, once it has had the last reply.
    QStringList Offered() {
        Wait(0.5);
        QStringList locAnswers;
        for (const standin::Match::Choice& locChoice : TheMatch().OpenChoices())
            locAnswers << locChoice.answer;
        return locAnswers;
    }
    /// Picks the piece up and lets it go over what the server likes best for it, or over an enemy that it can strike
    /// where it stands.
    void Drag(const QString& parId, bool parStrikes = false) {
        Do("press entity:" + parId);
        Do("move 0,-60");
        Offered();
        QString locTarget = TheMatch().BestChoice().answer;
        for (const standin::Match::Choice& locChoice : TheMatch().OpenChoices())
            if (parStrikes && locChoice.answer.toInt() >= FIRST_PIECE)
                locTarget = locChoice.answer;
        Do("move entity:" + locTarget.section('>', 0, 0));
        Wait(0.3);
        Do("release");
    }
    /// Plays the move that the simple opponent would make in the player's place, by the same clicks and drags.
    void PlayOn() {
        const QString locAnswer = TheMatch().BestChoice().answer;
        const int locId = locAnswer.toInt();
        if (locId == standin::Match::END_TURN_ID) {
            Do("click " + ActionButton("endTurn"));
            return;
        }
        for (const standin::TurnAction& locAction : standin::TURN_ACTIONS)
            if (locAction.id == locId) {
                Do("click " + ActionButton(locAction.label));
                if (locAction.colour)
                    Do("click entity:" + (Offered(), TheMatch().BestChoice().answer));
                return;
            }
        Drag(locAnswer);
    }
    /// Runs until the hint's text is on screen, pictures it, and checks that it is whole, inside the window and
    /// beside the element that it names rather than over it.
    void SeeHint(const char* parKey, QQuickItem* parTarget, const QString& parPicture) {
        const QString locText = Localise(parKey);
        AwaitText(locText, 120);
        Wait(0.8);
        Picture(parPicture);
        const QQuickItem* locLabel = drive::ItemOf(drive::FindTarget("text:" + locText));
        ASSERT_TRUE(locLabel) << parKey;
        const QRectF locBubble = Bounds(locLabel);
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(options.size)).contains(locBubble)) << parKey;
        if (QQuickItem* locTarget = parTarget) {
            ASSERT_TRUE(drive::IsShown(locTarget)) << parKey;
            EXPECT_FALSE(locBubble.intersects(Bounds(locTarget))) << parKey << " stands over what it names";
            const QRectF locNear = Bounds(locTarget).adjusted(-400, -300, 400, 300);
            EXPECT_TRUE(locNear.intersects(locBubble)) << parKey << " stands far from what it names";
        }
    }
    /// Clicks the hint away, by its own button or, for one beside something, by the bubble itself.
    void Dismiss(const char* parKey, const QString& parButton = {}) {
        const QString locText = "text:\"" + Localise(parKey) + "\"";
        Do("click " + (parButton.isEmpty() ? locText : parButton));
        Do("gone " + locText + " 5");
    }
};

TEST_P(FirstMatchJourney, TheGuideShowsEachLessonBesideWhatItNamesAndNothingBlocksTheMatch) {
    OpenSignInScreen();
    Do("click WelcomeLayout.newAccountButtonMobile");
    AwaitState("IngameState");
    Do("await PromptPanelLayout.cancelButton 120");
    Wait(0.5);
    Picture("skip-offer");
    Do("click PromptPanelLayout.cancelButton");

    SeeHint("TUTORIAL_MULLIGAN", nullptr, "mulligan");
    Dismiss("TUTORIAL_MULLIGAN", "GuiGamePrompt.gotItButton");
    Do("click text:" + Localise("MULLIGAN_CONFIRM"));

    SeeHint("TUTORIAL_BUILD_LAND", Element(ActionButton("createForest")), "land");
    Dismiss("TUTORIAL_BUILD_LAND");
    Do("click " + ActionButton("createForest"));
    Do("click entity:" + Offered().last());

    // The card hint leaves the card to be played as the only answer; playing it takes the hint down.
    const QString locCard = HintTarget("TUTORIAL_PLAY_CARD");
    SeeHint("TUTORIAL_PLAY_CARD", Face(locCard), "card");
    Drag(locCard);
    Do("gone text:\"" + Localise("TUTORIAL_PLAY_CARD") + "\" 10");

    // Then on, move after move, until the player can gain quorin and a creature can strike.
    bool locHasStruck = false;
    for (int locStep = 0; locStep < 400 && State() == "IngameState" && !locHasStruck; ++locStep) {
        Wait(0.5);
        if (TheMatch().ActiveSide() != 0 || TheMatch().OpenChoices().empty() || TheMatch().IsOver())
            continue;
        // The client may still be showing the opponent's turn; the query comes with its hints.
        Until([] { return !Kestrom::ApplicationManager::scheduler->RunningAction(); }, 20);
        Wait(1);
        if (IsShown("text:" + Localise("TUTORIAL_GAIN_QUORIN"))) {
            SeeHint("TUTORIAL_GAIN_QUORIN", Element(ActionButton("quorinGain")), "quorin");
            Do("click " + ActionButton("quorinGain"));
            Do("gone text:\"" + Localise("TUTORIAL_GAIN_QUORIN") + "\" 10");
        } else if (IsShown("text:" + Localise("TUTORIAL_FIRST_ATTACK"))) {
            const QString locCreature = HintTarget("TUTORIAL_FIRST_ATTACK");
            SeeHint("TUTORIAL_FIRST_ATTACK", Face(locCreature), "attack");
            Dismiss("TUTORIAL_FIRST_ATTACK");
            Drag(locCreature, true);
            Wait(2);
            Picture("struck");
            const QStringList locReplies = TheMatch().Replies();
            ASSERT_GE(locReplies.size(), 2);
            EXPECT_EQ(locReplies[locReplies.size() - 2], locCreature) << "The hinted creature was let through";
            locHasStruck = true;
        } else {
            PlayOn();
        }
    }
    ASSERT_TRUE(locHasStruck);
    // The lessons are over, and the opponent gives up: the match ends as a quest does.
    for (int locStep = 0; locStep < 200 && State() != "PrologueState"; ++locStep) {
        if (IsOffered(ActionButton("endTurn")))
            Do("click " + ActionButton("endTurn"));
        else if (IsShown("RewardLayout.nextButton"))
            Do("click RewardLayout.nextButton");
        Wait(0.5);
    }
    AwaitState("PrologueState");
    Picture("prologue");
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// As the offer says, a skip passes over the prologue too: the match ends unguided, and the home screen follows.
TEST_P(FirstMatchJourney, ASkipLeavesTheMatchUnguidedAndLeadsHome) {
    OpenSignInScreen();
    Do("click WelcomeLayout.newAccountButtonMobile");
    AwaitState("IngameState");
    Do("await PromptPanelLayout.okButton 120");
    Do("click PromptPanelLayout.okButton");
    Do("await text:" + Localise("MULLIGAN_CONFIRM") + " 60");
    Do("click text:" + Localise("MULLIGAN_CONFIRM"));
    // Kept a while after its end, long enough for the journey home.
    const standin::Match& locMatch = TheMatch();
    PlayOutTheMatch("HomeState");
    EXPECT_THAT(locMatch.SpectatorLines(0).filter("~showText"), IsEmpty());
    EXPECT_EQ(locMatch.TurnCount(), 2) << "The opponent gave up as its first turn began";
    EXPECT_THAT(TakeLog(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstMatchJourney,
                         testing::Values(Arrangement{"Desktop", {1280, 720}, 96, "English"},
                                         Arrangement{"SmallFrench", {1920, 1080}, 440, "French"}),
                         test::ArrangementName);

} // namespace
