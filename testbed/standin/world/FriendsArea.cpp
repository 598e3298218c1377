/*
 * Sends an account its friends at sign-in, and tells those friends when its presence or one of its
 * shared fields changes. Messages to friends follow the account's own `friends` list.
 */
#include "standin/world/FriendsArea.h"

#include "standin/world/Records.h"

namespace standin {

void FriendsArea::OnSignIn(Connection& parClient, Account& parAccount) {
    for (const qint64 locId : parAccount.friends) {
        // An id in the list may have no account; it is skipped, so the other friends are still
        // sent.
        const Account* locFriend = server.accounts.Find(locId);
        if (!locFriend)
            continue;
        parClient.Send(RecordLine("ACCOUNT", locId, "friends", FriendFields(*locFriend)));
        parClient.Send(RecordLine("FRIEND_STATUS", locId, "friendStatus", {{"friendshipStatus", "FRIEND"}}));
    }
    Announce(parAccount, "ONLINE");
}

// Only sends the status and does not store it on the account.
void FriendsArea::Announce(const Account& parAccount, const QString& parStatus) {
    for (const qint64 locId : parAccount.friends)
        server.SendTo(locId, SetLine("ACCOUNT", parAccount.id, "connectionStatus", parStatus));
}

QMap<QString, QString> FriendsArea::FriendFields(const Account& parAccount) const {
    QMap<QString, QString> locFields = PublicFields(parAccount);
    // Presence in the world decides first: an account that is not there is OFFLINE whatever its
    // stored status says. One that is there shows its stored status, or ONLINE if it has none.
    locFields["connectionStatus"] =
        server.world.Find(parAccount.id) ? parAccount.fields.value("connectionStatus", "ONLINE") : "OFFLINE";
    // The friend menu offers a tournament lobby only to friends who are signed up too.
    locFields["tournamentId"] = QString::number(parAccount.Number("tournamentId"));
    return locFields;
}

// Sends the field as it is stored, without the fallbacks of FriendFields, so the caller must set
// the new value first.
void FriendsArea::AnnounceField(const Account& parAccount, const QString& parName) {
    for (const qint64 locId : parAccount.friends)
        server.SendTo(locId, SetLine("ACCOUNT", parAccount.id, parName, parAccount.fields.value(parName)));
}

} // namespace standin
