/*
 * Opens prompts, hints, backdrops and speech bubbles through the dialog manager, answers them by
 * click, key or time, and checks which callbacks ran and in what order. The callbacks append a
 * word to one shared list, which the press helpers empty as they return it, so an expectation sees
 * only the answers since the previous press. Tests about server prompts feed protocol lines in
 * after connecting the scripted world server, where the reply matters, and read back what the
 * client sent.
 */
#include "app/ApplicationManager.h"
#include "link/FakeMatch.h"
#include "link/actions/Scheduler.h"
#include "support/ScriptedServer.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/IngameDialogHost.h"

using namespace Kestrom;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Stands in for the match's own hint display. Tests never hand it to the manager: constructing it
// is enough for the manager to reach it, so it must be alive before the call that should use it.
struct FakeDisplay : IngameDialogHost {
    QQuickItem* GeneralHintPrompt() const override { return nullptr; }
    // Text and image are joined into one string, so a hint without an image compares equal to its
    // text alone.
    void OpenGeneralHint(const QString& parText, const QString& parImage) override { shown = parText + parImage; }
    void CloseGeneralHint() override { shown.clear(); }
    void SetClickCatcherActive(bool parIsActive) override { catchesClicks = parIsActive; }

    QString shown;
    bool catchesClicks = false;
};

class Dialogs : public test::ScriptedTest {
protected:
    void SetUp() override {
        StartGame();
        Wait(3);
    }
    static DialogManager& Manager() { return *GuiManager::Get().GetDialogManager(); }
    // The word is captured by value because the callback runs long after this call has returned.
    // It also captures the fixture, whose list it appends to.
    Callback Note(const QString& parWhat) {
        return [this, parWhat] { notes.append(parWhat); };
    }
    void Ask() { Manager().ShowOkCancelPrompt("Give up this match?", Note("yes"), Note("no"), Qt::transparent, true); }
    // The notice's own text doubles as its note, so `Tell("first")` leaves "first" in the list
    // once it is answered.
    void Tell(const QString& parText) { Manager().ShowOkPrompt(parText, Note(parText), true); }
    /// Presses a button, and answers the callbacks that have run since the last press.
    QStringList Press(const QString& parCaption) {
        Do("click text:" + parCaption);
        return std::exchange(notes, {});
    }

    // Works like `Press`, but through the keyboard: Escape stands for no and Return for yes.
    QStringList Key(const QString& parName) {
        Do("key " + parName);
        return std::exchange(notes, {});
    }

    QStringList notes;
};

TEST_F(Dialogs, EachKindOfPromptAnswersAndCloses) {
    Tell("notice");
    EXPECT_THAT(Texts("PromptPanelLayout"), ElementsAre("notice", "OK"));
    EXPECT_THAT(Press("OK"), ElementsAre("notice"));
    Ask();
    Wait(0.5);
    Shot("prompt");
    EXPECT_THAT(Press("Yes"), ElementsAre("yes"));
    Ask();
    EXPECT_THAT(Press("No"), ElementsAre("no"));
    Manager().ShowAcceptRefusePrompt("game_has_crashed", Note("accept"), Note("refuse"));
    // The text passed here is a key, and the panel shows the sentence found for it. The prompts of
    // `Ask` and `Tell` pass true as their last argument and show their text as given.
    EXPECT_TRUE(Texts("PromptPanelLayout").first().startsWith("The server could not"));
    EXPECT_THAT(Press("Refuse"), ElementsAre("refuse"));
    EXPECT_FALSE(IsShown("PromptPanelLayout"));

    // The keys answer too, and give the keyboard back to the field that had it.
    Create(R"(TextBox { objectName: "field"; y: 900 })");
    Do("click field");
    Ask();
    EXPECT_THAT(Key("Escape"), ElementsAre("no"));
    Tell("read");
    Ask();
    // One key press answers both prompts, since the question has taken over the panel of the
    // notice. The notes come in the order of opening.
    EXPECT_THAT(Key("Return"), ElementsAre("read", "yes"));
    Do("type a");
    EXPECT_THAT(Texts("field"), ElementsAre("a"));

    Manager().hintPanelLayout->ShowHint("Lands grow from your orb.");
    Do("click WorldHintLayout.godItButton");
    EXPECT_FALSE(IsShown("WorldHintLayout"));
}

