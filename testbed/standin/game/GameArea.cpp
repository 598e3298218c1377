/*
 * Runs the matches on a line server of their own, apart from the world server. Open creates a
 * table and sends each human a secret over the world connection; the client then connects here and
 * shows that secret to be seated by Join. From then on Forward passes its commands to the match,
 * and the callback set by Wire carries the match's lines back to the seat and its spectators. Tick
 * watches for players who drop out, lets the matches run and clears away tables that have long
 * been closed.
 */
#include "standin/game/GameArea.h"

#include "standin/world/ProfileArea.h"
#include "standin/world/Records.h"

namespace standin {
namespace {

constexpr int SECONDS_TO_COME_BACK = 55;
/// Lets a client that is behind with its effects, or just reconnecting, still get the last lines.
constexpr double SECONDS_KEPT_CLOSED = 120;

// Turns counts into single cards, so an id with a count of 3 gives three entries.
QList<DeckCard> CardsOf(const CardCounts& parDeck) {
    QList<DeckCard> locCards;
    for (const auto [locId, locCount] : parDeck.asKeyValueRange())
        locCards += QList<DeckCard>(locCount, {int(locId)});
    return locCards;
}

} // namespace

GameArea::GameArea(StandIn& parServer)
    : Area(parServer), game("GameServer", parServer.keys), book(parServer.cards),
      emotes(parServer.settings.resourceFolder) {
    game.On("playerReady", std::bind_front(&GameArea::Join, this));
    game.On("reconnectPlayer", std::bind_front(&GameArea::Rejoin, this));
    // These go to the match unchanged, which decides what they do.
    for (const char* locName : {"gameReply", "he", "hd", "mulliganToggle", "mulliganConfirm", "mulliganTimerSet",
                                "turnTimerSet", "surrender"})
        game.On(locName, std::bind_front(&GameArea::Forward, this));
    game.On("retryPuzzle", std::bind_front(&GameArea::RetryPuzzle, this));
    // Emotes come in over the world connection, not the game one, so they are registered with the
    // world's commands.
    server.On("playEmote", [this](Connection&, Account& parAccount, const Command& parCommand) {
        PlayEmote(parAccount, parCommand);
    });
}

void GameArea::PlayEmote(Account& parAccount, const Command& parCommand) {
    const Match* locMatch = MatchOf(parAccount.id);
    // A negative result means that the avatar has no emote of this type.
    const qint64 locEmote =
        emotes.Find(parAccount.fields.value("pickedAvatarId").toLongLong(), parCommand.Text("emoteType"));
    if (!locMatch || locEmote < 0 || !server.Get<ProfileArea>().Owns(parAccount, "EMOTE", locEmote))
        return;
    const QString locLine = Line("$playEmote", Named("accountId", parAccount.id), Named("emoteId", locEmote));
    // The line goes to the world connections of the two contestants, so spectators are not sent
    // it.
    for (const Contestant& locSide : locMatch->setup.contestants)
        if (!locSide.isBot)
            server.SendTo(locSide.accountId, locLine);
}

Contestant GameArea::Human(const Account& parAccount, const CardCounts& parDeck) {
    // The record is labelled "opponent" because it is what the other side gets to see, hence the
    // public fields only.
    return {
        parAccount.id, {RecordLine("ACCOUNT", parAccount.id, "opponent", PublicFields(parAccount))}, CardsOf(parDeck)};
}

Contestant GameArea::Bot(const QString& parName, const CardCounts& parDeck) {
    return {0, {RecordLine("ACCOUNT", 0, "opponent", {{"userName", parName}})}, CardsOf(parDeck), true};
}

Match& GameArea::Open(MatchSetup parSetup) {
    Contestant& locFirst = parSetup.contestants[0];
    // A new account's first match is its lesson: a quest against the simple opponent, guided once and never again.
    if (Account* locNewcomer = locFirst.isBot ? nullptr : server.accounts.Find(locFirst.accountId);
        locNewcomer && locNewcomer->completedQuests.isEmpty() && !locNewcomer->extra.contains("hasPlayed")) {
        parSetup.isGuided =
            server.settings.isFirstMatchGuided && parSetup.questId >= 0 && parSetup.contestants[1].isBot;
        // Set for whatever match comes first, guided or not. A newcomer who starts against a human
        // has used up the chance of a guided match.
        locNewcomer->extra["hasPlayed"] = true;
    }
    parSetup.gameId = ++lastGameId;
    // With a fixed seed the game id is added, so matches differ from each other but a run can be
    // repeated: seed 100 gives 101 for the first match and 102 for the second.
    parSetup.seed = server.settings.seed ? server.settings.seed + lastGameId : QRandomGenerator::global()->generate();
    // tables has to be a list, whose elements stay where they are when others come and go. Wire
    // keeps a reference to the table, and callers are given one to its match.
    Table& locTable = tables.emplace_back(std::move(parSetup), book);
    Wire(locTable);
    // Only the first contestant is told. The id is kept rather than a connection, so the line goes
    // to whichever world connection the account has at that time.
    locTable.match.tellWorld = [this, locId = locFirst.accountId](const QString& parLine) {
        server.SendTo(locId, parLine);
    };
    for (const int locSide : {0, 1}) {
        const Contestant& locContestant = locTable.match.setup.contestants[locSide];
        // Shifting out one bit keeps the number from turning negative as a qint64. A bot's seat
        // gets a secret too, but it is sent to nobody.
        const qint64 locSecret = locTable.seats[locSide].secret = qint64(QRandomGenerator::system()->generate64() >> 1);
        if (!locContestant.isBot)
            server.SendTo(locContestant.accountId,
                          Line("$gameServerFound", Named("gameId", lastGameId), Named("gameServerIp", "127.0.0.1"),
                               Named("gameServerPort", game.Port()), Named("s", locSecret)));
    }
    // The list is emptied before the loop, so that those still waiting for another player can be
    // appended again without changing what is being walked through.
    for (const auto& [locSpectator, locPlayer] : std::exchange(pendingWatches, {})) {
        const auto& locContestants = locTable.match.setup.contestants;
        if (const auto locSide = std::ranges::find(locContestants, locPlayer, &Contestant::accountId);
            locSide != locContestants.end())
            SeatWatcher(locTable, int(locSide - locContestants.begin()), locSpectator);
        else
            pendingWatches.append({locSpectator, locPlayer});
    }
    return locTable.match;
}

void GameArea::Watch(qint64 parSpectatorId, qint64 parPlayerId) {
    // A match that is over no longer takes spectators, so the request then waits for the player's
    // next one.
    for (Table& locTable : tables)
        for (const int locSide : {0, 1})
            if (!locTable.match.IsOver() && locTable.match.setup.contestants[locSide].accountId == parPlayerId)
                return SeatWatcher(locTable, locSide, parSpectatorId);
    pendingWatches.append({parSpectatorId, parPlayerId});
}

void GameArea::SeatWatcher(Table& parTable, int parSide, qint64 parSpectatorId) {
    const qint64 locSecret = qint64(QRandomGenerator::system()->generate64() >> 1);
    // The null client marks a spectator who has been invited but has not connected yet; Join fills
    // it in.
    parTable.watchers.push_back({parSpectatorId, locSecret, parSide, nullptr});
    // A spectator's client is led into the match by the same two lines as a player's.
    server.SendTo(parSpectatorId, Line("$opponentFound"));
    server.SendTo(parSpectatorId, Line("$gameServerFound", Named("gameId", parTable.match.setup.gameId),
                                       Named("gameServerIp", "127.0.0.1"), Named("gameServerPort", game.Port()),
                                       Named("s", locSecret)));
}

GameArea::Watcher* GameArea::FindWatcher(Table& parTable, const Command& parCommand) {
    for (Watcher& locWatcher : parTable.watchers)
        if (parTable.match.setup.gameId == parCommand.Number("gameId") && locWatcher.secret == parCommand.Number("s") &&
            locWatcher.accountId == parCommand.Number("accountId"))
            return &locWatcher;
    return nullptr;
}

void GameArea::Wire(Table& parTable) {
    // A seat without a client loses the line, as nothing is stored here. The lambda refers to the
    // table itself, so a new table has to be wired again and cannot take over this callback.
    parTable.match.send = [&parTable](int parSide, const QString& parLine) {
        if (Connection* locClient = parTable.seats[parSide].client)
            locClient->Send(parLine);
        for (const Watcher& locWatcher : parTable.watchers)
            if (locWatcher.side == parSide && locWatcher.client)
                locWatcher.client->Send(parLine);
    };
}

void GameArea::RetryPuzzle(Connection& parClient, const Command&) {
    const auto locTable = std::ranges::find_if(tables, [&](const Table& parTable) {
        return std::ranges::count(parTable.seats, &parClient,
                                  [](const Seat& parSeat) { return parSeat.client.data(); });
    });
    if (locTable == tables.end() || !locTable->match.setup.isPuzzle || locTable->match.IsOver())
        return;
    // Setup, seats and callbacks are copied first because they are destroyed with the table. The
    // setup still holds the game id and seed.
    MatchSetup locSetup = locTable->match.setup;
    const std::array<Seat, 2> locSeats = locTable->seats;
    const auto locOnOver = locTable->match.onOver;
    const auto locTellWorld = locTable->match.tellWorld;
    parClient.Send(Line("#CleanPuzzle", Named("gameId", locSetup.gameId)));
    tables.erase(locTable);
    // The same seed deals the same board.
    Table& locFresh = tables.emplace_back(std::move(locSetup), book);
    Wire(locFresh);
    locFresh.match.onOver = locOnOver;
    locFresh.match.tellWorld = locTellWorld;
    // Only the secrets move over. The client has to be left out, because Join turns away a player
    // whose seat is taken, and the "playerReady" that follows must find it empty.
    for (const int locSide : {0, 1})
        locFresh.seats[locSide].secret = locSeats[locSide].secret;
}

// A match that is over but not closed yet is still found. The pointer must not be kept for long,
// since Tick removes old tables.
Match* GameArea::MatchOf(qint64 parAccountId) {
    for (Table& locTable : tables)
        if (!locTable.match.IsClosed() &&
            std::ranges::count(locTable.match.setup.contestants, parAccountId, &Contestant::accountId))
            return &locTable.match;
    return nullptr;
}

int GameArea::OpenMatchCount() const {
    return int(std::ranges::count_if(tables, [](const Table& parTable) { return !parTable.match.IsOver(); }));
}

void GameArea::OnSignOut(Account& parAccount) {
    // Only the account's own wishes to watch are dropped. Spectators who wait for this account go
    // on waiting.
    pendingWatches.removeIf([&](const auto& parWatch) { return parWatch.first == parAccount.id; });
    for (Table& locTable : tables)
        std::erase_if(locTable.watchers,
                      [&](const Watcher& parWatcher) { return parWatcher.accountId == parAccount.id; });
    if (Match* locMatch = MatchOf(parAccount.id))
        locMatch->Concede(locMatch->setup.contestants[0].accountId == parAccount.id ? 0 : 1, "disconnection");
}

// All three values have to agree. Without a match the table is null and the side 0, so callers
// must check the table before they use the side.
std::pair<GameArea::Table*, int> GameArea::Identify(const Command& parCommand) {
    for (Table& locTable : tables)
        for (const int locSide : {0, 1})
            if (locTable.match.setup.gameId == parCommand.Number("gameId") &&
                locTable.seats[locSide].secret == parCommand.Number("s") &&
                locTable.match.setup.contestants[locSide].accountId == parCommand.Number("accountId"))
                return {&locTable, locSide};
    return {};
}

void GameArea::Join(Connection& parClient, const Command& parCommand) {
    // Spectators are tried first, since their secrets belong to no seat. The lines sent here bring
    // them up to date with a match that may be well under way.
    for (Table& locTable : tables)
        if (Watcher* locWatcher = FindWatcher(locTable, parCommand); locWatcher && !locWatcher->client) {
            parClient.accountId = locWatcher->accountId;
            locWatcher->client = &parClient;
            for (const QString& locLine : locTable.match.SpectatorLines(locWatcher->side))
                parClient.Send(locLine);
            return;
        }
    const auto [locTable, locSide] = Identify(parCommand);
    // A seat that still has its connection, even one that is offline, is not given away. Coming
    // back goes through Rejoin.
    if (!locTable || locTable->seats[locSide].client)
        return parClient.End();
    parClient.accountId = parCommand.Number("accountId");
    // The client has to be seated before the match receives the command, or the lines that the
    // match sends in answer would be lost.
    locTable->seats[locSide].client = &parClient;
    locTable->match.Receive(locSide, parCommand);
}

void GameArea::Rejoin(Connection& parClient, const Command& parCommand) {
    const auto [locTable, locSide] = Identify(parCommand);
    // The earlier connection stays in the seat and is resumed with the new one, from the last
    // message number that the client reports. Without an earlier one there is nothing to resume
    // and the client is refused.
    if (Connection* locEarlier = locTable ? locTable->seats[locSide].client.data() : nullptr)
        locEarlier->Resume(parClient, parCommand.Number("lastMsgNum"));
    else
        parClient.SendUnnumbered("$reconnectionNotAllowed");
}

void GameArea::Forward(Connection& parClient, const Command& parCommand) {
    // The sender is known by its connection, not by ids in the command. A command from a
    // connection that has no seat and watches nothing has no effect.
    for (Table& locTable : tables) {
        for (const int locSide : {0, 1})
            if (locTable.seats[locSide].client == &parClient)
                locTable.match.Receive(locSide, parCommand);
        // A spectator only ever leaves, with the same command as a surrender.
        if (parCommand.name == "surrender" && std::erase_if(locTable.watchers, [&](const Watcher& parWatcher) {
                return parWatcher.client == &parClient;
            }))
            parClient.Send(Line("$stopGame", Named("isPractice", false)));
    }
}

void GameArea::WatchSeat(Table& parTable, int parSide, double parSeconds) {
    Seat& locSeat = parTable.seats[parSide];
    const Contestant& locContestant = parTable.match.setup.contestants[parSide];
    if (locContestant.isBot || parTable.match.IsOver())
        return;
    const bool locIsOnline = locSeat.client && locSeat.client->IsOnline();
    // The exchange runs on each call and so keeps wasOnline up to date, while the message goes out
    // only on the tick at which the connection is lost.
    if (std::exchange(locSeat.wasOnline, locIsOnline) && !locIsOnline)
        parTable.match.send(1 - parSide, Line("~playerLostConnection", locContestant.accountId, SECONDS_TO_COME_BACK));
    else if (locIsOnline && locSeat.secondsAway > 0 && parTable.match.TurnCount() > 0)
        parTable.match.send(1 - parSide, "~playerReconnected");
    locSeat.secondsAway = locIsOnline ? 0 : locSeat.secondsAway + parSeconds;
    // The time also runs for a seat that was never taken, so a player who does not turn up loses
    // as well. With ticks of one second, 55 is not enough and the 56th ends the match.
    if (locSeat.secondsAway > SECONDS_TO_COME_BACK)
        parTable.match.Concede(parSide, "disconnection");
}

void GameArea::Tick(double parSeconds) {
    // The game server goes first, so that the seats are checked against connections that are up to
    // date.
    game.Tick(parSeconds);
    for (Table& locTable : tables) {
        for (const int locSide : {0, 1})
            WatchSeat(locTable, locSide, parSeconds);
        locTable.match.Tick(parSeconds);
        locTable.secondsClosed += locTable.match.IsClosed() ? parSeconds : 0;
    }
    // Removal waits until the loop is done, because it would invalidate the table being visited.
    tables.remove_if([](const Table& parTable) { return parTable.secondsClosed > SECONDS_KEPT_CLOSED; });
}

} // namespace standin
