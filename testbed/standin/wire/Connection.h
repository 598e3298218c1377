#pragma once

#include "standin/wire/Line.h"

#include <QPointer>
#include <QTcpSocket>

namespace standin {

class KeyPair;

/// One client's conversation. It outlives its socket: numbered lines are kept until the client acknowledges them,
/// and replayed when it resumes. Hold it in a `QPointer`; its `LineServer` deletes it once it has ended.
class Connection : public QObject {
public:
    using Receiver = std::function<void(Connection&, const Command&)>;

    Connection(QTcpSocket& parSocket, const KeyPair& parKeys, Receiver parReceiver);

    void Send(const QString& parLine);
    /// For what is not worth replaying. A client that has seen no numbered line does not try to resume.
    void SendUnnumbered(const QString& parLine) { Write(0, parLine); }
    /// Answers a newcomer's reconnection command: takes over its socket and replays what the client missed.
    void Resume(Connection& parNewcomer, qint64 parLastReceived);
    /// Ends the conversation for good, after what has been sent.
    void End();

    bool IsOnline() const { return socket && socket->state() == QAbstractSocket::ConnectedState; }
    /// Drops the socket inside the next line that goes either way, after a random number of its bytes: what came
    /// in before that point is read, the rest is lost, as on a network that fails in the middle of a packet.
    void CutWithinNextLine(quint32 parSeed);
    /// The numbered commands taken from the client, in order, each at most once; reconnections aside.
    const QList<qint64>& Received() const { return received; }
    bool HasEnded() const { return hasEnded; }
    void Tick(double parSeconds);

    /// Whom the client has proved to be; 0 until then. Only such a connection waits to be resumed.
    qint64 accountId = 0;
    qint64 nonce;
    /// Sees each line that goes out, without its number.
    std::function<void(const Connection&, const QString&)> onWrite;

private:
    void Attach(QTcpSocket& parSocket);
    void Read();
    void Treat(const QString& parLine);
    bool IsNext(qint64 parNumber, const QString& parName);
    void Forget(qint64 parUpTo);
    void Write(qint64 parNumber, const QString& parLine);

    const KeyPair& keys;
    Receiver receiver;
    void Cut();

    QPointer<QTcpSocket> socket;
    QByteArray input;
    std::optional<quint32> cutSeed;
    QList<qint64> received;
    QMap<qint64, QString> unacknowledged;
    qint64 lastSent = 0;
    qint64 lastReceived = -1;
    double sinceKeepAlive = 0;
    double secondsOffline = 0;
    bool hasEnded = false;
};

} // namespace standin