TEST_F(Dialogs, APromptThatRefillsThePanelKeepsTheAnswersOfBoth) {
    // A notice over a question takes its one button; its OK is the question's yes as well.
    Ask();
    Tell("first");
    Tell("second");
    EXPECT_THAT(Texts("PromptPanelLayout"), ElementsAre("second", "OK"));
    // Three prompts share the panel by now, and one OK answers them all. The notices report first,
    // in their order, and the question comes last although it was opened first.
    EXPECT_THAT(Press("OK"), ElementsAre("first", "second", "yes"));

    // A question over a notice brings the no back; a notice is read whichever way the panel is answered.
    Tell("covered");
    Ask();
    EXPECT_THAT(Texts("PromptPanelLayout"), ElementsAre("Give up this match?", "No", "Yes"));
    // Refusing still runs the callback of the covered notice: it has no refusal of its own, so
    // either button counts as having read it.
    EXPECT_THAT(Press("No"), ElementsAre("covered", "no"));

    // Asking the same question twice does not merge the two. Each keeps its own callbacks, so one
    // press gives the same answer twice.
    Ask();
    Ask();
    EXPECT_THAT(Press("No"), ElementsAre("no", "no"));
    Ask();
    Ask();
    EXPECT_THAT(Press("Yes"), ElementsAre("yes", "yes"));
    EXPECT_FALSE(IsShown("PromptPanelLayout"));
    // Refilling a panel that is still open is allowed, but leaves this message in the log.
    EXPECT_THAT(TakeLog(), Contains("OkPrompt already in use!"));
}

// The end of a match has its own panel, and a notice may come over it: the button pressed is the one on top.
TEST_F(Dialogs, TheButtonOfTheTopmostOfTwoOpenPanelsIsPressedFirst) {
    Manager().ShowOkPrompt("won", Manager().victoryPromptPanelLayout, Note("won"), Qt::transparent, true);
    Tell("failed");
    EXPECT_THAT(Texts("PromptPanelLayout"), Contains("failed"));
    Do("click PromptPanelLayout.okButton");
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("failed"));
    // The same target now finds the victory panel, because the first click has closed the notice
    // above it.
    Do("click PromptPanelLayout.okButton");
    EXPECT_THAT(notes, ElementsAre("won"));
    EXPECT_FALSE(IsShown("PromptPanelLayout"));
}

TEST_F(Dialogs, AnAnswerMayOpenTheNextPromptAndADeadOwnerIsSkipped) {
    auto locScreen = std::make_unique<QObject>();
    // The next prompt is opened from inside the answer to this one, so closing the first must not
    // take the second down with it. The empty callback for yes is never needed.
    Manager().ShowOkCancelPrompt("game_has_crashed", {}, [&] {
        Manager().ShowOkPrompt("next", {locScreen.get(), [this] { notes.append("dead"); }}, true);
    });
    Press("No");
    // The owner must outlive the press of No, which binds the next callback to it, and must be
    // gone before OK. Pressing OK then closes the prompt without running that callback, and no
    // "dead" is noted.
    locScreen.reset();
    EXPECT_THAT(Press("OK"), IsEmpty());
}

TEST_F(Dialogs, AutoPlayPressesOk) {
    ApplicationManager::applicationManager->SetAutoPlayEnabled(true);
    Ask();
    // Nobody presses a button here; the yes has to arrive by itself within the 1.1 seconds.
    Wait(1.1);
    EXPECT_THAT(notes, ElementsAre("yes"));
}

TEST_F(Dialogs, ServerPromptHoldsTheSchedulerUntilAccepted) {
    ConnectWorld();
    // Both lines are fed at once. The refusal waits behind the prompt, and its notification
    // appears only after OK has been pressed and prompt 7 accepted.
    Feed({"$prompt|promptId:7|promptType:HINT|message:game_has_crashed",
          "$promptRefused|promptType:GAME_INVITE|arg:Tobin|message:DECLINED"});
    // Two seconds give the refusal time to show up wrongly; checked at once, its absence would
    // prove little.
    Wait(2);
    EXPECT_FALSE(IsShown("NotificationsLayout.infoMessagePanel"));
    EXPECT_THAT(SentTo(world), IsEmpty());
    Press("OK");
    EXPECT_THAT(SentTo(world), ElementsAre("acceptPrompt|promptId:7"));
    Do("await text:\"Your invitation was declined.\" 1");
}

TEST_F(Dialogs, AServersWordsAreShownAsTheyStand) {
    ConnectWorld();
    Feed({"$prompt|promptId:3|promptType:HINT|message:<b>x</b>",
          "$promptRefused|promptType:GAME_INVITE|arg:<i>Ann</i>|message:<u>no</u>"});
    Wait(1);
    // The message is put in capitals behind "PROMPT_" to form a key. No text exists for it, so the
    // key itself is shown, with its tags as plain characters instead of bold type.
    EXPECT_THAT(Texts("PromptPanelLayout"), ElementsAre("PROMPT_<B>X</B>", "OK"));
    Press("OK");
    Do("await text:PROMPT_REFUSED_<u>no</u> 1");
    EXPECT_THAT(TakeLog(), Contains("PROMPT_REFUSED_<u>no</u> does not exists in default dictionary : English"));
}

