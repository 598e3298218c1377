#include "data/Utils.h"
#include "data/cards/CardManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/CosmeticItemData.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/entities/TokenComponent.h"
#include "match/script/History.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/highlight/InfoHighlightComponent.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/battery/BatteryLayout.h"
#include "match_view/hud/emotes/EmoteMenuLayout.h"
#include "match_view/hud/hints/AttentionComponent.h"
#include "match_view/hud/hints/GuiGamePrompt.h"
#include "match_view/hud/hints/HintsLayout.h"
#include "match_view/hud/hints/VisibleElementsManager.h"
#include "match_view/hud/history/HistoryLogLayout.h"
#include "match_view/hud/puzzle/ArtifactPuzzleLayout.h"
#include "support/MatchTest.h"
#include "support/TextsFit.h"
#include "ui/tooltips/Tooltipable.h"

using namespace Kestrom;
using namespace testing;

namespace {

using test::Arrangement;

/// A running match on a full board, in which the script of a guided match speaks to the player.
class ScriptLines : public test::MatchTest, public WithParamInterface<Arrangement> {
protected:
    enum { MINE = 200, HIS };
    /// The guided match whose lines these tests speak.
    static constexpr int FIRST_QUEST = 1;

    void SetUp() override {
        Arrange(GetParam());
        SetUpMatch({.gameType = "PVE", .questId = FIRST_QUEST});
        Game().PickShore("lagoon");
        BeginTurn();
        PutOnBoard(MINE, 1, ME, CellId(1, 3));
        PutOnBoard(HIS, 2, HIM, CellId(2, 2));
        Display().ShowUi();
        Wait(3);
    }

