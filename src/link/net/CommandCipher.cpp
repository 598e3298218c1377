/*
 * Encrypts a command under a fresh AES key and that key under the RSA key of a certificate. The
 * constructor extracts the public key once; EncryptCommand then draws an AES key for each command
 * and joins the results of RsaEncrypt and AesEncrypt. OpenSSL objects are held through Own, so
 * they are freed even when Check throws.
 */
#include "link/net/CommandCipher.h"

#include "engine/log/Failure.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

namespace Kestrom {
namespace {

constexpr int AES_BYTES = 16;

// A null object is allowed: unique_ptr then skips the free function.
template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* parObject, void (*parFree)(T*)) {
    return {parObject, parFree};
}

void Check(bool parHasSucceeded) {
    if (!parHasSucceeded)
        throw engine::Failure("Could not encrypt the command");
}

const uchar* In(const QByteArray& parBytes) {
    return reinterpret_cast<const uchar*>(parBytes.constData());
}

uchar* Out(QByteArray& parBytes) {
    return reinterpret_cast<uchar*>(parBytes.data());
}

// Tries PEM, then DER. The caller owns the result, which is null when neither fits.
X509* ReadCertificate(const QByteArray& parBytes) {
    const auto locInput = Own(BIO_new_mem_buf(parBytes.constData(), int(parBytes.size())), BIO_vfree);
    if (X509* locCertificate = PEM_read_bio_X509(locInput.get(), nullptr, nullptr, nullptr))
        return locCertificate;
    // d2i_X509 advances the pointer it is given, hence a local one.
    const uchar* locDer = In(parBytes);
    return d2i_X509(nullptr, &locDer, parBytes.size());
}

QByteArray AesEncrypt(const QByteArray& parPlain, const QByteArray& parKey) {
    const uchar locVector[AES_BYTES] = {};
    const auto locContext = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes become 16, and 16 become
    // 32.
    QByteArray locCipher(parPlain.size() + AES_BYTES, 0);
    int locBody = 0;
    int locTail = 0;
    Check(locContext && EVP_EncryptInit_ex(locContext.get(), EVP_aes_128_cbc(), nullptr, In(parKey), locVector) &&
          EVP_EncryptUpdate(locContext.get(), Out(locCipher), &locBody, In(parPlain), int(parPlain.size())) &&
          EVP_EncryptFinal_ex(locContext.get(), Out(locCipher) + locBody, &locTail));
    return locCipher.first(locBody + locTail);
}

} // namespace

CommandCipher::CommandCipher(const QByteArray& parCertificate) {
    if (parCertificate.isEmpty())
        return;
    if (const auto locCertificate = Own(ReadCertificate(parCertificate), X509_free))
        rsaEncrypter.reset(X509_get_pubkey(locCertificate.get()), EVP_PKEY_free);
    // Qt's TLS shares this thread's error queue.
    ERR_clear_error();
}

QString CommandCipher::EncryptCommand(const QString& parCommand) const {
    if (!rsaEncrypter || !EVP_PKEY_is_a(rsaEncrypter.get(), "RSA"))
        throw engine::Failure("The certificate for encrypted commands is missing or holds no RSA key");
    QByteArray locKey(AES_BYTES, 0);
    Check(RAND_bytes(Out(locKey), AES_BYTES) == 1);
    // With a 2048-bit RSA key the first part has 512 digits; a 5-byte command adds 32.
    const QByteArray locText = '@' + RsaEncrypt(locKey).toHex() + '|' + AesEncrypt(parCommand.toUtf8(), locKey).toHex();
    return QString::fromLatin1(locText.toUpper());
}

QByteArray CommandCipher::RsaEncrypt(const QByteArray& parKey) const {
    const auto locContext = Own(EVP_PKEY_CTX_new(rsaEncrypter.get(), nullptr), EVP_PKEY_CTX_free);
    QByteArray locCipher(EVP_PKEY_get_size(rsaEncrypter.get()), 0);
    size_t locSize = locCipher.size();
    // locSize enters as the buffer's capacity and returns as the bytes written. These calls can
    // fail with negative values, which would pass as true without the comparison.
    Check(locContext && EVP_PKEY_encrypt_init(locContext.get()) > 0 &&
          EVP_PKEY_CTX_set_rsa_padding(locContext.get(), RSA_PKCS1_PADDING) > 0 &&
          EVP_PKEY_encrypt(locContext.get(), Out(locCipher), &locSize, In(parKey), parKey.size()) > 0);
    return locCipher.first(qsizetype(locSize));
}

} // namespace Kestrom
