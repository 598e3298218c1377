#pragma once

#include "standin/game/Board.h"
#include "standin/wire/Line.h"

#include <QRandomGenerator>
#include <QSet>
#include <deque>
#include <functional>

namespace standin {

struct DeckCard {
    int id;
    bool isGold = false;
};

struct Contestant {
    qint64 accountId = 0;
    /// The data lines that tell a client about this account. They go out before the players are made.
    QStringList accountLines;
    QList<DeckCard> deck;
    /// Played by the simple opponent.
    bool isBot = false;
    int life = 20;
    /// The colour of the land that this player may not build, if any.
    QString bannedLand;
};

struct MatchSetup {
    qint64 gameId = 1;
    /// Against the simple opponent, the human comes first.
    std::array<Contestant, 2> contestants;
    QString gameMode = "CONSTRUCTED";
    /// With a quest the match is of type PVE.
    int questId = -1;
    bool isPractice = false;
    /// The simple opponent gives up as its first turn begins, so that quests can be won in a few clicks.
    bool doesBotYield = false;
    /// Its board can be dealt again from the start ("retryPuzzle").
    bool isPuzzle = false;
    /// The first match of an account: the game server walks the human of side 0 through it with hints, and the simple
    /// opponent plays on until they are shown.
    bool isGuided = false;
    QString shore = "lagoon";
    quint32 seed = 1;
};

/// One match under plain rules. It knows nothing of sockets: commands come in, and lines go out through `send`.
/// Its work is divided over MatchFlow.cpp, MatchChoices.cpp and MatchEffects.cpp.
class Match {
public:
    static constexpr int GAME_ID = 1;
    static constexpr int CANCEL_ID = 4;
    static constexpr int END_TURN_ID = 5;
    static constexpr int NO_WINNER = -1;

    /// One answer of the open query.
    struct Choice {
        QString answer;
        /// How much the simple opponent likes it. Ending the turn is worth nothing.
        double worth;
        std::function<void()> take;
    };
    using Choices = std::vector<Choice>;

    Match(MatchSetup parSetup, const CardBook& parBook);
    Match(const Match&) = delete;

    /// The match starts once every human has sent "playerReady".
    void Receive(int parSide, const Command& parCommand);
    void Tick(double parSeconds);
    void Concede(int parSide, const QString& parMotive);

    static int PlayerId(int parSide) { return 2 + parSide; }
    bool IsOver() const { return phase >= Phase::OVER; }
    /// The end panel has had its time, and "$stopGame" is out.
    bool IsClosed() const { return phase == Phase::CLOSED; }
    int Winner() const { return winner; }
    int ActiveSide() const { return active; }
    int TurnCount() const { return turnCount; }
    const Board& GetBoard() const { return board; }
    /// Of the active side; empty when nobody is asked.
    const Choices& OpenChoices() const { return choices; }
    /// What the simple opponent would answer.
    const Choice& BestChoice();
    /// What the side's client should show of it once every line has been played.
    struct SideView {
        int life, quorin, handSize;
    };
    SideView ViewOf(int parSide) const {
        const Side& locSide = sides[parSide];
        return {locSide.orb ? locSide.orb->life : 0, locSide.quorin, int(locSide.hand.size())};
    }
    /// The cards that the side has paid for and played so far.
    int CardsPlayed(int parSide) const { return sides[parSide].cardsPlayed; }
    /// Every "gameReply" that was taken, in order.
    const QStringList& Replies() const { return replies; }
    /// What a spectator of the side needs to catch up: every line that the side was told, as seen from a
    /// spectator's seat, with the start of the game last, so that the client rebuilds the board without animating it.
    QStringList SpectatorLines(int parSide) const;

    const MatchSetup setup;
    std::function<void(int parSide, const QString& parLine)> send;
    /// Called once, well before "$stopGame", so that rewards can go out first.
    std::function<void(const Match&)> onOver;

    /// Of the world's offer to skip the guidance, which goes out once the guided client shows its mulligan.
    static constexpr int SKIP_PROMPT_ID = 1;
    std::function<void(const QString& parLine)> tellWorld;
    /// After a skip no hint goes out. False when no offer was open.
    bool AnswerSkipOffer(bool parIsSkipped);
    /// Whether the guide has hints left to give in this match, or still waits for an answer to its offer.
    bool IsGuiding() const;

private:
    enum class Phase { WAITING, MULLIGAN, PLAYING, OVER, CLOSED };
    /// The guide is due once its match is guided, and offers a skip before it gives its first hint.
    enum class Guidance { OFF, DUE, OFFERED, ON };

