/*
 * Builds the server out of its settings, then drives it by calls to Tick. The constructor sets up
 * the shared keys, cards, accounts and the two servers, and then creates the areas, which hold a
 * reference back to this object. World commands come in through On, which finds the sender's
 * account, runs the area's handler and saves. Answers to an account go out through SendTo or
 * SetField and reach it only while it has a world connection.
 */
#include "standin/StandIn.h"

#include "standin/game/GameArea.h"
#include "standin/matchmaking/MatchmakingArea.h"
#include "standin/store/SampleData.h"
#include "standin/world/AccountArea.h"
#include "standin/world/CollectionArea.h"
#include "standin/world/DailyArea.h"
#include "standin/world/EndpointsArea.h"
#include "standin/world/EventsArea.h"
#include "standin/world/FriendsArea.h"
#include "standin/world/ProfileArea.h"
#include "standin/world/ProgressArea.h"
#include "standin/world/Records.h"
#include "standin/world/RiridudArea.h"
#include "standin/world/ShopArea.h"
#include "standin/world/SignInArea.h"
#include "standin/world/SocialArea.h"
#include "standin/world/SoloArea.h"

namespace standin {

// Members are initialised in the order in which the class declares them, so settings has to stay
// declared first: the others read their folders and ports from it. parSettings has been moved from
// by then and must not be read in the body.
StandIn::StandIn(Settings parSettings)
    : settings(std::move(parSettings)), keys(settings.keyFolder), cards(settings.resourceFolder),
      accounts(settings.folder + "/accounts.json"), world("WorldServer", keys, settings.worldPort),
      http(settings.httpPort) {
    CreateSampleAccounts(accounts, cards, settings.passwords);
    accounts.Save();

    // In the order in which they send their data at sign-in.
    areas.push_back(std::make_unique<EndpointsArea>(*this));
    areas.push_back(std::make_unique<SignInArea>(*this));
    // Before the account area, which sends the account with the day's changes in it.
    areas.push_back(std::make_unique<DailyArea>(*this));
    areas.push_back(std::make_unique<AccountArea>(*this));
    areas.push_back(std::make_unique<CollectionArea>(*this));
    areas.push_back(std::make_unique<FriendsArea>(*this));
    areas.push_back(std::make_unique<ShopArea>(*this));
    areas.push_back(std::make_unique<ProfileArea>(*this));
    areas.push_back(std::make_unique<ProgressArea>(*this));
    areas.push_back(std::make_unique<GameArea>(*this));
    areas.push_back(std::make_unique<MatchmakingArea>(*this));
    areas.push_back(std::make_unique<SocialArea>(*this));
    areas.push_back(std::make_unique<EventsArea>(*this));
    areas.push_back(std::make_unique<SoloArea>(*this));
    areas.push_back(std::make_unique<RiridudArea>(*this));

    // This has to come after the list of areas, because Get throws while there is no GameArea. The
    // callbacks use recording without a check, which holds because they are set only once it
    // exists.
    if (!settings.recordFolder.isEmpty()) {
        recording = std::make_unique<Recording>(settings.recordFolder, accounts);
        for (auto [locServer, locKind] : {std::pair{&world, 'w'}, std::pair{&Get<GameArea>().game, 'g'}}) {
            locServer->onWrite = [this, locKind](const Connection& parClient, const QString& parLine) {
                recording->Write(parClient, locKind, parLine);
            };
            locServer->onEnded.append([this](Connection& parClient) { recording->Forget(parClient); });
        }
    }
}

void StandIn::Tick(double parSeconds) {
    // The game server gets its time from GameArea::Tick, so it is not ticked here.
    world.Tick(parSeconds);
    for (const auto& locArea : areas)
        locArea->Tick(parSeconds);
}

QMap<QString, QString> StandIn::ClientConfiguration() const {
    QMap<QString, QString> locValues{{"defaultServerIp", "127.0.0.1"},
                                     {"worldPort", QString::number(world.Port())},
                                     {"certificate", keys.CertificateFile()},
                                     // These tokens must not replace a real server's in the keyring.
                                     {"credentialStore", "file"},
                                     // Real-money purchases complete with a receipt that only this server takes.
                                     {"purchaseService", "sandbox"}};
    // Inserting a whole map overwrites equal keys, so an address from the area wins over a value
    // above.
    locValues.insert(Get<EndpointsArea>().Addresses());
    return locValues;
}

void StandIn::On(const QString& parName, Handler parHandler) {
    // The account is looked up afresh for each command, and a command from a connection without
    // one is dropped silently. Handlers need not save, since that follows them.
    world.On(parName, [this, parHandler](Connection& parClient, const Command& parCommand) {
        if (Account* locAccount = accounts.Find(parClient.accountId)) {
            parHandler(parClient, *locAccount, parCommand);
            accounts.Save();
        }
    });
}

void StandIn::SendTo(qint64 parAccountId, const QString& parLine) {
    if (Connection* locClient = world.Find(parAccountId))
        locClient->Send(parLine);
}

// This does not save. In a handler added with On the save follows by itself, but a change made
// elsewhere, such as in Tick, stays in memory until something calls accounts.Save().
void StandIn::SetField(Account& parAccount, const QString& parName, const QString& parValue) {
    parAccount.fields[parName] = parValue;
    SendTo(parAccount.id, SetLine("ACCOUNT", parAccount.id, parName, parValue));
}

} // namespace standin