TEST_F(Dialogs, CrashPromptWaitsForTheVictoryOfItsMatch) {
    // With no match at all, a crash prompt opens nothing.
    Feed("$prompt|promptId:1|promptType:END_GAME|message:CRASH");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PromptPanelLayout"));

    test::FakeMatch locMatch;
    locMatch.hasGameEnded = true;
    Feed("$prompt|promptId:2|promptType:END_GAME|message:CRASH");
    Wait(0.5);
    EXPECT_FALSE(IsShown("PromptPanelLayout"));
    locMatch.hasReceivedVictory = true;
    // The test sets the victory flag directly, so it also starts the routine that lets waiting
    // actions through. The prompt held back since the second feed can then open.
    ApplicationManager::scheduler->StartRoutine(ApplicationManager::scheduler->EmptyWaitingActionsInScheduler());
    Do("await DialogManager.promptPanelLayout 1");
    EXPECT_THAT(TakeLog(), Contains("Match 77 has crashed."));
}

TEST_F(Dialogs, HidingAnInMatchPromptConfirmsItOnce) {
    FakeDisplay locDisplay;
    Manager().ShowGeneralHintPrompt("ACCEPT", Note("confirmed"));
    EXPECT_EQ(locDisplay.shown, "Accept");
    EXPECT_TRUE(Manager().isPromptShowed);
    Manager().HideIngamePrompts();
    // The second call finds no prompt left, so it must not confirm again: the list holds one
    // "confirmed", not two.
    Manager().HideIngamePrompts();
    EXPECT_THAT(notes, ElementsAre("confirmed"));
    EXPECT_EQ(locDisplay.shown, "");
    EXPECT_FALSE(Manager().isPromptShowed);
}

TEST_F(Dialogs, BackdropTellsItsCurrentOwnersOnly) {
    FakeDisplay locDisplay;
    QObject locClosed;
    // The owner given with the callback is what the hide call uses to find it. After that call a
    // click on the backdrop must no longer reach the first owner.
    Manager().ShowGenericModalBackground({&locClosed, [this] { notes.append("closed"); }});
    Manager().HideGenericModalBacground(&locClosed);
    Manager().ShowGenericModalBackground(Note("open"));
    Do("click DialogManager.genericModalBackground");
    EXPECT_THAT(notes, ElementsAre("open"));
    // The click informs the owner but does not take the backdrop down, so the display still
    // catches clicks.
    EXPECT_TRUE(locDisplay.catchesClicks);
}

TEST_F(Dialogs, BubbleLeavesOnTimeOrOnAClickAsItsLatestMessageSays) {
    auto* locBubble = qobject_cast<TextSpeech*>(Create("SpeechBubble { x: 300; y: 300; z: 200; visible: false }"));
    const auto locBuilder = [&] {
        return DialogMessage::DialogMessageBuilder(locBubble, "LOADING_LONG", DialogMessage::TextType::SPEECH);
    };
    Manager().ShowMessage(locBuilder().SetLifetime(1).Build());
    Manager().ShowMessage(locBuilder().SetHideOnClick(true).Build());
    // Two seconds outlast the first message's lifetime of one. The bubble has to be there still,
    // because the second message replaced that lifetime with closing on a click.
    Wait(2);
    Do("click TextSpeech");
    EXPECT_FALSE(locBubble->isVisible());

    Manager().ShowMessage(locBuilder().SetLifetime(3).Build());
    locBubble->DisplayLeftArrow();
    locBubble->Speak();
    Do("click TextSpeech");
    Shot("bubble");
    // Letters not yet spoken are already in the label, in a fully transparent colour. This message
    // did not ask to hide on a click, so the click leaves the bubble open.
    EXPECT_TRUE(locBubble->textComponent->Text().contains("<color=#00000000>"));
    Wait(2.5);
    EXPECT_EQ(locBubble->textComponent->Text(), "This is taking longer than usual");
    EXPECT_TRUE(locBubble->isVisible());
    // 2.5 + 0.6 = 3.1 seconds, just past the lifetime of 3.
    Wait(0.6);
    EXPECT_FALSE(locBubble->isVisible());
}

} // namespace
