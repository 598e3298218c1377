/*
 * Declares one action for each answer, with the fields that its ConcreteRun reads. Successes
 * derive straight from ServerAction, while refusals share errorMessage through AccountRefusal.
 */
#pragma once

#include "link/actions/ServerAction.h"

// The world server's answers to the account forms.
namespace Kestrom {

class MessageTable;

/// The base of the refusals.
class AccountRefusal : public ServerAction {
    Q_OBJECT
    /// A localisation key.
    FIELD(QString, errorMessage);
};

class BindingSuccess : public ServerAction {
    Q_OBJECT
    engine::Routine ConcreteRun() override;
};

// The min value reaches the player only when errorMessage is MUST_WAIT.
class BindingFail : public AccountRefusal {
    Q_OBJECT
    FIELD(QString, min);
    engine::Routine ConcreteRun() override;
};

class PasswordChangeSuccess : public ServerAction {
    Q_OBJECT
    FIELD(QString, username);
    engine::Routine ConcreteRun() override;
};

class PasswordChangeFail : public AccountRefusal {
    Q_OBJECT
    engine::Routine ConcreteRun() override;
};

class RequestActivationCodeSuccess : public ServerAction {
    Q_OBJECT
    engine::Routine ConcreteRun() override;
};

// Here min is a number, and its default of -1 lets ConcreteRun tell a missing value from a real
// one.
class RequestActivationCodeFail : public AccountRefusal {
    Q_OBJECT
    FIELD(int, min, -1);
    engine::Routine ConcreteRun() override;
};

class SetUserNameSuccess : public ServerAction {
    Q_OBJECT
    engine::Routine ConcreteRun() override;
};

// The size is handed to the refusal's text as a parameter.
class SetUserNameFail : public AccountRefusal {
    Q_OBJECT
    FIELD(QString, size);
    engine::Routine ConcreteRun() override;
};

class ContainmentRegistrationSuccess : public ServerAction {
    Q_OBJECT
    engine::Routine ConcreteRun() override;
};

class ContainmentRegistrationFail : public AccountRefusal {
    Q_OBJECT
    engine::Routine ConcreteRun() override;
};

class ManualSignUpRequired : public ServerAction {
    Q_OBJECT
    FIELD(QString, reason);
    engine::Routine ConcreteRun() override;
};

// Has to run on the table before the first of these messages arrives.
void RegisterAccountMessages(MessageTable& parTable);

} // namespace Kestrom
