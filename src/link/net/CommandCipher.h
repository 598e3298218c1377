#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct evp_pkey_st;

namespace Kestrom {

/// Encrypts a command so that only the holder of the certificate's private key can read it.
class CommandCipher {
public:
    /// The certificate is X.509, as PEM or DER. One that holds no RSA key makes every encryption fail.
    explicit CommandCipher(const QByteArray& parCertificate = {});

    /// "@KEY|COMMAND" in hexadecimal: a fresh AES key under RSA, and the command under that key.
    QString EncryptCommand(const QString& parCommand) const;

private:
    QByteArray RsaEncrypt(const QByteArray& parKey) const;

    std::shared_ptr<evp_pkey_st> rsaEncrypter;
};

} // namespace Kestrom
