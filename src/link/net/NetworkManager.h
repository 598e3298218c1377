#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/OnDemand.h"
#include "engine/text/Convert.h"
#include "link/net/CommandCipher.h"

#include <deque>

class QTcpSocket;

namespace Kestrom {

/// One connection to a server: its lines, its numbered commands, and carrying on after it drops.
/// docs/protocol.md describes what goes over it.
class NetworkManager : public engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    /// Shown while reconnecting: the panel, or the place of one that is made when first needed.
    ON_DEMAND(reconnectionPanel);

public:
    enum class InstanceMode { debug, dev, prod };
    Q_ENUM(InstanceMode)
    enum class ServerType { WorldServer, GameServer };
    Q_ENUM(ServerType)

    static constexpr double KEEP_ALIVE_TIMER = 10;
    static constexpr double ALLOWED_TIME_TO_CONNECT = 8;
    static constexpr double ALLOWED_TIME_TO_RECONNECT = 40;
    static constexpr double ALLOWED_TIME_TO_INITIALIZE = 5;
    static constexpr double CONNECTION_ACTIVITY_CHECK_PERIOD = 1;
    static constexpr double MAX_CONNECTION_INACTIVITY_TIME = 10;
    static constexpr double MAX_PONG_DELAY = 3;
    static constexpr auto SERVER_IP_PREFERENCE_ID = "serverIp";

    NetworkManager();
    ~NetworkManager() override;

    virtual ServerType GetServerType() const = 0;

    /// `co_await` it, then ask `IsConnected`.
    virtual engine::Routine Connect() = 0;
    bool IsConnected() const { return stream != nullptr; }
    void InitialiseConnection(InstanceMode parMode);
    void StopListening();
    virtual void HandleConnectionIssue() { StopListening(); }
    void AttemptToReconnect();
    bool IsReconnecting() const { return reconnection.IsRunning(); }

    /// A value with a '|' or a line break would forge parameters or commands, so its command is not sent.
    void AppendParameter(const QString& parName, const QString& parValue);
    /// Numbers travel in decimal, enumerations by name, and flags as "1" and "0".
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void AppendParameter(const QString& parName, T parValue) {
        if constexpr (std::is_enum_v<T>)
            AppendParameter(parName, engine::EnumName(parValue));
        else
            AppendParameter(parName, QString::number(qint64(parValue)));
    }
    void SendCommand(const QString& parName) { Send(parName, true, false); }
    void SendNonSequencedCommand(const QString& parName) { Send(parName, false, false); }
    void SendEncryptedCommand(const QString& parName) { Send(parName, true, true); }
    void SendNonSequencedEncryptedCommand(const QString& parName) { Send(parName, false, true); }

    /// The number that the next numbered command will carry: as many have been sent on this connection.
    qint64 NextSequenceNumber() const { return nextMessageSequenceNumber; }
    void ClearSequencedMessagesUntil(qint64 parSequenceNumber);
    void ResendSequencedMessages(qint64 parLastReadSequenceNumber);

    /// Takes received bytes, which may end anywhere in a line or a character.
    void TreatInput(const QByteArray& parBytes);

    QString defaultServerIp;
    QString serverIp;
    InstanceMode serverInstanceMode = InstanceMode::debug;
    bool isConnectionInitialised = false;

signals:
    /// The player is about to be signed out, and should be told why.
    void onConnectionLost(const QString& parMessageKey);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    virtual void SendHeartbeat();
    QQuickItem* GetReconnectionPanel() const { return reconnectionPanel.Get(); }
    /// False when the client cannot prove who it is.
    virtual bool SendReconnectionMessage() = 0;
    virtual engine::Routine OnReconnectionFailed() = 0;

    /// Replaces the stream with a new one. A call made while one is being opened waits for that one.
    engine::Routine Open(int parPort);
    /// Also ends when the stream or the allowed time does.
    engine::Routine WaitForWelcome();
    bool IsCurrentlyIngame() const;
    engine::Routine SignOutWithMessage(QString parMessageKey);

    qint64 lastMessageSequenceNumber = 0;

private:
    struct SequencedMessage {
        qint64 sequenceNumber;
        QString message;
    };

    engine::Routine GetNetworkStream(QString parAddress, int parPort);
    void CloseStream();
    bool IsWritable() const;
    enum class LineOutcome { TREATED, BAD_NUMBER, BAD_FORMAT };
    LineOutcome TreatLine(const QString& parLine);
    void Send(const QString& parName, bool parIsSequenced, bool parIsEncrypted);
    void Write(qint64 parSequenceNumber, const QString& parMessage);

    engine::Routine KeepAlive();
    engine::Routine CheckActivity();
    engine::Routine Reconnect();
    void OnFocusChanged(bool parHasFocus);
    bool IsSilentTooLong() const;

    std::unique_ptr<QTcpSocket> stream;
    CommandCipher cipher;
    QByteArray serverInput;
    qint64 lastReceivedMessageTime = 0;
    QString commandParametersStringBuilder;
    bool hasUnsafeParameter = false;
    qint64 nextMessageSequenceNumber = 0;
    std::deque<SequencedMessage> sequencedMessages;
    engine::RoutineHandle opening;
    engine::RoutineHandle heartbeat;
    engine::RoutineHandle activityCheck;
    engine::RoutineHandle reconnection;
};

using InstanceMode = NetworkManager::InstanceMode;
using ServerType = NetworkManager::ServerType;

} // namespace Kestrom
