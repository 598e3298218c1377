/*
 * Decides which cosmetics an account owns and lets it pick among them. Ownership has two sources:
 * the starters, which every account has and which are not stored, and the entries in the account's
 * `cosmetics`. Sign-in sends the starters, and each pick command passes through the same ownership
 * check before its field is set.
 */
#include "standin/world/ProfileArea.h"

#include "standin/world/Records.h"

namespace standin {
namespace {

struct Starter {
    const char* type;
    const char* room;
    QList<qint64> ids;
};
/// The first two of each kind, and the emotes of the first avatar.
const QList<Starter> STARTERS{{"AVATAR", "avatars", {0, 1}},
                              {"CARD_BACK", "cardBacks", {0, 1}},
                              {"ORB", "orbs", {0, 1}},
                              {"WELL", "wells", {0, 1}},
                              {"EMOTE", "emotes", {0, 1, 2, 3, 4}}};

// Ties a client command to the parameter that holds the id, the kind to check for ownership and
// the account field to set.
struct PickCommand {
    const char* command;
    const char* parameter;
    const char* type;
    const char* field;
};
// A new kind of pick needs only a row here, as the constructor registers one handler for each row.
// Emotes are owned but have no pick.
const PickCommand PICKS[]{{"pickAvatar", "avatarId", "AVATAR", "pickedAvatarId"},
                          {"pickCardBack", "cardBackId", "CARD_BACK", "pickedCardBackId"},
                          {"pickOrb", "orbId", "ORB", "pickedOrbId"},
                          {"pickWell", "wellId", "WELL", "pickedWellId"}};

bool IsStarter(const QString& parType, qint64 parId) {
    return std::ranges::any_of(STARTERS, [&](const Starter& parStarter) {
        return parType == parStarter.type && parStarter.ids.contains(parId);
    });
}

// Type and id must both match, since ids repeat between kinds: avatar 1 and orb 1 are different
// things. An account without a `cosmetics` list has been granted nothing.
bool IsGranted(const Account& parAccount, const QString& parType, qint64 parId) {
    return std::ranges::any_of(parAccount.extra["cosmetics"].toArray(), [&](const QJsonValue& parEntry) {
        return parEntry["type"].toString() == parType && parEntry["id"].toInteger() == parId;
    });
}

} // namespace

ProfileArea::ProfileArea(StandIn& parServer) : Area(parServer) {
    // The handler captures its row by copy, so it does not depend on the loop variable when a
    // command arrives later.
    for (const PickCommand& locPick : PICKS)
        server.On(locPick.command, [this, locPick](Connection&, Account& parAccount, const Command& parCommand) {
            Pick(parAccount, locPick.type, locPick.field, parCommand.Number(locPick.parameter));
        });
}

void ProfileArea::OnSignIn(Connection& parClient, Account& parAccount) {
    // What the shop has granted, the shop sends.
    for (const Starter& locStarter : STARTERS)
        for (const qint64 locId : locStarter.ids)
            if (!IsGranted(parAccount, locStarter.type, locId))
                parClient.Send(RecordLine(locStarter.type, locId, locStarter.room));
}

bool ProfileArea::Owns(const Account& parAccount, const QString& parType, qint64 parId) const {
    return IsStarter(parType, parId) || IsGranted(parAccount, parType, parId);
}

// The client gets no answer when a pick is refused, and the field keeps its earlier value.
void ProfileArea::Pick(Account& parAccount, const QString& parType, const QString& parField, qint64 parId) {
    // A pick of something that the account lacks is ignored.
    if (Owns(parAccount, parType, parId))
        server.SetField(parAccount, parField, QString::number(parId));
}

} // namespace standin
