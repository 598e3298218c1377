/*
 * Plays a game or world server over a loopback socket and keeps what the client sends. `Accept`
 * takes a connection and greets it, `Read` cuts the incoming bytes into lines and decrypts those
 * that need it, and `TakeCommands` hands them over. `ScriptedTest` writes the certificate and the
 * world's port into the client's configuration before the client starts, then connects each side
 * and waits for both ends. The certificate and `Decrypt` share one key pair, so commands encrypted
 * for that certificate can be read here.
 */
#include "support/ScriptedServer.h"

#include "app/ApplicationManager.h"
#include "engine/time/FrameLoop.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/WorldNetworkManager.h"

#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace test {
namespace {

constexpr double KEEP_ALIVE_PERIOD = 2;

// Ties an OpenSSL object to its free function, which must return void; that is why the memory BIO
// below goes with `BIO_vfree` and not `BIO_free`.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* parObject, void (*parFree)(T*)) {
    return {parObject, parFree};
}

uchar* Bytes(QByteArray& parBytes) {
    return reinterpret_cast<uchar*>(parBytes.data());
}

EVP_PKEY* KeyPair() {
    // Short, because it is made anew by every test that needs it.
    static const auto KEYS = Own(EVP_RSA_gen(1024), EVP_PKEY_free);
    return KEYS.get();
}

} // namespace

ScriptedServer::ScriptedServer(Kestrom::ServerType parType) : type(parType) {
    connect(&listener, &QTcpServer::newConnection, this, &ScriptedServer::Accept);
    Listen();
}

QByteArray ScriptedServer::Certificate() {
    const auto locCertificate = Own(X509_new(), X509_free);
    // Valid for an hour from now, and signed with the same key that it carries.
    X509_gmtime_adj(X509_getm_notBefore(locCertificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(locCertificate.get()), 3600);
    X509_set_pubkey(locCertificate.get(), KeyPair());
    X509_sign(locCertificate.get(), KeyPair(), EVP_sha256());
    const auto locOutput = Own(BIO_new(BIO_s_mem()), BIO_vfree);
    PEM_write_bio_X509(locOutput.get(), locCertificate.get());
    char* locText = nullptr;
    const long locSize = BIO_get_mem_data(locOutput.get(), &locText);
    // The text still belongs to the BIO; the returned array copies it before the BIO is freed.
    return {locText, locSize};
}

QString ScriptedServer::Decrypt(const QString& parCommand) {
    // A command reads "@", the RSA-wrapped AES key in hex, "|", then the AES text in hex.
    QByteArray locWrappedKey = QByteArray::fromHex(parCommand.mid(1).section('|', 0, 0).toLatin1());
    QByteArray locCipher = QByteArray::fromHex(parCommand.section('|', 1).toLatin1());
    QByteArray locKey(EVP_PKEY_get_size(KeyPair()), 0);
    // One block more than the input, the room that OpenSSL asks for when decrypting.
    QByteArray locPlain(locCipher.size() + 16, 0);
    size_t locKeySize = locKey.size();
    const uchar locVector[16] = {};
    int locBody = 0;
    int locTail = 0;
    const auto locRsa = Own(EVP_PKEY_CTX_new(KeyPair(), nullptr), EVP_PKEY_CTX_free);
    const auto locAes = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const bool locIsDecrypted =
        EVP_PKEY_decrypt_init(locRsa.get()) > 0 && EVP_PKEY_CTX_set_rsa_padding(locRsa.get(), RSA_PKCS1_PADDING) > 0 &&
        EVP_PKEY_decrypt(locRsa.get(), Bytes(locKey), &locKeySize, Bytes(locWrappedKey), locWrappedKey.size()) > 0 &&
        locKeySize == 16 && EVP_DecryptInit(locAes.get(), EVP_aes_128_cbc(), Bytes(locKey), locVector) &&
        EVP_DecryptUpdate(locAes.get(), Bytes(locPlain), &locBody, Bytes(locCipher), int(locCipher.size())) &&
        EVP_DecryptFinal(locAes.get(), Bytes(locPlain) + locBody, &locTail);
    EXPECT_TRUE(locIsDecrypted) << "A command could not be decrypted";
    return QString::fromUtf8(locPlain.first(locBody + locTail));
}

void ScriptedServer::Listen() {
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost, quint16(port)));
    // Kept so that listening again after `Stop` takes the same port, which the client already
    // knows.
    port = listener.serverPort();
}

