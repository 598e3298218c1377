/*
 * Feeds the chat window with messages from the server and with typed text, then compares its
 * history, its input, its state and the commands sent to the world. The fixture stores one online
 * friend and a length limit before each test, and its helpers let frames pass so that the window
 * can react. Reading the sent commands also empties them, so each check covers what was sent since
 * the previous one. The later tests follow the window through its idle countdown and fade, and
 * then its clicks.
 */
#include "data/records/Account.h"
#include "data/records/SmallRecords.h"
#include "engine/text/Markup.h"
#include "modes/chat/ChatLayout.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Larger than 4'294'967'295, so an id squeezed into 32 bits anywhere on the way would show up as a
// wrong number in the commands.
constexpr qint64 TOBIN = 5'000'000'042;

struct Chat : test::ScreenTest {
    void SetUp() override {
        StartAtHome();
        Add<Account>(TOBIN, "friends", {{"userName", "Tobin"}, {"connectionStatus", "ONLINE"}});
        Add<FriendStatus>(TOBIN, "friendStatus", {{"friendshipStatus", "FRIEND"}});
        Add<PropertyData>(1, "properties", {{"key", "maxChatMessageLength"}, {"value", "200"}});
        // Throws away the commands sent while starting, which would otherwise be counted by the
        // first check of a test.
        SentTo(world);
    }
    ChatLayout& Window() { return ChatLayout::Get(); }
    // The history is one marked-up text with a line per message. Tags are stripped before the
    // split, so the lines compare as plain text.
    QStringList ShownLines() { return engine::markup::Strip(Window().GetHistory()).split('\n'); }
    // The text travels as Base64 of its UTF-8 bytes, so a "|", a ":" or a line break inside it
    // cannot be mistaken for a part of the command.
    void Receive(const QString& parText, qint64 parSender = TOBIN) {
        Feed(QString("$privateChat|senderId:%1|message:%2").arg(parSender).arg(QString(parText.toUtf8().toBase64())));
        Frames(2);
    }
    // Sets the whole input at once. The frame afterwards is needed because commands and tags are
    // taken out of the text as a reaction to the change.
    void Type(const QString& parText) {
        Window().chatInput->text = parText;
        Frames(1);
    }
};

TEST_F(Chat, AFriendsMessageIsShownLiterallyOnOneLine) {
    // A closed element goes together with its content, a lone opening tag goes alone, and a "<"
    // that opens no complete tag stays. Each line break becomes one space, "\r\n" included.
    const struct {
        QString received;
        QString shown;
    } locCases[]{
        {"hello <b>there</b>!", "hello !"}, {"two\nlines\r\nhere", "two lines here"},
        {"<link=\"77\">Maren", "Maren"},    {"click <link=\"77\"", "click <link=\"77\""},
        {"a < b and c", "a < b and c"},
    };
    for (const auto& locCase : locCases) {
        SCOPED_TRACE(locCase.received.toStdString());
        const qsizetype locLines = ShownLines().size();
        Receive(locCase.received);
        // A line of the window's own follows, whose tags an unclosed "<" must not swallow.
        Receive("next");
        const QStringList locShown = ShownLines();
        // Exactly two more lines: a line break that got through would make it three and let a
        // sender forge a line of its own.
        ASSERT_EQ(locShown.size(), locLines + 2);
        EXPECT_TRUE(locShown[locShown.size() - 2].endsWith("Tobin: " + locCase.shown))
            << locShown[locShown.size() - 2].toStdString();
        EXPECT_TRUE(locShown.last().endsWith("Tobin: next"));
    }
    EXPECT_EQ(Window().chatText->LinkAt(QPointF(1, 1)), QString());
}

