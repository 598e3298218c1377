#include "standin/world/FriendsArea.h"

#include "standin/world/Records.h"

namespace standin {

void FriendsArea::OnSignIn(Connection& parClient, Account& parAccount) {
    for (const qint64 locId : parAccount.friends) {
        const Account* locFriend = server.accounts.Find(locId);
        if (!locFriend)
            continue;
        QMap<QString, QString> locFields = PublicFields(*locFriend);
        locFields["connectionStatus"] = server.world.Find(locId) ? "ONLINE" : "OFFLINE";
        parClient.Send(RecordLine("ACCOUNT", locId, "friends", locFields));
        parClient.Send(RecordLine("FRIEND_STATUS", locId, "friendStatus", {{"friendshipStatus", "FRIEND"}}));
    }
    Announce(parAccount, "ONLINE");
}

void FriendsArea::Announce(const Account& parAccount, const QString& parStatus) {
    for (const qint64 locId : parAccount.friends)
        server.SendTo(locId, SetLine("ACCOUNT", parAccount.id, "connectionStatus", parStatus));
}

} // namespace standin