    void Shot(const QString& parName) { MatchTest::Shot(parName + "-" + GetParam().name); }
    static IngameLayout& Display() { return *IngameSceneLayout::Get().GetIngameGui(); }
    static HintsLayout& Hints() { return *Display().hints; }
    /// What the layer shows: the guide and the prompt in it, and what follows the elements in the display's dock.
    template <class T>
    static QList<T*> InHints(bool parIncludesInactive = false) {
        return engine::GetComponentsInChildren<T>(&Hints(), parIncludesInactive) +
               engine::GetComponentsInChildren<T>(Hints().ElementHintDock(), parIncludesInactive);
    }
    static HistoryLogLayout& Log() { return *Display().historyLogLayout; }
    /// The line after a waiting one shows whether the queue has gone on.
    bool HasQueueGoneOn(int parEntriesBefore) const { return Log().GetShownElements().size() > parEntriesBefore; }
    void TellMarker() { Tell("~history", "GAIN_QUORIN", ME); }
};

TEST_P(ScriptLines, BlockingHintPromptHoldsTheQueueUntilConfirmed) {
    // The prompt is made by the first hint that needs it.
    EXPECT_FALSE(Hints().generalHintGuiGamePrompt);
    Tell("~showText", "", "TUTORIAL_PLAY_LAND", "Hint");
    TellMarker();
    Wait(0.5);
    EXPECT_THAT(Texts(), Contains("Lands feed your creatures. Raise a forest from the action wheel."));
    EXPECT_FALSE(HasQueueGoneOn(0));
    Shot("match-hint-prompt");

    Do("click text:\"Got it\"");
    Wait(0.2);
    EXPECT_TRUE(HasQueueGoneOn(0));
    EXPECT_FALSE(IsShown("HintsLayout.blockingHintSpeechPanel"));

    Tell("~showImage", "HINT_COMBAT");
    TellMarker();
    EXPECT_TRUE(IsShown("HINT_COMBAT"));
    Do("click text:\"Got it\"");
    Wait(0.2);
    EXPECT_FALSE(IsShown("HintsLayout.generalHintGuiGamePrompt"));
    EXPECT_TRUE(HasQueueGoneOn(1));

    // A name that no picture bears opens no empty prompt: the line fails, and the queue goes on.
    for (const char* locName : {"HINT_NOTHING", ""})
        Tell("~showImage", locName);
    TellMarker();
    EXPECT_FALSE(IsShown("HintsLayout.blockingHintSpeechPanel"));
    EXPECT_TRUE(HasQueueGoneOn(2));
    EXPECT_TRUE(TakeLog().join('\n').contains("No hint picture \"HINT_NOTHING\""));
}

TEST_P(ScriptLines, GuideSpeaksForHisLifetimeOrUntilClicked) {
    Tell("~showText", "", "TUTORIAL_WELCOME", "wendikspeech", 0, 5, 1);
    TellMarker();
    Wait(3);
    ASSERT_TRUE(Display().IsWendikSpeechDisplayed());
    EXPECT_FALSE(HasQueueGoneOn(0));
    EXPECT_TRUE(Texts().join(" ").contains("I am Wendik"));
    Shot("match-guide-speech");
    Wait(2.2);
    EXPECT_FALSE(Display().IsWendikSpeechDisplayed());
    EXPECT_TRUE(HasQueueGoneOn(0));

    // Without a lifetime he keeps his size, so that he can be clicked, and the blocked queue waits for that.
    Tell("~showText", "", "TUTORIAL_OBJECTIVE", "WENDIKSPEECH", 0, 0, 1);
    TellMarker();
    Wait(20);
    QQuickItem* locGuide = Hints().GetWendikHelper()->Item();
    EXPECT_TRUE(Display().IsWendikSpeechDisplayed());
    EXPECT_NEAR(locGuide->scale(), 1, 0.01);
    EXPECT_FALSE(HasQueueGoneOn(1));
    Do("click text:\"Bring the enemy orb down to zero.\"");
    Wait(0.2);
    EXPECT_FALSE(Display().IsWendikSpeechDisplayed());
    EXPECT_TRUE(HasQueueGoneOn(1));
}

TEST_P(ScriptLines, HintOnACardStandsBesideItsTokenAndBlockingOnesHideOnAClick) {
    Tell("~hintPossibleAnswers", MINE);
    Tell("~showText", MINE, "TUTORIAL_ATTACK", "HINT", 1, "", 0);
    Wait(0.5);
    AttentionComponent& locOnToken = *AttentionComponent::Find(Entity(MINE).SymbolicEntity());
    TextHint* locBubble = locOnToken.GetActiveHint();
    ASSERT_NE(locBubble, nullptr);
    EXPECT_EQ(locOnToken.GetTargetTransform(), Entity(MINE).SymbolicEntity());
    // The token stands left of the middle: the bubble to its right.
    EXPECT_TRUE(locOnToken.IsOnRight());
    Game().ShowHintArrows(true);
    Wait(0.3);
    Shot("match-hint-arrow");

    // Hidden by answering with the card, not by a click.
    Do("click text:\"Drag your creature onto the enemy orb to strike it.\"");
    EXPECT_TRUE(locBubble->IsActiveSelf());
    emit Entity(MINE).onSendReplyCallbacks();
    EXPECT_FALSE(locBubble->IsActiveSelf());

    // One that blocks the board would leave no answer to give: a click hides it, and the queue goes on.
    Tell("~showText", MINE, "TUTORIAL_ATTACK", "HINT", 1, "", 1);
    TellMarker();
    Wait(0.3);
    EXPECT_TRUE(Game().doesLockPlayerQuery);
    EXPECT_FALSE(HasQueueGoneOn(0));
    Do("click text:\"Drag your creature onto the enemy orb to strike it.\"");
    Wait(0.2);
    EXPECT_TRUE(HasQueueGoneOn(0));
    EXPECT_FALSE(Game().doesLockPlayerQuery);

    // On the opponent's turn the lock stays for the turn's own lines to lift.
    Game().currentPlayerTurnGameId = HIM;
    Tell("~showText", MINE, "TUTORIAL_ATTACK", "HINT", 0, 0, 1);
    Wait(0.3);
    Do("click text:\"Drag your creature onto the enemy orb to strike it.\"");
    Wait(0.2);
    EXPECT_TRUE(Game().doesLockPlayerQuery);
}

TEST_P(ScriptLines, HistoryKeepsTheLastEventsNewestOnTop) {
    Tell("~history", "ATTACK", ME, MINE, HIS);
    Tell("~history", "MOVE", ME, MINE);
    EXPECT_EQ(Log().GetShownElements().size(), 1);
    EXPECT_EQ(Log().GetShownElements()[0]->GetHistoryElement()->ToString(),
              QString("ATTACK : Maren : %1 : %2").arg(Entity(MINE).card->GetName(), Entity(HIS).card->GetName()));
    Tell("~history", "ATTACK", HIM, HIS, HIS_ORB);
    Tell("~history", "DRAW_CARD", ME);
    Tell("~history", "PLAY_CARD", HIM, HIS);
    Wait(0.3);

    // The attack on the orb shows whose orb it was. No card face of the detail has been made before.
    EXPECT_FALSE(Log().historyDetailSourceCardLayout || Log().historyDetailTargetCardLayout);
    Log().GetShownElements()[1]->ExpandPanel();
    Wait(0.3);
    EXPECT_TRUE(IsShown("HistoryLogLayout.historyDetailOrbDock"));
    EXPECT_THAT(Texts("HistoryLogLayout.historyDetailPanel"), Contains("Tobin"));
    Shot("match-history-orb");
    Log().GetShownElements()[0]->ExpandPanel();
    Wait(0.3);
    EXPECT_TRUE(IsShown("HistoryLogLayout.historyDetailTargetCardDock"));
    // The faces of the detail, made when it first shows a card, show the cards of this entry.
    EXPECT_THAT(Texts("HistoryLogLayout.historyDetailPanel"),
                IsSupersetOf({Entity(MINE).card->GetShownName(), Entity(HIS).card->GetShownName()}));
    Shot("match-history");
    Log().GetShownElements()[0]->CollapsePanel();
    EXPECT_FALSE(IsShown("HistoryLogLayout.historyDetailPanel"));

    // The entry after the last that the column holds (seven; five on the small screen) takes the place of the oldest.
    HistoryElementLayout* locOldest = Log().GetShownElements()[0];
    const int locMost = Log().maxHistorySize;
    EXPECT_EQ(locMost, GetParam().dpi > 200 ? 5 : 7);
    for (int locEntry = 0; locEntry < locMost - 3; ++locEntry)
        Tell("~history", "GAIN_QUORIN", ME);
    EXPECT_EQ(Log().GetShownElements().size(), locMost);
    // Its icon is used again, on top.
    EXPECT_EQ(Log().GetShownElements().last(), locOldest);
    EXPECT_EQ(locOldest->GetHistoryElement()->type, HistoryElement::HistoryElementType::GAIN_QUORIN);
    EXPECT_EQ(Log().historyLogParent->childItems().first(), locOldest);

    // A card drawn shows the card, and has no detail to open.
    Tell("~history", "DRAW_CARD", ME, MINE);
    HistoryElementLayout* locDraw = Log().GetShownElements().last();
    EXPECT_EQ(QString(locDraw->sourceSprite), CardManager::Get().GetTokenIllustationSprite(Entity(MINE).card));
    locDraw->ExpandPanel();
    EXPECT_FALSE(IsShown("HistoryLogLayout.historyDetailPanel"));
    locDraw->CollapsePanel();

    // A card that is not there leaves the entry without it.
    for (const QString& locNoCard : {QString("none"), QString::number(999)}) {
        Tell("~history", "PLAY_CARD", ME, locNoCard);
        EXPECT_EQ(Log().GetShownElements().last()->GetHistoryElement()->ToString(), "PLAY_CARD : Maren : ");
    }

    // Emptied, the log gives its icons again, the last freed first.
    const QList<HistoryElementLayout*> locShown = Log().GetShownElements();
    Log().CleanHistory();
    EXPECT_THAT(Log().GetShownElements(), IsEmpty());
    Tell("~history", "GAIN_QUORIN", HIM);
    EXPECT_EQ(Log().GetShownElements().first(), locShown.last());

    // A match that is joined again is told its history again.
    ASSERT_THAT(Log().GetShownElements(), Not(IsEmpty()));
    IngameSceneLayout::Get().SelectIngameGui();
    EXPECT_THAT(Log().GetShownElements(), IsEmpty());
}

TEST_P(ScriptLines, EmotesShowBesideTheSendersOrbForTheirTime) {
    Feed("$sset|id:1|t:PROPERTY|dr:properties|key:emotesDuration|value:4");
    const Emote* locWow = nullptr;
    for (CosmeticItemData* locItem : CosmeticItemManager::Get().GetCosmeticItems(CosmeticItemType::EMOTE))
        if (auto* locEmote = qobject_cast<Emote*>(locItem);
            locEmote && locEmote->avatarId == 2 && locEmote->emoteType == EmoteType::WOW)
            locWow = locEmote;
    ASSERT_NE(locWow, nullptr);
    const QString locSaid = Localise(Utils::ToMacroCase(locWow->reference) + "_NAME");
    Display().EnableEmoteMenu();
    Frames(2);
    Do("click EmoteMenuLayout.emoteShowButton");
    Frames(2);
    Shot("match-emote-menu");
    Do("click text:Greet");
    EXPECT_THAT(SentTo(world), Contains("playEmote|emoteType:GREETINGS"));

    Feed(QString("$playEmote|accountId:502|emoteId:%1").arg(locWow->id));
    Wait(1);
    EXPECT_THAT(Texts(), Contains(locSaid));
    Shot("match-emote");
    // The opponent's emote leaves the local cooldown alone.
    EXPECT_GT(Display().emoteMenuLayout->disableEmotesUntil, engine::FrameLoop::Get().RealTime() + 5);
    Wait(3.5);
    EXPECT_THAT(Texts(), Not(Contains(locSaid)));
    EXPECT_THAT(InHints<EmoteVisualLayout>(true), IsEmpty());

    // The echo of the player's own emote rests the menu for as long as it shows.
    Feed("$playEmote|accountId:501|emoteId:5");
    Wait(0.1);
    EXPECT_NEAR(Display().emoteMenuLayout->disableEmotesUntil, engine::FrameLoop::Get().RealTime() + 4, 0.2);
    Wait(4.2);

    // Muted, neither side's emote shows, and the cooldown stays as it was.
    Display().DisableEmotes();
    const double locCooldown = Display().emoteMenuLayout->disableEmotesUntil;
    Feed(QString("$playEmote|accountId:501|emoteId:%1").arg(locWow->id));
    Wait(1);
    EXPECT_THAT(Texts(), Not(Contains(locSaid)));
    EXPECT_EQ(Display().emoteMenuLayout->disableEmotesUntil, locCooldown);
}

TEST_P(ScriptLines, EmoteMenuOpensOnlyWhenItMay) {
    EmoteMenuLayout& locMenu = *Display().emoteMenuLayout;
    Display().EnableEmoteMenu();
    Frames(2);
    EXPECT_EQ(locMenu.emoteItemsPanel.Made(), nullptr);
    const auto locOpen = [this] {
        Do("click EmoteMenuLayout.emoteShowButton");
        Frames(2);
        return IsShown("EmoteMenuLayout.emoteItemsPanel");
    };
    EXPECT_TRUE(locOpen());
    // Maren's avatar has no emote of its own.
    ASSERT_EQ(locMenu.emoteItems.size(), 6);
    EXPECT_FALSE(locMenu.uniqueEmoteItem->button->interactable);
    EXPECT_FALSE(locOpen());
    EXPECT_TRUE(locOpen());
    Do("click entity:" + QString::number(HIS_ORB));
    Frames(2);
    EXPECT_FALSE(IsShown("EmoteMenuLayout.emoteItemsPanel"));
    EXPECT_TRUE(locOpen());
    Do("rightclick entity:" + QString::number(HIS_ORB));
    Frames(2);
    EXPECT_FALSE(IsShown("EmoteMenuLayout.emoteItemsPanel"));
    // Pointing at a card of the hand makes room for the card as it rises.
    PutInHand(300, 1);
    Wait(1);
    EXPECT_TRUE(locOpen());
    On("hover", 300);
    Frames(2);
    EXPECT_TRUE(engine::GetComponent<CardZoomComponent>(&Entity<GameCard>(300))->IsZoomed());
    EXPECT_FALSE(IsShown("EmoteMenuLayout.emoteItemsPanel"));

    // After sending, the menu rests for ten seconds.
    EXPECT_TRUE(locOpen());
    Do("click text:Praise");
    EXPECT_THAT(SentTo(world), ElementsAre("playEmote|emoteType:WELL_PLAYED"));
    EXPECT_FALSE(locOpen());
    Wait(10.5);
    EXPECT_TRUE(locOpen());
    locMenu.HideEmoteMenu();

    // A hint prompt takes the menu away until it is confirmed.
    Tell("~showText", "", "TUTORIAL_QUORIN", "HINT");
    EXPECT_FALSE(locMenu.IsActiveSelf());
    Do("click text:\"Got it\"");
    Frames(2);
    EXPECT_TRUE(locMenu.IsActiveSelf());

    // An avatar with an emote of its own, which the player owns, opens its item.
    Feed({"$sset|id:15|t:EMOTE|dr:emotes", "$sset|id:501|t:ACCOUNT|dr:you|pickedAvatarId:2"});
    Display().DisableEmoteMenu();
    Display().EnableEmoteMenu();
    EXPECT_TRUE(locMenu.uniqueEmoteItem->button->interactable);
}

TEST_P(ScriptLines, ArtifactPuzzleRevealsOnePiecePerArtifact) {
    // Only an arena match asks for the puzzle, which makes it.
    EXPECT_FALSE(Display().artifactPuzzle);
    Display().InitialiseArenaPuzzle();
    ArtifactPuzzleLayout& locPuzzle = *Display().GetArenaPuzzle();
    for (int locPiece = 0; locPiece < 4; ++locPiece)
        locPuzzle.AddPuzzlePiece();
    locPuzzle.Initialise();
    EXPECT_EQ(locPuzzle.GetPieceFoundCount(), 4);
    EXPECT_FALSE(locPuzzle.IsPuzzleComplete());
    Wait(1);
    Shot("match-artifact-puzzle");
    for (int locPiece = 0; locPiece < 4; ++locPiece)
        locPuzzle.AddPuzzlePiece();
    EXPECT_EQ(locPuzzle.GetPieceFoundCount(), 6);
    EXPECT_TRUE(locPuzzle.IsPuzzleComplete());
}

TEST_P(ScriptLines, LinesThatNameWhatIsNotThereAreLoggedAndDropped) {
    Tell("~showText", 999, "TUTORIAL_ATTACK", "HINT", 0, 0, 1);
    Tell("~highlight", "MOVE", 998, CellId(3, 3));
    Tell("~showText", "nowhereButton", "TUTORIAL_ATTACK", "HINT");
    Tell("~flash");
    TellMarker();
    EXPECT_TRUE(HasQueueGoneOn(0));
    EXPECT_EQ(Log().GetShownElements().size(), 1);
    const QString locLog = TakeLog().join('\n');
    for (const char* locFault : {"entity 999", "entity 998", "nowhereButton", "lacks its parameter 1"})
        EXPECT_TRUE(locLog.contains(locFault)) << locFault;
    EXPECT_FALSE(IsShown("HintsLayout.blockingHintSpeechPanel"));
}

TEST_P(ScriptLines, ScreenLinesShowHideFlashAndHighlight) {
    // Hiding waits its turn, like showing.
    Tell("~showText", "", "TUTORIAL_PLAY_LAND", "HINT");
    Tell("~setVisible", "false", "historyLog");
    EXPECT_TRUE(Log().IsActiveSelf());
    Do("click text:\"Got it\"");
    Wait(0.2);
    EXPECT_FALSE(Log().IsActiveSelf());
    Tell("~setVisible", "True", "historyLog");
    EXPECT_TRUE(Log().IsActiveSelf());

    // A new action catches the eye for a moment.
    Display().ShowNaturalAbilities();
    Tell("~setVisible", "TRUE", "drawButton");
    AttentionComponent* locDraw = AttentionComponent::Find(Display().visibleElementsManager->GetElement("drawButton"));
    ASSERT_NE(locDraw, nullptr);
    EXPECT_TRUE(locDraw->flashAnimation->isVisible());
    // Shown again, it flashes anew, for its whole time.
    Wait(1);
    Tell("~setVisible", "TRUE", "drawButton");
    Wait(2.5);
    EXPECT_TRUE(locDraw->flashAnimation->isVisible());
    Wait(0.7);
    EXPECT_FALSE(engine::IsActiveSelf(locDraw->flashAnimation));

    Tell("~flash", HIS);
    Tell("~flash", HIS);
    QQuickItem* locFlash = AttentionComponent::Find(Entity(HIS).SymbolicEntity())->flashAnimation;
    EXPECT_TRUE(locFlash->isVisible());
    Wait(3.2);
    EXPECT_FALSE(engine::IsActiveSelf(locFlash));

    Tell("~highlight", "ATTACK", MINE, CellId(2, 2), CellId(0, 1), 12345);
    Tell("~tokenSettings", MINE, "green");
    Tell("~gamePrompt", "tutorial_objective");
    EXPECT_THAT(Texts(), Contains("Bring the enemy orb down to zero."));
    Do("click text:\"Got it\"");
    // Resting on the token shows its reach, cells and not wells.
    auto locMarked = [](int parCellId) {
        const auto* locMark =
            engine::GetComponentInChildren<InfoHighlightComponent>(&Entity<Location>(parCellId), true);
        return locMark && locMark->highlightObject && locMark->highlightObject->isVisible();
    };
    Do("hover entity:" + QString::number(MINE));
    Wait(0.5);
    EXPECT_TRUE(locMarked(CellId(2, 2)));
    EXPECT_FALSE(locMarked(CellId(0, 1)));
    Shot("match-reach");
}

TEST_P(ScriptLines, AServerPromptIsAnsweredKeepOrRedrawWhenItsQuestionTakesThem) {
    Tell("~gamePrompt", "tutorial_objective");
    Frames(2);
    EXPECT_THAT(Texts(), AllOf(Contains("Got it"), Not(Contains("Redraw"))));
    // The question that comes after the prompt turns its button into the two answers.
    Tell("~query", GAME, GuiGamePrompt::KEEP_REPLY, GuiGamePrompt::REDRAW_REPLY);
    Frames(2);
    EXPECT_THAT(Texts(), AllOf(Contains("Keep"), Contains("Redraw"), Not(Contains("Got it"))));
    Shot("match-keep-or-redraw");
    Do("click text:\"Redraw\"");
    EXPECT_THAT(Replies(), ElementsAre("1"));
    EXPECT_FALSE(IsShown("HintsLayout.generalHintGuiGamePrompt") || IsShown("HintsLayout.blockingHintSpeechPanel"));

    // A hint of the guided match is only confirmed, whatever the question.
    Tell("~query", GAME, GuiGamePrompt::KEEP_REPLY, GuiGamePrompt::REDRAW_REPLY);
    Tell("~showText", "", "TUTORIAL_QUORIN", "HINT");
    Frames(2);
    EXPECT_THAT(Texts(), AllOf(Contains("Got it"), Not(Contains("Keep"))));
}

TEST_P(ScriptLines, BatteryGaugeShowsOnlyOnADeviceWithABattery) {
    using Status = engine::BatteryState::Status;
    BatteryLayout& locBattery = Find<BatteryLayout>();
    // A desktop without a battery draws no gauge at all.
    EXPECT_FALSE(locBattery.hasBattery);
    device->hasBattery = true;
    device->battery = engine::BatteryState{0.3, Status::CHARGING};
    Wait(30);
    EXPECT_TRUE(locBattery.hasBattery);
    EXPECT_DOUBLE_EQ(locBattery.fillAmount, 0.3);
    EXPECT_TRUE(engine::IsActiveSelf(locBattery.statusImage));
    Shot("match-battery");
    // Full on the charger: no bolt, even below the top of the gauge.
    device->battery = engine::BatteryState{0.98, Status::FULL};
    Wait(30);
    EXPECT_DOUBLE_EQ(locBattery.fillAmount, 0.98);
    EXPECT_FALSE(engine::IsActiveSelf(locBattery.statusImage));
    // A battery whose charge the system fails to tell shows half a charge.
    device->battery.reset();
    Wait(30);
    EXPECT_TRUE(locBattery.hasBattery);
    EXPECT_DOUBLE_EQ(locBattery.fillAmount, 0.5);
    EXPECT_FALSE(engine::IsActiveSelf(locBattery.statusImage));
}

TEST_P(ScriptLines, ObjectiveShowsInGuidedMatchesOnly) {
    QQuickItem* locIcon = Display().puzzleObjectiveTooltipable->Item();
    Game().gameType = QuorinGame::GameType::PVP;
    Tell("~setObjective", "TUTORIAL_OBJECTIVE");
    EXPECT_FALSE(engine::IsActiveSelf(locIcon));
    Game().gameType = QuorinGame::GameType::PVE;
    Tell("~setObjective", "TUTORIAL_OBJECTIVE");
    EXPECT_TRUE(engine::IsActiveSelf(locIcon));
    EXPECT_EQ(Display().puzzleObjectiveTooltipable->message, "Bring the enemy orb down to zero.");
    Tell("~setObjective", "");
    EXPECT_FALSE(engine::IsActiveSelf(locIcon));

    // The list of objectives, for the scenes that keep one.
    ObjectivesLayout& locList = *engine::GetComponentInChildren<ObjectivesLayout>(&Display(), true);
    locList.StartObjective(1, "TUTORIAL_PLAY_LAND");
    locList.StartObjective(2, "TUTORIAL_ATTACK");
    EXPECT_TRUE(locList.IsActiveSelf());
    EXPECT_THROW(locList.StartObjective(2, "TUTORIAL_QUORIN"), engine::Failure);
    locList.CompleteObjective(1);
    EXPECT_EQ(QString(locList.objectiveText), "Drag your creature onto the enemy orb to strike it.");
    locList.CompleteObjective(2);
    EXPECT_FALSE(locList.IsActiveSelf());
}

TEST_P(ScriptLines, NothingIsLeftOverOnceTheLinesHavePlayedAndTheMatchIsGone) {
    Tell("~hintPossibleAnswers", MINE);
    Game().ShowHintArrows(true);
    Tell("~showText", MINE, "TUTORIAL_ATTACK", "SPEECH", 0, 2, 1);
    Tell("~showText", "endTurnButton", "TUTORIAL_QUORIN", "HINT", 0, 0, 0);
    Tell("~flash", MINE);
    Tell("~showText", "", "TUTORIAL_WELCOME", "WENDIKSPEECH", 0, 1, 0);
    Wait(3.5);
    EXPECT_FALSE(Game().doesLockPlayerQuery);
    Tell("~hideText", "endTurnButton");
    EXPECT_FALSE(Display().IsWendikSpeechDisplayed());
    EXPECT_THAT(InHints<TextHint>(), IsEmpty());

    AttentionComponent& locOnToken = *AttentionComponent::Find(Entity(MINE).SymbolicEntity());
    const QList<QPointer<QQuickItem>> locAttachments{locOnToken.GetSpeech(), locOnToken.GetHintArrow(),
                                                     locOnToken.flashAnimation.get()};
    EXPECT_EQ(InHints<HintArrow>(true).size(), 1);
    IngameSceneLayout::Get().DestroyQuorinGame();
    Frames(2);
    // What followed the board's pieces went with them; the display's own elements keep theirs, hidden.
    for (const QPointer<QQuickItem>& locAttachment : locAttachments)
        EXPECT_TRUE(locAttachment.isNull());
    EXPECT_THAT(InHints<HintArrow>(true), IsEmpty());
    EXPECT_THAT(InHints<TextHint>(), IsEmpty());
    EXPECT_THAT(InHints<EmoteVisualLayout>(true), IsEmpty());
}

TEST_P(ScriptLines, RiridudOpensWithItsBannerAndHoldsTheQueueForItsHintWhileItsTutorialRuns) {
    Account& locMe = *DataManager::Get().GetYouAccount();
    locMe.currentGameMode = GameMode::ARENA;
    locMe.arenaTicketUsed = 1;
    locMe.currentPandoraRun = PandoraRun{};
    ASSERT_TRUE(locMe.IsPandoraTutorialActive());
    const QString locHint = Localise("PANDORA_HINT_002");

    // Closed by the player: the queue goes on at once.
    Tell("#PandoraOpens", GAME);
    TellMarker();
    Wait(1.5);
    EXPECT_THAT(Texts(), Contains("Riridud awakens!"));
    Wait(1.5);
    EXPECT_THAT(Texts(), Not(Contains(locHint)));
    Wait(1);
    EXPECT_THAT(Texts(), Contains(locHint));
    EXPECT_FALSE(HasQueueGoneOn(0));
    Shot("match-riridud-hint");
    Do("click text:\"Got it\"");
    Wait(0.2);
    EXPECT_TRUE(HasQueueGoneOn(0));

    // Left open: it goes away by itself after ten seconds, and the queue goes on.
    Tell("#PandoraOpens", GAME);
    TellMarker();
    Wait(12.5);
    EXPECT_THAT(Texts(), Contains(locHint));
    EXPECT_FALSE(HasQueueGoneOn(1));
    Wait(1.5);
    EXPECT_THAT(Texts(), Not(Contains(locHint)));
    EXPECT_TRUE(HasQueueGoneOn(1));
    locMe.currentPandoraRun.reset();
}

INSTANTIATE_TEST_SUITE_P(, ScriptLines,
                         Values(Arrangement{"1280", {1280, 720}, 96}, Arrangement{"3840", {3840, 2160}, 96},
                                Arrangement{"small", {1920, 1080}, 440}),
                         test::ArrangementName);

/// The panels that the lines open, in both languages on the desktop and on the small screen: every shown text must be
/// translated, whole and inside the window. With QUORIN_SHOTS set, each leaves lines-ARRANGEMENT-STOP.png.
class MatchLinesWalk : public ScriptLines {
protected:
    /// The hand lies partly below the window's edge and a long name is elided on a player's panel: only the texts
    /// inside the panel that this stop is about must fit.
    void Look(const QString& parStop, const QQuickItem* parWithin) {
        ASSERT_NE(parWithin, nullptr) << qPrintable(parStop);
        MatchTest::Shot(QString("lines-%1-%2").arg(GetParam().name, parStop));
        test::ExpectTextsFit(parStop, parWithin);
    }
    void ClickText(const QString& parKey) { Do("click \"text:" + Localise(parKey) + "\""); }