TEST_F(Chat, TheCommandsChooseWhoIsWrittenTo) {
    Type("/r hi");
    EXPECT_EQ(Window().chatInput->text, QString("hi")) << "Nobody has written yet";
    EXPECT_EQ(Window().GetInterlocutor(), nullptr);

    // The name matches in any case, and both spaces after it are dropped from the message.
    Type("/w tOBIN  hello there");
    EXPECT_EQ(Window().GetInterlocutor(), DataManager::Get().GetData<Account>(TOBIN));
    EXPECT_EQ(Window().chatInput->text, QString("hello there"));
    // An unknown name still loses its command, but the person chosen before stays chosen.
    Type("/m Nobody hey");
    EXPECT_EQ(Window().chatInput->text, QString("hey"));
    EXPECT_EQ(Window().GetInterlocutor(), DataManager::Get().GetData<Account>(TOBIN));

    Type("<b>bold</b> words");
    EXPECT_EQ(Window().chatInput->text, QString(" words")) << "A tag is taken out as it is typed";
    Do("click chatSend");
    // The space left in front by the removed tag is trimmed on sending, so "words" travels and not
    // " words".
    EXPECT_THAT(SentTo(world),
                ElementsAre("privateChat|accountId:5000000042|message:" + QString("words").toUtf8().toBase64()));
    EXPECT_TRUE(ShownLines().last().endsWith("To Tobin: words"));
    EXPECT_EQ(Window().chatInput->text, QString());

    // "/r" answers whoever wrote last.
    Window().HideChatWindow();
    // Must come before the "/r", which at the start of this test found nobody to answer.
    Receive("are you there?");
    Type("/r yes");
    EXPECT_EQ(Window().GetInterlocutor(), DataManager::Get().GetData<Account>(TOBIN));
    EXPECT_EQ(Window().chatInput->text, QString("yes"));
}

TEST_F(Chat, WhatIsTooLongBlankOrForSomeoneOfflineStaysHere) {
    Window().OpenChatWindow(DataManager::Get().GetData<Account>(TOBIN));
    // The limit of 200 is exclusive: 199 characters go out and 200 are refused with a notice. A
    // blank text is dropped silently, and the notice of the case before it must be gone by then.
    const struct {
        QString text;
        bool isSent;
        bool isRefused;
    } locCases[]{{QString(199, 'x'), true, false}, {QString(200, 'x'), false, true}, {"   ", false, false}};
    for (const auto& locCase : locCases) {
        SCOPED_TRACE(locCase.text.size());
        Type(locCase.text);
        Do("click chatSend");
        EXPECT_EQ(SentTo(world).size(), locCase.isSent ? 1 : 0);
        EXPECT_EQ(Texts("chatWindow").contains("A message holds fewer than 200 characters."), locCase.isRefused);
    }

    Set(*DataManager::Get().GetData<Account>(TOBIN), {{"connectionStatus", "OFFLINE"}});
    Type("still there?");
    Do("click chatSend");
    EXPECT_THAT(SentTo(world), IsEmpty());
    EXPECT_THAT(Texts("chatWindow"), Contains("Tobin is offline and cannot read you."));
    // The refused text is not written to the history either, so the line about the change of
    // presence is still the last one.
    EXPECT_TRUE(ShownLines().last().endsWith("Tobin went offline.")) << "A friend written to is watched";
}

TEST_F(Chat, TheHistoryKeepsItsLastLinesAndStrangersAreNotHeard) {
    ASSERT_TRUE(ShownLines().first().contains("Never give anybody your password."));
    // Id 9 has no friend record, so the message leaves the history at its single opening line.
    Receive("not a friend", 9);
    EXPECT_EQ(ShownLines().size(), 1);
    // With the opening warning this makes MAX_MESSAGES + 1 lines, so exactly the warning falls out
    // and the first number stays.
    for (int locIndex = 1; locIndex <= ChatLayout::MAX_MESSAGES; ++locIndex)
        Window().Write(QString::number(locIndex));
    const QStringList locShown = ShownLines();
    EXPECT_EQ(locShown.size(), ChatLayout::MAX_MESSAGES);
    // The space before the number matters: a bare "1" would also match a line ending in 11 or 121.
    EXPECT_TRUE(locShown.first().endsWith(" 1"));
    EXPECT_TRUE(locShown.last().endsWith(" 128"));
}

TEST_F(Chat, DoNotDisturbKeepsTheWindowShutAndItFadesWhenIdle) {
    Window().doNotDisturbToggle->isOn = true;
    Receive("psst");
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::HIDDEN);
    Window().doNotDisturbToggle->isOn = false;
    Receive("psst again");
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::ACTIVE);
    Shot("chat-window");
    // The extra 0.2 seconds step past the start of the fade while it is still running.
    Wait(ChatLayout::SECONDS_BEFORE_WINDOW_STARTS_HIDING + 0.2);
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::DISAPPEARING);
    Receive("wait");
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::ACTIVE) << "A message during the fade brings it back";
    Wait(ChatLayout::SECONDS_BEFORE_WINDOW_STARTS_HIDING + ChatLayout::SECONDS_WINDOW_IS_HIDDEN + 0.5);
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::HIDDEN);
    EXPECT_FALSE(IsShown("chatWindow"));
}

