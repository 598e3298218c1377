#pragma once

#include <QString>
#include <memory>
#include <optional>

struct evp_pkey_st;

namespace standin {

/// The server's RSA key, and the certificate that clients encrypt their commands with.
class KeyPair {
public:
    /// Reads both from the folder, making them first if they are not there.
    explicit KeyPair(const QString& parFolder);

    QString CertificateFile() const { return certificateFile; }
    /// The plain text of `@KEY|COMMAND`.
    std::optional<QString> Decrypt(const QString& parText) const;

private:
    QString certificateFile;
    std::shared_ptr<evp_pkey_st> key;
};

} // namespace standin