    /// Where the panel and the hint meet, the panel is what is seen. Returns whether they meet.
    static bool SeenOver(const QQuickItem* parPanel, const QQuickItem* parHint) {
        EXPECT_TRUE(parPanel != nullptr && parPanel->isVisible());
        if (parPanel == nullptr)
            return false;
        const QQuickItem* locCanvas = engine::Stage::Get().Canvas();
        const QRectF locMeet = parPanel->mapRectToItem(locCanvas, parPanel->boundingRect())
                                   .intersected(parHint->mapRectToItem(locCanvas, parHint->boundingRect()));
        QStringList locCovered;
        for (int locAcross = 1; locAcross < 5 && !locMeet.isEmpty(); ++locAcross)
            for (int locDown = 1; locDown < 5; ++locDown) {
                const QPointF locAt =
                    locMeet.topLeft() + QPointF(locMeet.width() * locAcross / 5, locMeet.height() * locDown / 5);
                const QQuickItem* locSeen = test::TopItemAt(locCanvas, locAt);
                if (locSeen != parPanel && !(locSeen && parPanel->isAncestorOf(locSeen)))
                    locCovered.append(QString("%1 at %2, %3")
                                          .arg(locSeen ? locSeen->metaObject()->className() : "nothing")
                                          .arg(locAt.x())
                                          .arg(locAt.y()));
            }
        EXPECT_THAT(locCovered, IsEmpty());
        return !locMeet.isEmpty();
    }
};

TEST_P(MatchLinesWalk, HintsTheGuideTheHistoryAndTheEmotes) {
    Tell("~showText", "", "TUTORIAL_PLAY_LAND", "Hint");
    Wait(0.5);
    Look("hint-prompt", drive::ItemOf(drive::FindTarget("HintsLayout.generalHintGuiGamePrompt")));
    ClickText("HINT_GOT_IT");
    Wait(0.3);

    Tell("~showText", "", "TUTORIAL_WELCOME", "wendikspeech", 0, 5, 1);
    Wait(3);
    ASSERT_TRUE(Display().IsWendikSpeechDisplayed());
    Look("guide-speech", Hints().GetWendikHelper()->Item());
    Wait(2.5);

    // It stays until the card answers it, while the player opens the history and the emotes beside its token: what
    // the player opened is seen above it. On the wide screen the history opens clear of it.
    const bool locMeets = GetParam().size.width() < 2560;
    Tell("~hintPossibleAnswers", MINE);
    Tell("~showText", MINE, "TUTORIAL_ATTACK", "HINT", 1, "", 0);
    Wait(0.5);
    const auto* locOnToken = AttentionComponent::Find(Entity(MINE).SymbolicEntity());
    ASSERT_TRUE(locOnToken != nullptr && locOnToken->GetActiveHint() != nullptr);
    const QQuickItem* locHint = locOnToken->GetActiveHint();
    Look("hint-on-token", locHint);

    HistoryLogLayout& locLog = *Display().historyLogLayout;
    Tell("~history", "ATTACK", ME, MINE, HIS);
    Wait(0.3);
    locLog.GetShownElements().last()->ExpandPanel();
    Wait(0.3);
    const QQuickItem* locDetail = drive::ItemOf(drive::FindTarget("HistoryLogLayout.historyDetailPanel"));
    Look("history", locDetail);
    EXPECT_EQ(SeenOver(locDetail, locHint), locMeets) << "whether the detail opens over the hint";
    locLog.GetShownElements().last()->CollapsePanel();

    Display().EnableEmoteMenu();
    Frames(2);
    Do("click EmoteMenuLayout.emoteShowButton");
    Frames(2);
    Look("emote-menu", drive::ItemOf(drive::FindTarget("EmoteMenuLayout")));
    // The list opens above the player's panel, at the board's outer edge: wherever it meets the hint, it is seen.
    SeenOver(drive::ItemOf(drive::FindTarget("EmoteMenuLayout.emoteItemsPanel")), locHint);
    ClickText("EMOTE_MENU_GREETINGS");
    Wait(1);
    EXPECT_EQ(locOnToken->GetActiveHint(), locHint);

    EXPECT_THAT(TakeLog(), IsEmpty());
}

const Arrangement LANGUAGES[] = {{"Desktop720English", {1280, 720}, 96, "English"},
                                 {"Desktop720French", {1280, 720}, 96, "French"},
                                 {"WideFrench", {2560, 1080}, 96, "French"},
                                 {"SmallScreenEnglish", {1920, 1080}, 440, "English"},
                                 {"SmallScreenFrench", {1920, 1080}, 440, "French"}};

INSTANTIATE_TEST_SUITE_P(, MatchLinesWalk, ValuesIn(LANGUAGES), test::ArrangementName);

} // namespace
