/*
 * Sends an account's data at sign-in and handles changes to its name, password and mail. The
 * constructor ties each command to its handler; those on the server get the signed-in account,
 * while registration hangs on server.world and gets just the connection. Setting a name and
 * registering share RefusalOfName, so both apply the same rules. A refused command answers with a
 * fail line that carries a message key, and changes nothing.
 */
#include "standin/world/AccountArea.h"

#include "standin/store/SampleData.h"
#include "standin/world/Records.h"

#include <QRegularExpression>

namespace standin {
namespace {

const std::pair<QString, QString> PROPERTIES[]{
    {"fragmentsPerArenaTicket", "100"},
    {"levelRequirementForCrafting", "5"},
    {"levelRequirementForArena", "6"},
    {"maxChatMessageLength", "200"},
    {"emotesDuration", "3"},
};

bool IsEmail(const QString& parText) {
    return QRegularExpression(R"(^[-\w.+]+@[-\w.+]+\.[a-zA-Z]+$)").match(parText).hasMatch();
}

QString Refusal(const QString& parMessage, const QString& parKey) {
    return Line(parMessage, Named("errorMessage", parKey));
}

} // namespace

AccountArea::AccountArea(StandIn& parServer) : Area(parServer) {
    server.On("setUserName", std::bind_front(&AccountArea::SetUserName, this));
    server.On("changePassword", std::bind_front(&AccountArea::ChangePassword, this));
    server.On("requestActivationCode", std::bind_front(&AccountArea::RequestActivationCode, this));
    server.On("skipTutorial", [](Connection& parClient, Account& parAccount, const Command&) {
        parAccount.completedQuests = PROLOGUE_QUESTS;
        // Only a sign-in leads from the prologue screen to the home screen.
        parClient.Send("$signOut");
    });
    server.world.On("containmentRegistration", std::bind_front(&AccountArea::Register, this));
}

void AccountArea::OnSignIn(Connection& parClient, Account& parAccount) {
    // Record ids are simply counted up from 1 in the order of the table.
    for (qint64 locId = 1; const auto& [locKey, locValue] : PROPERTIES)
        parClient.Send(RecordLine("PROPERTY", locId++, "properties", {{"key", locKey}, {"value", locValue}}));

    // The two extra fields go into a copy, so they reach the client without becoming part of the
    // stored account.
    QMap<QString, QString> locFields = parAccount.fields;
    locFields.insert({{"clientVersionValid", "True"}, {"connectionStatus", "ONLINE"}});
    parClient.Send(RecordLine("ACCOUNT", parAccount.id, "you", locFields));
    for (const qint64 locQuest : parAccount.completedQuests)
        parClient.Send(RecordLine("COMPLETED_QUEST", locQuest, "completedQuests"));
    parClient.Send(CardsLine("collection", parAccount.collection));
    // Each deck takes two lines: its record, then its cards under a list name built from its id,
    // such as "deck12" for deck 12.
    for (const Deck& locDeck : parAccount.decks) {
        parClient.Send(RecordLine("DECK", locDeck.id, "decks", {{"name", locDeck.name}}));
        parClient.Send(CardsLine("deck" + ToText(locDeck.id), locDeck.cards));
    }
}

QString AccountArea::RefusalOfName(const QString& parName) {
    // Allows 3 to 12 letters, digits, underscores or hyphens. The lookahead turns down names that
    // start with "guest_", so "guest_7" is refused although its length and characters would pass.
    if (!QRegularExpression(R"(^(?!guest_)[-\w]{3,12}$)").match(parName).hasMatch())
        return "USER_NAME_REFUSED";
    // The form is checked first, so a malformed name is reported as refused without a search
    // through the accounts.
    return server.accounts.FindByName(parName) ? "USER_NAME_TAKEN" : "";
}

void AccountArea::SetUserName(Connection& parClient, Account& parAccount, const Command& parCommand) {
    if (const QString locKey = RefusalOfName(parCommand.Text("userName")); !locKey.isEmpty())
        return parClient.Send(Refusal("$setUserNameFail", locKey));
    server.SetField(parAccount, "userName", parCommand.Text("userName"));
    parClient.Send("$setUserNameSuccess");
}

void AccountArea::ChangePassword(Connection& parClient, Account& parAccount, const Command& parCommand) {
    // The nonce must be the one that this connection was given in its "$welcome" line, so a
    // command made for another connection's nonce is refused. A missing nonce reads as 0.
    if (parCommand.Number("nonce") != parClient.nonce)
        return parClient.Send(Refusal("$passwordChangeFail", "PASSWORD_REFUSED"));
    server.accounts.SetPassword(parAccount, parCommand.Text("password"));
    // Only a guest moves up to "REGULAR"; an account that is already "VALIDATED" keeps that status
    // when its password changes.
    if (parAccount.fields["status"] == "GUEST")
        server.SetField(parAccount, "status", "REGULAR");
    parClient.Send(Line("$passwordChangeSuccess", Named("username", parAccount.Name())));
}

void AccountArea::RequestActivationCode(Connection& parClient, Account& parAccount, const Command& parCommand) {
    if (!IsEmail(parCommand.Text("email")))
        return parClient.Send(Refusal("$requestActivationCodeFail", "MAIL_INVALID"));
    // No mail is sent, so the address counts as confirmed at once.
    server.SetField(parAccount, "email", parCommand.Text("email"));
    server.SetField(parAccount, "status", "VALIDATED");
    parClient.Send("$requestActivationCodeSuccess");
}

void AccountArea::Register(Connection& parClient, const Command& parCommand) {
    // The mail is checked before the name, so when both are bad the client hears "MAIL_INVALID".
    const QString locKey =
        IsEmail(parCommand.Text("email")) ? RefusalOfName(parCommand.Text("userName")) : "MAIL_INVALID";
    if (!locKey.isEmpty())
        return parClient.SendUnnumbered(Refusal("$containmentRegistrationFail", locKey));
    // The new account starts out as a guest, and the insert then overwrites the fields it shares
    // with the map given here. Save follows the password, so that what it stores includes every
    // change.
    Account& locAccount = CreateGuest(server.accounts, server.cards);
    locAccount.fields.insert(
        {{"userName", parCommand.Text("userName")}, {"email", parCommand.Text("email")}, {"status", "VALIDATED"}});
    server.accounts.SetPassword(locAccount, parCommand.Text("password"));
    server.accounts.Save();
    parClient.SendUnnumbered("$containmentRegistrationSuccess");
}

} // namespace standin
