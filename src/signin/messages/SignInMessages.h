#pragma once

#include "link/actions/SchedulableServerAction.h"

// The world server's answers to "signIn" and "signUp", and the two messages that it may send at any time.
namespace Kestrom {

class Account;
class MessageTable;

/// Where play begins: it chooses the first screen, and sees to it that the actions held for sign-in are released.
class SignInSuccess : public SchedulableServerAction {
    Q_OBJECT

    engine::Routine ConcreteRun() override;
    static engine::Routine Route(Account* parAccount);
};

class SignInFail : public ServerAction {
    Q_OBJECT
    FIELD(QString, errorMessage);
    FIELD(QString, userId);

    engine::Routine ConcreteRun() override;
};

/// The server goes on by itself, with the account's data and "$signInSuccess".
class SignUpSuccess : public ServerAction {
    Q_OBJECT
    FIELD(QString, token);

    engine::Routine ConcreteRun() override;
};

class SignUpFail : public ServerAction {
    Q_OBJECT
    FIELD(QString, errorMessage);

    engine::Routine ConcreteRun() override;
};

class SignOut : public ServerAction {
    Q_OBJECT

    engine::Routine ConcreteRun() override;
};

/// A text for the banner. The parts after its key are its parameters; "CARD:12" stands for that card's name.
class Notify : public ServerAction {
    Q_OBJECT
    FIELD(QString, message);

public:
    /// The values for the text's {0}, {1}, ...: the parts after `message`, a card named by its id.
    QStringList messageParameters;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

void RegisterSignInMessages(MessageTable& parTable);

} // namespace Kestrom
