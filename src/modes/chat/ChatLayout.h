#pragma once

#include "data/Enums.h"
#include "engine/tween/Tween.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/kit/ScrollView.h"
#include "ui/kit/Toggle.h"
#include "ui/widgets/QuorinButtonDock.h"

#include <QColor>
#include <QRegularExpression>
#include <deque>

Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("ui/notices/ErrorPanelLayout.h")
Q_MOC_INCLUDE("ui/widgets/PointerRelays.h")

namespace engine {
class Label;
}

namespace Kestrom {

class Account;
class ErrorPanelLayout;
class MobileFriendlyButton;
struct ClickEventData;

/// The private chat between friends: one floating window on every out-of-match screen. It writes to one friend
/// at a time, answers the last one with "/r", switches with "/w" or "/m", and keeps the last lines of the session.
class ChatLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, chatPanel);
    LINK(Kestrom::ScrollView, chatScrollRect);
    LINK(engine::Label, chatText);
    LINK(Kestrom::MobileFriendlyButton, chatTextClicks);
    LINK(QQuickItem, interlocutorField);
    LINK(engine::Label, interlocutorText);
    LINK(Kestrom::MobileFriendlyTextInput, chatInput);
    LINK(Kestrom::ErrorPanelLayout, errorPanel);
    LINK(Kestrom::Toggle, doNotDisturbToggle);
    LINK(Kestrom::QuorinButtonDock, submitButton);
    LINK(Kestrom::QuorinButtonDock, exitChatButton);
    FIELD(double, activationAnimDuration, 1);
    /// Downwards: the window rises into place.
    FIELD(double, activationAnimInitialYDelta, 50);
    FIELD(QColor, hintColor, QColor::fromRgbF(0.5, 0.5, 0.5));
    FIELD(QVariantList, othersColors);

public:
    enum class WindowState { HIDDEN, ACTIVE, DISAPPEARING };
    Q_ENUM(WindowState)

    static constexpr int MAX_MESSAGES = 128;
    static constexpr double SECONDS_BEFORE_WINDOW_STARTS_HIDING = 5;
    static constexpr double SECONDS_WINDOW_IS_HIDDEN = 3;
    static constexpr QChar EOL_CHAR = '\n';
    static const QRegularExpression COMMAND_REPLY_REGEX;
    static const QRegularExpression COMMAND_WHISPER_REGEX;
    static const QRegularExpression ESCAPE_REGEX;

    /// The shared window; a `Failure` when there is none.
    static ChatLayout& Get();
    /// What a friend wrote, as it may be shown: without tags, literal, on one line.
    static QString Sanitise(const QString& parText);

    void OpenChatWindow(Account* parInitialInterlocutor);
    void StartChat(Account* parInterlocutor, const QString& parInitialMessage);
    void Whisper(qint64 parSenderId, const QString& parMessage);
    void Submit();
    void HideChatWindow();
    void ActivateChatWindow(bool parForceGiveFocus);
    void TakeKeyReactionsLock() { ++keyReactionsLockCount; }
    void ReleaseKeyReactionsLock() { keyReactionsLockCount = std::max(0, keyReactionsLockCount - 1); }
    void Write(const QString& parText);
    void WriteHint(const QString& parText);
    void WriteError(const QString& parText);
    void WriteSentMessage(const QString& parText);
    static Account* GetFriend(qint64 parAccountId);
    void OnChatInputChanged();

    WindowState GetWindowState() const { return windowState; }
    Account* GetInterlocutor() const { return interlocutor; }
    /// The history as markup, lines joined by line feeds.
    QString GetHistory() const { return chatTextString; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    QString ToColoredUserName(Account& parAccount, bool parIsClickable);
    void MonitorAccount(Account* parAccount);
    void OnTextClicked(const ClickEventData& parClick);
    bool IsPointerOverWindow() const;
    void ReactToKeys();

    std::deque<int> chatMessageSizes;
    QString chatTextString;
    WindowState windowState = WindowState::HIDDEN;
    double windowHidingStartTime = 0;
    engine::Tween hidingSequence;
    engine::Tween showSequence;
    int keyReactionsLockCount = 0;
    bool isProcessingValueChanged = false;
    /// Where the window rests; it slides in from below that place.
    QPointF standardChatPanelLocalPosition;
    QPointer<Account> interlocutor;
    QPointer<Account> lastSender;
    QString hintColorTag;
    QStringList colorTags;
    std::deque<QString> availableColorTags;
    QHash<const Account*, ConnectionStatus> monitoredAccounts;
    QHash<const Account*, QString> colorTagByAccount;
};

} // namespace Kestrom