    /// A hint on the screen, and the answers that make it needless.
    struct Bubble {
        QString target;
        QStringList answers;
        /// Its answer is the only one that the client lets through while it stands.
        bool isOnlyAnswer = false;
    };

    struct Side {
        std::deque<Piece*> deck;
        std::vector<Piece*> hand;
        Piece* orb = nullptr;
        /// The cards whose faces this side's client has been told.
        QSet<int> known;
        int quorin = 0;
        int fatigue = 0;
        bool isReady = false;
        bool hasKeptHand = false;
        int cardsPlayed = 0;
    };

    template <class... Parts>
    void Tell(const QString& parName, const Parts&... parParts) {
        for (const int locSide : {0, 1})
            TellSide(locSide, Line(parName, parParts...));
    }
    void TellSide(int parSide, const QString& parLine);

    void Start();
    void Introduce(int parSide);
    void KeepHand(int parSide);
    void BeginTurn(int parSide);
    void EndTurn();
    void Finish(int parWinner, const QString& parMotive);

    void Ask(int parSourceId, Choices parChoices);
    void Answer(const QString& parAnswer);
    /// Offers `parNext` behind a first answer that picks their source, unless there are none.
    void Offer(Choices& parChoices, int parSourceId, Choices parNext);
    Choices TurnChoices();
    Choices LandChoices(const QString& parColour);
    Choices CardChoices(Piece& parCard);
    Choices CreatureChoices(Piece& parCreature);
    Choices TargetChoices(Piece& parSource, const std::function<void(Piece*)>& parTake);
    bool CanAfford(const Piece& parCard) const;
    int LandCount(int parSide, const QString& parColour) const;
    double WorthOfStanding(const Cell& parCell);

    /// Gives the hints that the moment calls for, each once. Their home is MatchGuide.cpp.
    void Guide();
    void GuideTurn();
    void Hint(const QString& parStep, const QString& parTarget, const char* parKey, const QStringList& parAnswers,
              bool parIsOnlyAnswer = false);
    void HideBubbles(const QString& parAnswer = {});

    Piece& NewPiece(const CardRules& parRules, int parOwner, bool parIsGold = false);
    void Show(const Piece& parCard, bool parIsPublic);
    void MoveZone(Piece& parCard, const QString& parZone);
    void TellCounts(int parSide);
    void Draw(int parSide, const QString& parZone = "hand");
    void Gain(int parSourceId, int parAmount);
    void BuildLand(const QString& parColour, Cell& parCell);
    void Pay(Piece& parCard);
    void Summon(Piece& parCard, Cell& parCell);
    void PlayEvent(Piece& parCard, Piece* parTarget);
    void Resolve(Piece& parSource, Piece* parTarget);
    void Place(Piece& parPiece, Cell& parCell, const QString& parHow);
    void Lift(Piece& parPiece);
    void Walk(Piece& parCreature, Cell& parCell);
    void Harvest(Piece& parCreature);
    void Fight(Piece& parAttacker, Piece& parVictim);
    void Hurt(int parSourceId, Piece& parVictim, int parAmount, const char* parCombatFlags = "false|false");
    void Remove(Piece& parPiece, const QString& parLine);
    void BuryTheDead();
    std::vector<Piece*> OnBoard(int parSide, const char* parType);

    const CardBook& book;
    QRandomGenerator chance;
    Board board;
    std::deque<Piece> pieces;
    std::array<Side, 2> sides;
    Choices choices;
    QStringList replies;
    std::array<QStringList, 2> told;
    Phase phase = Phase::WAITING;
    int active = 0;
    int turnCount = 0;
    int winner = NO_WINNER;
    bool hasUsedAction = false;
    /// Seconds left of the mulligan, the turn or the end panel.
    double timeLeft = 0;
    double botPause = 0;
    /// What the open query asks about: the game itself, or a piece already chosen whose target is asked.
    int askedAbout = 0;
    bool isTurnTimerShown = false;
    Guidance guidance = Guidance::OFF;
    /// The steps of the guide that are done, by name.
    QSet<QString> stepsGiven;
    std::vector<Bubble> bubbles;
};

/// The actions of which a player takes one each turn. Lands come with their colour.
struct TurnAction {
    int id;
    const char* label;
    const char* colour;
};
inline constexpr TurnAction TURN_ACTIONS[] = {{6, "createPrairie", "human"},  {7, "createForest", "green"},
                                              {8, "createLake", "blue"},      {9, "createMountain", "red"},
                                              {10, "createDesert", "yellow"}, {11, "quorinGain", nullptr},
                                              {12, "draw", nullptr}};

} // namespace standin
