/*
 * Carries one client's numbered lines over a socket that may be replaced. `Send` stores each line
 * before writing it, and `Forget` drops it once acknowledged. Incoming bytes go from `Read`
 * through `Treat` to the receiver, with `IsNext` sifting out repeats and gaps. After a loss,
 * `Resume` moves a newcomer's socket here and replays what is still stored.
 */
#include "standin/wire/Connection.h"

#include "standin/wire/KeyPair.h"

#include <QRandomGenerator>

namespace standin {
namespace {

constexpr double KEEP_ALIVE_PERIOD = 3;
constexpr double TIME_TO_RESUME = 60;

} // namespace

// The shift clears the top bit, so the nonce is never negative.
Connection::Connection(QTcpSocket& parSocket, const KeyPair& parKeys, Receiver parReceiver)
    : nonce(qint64(QRandomGenerator::system()->generate64() >> 1)), keys(parKeys), receiver(std::move(parReceiver)) {
    Attach(parSocket);
}

void Connection::Attach(QTcpSocket& parSocket) {
    socket = &parSocket;
    input.clear();
    secondsOffline = 0;
    connect(socket, &QTcpSocket::readyRead, this, &Connection::Read);
}

void Connection::Send(const QString& parLine) {
    // Stored even while offline, so the line goes out on resuming. Numbers start at 1, as 0 marks
    // an unnumbered line.
    unacknowledged[++lastSent] = parLine;
    Write(lastSent, parLine);
}

void Connection::Write(qint64 parNumber, const QString& parLine) {
    if (!IsOnline())
        return;
    if (onWrite)
        onWrite(*this, parLine);
    const QByteArray locBytes = QByteArray::number(parNumber) + '|' + parLine.toUtf8() + '\n';
    if (cutSeed) {
        // Sends at least one byte but never the line break: with 10 bytes and seed 25, 1 + 25 % 9
        // = 8 go out.
        socket->write(locBytes.left(1 + *cutSeed % (locBytes.size() - 1)));
        return Cut();
    }
    socket->write(locBytes);
    socket->flush();
}

void Connection::CutWithinNextLine(quint32 parSeed) {
    if (IsOnline())
        cutSeed = parSeed;
}

void Connection::Cut() {
    cutSeed.reset();
    input.clear();
    // Flushed first, because `abort` throws away what is still buffered.
    socket->flush();
    socket->abort();
}

void Connection::Read() {
    if (!socket || !socket->isOpen())
        return;
    QByteArray locArrived = socket->readAll();
    const bool locIsCut = cutSeed && !locArrived.isEmpty();
    // Only the bytes before the cut arrive; a line that they end inside of is never read.
    if (locIsCut)
        locArrived.truncate(qsizetype(*cutSeed % quint32(locArrived.size())));
    input += locArrived;
    // The line leaves `input` before it is treated, since `Resume` may take over the rest. That
    // also empties `socket`, hence the check on every turn.
    for (qsizetype locEnd; socket && !hasEnded && (locEnd = input.indexOf('\n')) >= 0;)
        Treat(QString::fromUtf8(std::exchange(input, input.mid(locEnd + 1)).left(locEnd)));
    if (locIsCut && socket)
        Cut();
}

void Connection::Treat(const QString& parLine) {
    bool locIsNumbered = false;
    const qint64 locNumber = parLine.section('|', 0, 0).toLongLong(&locIsNumbered);
    const QString locBody = parLine.section('|', 1);
    const auto locText = locBody.startsWith("$@") ? keys.Decrypt(locBody.mid(1)) : locBody.mid(1);
    if (!locIsNumbered || !locBody.startsWith('$') || !locText) {
        qWarning("stand-in: a client sent an unreadable line");
        return End();
    }
    const Command locCommand = Command::Parse(*locText);
    if (locCommand.name == "a")
        Forget(locCommand.Number("s"));
    else if (locCommand.name == "ping")
        SendUnnumbered("$pong");
    else if (IsNext(locNumber, locCommand.name))
        receiver(*this, locCommand);
}

// After 4, only 5 is taken: a second 4 is a repeat, and 6 must come again after 5. Number 0 passes
// without being recorded once a command was received, or for a reconnection. Otherwise the first
// number is taken as it is.
bool Connection::IsNext(qint64 parNumber, const QString& parName) {
    // The first numbered command is 0, like every unnumbered one.
    if (parNumber == 0 && (lastReceived >= 0 || parName.startsWith("reconnect")))
        return true;
    // A command that overtook lost ones comes again behind them.
    if (lastReceived >= 0 && parNumber != lastReceived + 1)
        return false;
    lastReceived = parNumber;
    received.append(parNumber);
    return true;
}

void Connection::Forget(qint64 parUpTo) {
    while (!unacknowledged.isEmpty() && unacknowledged.firstKey() <= parUpTo)
        unacknowledged.erase(unacknowledged.begin());
}

void Connection::Resume(Connection& parNewcomer, qint64 parLastReceived) {
    if (&parNewcomer == this || !parNewcomer.socket)
        return;
    if (socket)
        socket->abort();
    // From here on, arriving bytes must reach this connection alone.
    parNewcomer.socket->disconnect(&parNewcomer);
    // `Attach` clears `input`, so the newcomer's is taken afterwards. With its socket gone, the
    // newcomer's `End` cannot close it.
    Attach(*std::exchange(parNewcomer.socket, nullptr));
    // What came behind the reconnection command is this conversation's.
    input = std::exchange(parNewcomer.input, {});
    nonce = parNewcomer.nonce;
    parNewcomer.End();

    SendUnnumbered(Line("$reconnectionSuccessful", Named("lastSeqNum", lastReceived)));
    // If 6 to 9 are stored and the client has seen 7, then 8 and 9 are replayed under their old
    // numbers.
    Forget(parLastReceived);
    for (const auto& [locNumber, locLine] : unacknowledged.asKeyValueRange())
        Write(locNumber, locLine);
    // Whole lines may already wait in `input`, and no new signal would announce them.
    Read();
}

void Connection::End() {
    hasEnded = true;
    if (socket)
        socket->disconnectFromHost();
}

void Connection::Tick(double parSeconds) {
    if (!IsOnline()) {
        secondsOffline += parSeconds;
        // A client that never proved who it is ends at the first tick offline; others get 60
        // seconds.
        hasEnded |= accountId == 0 || secondsOffline > TIME_TO_RESUME;
    } else if ((sinceKeepAlive += parSeconds) >= KEEP_ALIVE_PERIOD) {
        sinceKeepAlive = 0;
        // Also acknowledges the client's commands up to `lastReceived`.
        SendUnnumbered(Line("$a", Named("s", lastReceived)));
    }
}

} // namespace standin
