/*
 * Runs the private chat window: whom the player writes to, the log of messages, and the window's
 * appearing and fading. The window is HIDDEN, ACTIVE or DISAPPEARING; ActivateChatWindow leads to
 * ACTIVE from either other state, and OnFrame starts the fade once the window has been left alone
 * for long enough. Typed text passes through OnChatInputChanged, which carries out the reply and
 * whisper commands while the player types, and Submit sends what remains. Incoming messages enter
 * through Whisper. Every log line goes through Write, which expects markup that is already
 * escaped.
 */
#include "modes/chat/ChatLayout.h"

#include "app/ApplicationManager.h"
#include "data/ColorUtils.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/FriendRooms.h"
#include "data/store/DataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/Steps.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/kit/Toggle.h"
#include "ui/notices/ErrorPanelLayout.h"
#include "ui/widgets/PointerRelays.h"
#include "ui/widgets/QuorinButtonDock.h"

#include <QDateTime>
#include <QScopedValueRollback>

namespace Kestrom {
namespace {

// The opacity of the open window while the player neither writes in it nor points at it.
constexpr double IDLE_OPACITY = 0.7;

double Now() {
    return engine::FrameLoop::Get().Now();
}

// Gives only the opening tag; whoever uses it appends the closing colour tag.
QString ColorTag(const QColor& parColor) {
    return "<" + ColorUtils::ConvertToHtml(parColor) + ">";
}

} // namespace

// The space after the command is required, so nothing happens until the player types it.
const QRegularExpression ChatLayout::COMMAND_REPLY_REGEX(R"(^/r\s+)");
// The second capture is the name, and the space after it shows that the name is complete. From "/w
// Bob hi" it captures "Bob", and "hi" stays as the message.
const QRegularExpression ChatLayout::COMMAND_WHISPER_REGEX(R"(^/(w|m)\s+([a-zA-Z0-9_\-]+)\s+)");
// Matches a backslash followed by the letter r, or everything from the first "<" to the last ">",
// across lines. The match is greedy, so "a <b>x</b> c" loses the x as well as the tags.
const QRegularExpression ChatLayout::ESCAPE_REGEX(R"((\\r)|(<.*>))", QRegularExpression::DotMatchesEverythingOption);

ChatLayout& ChatLayout::Get() {
    return engine::Require(GuiManager::Get().GetChatGui(), "chat window");
}

QString ChatLayout::Sanitise(const QString& parText) {
    QString locText = parText;
    // Must come before the escaping, since the expression looks for bare angle brackets.
    locText.remove(ESCAPE_REGEX);
    // Whatever is left is shown as written: a "<" that opens no complete tag must not join the markup that
    // follows, and a line break must not start a line that looks like the window's own.
    static const QRegularExpression LINE_BREAKS(QStringLiteral("[\\r\\n\\v\\f\\x{85}\\x{2028}\\x{2029}]+"));
    return engine::markup::Escape(locText.replace(LINE_BREAKS, " "));
}

void ChatLayout::OnCreate() {
    // Remembered before an animation moves the panel; each appearance slides back to this y.
    standardChatPanelLocalPosition = chatPanel->position();
    submitButton->AddClickListener(this, &ChatLayout::Submit);
    exitChatButton->AddClickListener(this, &ChatLayout::HideChatWindow);
    engine::Subscribe(chatInput, &MobileFriendlyTextInput::onValueChanged, this, &ChatLayout::OnChatInputChanged);
    engine::Subscribe(chatInput, &MobileFriendlyTextInput::onKeyboardEnter, this, &ChatLayout::Submit);
    if (chatTextClicks)
        engine::Subscribe(chatTextClicks, &MobileFriendlyButton::onLeftClick, this, &ChatLayout::OnTextClicked);
    // Set before the first WriteHint below, because Write puts this tag in front of the time on
    // each line.
    hintColorTag = ColorTag(hintColor);
    for (const QVariant& locColor : othersColors)
        colorTags.append(ColorTag(locColor.value<QColor>()));
    // ToColoredUserName takes the front of a queue filled from this list, so the list must not
    // stay empty.
    if (colorTags.isEmpty())
        colorTags.append(ColorTag(Qt::white));
    WriteHint(Localise("CHAT_GENERIC_WARNING"));
    engine::SetActive(interlocutorField, false);
    // The open window hides at the key's release, and nothing behind it closes with it.
    GuiManager::Get().AddEscapeTaker(GuiManager::EscapeTaker::CHAT, this, [this] {
        return keyReactionsLockCount <= 0 && windowState == WindowState::ACTIVE;
    });
}

void ChatLayout::OnEnable() {
    engine::SetActive(chatText, true);
    engine::SetActive(chatInput, true);
    engine::SetActive(chatPanel, false);
    windowState = WindowState::HIDDEN;
}

// The window opens even if StartChat turns the account down, in which case the earlier
// interlocutor stays.
void ChatLayout::OpenChatWindow(Account* parInitialInterlocutor) {
    StartChat(parInitialInterlocutor, {});
    ActivateChatWindow(true);
}

void ChatLayout::StartChat(Account* parInterlocutor, const QString& parInitialMessage) {
    // Null and the player's own account are ignored, leaving the interlocutor and the draft as
    // they were.
    if (!parInterlocutor || parInterlocutor == DataManager::Get().GetYouAccount())
        return;
    interlocutor = parInterlocutor;
    chatInput->text = parInitialMessage;
    engine::SetActive(interlocutorField, true);
    // The same text key formats a sent message in WriteSentMessage; with an empty message it
    // serves as the label of the input.
    interlocutorText->SetText(Localise("CHAT_TO_SOMEBODY", ToColoredUserName(*parInterlocutor, false), QString()));
}

void ChatLayout::HideChatWindow() {
    // Both tweens are stopped so that neither goes on changing a hidden panel. The interlocutor
    // and the draft survive the hiding.
    hidingSequence.Kill();
    showSequence.Kill();
    engine::SetActive(chatPanel, false);
    windowState = WindowState::HIDDEN;
}

// Shows the window, or only renews its waiting time if it is already active. Focus is taken only
// on request, so that an incoming message does not pull the keyboard away from the player.
void ChatLayout::ActivateChatWindow(bool parForceGiveFocus) {
    windowHidingStartTime = Now() + SECONDS_BEFORE_WINDOW_STARTS_HIDING;
    hidingSequence.Kill();
    engine::SetActive(errorPanel, false);
    if (!engine::IsActiveSelf(chatPanel) || windowState != WindowState::ACTIVE) {
        showSequence.Kill();
        engine::SetActive(chatPanel, true);
        // A window caught while fading continues from its current opacity and stays in place. One
        // that was hidden starts at 0 and also slides in from its offset.
        chatPanel->setOpacity(windowState == WindowState::DISAPPEARING ? chatPanel->opacity() : 0);
        if (windowState == WindowState::HIDDEN)
            chatPanel->setY(standardChatPanelLocalPosition.y() + activationAnimInitialYDelta);
        engine::Timeline locShow;
        locShow.Append(engine::tween::Fade(chatPanel, parForceGiveFocus ? 1 : IDLE_OPACITY, activationAnimDuration));
        locShow.Join(engine::tween::To(chatPanel, "y", standardChatPanelLocalPosition.y(), activationAnimDuration));
        showSequence = locShow;
    }
    if (parForceGiveFocus)
        chatInput->Select();
    // Set last, because the choices above depend on the state the window was in before.
    windowState = WindowState::ACTIVE;
}

bool ChatLayout::IsPointerOverWindow() const {
    const engine::Input& locInput = engine::Input::Get();
    // The contains call expects the item's own coordinates, hence the mapping from the scene.
    return engine::IsActiveSelf(chatPanel) && locInput.IsPointerPresent() &&
           chatPanel->contains(chatPanel->mapFromScene(locInput.Position()));
}

void ChatLayout::OnFrame() {
    const bool locIsFocused = chatInput->isFocused;
    // A player who points at the window, or writes in it, is reading it: it stays, and waits again once left alone.
    if (windowState != WindowState::HIDDEN && (locIsFocused || IsPointerOverWindow())) {
        // Pointing at a fading window brings it back. The check further down then restores its
        // opacity in the same frame, unless the show animation is running.
        if (windowState == WindowState::DISAPPEARING) {
            hidingSequence.Kill();
            windowState = WindowState::ACTIVE;
        }
        windowHidingStartTime = Now() + SECONDS_BEFORE_WINDOW_STARTS_HIDING;
    }
    // A draft in the input keeps the window open even when it has lost the focus.
    if (windowState == WindowState::ACTIVE && Now() >= windowHidingStartTime && !locIsFocused &&
        chatInput->text->isEmpty() && !IsPointerOverWindow()) {
        windowState = WindowState::DISAPPEARING;
        showSequence.Kill();
        hidingSequence =
            engine::tween::Fade(chatPanel, 0, SECONDS_WINDOW_IS_HIDDEN).OnComplete(this, [this] { HideChatWindow(); });
    }
    // Waits for the show animation to end, as setting the opacity each frame would fight its fade.
    if (windowState == WindowState::ACTIVE && !showSequence.IsActive())
        chatPanel->setOpacity(locIsFocused || IsPointerOverWindow() ? 1 : IDLE_OPACITY);
    ReactToKeys();
}

void ChatLayout::ReactToKeys() {
    const engine::Input& locInput = engine::Input::Get();
    if (keyReactionsLockCount > 0)
        return;
    const bool locIsReturn = locInput.IsKeyDown(Qt::Key_Return) || locInput.IsKeyDown(Qt::Key_Enter);
    // Another field, or a prompt, has the keyboard: the key is theirs.
    const MobileFriendlyTextInput* locFocused = MobileFriendlyTextInput::Focused();
    const DialogManager* locDialogs = GuiManager::Get().GetDialogManager();
    if ((locFocused && locFocused != chatInput) || (locDialogs && locDialogs->isPromptShowed))
        return;
    // Return opens or focuses the window only while the input lacks the focus; with the focus, the
    // input's own onKeyboardEnter leads to Submit.
    if (locIsReturn && !chatInput->isFocused)
        ActivateChatWindow(true);
    else if (windowState == WindowState::ACTIVE && locInput.IsKeyUp(Qt::Key_Escape))
        HideChatWindow();
}

// Cleans the typed text and carries out a command as soon as its pattern is complete. The command
// is cut from the input and the rest stays as the draft.
void ChatLayout::OnChatInputChanged() {
    // This method and StartChat write to the input, which would otherwise bring the change signal
    // back in here. The rollback clears the flag on each way out.
    if (isProcessingValueChanged)
        return;
    const QScopedValueRollback locGuard(isProcessingValueChanged, true);
    ActivateChatWindow(false);
    QString locText = chatInput->text;
    // Removal can only shorten the text, so comparing sizes is enough to tell whether something
    // was cut. The input is written back only then.
    if (locText.remove(ESCAPE_REGEX).size() != chatInput->text->size())
        chatInput->text = locText;

    if (const QRegularExpressionMatch locReply = COMMAND_REPLY_REGEX.match(locText); locReply.hasMatch()) {
        const QString locRest = locText.mid(locReply.capturedEnd());
        if (lastSender) {
            StartChat(lastSender, locRest);
        } else {
            chatInput->text = locRest;
            WriteError(Localise("CHAT_ERROR_NOBODY_TO_REPLY_TO"));
        }
    } else if (const QRegularExpressionMatch locWhisper = COMMAND_WHISPER_REGEX.match(locText); locWhisper.hasMatch()) {
        const QString locRest = locText.mid(locWhisper.capturedEnd());
        const Account* locNamed = DataManager::Get().GetFriendDataRoom()->FindAccountByName(locWhisper.captured(2));
        // A name found in the room is not enough: GetFriend still has to confirm the friendship by
        // id.
        if (Account* locFriend = locNamed ? GetFriend(locNamed->id) : nullptr) {
            StartChat(locFriend, locRest);
        } else {
            chatInput->text = locRest;
            WriteError(Localise("CHAT_ERROR_ONLY_WITH_FRIENDS"));
        }
    }
}

void ChatLayout::Submit() {
    if (!interlocutor)
        return WriteError(Localise("CHAT_ERROR_NO_INTERLOCUTOR"));
    const int locMaximum = DataManager::Get().GetIntProperty("maxChatMessageLength", 200);
    const QString locText = chatInput->text->trimmed();
    // Comes before the other checks on the text, so an offline recipient is reported whatever the
    // length, while an empty input stays silent.
    if (interlocutor->connectionStatus == ConnectionStatus::OFFLINE) {
        if (!locText.isEmpty())
            WriteError(Localise("CHAT_ERROR_RECIPIENT_IS_OFFLINE", engine::markup::Escape(interlocutor->userName)));
        return;
    }
    // The length counts the UTF-16 units of the trimmed text, before UTF-8 and Base64 make it
    // longer.
    if (locText.size() >= locMaximum)
        return WriteError(Localise("CHAT_ERROR_MESSAGE_TOO_LONG", locMaximum));
    if (locText.isEmpty())
        return;
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("accountId", interlocutor->id);
    // Base64 consists of ASCII characters, so reading it as Latin-1 loses nothing, and the UTF-8
    // step keeps letters of other scripts.
    locWorld.AppendParameter("message", QString::fromLatin1(locText.toUtf8().toBase64()));
    locWorld.SendCommand("privateChat");
    // The log line is written and the input emptied only with a connection; otherwise the text
    // stays in the input for another try.
    if (locWorld.IsConnected()) {
        WriteSentMessage(locText);
        StartChat(interlocutor, {});
        MonitorAccount(interlocutor);
    } else {
        WriteError(Localise("CHAT_ERROR_NOT_CONNECTED"));
    }
}

void ChatLayout::Whisper(qint64 parSenderId, const QString& parMessage) {
    lastSender = GetFriend(parSenderId);
    // A message from someone who is not a friend is dropped without a trace in the log.
    if (!lastSender)
        return;
    // With do not disturb on, a hidden window stays hidden though the message is still logged, but
    // a window that is just fading comes back.
    if (!doNotDisturbToggle->isOn || windowState == WindowState::DISAPPEARING)
        ActivateChatWindow(false);
    MonitorAccount(lastSender);
    Write(ToColoredUserName(*lastSender, true) + ": " + Sanitise(parMessage));
    // The first friend to write becomes the interlocutor if there is none, so the player can
    // answer at once.
    if (!interlocutor)
        StartChat(lastSender, {});
}

// Gives null unless the status list names the account as a friend and the friend room knows it.
// Callers use it to check the friendship at the moment of each action.
Account* ChatLayout::GetFriend(qint64 parAccountId) {
    const DataManager& locData = DataManager::Get();
    const auto* locStatuses = locData.GetRoom<DataRoomFriendStatus>(DataManager::DATAROOM_NAME_ID_FRIEND_STATUS);
    const FriendStatus* locStatus = locStatuses ? locStatuses->FindFriendStatusByFriendId(parAccountId) : nullptr;
    if (!locStatus || locStatus->friendshipStatus != FriendshipStatus::FRIEND)
        return nullptr;
    return locData.GetFriendDataRoom()->FindAccountById(parAccountId);
}

QString ChatLayout::ToColoredUserName(Account& parAccount, bool parIsClickable) {
    // Each account keeps the colour it was first dealt. The palette is refilled when used up, so
    // with three colours the fourth account shares the first one's.
    if (!colorTagByAccount.contains(&parAccount)) {
        if (availableColorTags.empty())
            availableColorTags.assign(colorTags.begin(), colorTags.end());
        colorTagByAccount.insert(&parAccount, availableColorTags.front());
        availableColorTags.pop_front();
    }
    const QString locName = engine::markup::Escape(parAccount.userName);
    const QString locTag = colorTagByAccount.value(&parAccount);
    if (!parIsClickable)
        return locTag + locName + "</color>";
    // The link carries the account id, which OnTextClicked turns back into a number to find the
    // friend.
    return locTag + "<link=\"" + QString::number(parAccount.id) + "\">" + locName + "</link></color>";
}

void ChatLayout::Write(const QString& parText) {
    if (int(chatMessageSizes.size()) >= MAX_MESSAGES) {
        // Each stored size covers a line with its tags, and the 1 is the separator after it. With
        // lines of 10 and 12 the log has 23 characters; cutting 11 leaves exactly the second line.
        chatTextString.remove(0, chatMessageSizes.front() + 1);
        chatMessageSizes.pop_front();
    }
    if (!chatMessageSizes.empty())
        chatTextString += EOL_CHAR;
    const QString locLine = hintColorTag + QDateTime::currentDateTime().toString("[HH:mm]") + "</color> " + parText;
    chatMessageSizes.push_back(int(locLine.size()));
    chatTextString += locLine;
    chatText->SetText(chatTextString);
    chatScrollRect->ScrollToEnd();
}

void ChatLayout::WriteHint(const QString& parText) {
    Write(hintColorTag + parText + "</color>");
}

void ChatLayout::WriteError(const QString& parText) {
    // Must precede the message, because ActivateChatWindow hides the error panel.
    ActivateChatWindow(false);
    errorPanel->DisplayErrorMessage(parText);
}

void ChatLayout::WriteSentMessage(const QString& parText) {
    // Needs an interlocutor, which Submit has checked. The player's text is escaped here, so it
    // shows as typed and adds no markup to the log.
    Write(Localise("CHAT_TO_SOMEBODY", ToColoredUserName(*interlocutor, true), engine::markup::Escape(parText)));
}

void ChatLayout::MonitorAccount(Account* parAccount) {
    // One subscription per account, or each change would be announced several times. An account in
    // the queue is not registered yet, so a later message can still start the watch.
    if (!parAccount || monitoredAccounts.contains(parAccount) ||
        parAccount->connectionStatus == ConnectionStatus::IN_QUEUE)
        return;
    monitoredAccounts.insert(parAccount, parAccount->connectionStatus == ConnectionStatus::OFFLINE
                                             ? ConnectionStatus::OFFLINE
                                             : ConnectionStatus::ONLINE);
    engine::Subscribe(parAccount, &Data::onSet, this, [this, locAccount = QPointer(parAccount)] {
        if (!locAccount)
            return;
        // Only a change between OFFLINE and ONLINE updates the remembered status and writes a
        // hint. Going from ONLINE to IN_QUEUE and back therefore writes nothing.
        ConnectionStatus& locRemembered = monitoredAccounts[locAccount.data()];
        const ConnectionStatus locNow = locAccount->connectionStatus;
        const QString locName = engine::markup::Escape(locAccount->userName);
        if (locRemembered == ConnectionStatus::OFFLINE && locNow == ConnectionStatus::ONLINE) {
            locRemembered = ConnectionStatus::ONLINE;
            WriteHint(Localise("CHAT_HINT_USER_BACK_ONLINE", locName));
        } else if (locRemembered == ConnectionStatus::ONLINE && locNow == ConnectionStatus::OFFLINE) {
            locRemembered = ConnectionStatus::OFFLINE;
            WriteHint(Localise("CHAT_HINT_USER_WENT_OFFLINE", locName));
        }
    });
}

void ChatLayout::OnTextClicked(const ClickEventData& parClick) {
    // The window's own controls answer their clicks themselves.
    const QQuickItem* locTarget = engine::Stage::Get().PressTargetAt(QPointF(parClick.clickX, parClick.clickY));
    const QQuickItem* const locControls[]{chatInput, submitButton, exitChatButton, doNotDisturbToggle};
    for (const QQuickItem* locControl : locControls)
        if (locControl && (locTarget == locControl || locControl->isAncestorOf(locTarget)))
            return;
    const QString locLink = chatText->LinkAt(chatText->mapFromScene(QPointF(parClick.clickX, parClick.clickY)));
    if (!locLink.isEmpty()) {
        if (Account* locFriend = GetFriend(locLink.toLongLong()))
            StartChat(locFriend, chatInput->text);
        else
            WriteError(Localise("CHAT_ERROR_ONLY_WITH_FRIENDS"));
    }
    ActivateChatWindow(true);
}

} // namespace Kestrom