TEST_F(Chat, TheWindowThatAMessageOpenedStaysWhilePointedAt) {
    Receive("look");
    Wait(ChatLayout::SECONDS_BEFORE_WINDOW_STARTS_HIDING + 0.2);
    ASSERT_EQ(Window().GetWindowState(), ChatLayout::WindowState::DISAPPEARING);
    Do("hover chatWindow");
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::ACTIVE) << "Pointing at the fading window keeps it";
    // Longer than the countdown and the fade together, so a window that ignored the pointer would
    // be hidden by now.
    Wait(ChatLayout::SECONDS_BEFORE_WINDOW_STARTS_HIDING + ChatLayout::SECONDS_WINDOW_IS_HIDDEN + 1);
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::ACTIVE);
    EXPECT_DOUBLE_EQ(Window().chatPanel->opacity(), 1);

    Do("hover TopBarLayout.settingsButton");
    // Leaving starts the countdown afresh. This wait stops a second short of it, and the next
    // brings the total to countdown + fade + 0.5 seconds, just past the end.
    Wait(ChatLayout::SECONDS_BEFORE_WINDOW_STARTS_HIDING - 1);
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::ACTIVE) << "It waits again once left alone";
    Wait(ChatLayout::SECONDS_WINDOW_IS_HIDDEN + 1.5);
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::HIDDEN);
}

TEST_F(Chat, AClickOnTheWindowGivesTheInputTheCursorAndAFriendsNameChoosesWhomToWrite) {
    constexpr qint64 ILSE = 5'000'000'043;
    Add<Account>(ILSE, "friends", {{"userName", "Ilse"}, {"connectionStatus", "ONLINE"}});
    Add<FriendStatus>(ILSE, "friendStatus", {{"friendshipStatus", "FRIEND"}});
    Receive("look");
    // Makes Ilse the one written to, so that the later click on Tobin's name has something to
    // change. The input has no focus yet, which leaves that to the click on the window.
    Window().StartChat(DataManager::Get().GetData<Account>(ILSE), {});
    ASSERT_FALSE(Window().chatInput->isFocused);
    // The middle of the window is the history's empty part, below its two lines.
    Do("click chatWindow");
    EXPECT_TRUE(Window().chatInput->isFocused);
    EXPECT_EQ(Window().GetInterlocutor(), DataManager::Get().GetData<Account>(ILSE));

    // Tobin's name opens his line.
    engine::Label& locHistory = *Window().chatText;
    QPointF locName;
    // Searches the label in steps of 4 across and 2 down for the link that holds Tobin's id.
    // Starting at 1 keeps a point that was found from being (0, 0), which isNull() would take for
    // nothing found.
    for (double locY = 1; locY < locHistory.height() && locName.isNull(); locY += 2)
        for (double locX = 1; locX < locHistory.width() && locName.isNull(); locX += 4)
            if (locHistory.LinkAt({locX, locY}) == QString::number(TOBIN))
                locName = {locX, locY};
    ASSERT_FALSE(locName.isNull());
    // The press lands on the label's centre, so the move is given as the distance from there to
    // the name, in scene coordinates.
    const QPointF locFromCentre =
        locHistory.mapToScene(locName) - locHistory.mapToScene(QPointF(locHistory.width(), locHistory.height()) / 2);
    Do("press chatHistory");
    Do(QString("move %1,%2").arg(locFromCentre.x()).arg(locFromCentre.y()));
    Do("release");
    EXPECT_EQ(Window().GetInterlocutor(), DataManager::Get().GetData<Account>(TOBIN));

    // The window's own buttons are theirs alone: closing it is not undone by the click that closed it.
    Do("click chatClose");
    Frames(3);
    EXPECT_EQ(Window().GetWindowState(), ChatLayout::WindowState::HIDDEN);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

} // namespace