void ScriptedServer::Accept() {
    ++connectionCount;
    peer.reset(listener.nextPendingConnection());
    // The listener is the new socket's parent; taking it away leaves `peer` as the sole owner.
    peer->setParent(nullptr);
    peer->setSocketOption(QTcpSocket::LowDelayOption, 1);
    connect(peer.get(), &QTcpSocket::readyRead, this, &ScriptedServer::Read);
    // With the socket as context, the keep-alive ends when the socket goes.
    if (engine::FrameLoop::Exists())
        connect(&engine::FrameLoop::Get(), &engine::FrameLoop::onFrame, peer.get(), [this] { KeepAlive(); });
    nextKeepAliveTime = 0;
    if (doesWelcome)
        SendBytes(QString("0|$welcome|source:%1|instanceMode:prod|nonce:%2\n")
                      .arg(engine::EnumName(type))
                      .arg(NONCE)
                      .toUtf8());
}

void ScriptedServer::KeepAlive() {
    const double locNow = engine::FrameLoop::Get().RealTime();
    if (locNow < nextKeepAliveTime)
        return;
    // The first one is due a whole period after the welcome.
    if (std::exchange(nextKeepAliveTime, locNow + KEEP_ALIVE_PERIOD) > 0 && doesKeepAlive)
        SendBytes("0|$a|s:-1\n");
}

void ScriptedServer::Read() {
    // A line that has only partly arrived stays in the socket until its end comes.
    while (peer->canReadLine()) {
        lines.append(QString::fromUtf8(peer->readLine().chopped(1)));
        // Cuts off the number: "5|$gameReply|x" gives "gameReply|x". Lines that begin with "a|"
        // after this stay in `lines` but are no commands.
        const QString locCommand = lines.last().section("|$", 1);
        if (!locCommand.startsWith("a|"))
            commands.append(locCommand.startsWith('@') ? Decrypt(locCommand) : locCommand);
    }
}

QStringList ScriptedServer::TakeCommands() {
    return std::exchange(commands, {});
}

void ScriptedServer::Send(const QString& parMessage) {
    // The number is used up even when nobody is connected and the message is dropped.
    SendBytes(QByteArray::number(++lastNumber) + '|' + parMessage.toUtf8() + '\n');
}

void ScriptedServer::SendBytes(const QByteArray& parBytes) {
    if (!IsConnected())
        return;
    peer->write(parBytes);
    peer->flush();
}

void ScriptedServer::Cut() {
    // The listener stays open, so the client can connect again; `Stop` closes it too.
    peer.reset();
}

void ScriptedServer::Stop() {
    Cut();
    listener.close();
}

ScriptedTest::ScriptedTest() {
    WriteFile(folder.filePath("certificate.pem"), ScriptedServer::Certificate());
    configuration.Set("certificate", folder.filePath("certificate.pem"));
    configuration.Set("worldPort", QString::number(world.Port()));
}

Kestrom::NetworkManager& ScriptedTest::WorldConnection() {
    return engine::Require(Kestrom::ApplicationManager::worldNetworkManager, "world connection");
}

void ScriptedTest::ConnectGame() {
    auto& locConnection = engine::Require(Kestrom::GameNetworkManager::Current(), "game connection");
    locConnection.gameServerPort = game.Port();
    ConnectTo(game, locConnection);
}

void ScriptedTest::ConnectTo(ScriptedServer& parServer, Kestrom::NetworkManager& parConnection) {
    parConnection.serverIp = "127.0.0.1";
    parConnection.StartRoutine(parConnection.Connect());
    // Both ends must be ready: the socket accepted here, and the client's own set-up done.
    Until([&] { return parServer.IsConnected() && parConnection.isConnectionInitialised; });
}

QStringList ScriptedTest::SentTo(ScriptedServer& parServer) {
    // Gives the client's latest commands time to cross the socket and be read.
    Frames(2);
    return parServer.TakeCommands();
}

} // namespace test
