#pragma once

#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/entities/Player.h"
#include "support/ScriptedServer.h"

namespace test {

/// The client in a match against a scripted game server, on the standard board of 37 cells.
class MatchTest : public ScriptedTest {
protected:
    /// Entity ids. `ME` is Maren, whose orb stands at column 3, row 6; `HIM` is Tobin, at column 3, row 0.
    /// The wells are at rows 1 and 4 of columns 0 and 6. Ids from 200 on are free for cards.
    enum {
        GAME = 1,
        ME,
        HIM,
        CANCEL,
        END_TURN,
        PRAIRIE,
        LAKE,
        FOREST,
        DESERT,
        MOUNTAIN,
        GAIN,
        DRAW,
        MY_ORB = 20,
        HIS_ORB
    };
    static constexpr int CellId(int parColumn, int parRow) { return 100 + parColumn * 10 + parRow; }

    struct Seat {
        int playerId = ME;
        QString role = "NONE";
        QString gameType = "PVP";
        /// Against the computer, the quest that the match plays.
        int questId = 0;
        /// Tobin's record, which the store holds; a number that it lacks gives an opponent without an account.
        qint64 opponentAccountId = 502;
    };

    /// Loads the in-game scene and connects both servers. No match line has been sent.
    void EnterMatchScene();
    /// The lines from "*createGame" to the orbs' cards. The match does not animate yet.
    void CreateBoard(const Seat& parSeat);
    void CreateBoard() { CreateBoard({}); }
    /// Both of the above, with the orbs in play at 20 life and the board in view, still without animation.
    void SetUpMatch(const Seat& parSeat);
    void SetUpMatch() { SetUpMatch({}); }
    /// Ends the mulligan phase and gives that player the turn. From here on the match animates.
    void BeginTurn(int parPlayerId = ME);

    /// These make a card and put it in place at once. Record 0 is a hidden card.
    Kestrom::GameCard& Put(int parId, int parRecordId, int parOwnerId, Kestrom::ZoneType parZone, int parCellId = 0);
    Kestrom::GameCard& PutInHand(int parId, int parRecordId, int parOwnerId = ME);
    Kestrom::GameCard& PutOnBoard(int parId, int parRecordId, int parOwnerId, int parCellId);

    /// Sends one line from the game server, and runs until the client has started it: `Tell("~query", GAME, 200)`.
    template <class... Parts>
    void Tell(const QString& parName, const Parts&... parParts) {
        TellAll({Line(parName, parParts...)});
    }
    void TellAll(const QStringList& parLines);
    template <class... Parts>
    static QString Line(const QString& parName, const Parts&... parParts) {
        return QStringList{parName, QString("%1").arg(parParts)...}.join('|');
    }
    /// The answers sent since the last look at the game server's commands: "200", or "134>201".
    QStringList Replies();

    /// A driver command on an entity: `On("click", 200)`.
    void On(const QString& parCommand, int parId) { Do(QString("%1 entity:%2").arg(parCommand).arg(parId)); }
    static Kestrom::QuorinGame& Game() { return Kestrom::RequireGame(); }
    template <class T = Kestrom::GameCard>
    static T& Entity(int parId) {
        return Game().RequireEntity<T>(parId);
    }

private:
    void Place(Kestrom::GameCard& parCard, int parOwnerId, Kestrom::ZoneType parZone, int parCellId);
};

} // namespace test
