#pragma once

#include "standin/StandIn.h"
#include "standin/game/Match.h"
#include "standin/store/EmoteTable.h"

#include <list>

namespace standin {

/// The game server: it seats the players of each match on a port of its own, and resumes those who drop.
class GameArea : public Area {
public:
    explicit GameArea(StandIn& parServer);

    static Contestant Human(const Account& parAccount, const CardCounts& parDeck);
    /// The simple opponent, under the account id that clients keep for it.
    static Contestant Bot(const QString& parName, const CardCounts& parDeck);

    /// Gives the match its id and seed, and sends "$gameServerFound" to its humans. "$opponentFound" must have
    /// gone out before. The match lives until a little after its "$stopGame".
    Match& Open(MatchSetup parSetup);
    /// The account's match, until that is closed.
    Match* MatchOf(qint64 parAccountId);
    /// Seats the spectator behind the player, in the player's match or, when that is still being accepted, in the
    /// next one that opens for the player.
    void Watch(qint64 parSpectatorId, qint64 parPlayerId);
    /// Matches that are not over yet.
    int OpenMatchCount() const;

    void OnSignOut(Account& parAccount) override;
    void Tick(double parSeconds) override;

    LineServer game;

private:
    struct Seat {
        qint64 secret = 0;
        QPointer<Connection> client;
        bool wasOnline = false;
        double secondsAway = 0;
    };
    /// A spectator, shown what one side sees.
    struct Watcher {
        qint64 accountId = 0;
        qint64 secret = 0;
        int side = 0;
        QPointer<Connection> client;
    };
    struct Table {
        Table(MatchSetup parSetup, const CardBook& parBook) : match(std::move(parSetup), parBook) {}

        Match match;
        std::array<Seat, 2> seats;
        std::vector<Watcher> watchers;
        double secondsClosed = 0;
    };

    /// The table and side that a command's game id, account id and secret stand for.
    std::pair<Table*, int> Identify(const Command& parCommand);
    void Join(Connection& parClient, const Command& parCommand);
    void Rejoin(Connection& parClient, const Command& parCommand);
    void Forward(Connection& parClient, const Command& parCommand);
    /// Deals a puzzle's board again: the player's client rebuilds its match and sends "playerReady" once more.
    void RetryPuzzle(Connection& parClient, const Command& parCommand);
    /// Shows the player's emote, in the voice of the avatar that the player wears, to both sides of the match.
    void PlayEmote(Account& parAccount, const Command& parCommand);
    /// Lets the match speak to the clients that sit at its table.
    static void Wire(Table& parTable);
    void WatchSeat(Table& parTable, int parSide, double parSeconds);
    void SeatWatcher(Table& parTable, int parSide, qint64 parSpectatorId);
    Watcher* FindWatcher(Table& parTable, const Command& parCommand);

    CardBook book;
    EmoteTable emotes;
    std::list<Table> tables;
    /// Spectators and the player whose match they wait for.
    QList<std::pair<qint64, qint64>> pendingWatches;
    qint64 lastGameId = 0;
};

} // namespace standin
