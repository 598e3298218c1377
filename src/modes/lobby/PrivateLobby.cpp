/*
 * Answers questions about the lobby copy by comparing account pointers and reading the members'
 * connection status. Nothing here changes the lobby.
 */
#include "modes/lobby/PrivateLobby.h"

#include "data/records/Account.h"
#include "data/store/DataManager.h"

namespace Kestrom {
namespace {

const Account* You() {
    return DataManager::Get().GetYouAccount();
}

} // namespace

bool PrivateLobby::IsModerator() const {
    // Without the first test, a missing own account would match an empty moderator pointer and
    // pass as the moderator.
    return You() && moderator == You();
}

bool PrivateLobby::IsPlayer() const {
    return IsPlayer(You());
}

bool PrivateLobby::IsPlayer(const Account* parAccount) const {
    return parAccount && (player1 == parAccount || player2 == parAccount);
}

QList<Account*> PrivateLobby::GetMembers() const {
    QList<Account*> locMembers;
    for (Account* locSeat : {player1.data(), player2.data()})
        if (locSeat)
            locMembers.append(locSeat);
    return locMembers + spectators;
}

bool PrivateLobby::ArePlayersStillInGame() const {
    return std::ranges::any_of(GetMembers(), [](const Account* parMember) {
        return parMember->connectionStatus == ConnectionStatus::INGAME ||
               parMember->connectionStatus == ConnectionStatus::SPECTATING;
    });
}

bool PrivateLobby::ArePlayersInLobbyState() const {
    // A lobby with no members passes, because all_of holds for an empty list; the ready button
    // therefore tests both seats as well.
    return std::ranges::all_of(GetMembers(), [](const Account* parMember) {
        return parMember->connectionStatus == ConnectionStatus::IN_LOBBY;
    });
}

bool PrivateLobby::AreTournamentGamesStarted() const {
    return isTournament && player1 && player2 && GetTournamentPlayedGames() > 0;
}

LobbyAccountState PrivateLobby::GetAccountLobbyState(const Account* parAccount) const {
    // Pending wins if an account is in both lists. An account in neither list counts as confirmed,
    // even the placeholder of an empty seat.
    if (pendings.contains(parAccount))
        return LobbyAccountState::PENDING;
    if (suggested.contains(parAccount))
        return LobbyAccountState::SUGGESTED;
    return LobbyAccountState::CONFIRMED;
}

} // namespace Kestrom
