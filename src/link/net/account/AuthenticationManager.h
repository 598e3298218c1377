#pragma once

#include "engine/scene/Node.h"

#include <QJsonObject>
#include <optional>

namespace Kestrom {

/// What the client needs to sign in again without asking. It is the one object that outlives a sign-out.
class AuthenticationManager : public engine::Node {
    Q_OBJECT

public:
    /// A weak token stands for a guest account, a strong one for a named account.
    enum class TokenType { WEAK, STRONG };

    static constexpr const char* TOKEN_PREFERENCE_ID = "token";
    static constexpr const char* WEAK_TOKEN_PREFERENCE_ID = "weakToken";
    static constexpr const char* IS_REGULAR_ACCOUNT_PREFERENCE_ID = "isRegularOrValidated";
    static constexpr const char* LAST_USERNAME_ENTERED_PREFERENCE_ID = "lastUsernameEntered";

    AuthenticationManager();

    static AuthenticationManager* GetAuthenticationManager();
    static bool IsInitialised() { return GetAuthenticationManager()->isInitialised; }
    static bool IsSignInComplete() { return instance && instance->isSignInComplete; }
    static void CompleteSignIn() { GetAuthenticationManager()->isSignInComplete = true; }
    /// Stops what belongs to the current sign-in. The tokens stay.
    static void EndSignIn();
    /// What the client's HTTP requests to the account services carry.
    static QList<std::pair<QString, QString>> HttpHeaders();

    bool HasToken(TokenType parType) const;
    /// Empty when there is none.
    QString GetEncodedToken(TokenType parType) const;
    /// The name in the strong token. A weak token holds none.
    QString GetTokenUserName() const;
    void SetWeakToken(const QString& parToken);
    void DestroyToken(TokenType parType);

    void SetRegularOrValidated(bool parIsRegular);
    bool IsRegularOrValidated() const;
    void SetPrefilledUsername(const QString& parUserName);
    QString GetPrefilledUsername() const;

    /// Asks the token service for a strong token; `HasToken` then tells whether it gave one.
    engine::Routine RefreshToken(QString parUserName, QString parPassword);
    /// Tells a refusal of the last request from a service that could not be asked.
    bool WasTokenRefused() const { return wasTokenRefused; }
    engine::Routine RequestAuthSessionTicket(std::function<void()> parAction);

protected:
    void OnEnable() override { isInitialised = true; }
    void OnDisable() override { isSignInComplete = false; }

private:
    void DecodeStoredToken();

    static inline QPointer<AuthenticationManager> instance;
    bool isInitialised = false;
    bool isSignInComplete = false;
    bool wasTokenRefused = false;
    /// The claims of the strong token.
    std::optional<QJsonObject> token;
};

} // namespace Kestrom
