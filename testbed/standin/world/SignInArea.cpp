/*
 * Takes a new connection to a signed-in account. Sign-in puts the connection in a queue, and Tick
 * counts its place down until it calls Admit. Sign-up makes a guest and calls Admit at once, while
 * reconnecting skips both and hands the new connection to the one that already serves the account.
 * Admit ends an earlier session before it binds the new one, and lets the areas send their data
 * before it reports success.
 */
#include "standin/world/SignInArea.h"

#include "standin/store/SampleData.h"

namespace standin {

SignInArea::SignInArea(StandIn& parServer) : Area(parServer) {
    server.world.On("signIn", std::bind_front(&SignInArea::SignIn, this));
    server.world.On("signUp", std::bind_front(&SignInArea::SignUp, this));
    server.world.On("reconnectAccount", std::bind_front(&SignInArea::Reconnect, this));
    server.world.onEnded.append([this](Connection& parClient) {
        if (Account* locAccount = server.accounts.Find(parClient.accountId))
            TellSignOut(*locAccount);
    });
}

Account* SignInArea::Identify(const Connection& parClient, const Command& parCommand) {
    // The nonce has to be this connection's own, so a command prepared for another connection
    // identifies nobody. The token alone is not enough.
    if (parCommand.Number("nonce") != parClient.nonce)
        return nullptr;
    return server.accounts.FindByToken(parCommand.parameters.value("weakToken", parCommand.Text("token")));
}

bool SignInArea::RefusesVersion(Connection& parClient, const Command& parCommand) {
    const QString& locRequired = server.settings.requiredVersion;
    // An empty setting lets every client version in.
    if (locRequired.isEmpty() || parCommand.Text("clientVersion") == locRequired)
        return false;
    parClient.SendUnnumbered(Line("$signInFail", Named("errorMessage", "BAD_CLIENT_VERSION")));
    return true;
}

void SignInArea::SignIn(Connection& parClient, const Command& parCommand) {
    if (parClient.accountId != 0 || RefusesVersion(parClient, parCommand))
        return;
    // A repeated sign-in gives up the earlier place, even when the new token turns out to be
    // invalid.
    queue.removeIf([&](const Waiting& parWaiting) { return parWaiting.client == &parClient; });
    if (Account* locAccount = Identify(parClient, parCommand))
        queue.append({&parClient, locAccount, server.settings.queueLength});
    else
        parClient.SendUnnumbered(Line("$signInFail", Named("errorMessage", "TOKEN_INVALID")));
}

void SignInArea::SignUp(Connection& parClient, const Command& parCommand) {
    if (parClient.accountId != 0 || RefusesVersion(parClient, parCommand))
        return;
    if (server.settings.isManualSignUpRequired)
        return parClient.SendUnnumbered(Line("$manualSignUpRequired", Named("reason", "CONTAINMENT")));
    Account& locGuest = CreateGuest(server.accounts, server.cards);
    parClient.Send(Line("$signUpSuccess", Named("token", server.accounts.TokenFor(locGuest))));
    Admit(parClient, locGuest);
}

void SignInArea::Reconnect(Connection& parClient, const Command& parCommand) {
    const Account* locAccount = Identify(parClient, parCommand);
    if (Connection* locEarlier = locAccount ? server.world.Find(locAccount->id) : nullptr)
        locEarlier->Resume(parClient, parCommand.Number("lastMsgNum"));
    else
        parClient.SendUnnumbered("$reconnectionNotAllowed");
}

void SignInArea::Admit(Connection& parClient, Account& parAccount) {
    if (Connection* locEarlier = server.world.Find(parAccount.id)) {
        locEarlier->Send("$signOut");
        // Cleared before End, so that the handler of ended connections does not look this account
        // up and tell the areas of the same sign-out again.
        locEarlier->accountId = 0;
        locEarlier->End();
        TellSignOut(parAccount);
    }
    parClient.accountId = parAccount.id;
    for (const auto& locArea : server.areas)
        locArea->OnSignIn(parClient, parAccount);
    parClient.Send("$signInSuccess");
    server.accounts.Save();
}

void SignInArea::TellSignOut(Account& parAccount) {
    for (const auto& locArea : server.areas)
        locArea->OnSignOut(parAccount);
}

void SignInArea::Tick(double parSeconds) {
    // The pointer is null once the connection is destroyed or was admitted in an earlier tick.
    // Admission only empties the pointer, because the loop below is still walking the queue.
    queue.removeIf([](const Waiting& parWaiting) { return !parWaiting.client || !parWaiting.client->IsOnline(); });
    for (Waiting& locWaiting : queue) {
        if ((locWaiting.untilNextPlace -= parSeconds) > 0)
            continue;
        // One place a second: with a queue length of 2 the first tick reports 2, a second later
        // comes 1, and a second after that the client is admitted.
        locWaiting.untilNextPlace = 1;
        if (locWaiting.place > 0)
            locWaiting.client->SendUnnumbered(Line("$connectionQueueProgress", Named("index", locWaiting.place--)));
        else
            Admit(*std::exchange(locWaiting.client, nullptr), *locWaiting.account);
    }
}

} // namespace standin
