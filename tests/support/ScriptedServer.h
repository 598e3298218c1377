#pragma once

#include "link/net/NetworkManager.h"
#include "support/ClientTest.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace test {

/// A peer on a real loopback socket that says only what a test tells it to. It welcomes each connection and keeps
/// it alive on the hand-advanced clock, without acknowledging anything.
class ScriptedServer : public QObject {
public:
    static constexpr qint64 NONCE = 4242;

    explicit ScriptedServer(Kestrom::ServerType parType = Kestrom::ServerType::WorldServer);

    /// The certificate of the one key pair that all scripted servers share, as PEM.
    static QByteArray Certificate();
    /// The plain text of "@KEY|COMMAND".
    static QString Decrypt(const QString& parCommand);

    int Port() const { return port; }
    bool IsConnected() const { return peer && peer->state() == QTcpSocket::ConnectedState; }
    /// Sends one numbered line: `Send("$pong")`.
    void Send(const QString& parMessage);
    void SendBytes(const QByteArray& parBytes);
    /// Closes the connection. A new one is accepted.
    void Cut();
    /// Closes the connection and refuses new ones, until `Listen`.
    void Stop();
    void Listen();

    /// The commands since the last call, decrypted, without their numbers and without heartbeats: "pickDeck|deckId:3".
    QStringList TakeCommands();

    /// Every line as it arrived, without the line feed.
    QStringList lines;
    int connectionCount = 0;
    bool doesWelcome = true;
    bool doesKeepAlive = true;

private:
    void Accept();
    void Read();
    void KeepAlive();

    const Kestrom::ServerType type;
    QStringList commands;
    qint64 lastNumber = 0;
    double nextKeepAliveTime = 0;
    int port = 0;
    QTcpServer listener;
    std::unique_ptr<QTcpSocket> peer;
};

/// The client with scripted peers in place of its two servers.
class ScriptedTest : public ClientTest {
protected:
    ScriptedTest();

    /// After `StartGame`: opens the world connection and runs until it is welcomed. Nobody is signed in.
    void ConnectWorld() { ConnectTo(world, WorldConnection()); }
    /// Once the in-game scene is loaded: the same for the game connection.
    void ConnectGame();
    static Kestrom::NetworkManager& WorldConnection();
    /// Lets what the client has just sent arrive, and takes it.
    QStringList SentTo(ScriptedServer& parServer);

    ScriptedServer world;
    ScriptedServer game{Kestrom::ServerType::GameServer};

private:
    void ConnectTo(ScriptedServer& parServer, Kestrom::NetworkManager& parConnection);
};

} // namespace test
