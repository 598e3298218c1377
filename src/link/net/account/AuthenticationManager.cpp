#include "link/net/account/AuthenticationManager.h"

#include "app/Configuration.h"
#include "engine/http/Http.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

#include <QCryptographicHash>
#include <QHostAddress>
#include <QJsonDocument>

namespace Kestrom {
namespace {

using engine::Prefs;
using TokenType = AuthenticationManager::TokenType;

constexpr const char* SSO_PATH = "/v20170502/api/quorin/token/";

engine::Credentials& Secrets() {
    return *engine::Platform::Get().credentials;
}

QString KeyOf(TokenType parType) {
    return parType == TokenType::WEAK ? AuthenticationManager::WEAK_TOKEN_PREFERENCE_ID
                                      : AuthenticationManager::TOKEN_PREFERENCE_ID;
}

void Store(TokenType parType, const QString& parToken) {
    if (!Secrets().Write(KeyOf(parType), parToken))
        engine::Log::Warning("The login token could not be stored");
}

std::optional<QJsonObject> ReadClaims(const QString& parToken) {
    const auto locBytes =
        QByteArray::fromBase64Encoding(parToken.section('.', 0, 0).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QJsonDocument locClaims = QJsonDocument::fromJson(*locBytes);
    return parToken.contains('.') && locBytes && locClaims.isObject() ? std::optional(locClaims.object())
                                                                      : std::nullopt;
}

/// The address holds the password's digest, so it may travel in the clear only within this machine.
bool IsPrivate(const QUrl& parUrl) {
    return parUrl.scheme() == "https" || parUrl.host() == "localhost" || QHostAddress(parUrl.host()).isLoopback();
}

} // namespace

AuthenticationManager::AuthenticationManager() {
    DecodeStoredToken();
}

AuthenticationManager* AuthenticationManager::GetAuthenticationManager() {
    if (!instance)
        instance =
            engine::CreateNode<AuthenticationManager>(engine::Scenes::Get().PersistentRoot(), "AuthenticationManager");
    return instance;
}

void AuthenticationManager::EndSignIn() {
    if (!instance)
        return;
    instance->isSignInComplete = false;
    instance->StopAllRoutines();
}

QList<std::pair<QString, QString>> AuthenticationManager::HttpHeaders() {
    return {{"User-Agent", "QuorinProd/" + Configuration::Current().Text("buildVersionNumber")}};
}

void AuthenticationManager::DecodeStoredToken() {
    const QString locStored = GetEncodedToken(TokenType::STRONG);
    token = ReadClaims(locStored);
    if (!token && !locStored.isEmpty())
        DestroyToken(TokenType::STRONG);
}

bool AuthenticationManager::HasToken(TokenType parType) const {
    return parType == TokenType::STRONG ? token.has_value() : !GetEncodedToken(parType).isEmpty();
}

QString AuthenticationManager::GetEncodedToken(TokenType parType) const {
    return Secrets().Read(KeyOf(parType));
}

QString AuthenticationManager::GetTokenUserName() const {
    return token ? token->value("username").toString() : QString();
}

void AuthenticationManager::SetWeakToken(const QString& parToken) {
    Store(TokenType::WEAK, parToken);
    SetRegularOrValidated(false);
    Prefs().Save();
}

void AuthenticationManager::DestroyToken(TokenType parType) {
    if (parType == TokenType::STRONG)
        token.reset();
    Secrets().Delete(KeyOf(parType));
    Prefs().Save();
}

void AuthenticationManager::SetRegularOrValidated(bool parIsRegular) {
    Prefs().SetInt(IS_REGULAR_ACCOUNT_PREFERENCE_ID, parIsRegular);
}

bool AuthenticationManager::IsRegularOrValidated() const {
    return Prefs().GetInt(IS_REGULAR_ACCOUNT_PREFERENCE_ID) > 0;
}

void AuthenticationManager::SetPrefilledUsername(const QString& parUserName) {
    Prefs().SetString(LAST_USERNAME_ENTERED_PREFERENCE_ID, parUserName);
    Prefs().Save();
}

QString AuthenticationManager::GetPrefilledUsername() const {
    return Prefs().GetString(LAST_USERNAME_ENTERED_PREFERENCE_ID);
}

engine::Routine AuthenticationManager::RefreshToken(QString parUserName, QString parPassword) {
    QString locBase = Configuration::Current().Text("ssoUrl");
    while (locBase.endsWith('/'))
        locBase.chop(1);
    const QByteArray locDigest = QCryptographicHash::hash(parPassword.toUtf8(), QCryptographicHash::Sha1).toHex();
    const engine::HttpRequest locRequest{
        QUrl(locBase + SSO_PATH + QUrl::toPercentEncoding(parUserName) + '/' + locDigest), HttpHeaders()};
    engine::HttpAnswer locAnswer{.error = "ssoUrl must be an https address"};
    if (IsPrivate(locRequest.url))
        co_await engine::Http::Get().Send(locRequest, locAnswer);

    wasTokenRefused = locAnswer.status >= 400 && locAnswer.status < 500;
    const QString locToken = QString::fromUtf8(locAnswer.body);
    // An answer that is no token, such as a proxy's page, must not replace the stored one.
    token = locAnswer.error.isEmpty() ? ReadClaims(locToken) : std::nullopt;
    if (token)
        Store(TokenType::STRONG, locToken);
    else if (!wasTokenRefused)
        engine::Log::Warning("No login token: " + (locAnswer.error.isEmpty() ? "unreadable answer" : locAnswer.error));
}

engine::Routine AuthenticationManager::RequestAuthSessionTicket(std::function<void()> parAction) {
    parAction();
    co_return;
}

} // namespace Kestrom
