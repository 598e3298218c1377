/*
 * Makes or loads an RSA key with a self-signed certificate, and uses the key to open sealed
 * commands. The constructor calls Generate when a file is missing, then reads the key back from
 * disk, so a new key and a stored one take the same path. Decrypt unwraps an AES key with RSA
 * first and then the command with that AES key.
 */
#include "standin/wire/KeyPair.h"

#include "standin/store/Files.h"

#include <QFile>
#include <openssl/pem.h>
#include <openssl/rsa.h>

namespace standin {
namespace {

constexpr int AES_SIZE = 16;
constexpr long TEN_YEARS = 3650L * 24 * 3600;

// Ties an OpenSSL object to its free function, so that early returns and exceptions release it
// too.
template <class T, class Free>
auto Own(T* parObject, Free parFree) {
    return std::unique_ptr<T, Free>(parObject, parFree);
}

uchar* Bytes(QByteArray& parBytes) {
    return reinterpret_cast<uchar*>(parBytes.data());
}

// Collects what parWrite puts into a memory BIO. The data pointer belongs to the BIO, so the bytes
// are copied into the result before the BIO is freed.
QByteArray WrittenBy(const std::function<void(BIO*)>& parWrite) {
    const auto locBuffer = Own(BIO_new(BIO_s_mem()), BIO_free);
    parWrite(locBuffer.get());
    char* locData = nullptr;
    const long locSize = BIO_get_mem_data(locBuffer.get(), &locData);
    return {locData, locSize};
}

void Generate(const QString& parKeyFile, const QString& parCertificateFile) {
    const auto locKey = Own(EVP_RSA_gen(2048), EVP_PKEY_free);
    const auto locOwned = Own(X509_new(), X509_free);
    X509* locCertificate = locOwned.get();
    X509_NAME* locName = X509_get_subject_name(locCertificate);
    X509_NAME_add_entry_by_txt(locName, "CN", MBSTRING_ASC, reinterpret_cast<const uchar*>("quorin-standin"), -1, -1,
                               0);
    // Issuer and subject are the same name because the certificate is signed with its own key.
    X509_set_issuer_name(locCertificate, locName);
    ASN1_INTEGER_set(X509_get_serialNumber(locCertificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(locCertificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(locCertificate), TEN_YEARS);
    if (!locKey || !X509_set_pubkey(locCertificate, locKey.get()) ||
        !X509_sign(locCertificate, locKey.get(), EVP_sha256()))
        throw std::runtime_error("cannot make a key pair");
    WriteFile(parKeyFile, WrittenBy([&](BIO* parOut) {
                  PEM_write_bio_PrivateKey(parOut, locKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
              }));
    WriteFile(parCertificateFile, WrittenBy([&](BIO* parOut) { PEM_write_bio_X509(parOut, locCertificate); }));
}

} // namespace

KeyPair::KeyPair(const QString& parFolder) : certificateFile(parFolder + "/certificate.pem") {
    const QString locKeyFile = parFolder + "/key.pem";
    // Both files are made anew even if just one is missing, since a certificate is of use only
    // with the key it was made from.
    if (!QFile::exists(locKeyFile) || !QFile::exists(certificateFile))
        Generate(locKeyFile, certificateFile);
    const QByteArray locText = ReadFile(locKeyFile);
    const auto locBuffer = Own(BIO_new_mem_buf(locText.constData(), int(locText.size())), BIO_free);
    // The deleter is handed over here, which lets the header get by with a forward declaration of
    // the key type.
    key.reset(PEM_read_bio_PrivateKey(locBuffer.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key)
        throw std::runtime_error(locKeyFile.toStdString() + " holds no key");
}

std::optional<QString> KeyPair::Decrypt(const QString& parText) const {
    QByteArray locSealedKey = QByteArray::fromHex(parText.mid(1).section('|', 0, 0).toLatin1());
    // RSA output needs room for the full modulus, 256 bytes for a 2048-bit key; locKeySize then
    // becomes the real length, which has to be 16 for AES-128.
    QByteArray locAesKey(EVP_PKEY_get_size(key.get()), 0);
    size_t locKeySize = locAesKey.size();
    const auto locRsa = Own(EVP_PKEY_CTX_new(key.get(), nullptr), EVP_PKEY_CTX_free);
    if (EVP_PKEY_decrypt_init(locRsa.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(locRsa.get(), RSA_PKCS1_PADDING) <= 0 ||
        EVP_PKEY_decrypt(locRsa.get(), Bytes(locAesKey), &locKeySize, Bytes(locSealedKey), locSealedKey.size()) <= 0 ||
        locKeySize != AES_SIZE)
        return std::nullopt;

    QByteArray locSealed = QByteArray::fromHex(parText.section('|', 1).toLatin1());
    // EVP_DecryptUpdate may write up to a block more than it is given, hence the spare 16 bytes.
    QByteArray locPlain(locSealed.size() + AES_SIZE, 0);
    const uchar locZeros[AES_SIZE]{};
    int locSize = 0, locLastSize = 0;
    const auto locAes = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The last block is held back until EVP_DecryptFinal_ex has checked its padding. A 20-byte
    // text sealed in 32 bytes gives 16 from the update and 4 from the final call.
    if (!EVP_DecryptInit_ex(locAes.get(), EVP_aes_128_cbc(), nullptr, Bytes(locAesKey), locZeros) ||
        !EVP_DecryptUpdate(locAes.get(), Bytes(locPlain), &locSize, Bytes(locSealed), int(locSealed.size())) ||
        !EVP_DecryptFinal_ex(locAes.get(), Bytes(locPlain) + locSize, &locLastSize))
        return std::nullopt;
    return QString::fromUtf8(locPlain.left(locSize + locLastSize));
}

} // namespace standin
