// The stream and the lines on it. NetworkManagerUpkeep.cpp keeps it alive.
#include "link/net/NetworkManager.h"

#include "app/Configuration.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "link/net/MessageReceiver.h"

#include <QFile>
#include <QTcpSocket>

namespace Kestrom {
namespace {

using engine::FrameLoop;
using engine::Log;

/// One read a frame: a burst, such as the data that comes with a sign-in, is spread over several frames.
constexpr qint64 READ_SIZE = 1024;
/// What the socket holds for the frames to come; beyond it the server is made to wait.
constexpr qint64 SOCKET_BUFFER_SIZE = 256 * READ_SIZE;

QByteArray LoadCertificate() {
    const QString locPath = Configuration::Current().Text("certificate");
    if (locPath.isEmpty())
        return engine::Resources::Get().LoadBytes("encrypted_commands_certificate").value_or(QByteArray());
    QFile locFile(locPath);
    return locFile.open(QIODevice::ReadOnly) ? locFile.readAll() : QByteArray();
}

} // namespace

NetworkManager::NetworkManager() : defaultServerIp(Configuration::Current().Text("defaultServerIp")) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::OnCreate() {
    cipher = CommandCipher(LoadCertificate());
}

engine::Routine NetworkManager::Open(int parPort) {
    if (!opening.IsRunning())
        opening = StartRoutine(GetNetworkStream(serverIp, parPort));
    return opening.Wait();
}

engine::Routine NetworkManager::GetNetworkStream(QString parAddress, int parPort) {
    CloseStream();
    commandParametersStringBuilder.clear();
    hasUnsafeParameter = false;

    const engine::OutsideWait locWait;
    const double locDeadline = FrameLoop::Get().RealTime() + ALLOWED_TIME_TO_CONNECT;
    auto locSocket = std::make_unique<QTcpSocket>();
    locSocket->connectToHost(parAddress, quint16(parPort));
    while (locSocket->state() == QTcpSocket::HostLookupState || locSocket->state() == QTcpSocket::ConnectingState) {
        if (FrameLoop::Get().RealTime() >= locDeadline) {
            Log::Warning(QString("Couldn't connect to %1 on port %2").arg(parAddress, QString::number(parPort)));
            co_return;
        }
        co_await engine::NextFrame{};
    }
    // A server that hung up at once may still have said why.
    if (locSocket->state() != QTcpSocket::ConnectedState && locSocket->bytesAvailable() == 0) {
        Log::Warning(QString("Attempted to connect to %1 with port %2").arg(parAddress, QString::number(parPort)));
        Log::Warning(QString("Exception: %1\n").arg(locSocket->errorString()));
        HandleConnectionIssue();
        co_return;
    }
    const bool locIsIpv6 = locSocket->peerAddress().protocol() == QAbstractSocket::IPv6Protocol;
    Log::Info(locIsIpv6 ? "CONNECT USING IPV6" : "CONNECT USING IPV4");
    locSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    locSocket->setReadBufferSize(SOCKET_BUFFER_SIZE);
    // Lines are read in frames: frames that rest on a still screen come at once for them, and for a hang-up.
    for (const auto locSignal : {&QIODevice::readyRead, &QIODevice::readChannelFinished})
        connect(locSocket.get(), locSignal, this, [] { FrameLoop::Get().Wake(); });
    stream = std::move(locSocket);
    lastReceivedMessageTime = FrameLoop::Get().TickCount();
    heartbeat = StartRoutine(KeepAlive());
}

void NetworkManager::CloseStream() {
    stream.reset();
    serverInput.clear();
    isConnectionInitialised = false;
    heartbeat.Stop();
    activityCheck.Stop();
}

void NetworkManager::StopListening() {
    CloseStream();
    Log::Info("Stopped listening to " + serverIp);
}

bool NetworkManager::IsWritable() const {
    return stream && stream->state() == QTcpSocket::ConnectedState;
}

void NetworkManager::OnFrame() {
    const bool locHasInput = stream && stream->bytesAvailable() > 0;
    if (locHasInput)
        TreatInput(stream->read(READ_SIZE));
    if (!stream || locHasInput || IsWritable())
        return;
    // The server hung up. Its last lines, such as the end of a match, decide whether that calls for a reconnection.
    if (!MessageReceiver::Exists() || !MessageReceiver::Get().IsBusy() || IsSilentTooLong())
        HandleConnectionIssue();
}

// Lines are cut as bytes, which is safe in UTF-8 and keeps a character whole that straddles two reads.
void NetworkManager::TreatInput(const QByteArray& parBytes) {
    const qsizetype locKeptSize = serverInput.size();
    const QByteArray locInput = std::exchange(serverInput, {}).append(parBytes);
    qsizetype locStart = 0;
    for (qsizetype locEnd = locInput.indexOf('\n', locKeptSize); locEnd >= 0;
         locEnd = locInput.indexOf('\n', locStart)) {
        switch (TreatLine(QString::fromUtf8(locInput.constData() + locStart, locEnd - locStart).remove('"'))) {
        case LineOutcome::TREATED:
            break;
        case LineOutcome::BAD_NUMBER:
            // What else came with it cannot be trusted either; the connection goes on with the next read.
            return;
        case LineOutcome::BAD_FORMAT:
            return HandleConnectionIssue();
        }
        locStart = locEnd + 1;
    }
    serverInput = locInput.mid(locStart);
    lastReceivedMessageTime = FrameLoop::Get().TickCount();
}

NetworkManager::LineOutcome NetworkManager::TreatLine(const QString& parLine) {
    const qsizetype locBar = parLine.indexOf('|');
    if (locBar < 0) {
        Log::Error("Invalid command format: " + parLine);
        return LineOutcome::BAD_FORMAT;
    }
    const auto locNumber = engine::TryParse<qint64>(QStringView(parLine).first(locBar));
    if (!locNumber) {
        Log::Error("Invalid sequence number: " + parLine);
        return LineOutcome::BAD_NUMBER;
    }
    if (*locNumber > 0)
        lastMessageSequenceNumber = *locNumber;
    if (MessageReceiver::Exists())
        MessageReceiver::Get().Receive(parLine.sliced(locBar + 1), this);
    return LineOutcome::TREATED;
}

void NetworkManager::AppendParameter(const QString& parName, const QString& parValue) {
    const QString locParameter = parName + ':' + parValue;
    hasUnsafeParameter |= locParameter.contains('|') || locParameter.contains('\n') || locParameter.contains('\r');
    commandParametersStringBuilder += '|' + locParameter;
}

void NetworkManager::Send(const QString& parName, bool parIsSequenced, bool parIsEncrypted) {
    QString locMessage = parName + std::exchange(commandParametersStringBuilder, {});
    if (std::exchange(hasUnsafeParameter, false))
        return Log::Warning("Command " + parName + " not sent: a parameter holds a '|' or a line break");
    if (parIsEncrypted)
        locMessage = cipher.EncryptCommand(locMessage);
    if (!parIsSequenced)
        return Write(0, locMessage);
    sequencedMessages.push_back({nextMessageSequenceNumber, locMessage});
    Write(nextMessageSequenceNumber++, locMessage);
}

void NetworkManager::Write(qint64 parSequenceNumber, const QString& parMessage) {
    if (!stream) {
        Log::Warning("Network not connected cannot send command " + parMessage);
        return HandleConnectionIssue();
    }
    if (!IsWritable())
        return;
    if (stream->write(QByteArray::number(parSequenceNumber) + "|$" + parMessage.toUtf8() + '\n') < 0) {
        Log::Warning(QString("Command: %1\nException: %2 : %3\n")
                         .arg(parMessage, engine::EnumName(stream->error()), stream->errorString()));
        return HandleConnectionIssue();
    }
    stream->flush();
}

void NetworkManager::ClearSequencedMessagesUntil(qint64 parSequenceNumber) {
    while (!sequencedMessages.empty() && sequencedMessages.front().sequenceNumber <= parSequenceNumber)
        sequencedMessages.pop_front();
}

void NetworkManager::ResendSequencedMessages(qint64 parLastReadSequenceNumber) {
    ClearSequencedMessagesUntil(parLastReadSequenceNumber);
    for (const SequencedMessage& locMessage : sequencedMessages)
        Write(locMessage.sequenceNumber, locMessage.message);
}

} // namespace Kestrom
