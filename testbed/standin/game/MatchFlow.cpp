/*
 * Leads a match from waiting through the mulligan and the turns to the end panel. Receive takes
 * what the clients send and Tick the passing of time and the simple opponent's plays; both end up
 * in KeepHand, Answer, EndTurn or Concede. BeginTurn closes with the query that Answer then works
 * on, unless the match has ended. All phases share one clock, timeLeft, which is set anew as each
 * begins. Every line passes through TellSide, which also keeps it for spectators.
 */
#include "standin/game/Match.h"

namespace standin {
namespace {

constexpr int FIRST_CELL_ID = 20;
constexpr int ORB_CARD = 9999;
constexpr int OPENING_HAND = 3;
constexpr int QUORIN_PER_TURN = 3;
constexpr int MULLIGAN_SECONDS = 45;
constexpr int TURN_SECONDS = 90;
/// How long a client may take to show a timer, with its intro or a backlog of effects.
constexpr int GRACE_SECONDS = 60;
/// The simple opponent's pause before a play, a little longer than the client takes to show the one before; and
/// before the target of a piece it has chosen, of which the client shows nothing in between.
constexpr double BOT_PAUSE = 0.9;
constexpr double BOT_TARGET_PAUSE = 0.3;
constexpr double END_PANEL_SECONDS = 5;
/// How many turns the simple opponent plays on for a guide that still has hints to give.
constexpr int GUIDED_TURNS = 12;

} // namespace

// The seed is read from the stored setup, as the parameter has been moved from by then. The book
// is held by reference and must outlive the match.
Match::Match(MatchSetup parSetup, const CardBook& parBook)
    : setup(std::move(parSetup)), book(parBook), chance(setup.seed), board(FIRST_CELL_ID) {
    for (const int locSide : {0, 1}) {
        Side& locOwner = sides[locSide];
        // The simple opponent sends no "playerReady", so it counts as ready from the start.
        locOwner.isReady = setup.contestants[locSide].isBot;
        locOwner.orb = &NewPiece(book.Find(ORB_CARD), locSide);
        locOwner.orb->life = setup.contestants[locSide].life;
        locOwner.orb->zone = "outOfGame";
        // Shuffled before the ids are given, so that an id tells nothing about a hidden card.
        QList<DeckCard> locDeck = setup.contestants[locSide].deck;
        std::shuffle(locDeck.begin(), locDeck.end(), chance);
        for (const DeckCard& locCard : locDeck)
            locOwner.deck.push_back(&NewPiece(book.Find(locCard.id), locSide, locCard.isGold));
    }
    // In a quest side 0 begins; otherwise the seeded generator decides.
    active = setup.questId >= 0 ? 0 : chance.bounded(2);
    guidance = setup.isGuided ? Guidance::DUE : Guidance::OFF;
}

void Match::TellSide(int parSide, const QString& parLine) {
    // Lines for the simple opponent are kept too, though not sent. For a human, `send` must be set
    // before the first line.
    told[parSide] << parLine;
    if (!setup.contestants[parSide].isBot)
        send(parSide, parLine);
}

QStringList Match::SpectatorLines(int parSide) const {
    QStringList locLines;
    bool locHasStarted = false;
    // Lines keep their order, except that the start moves to the end; before the start there is
    // none to add.
    for (const QString& locLine : told[parSide]) {
        if (locLine == "$startGame")
            locHasStarted = true;
        else if (locLine.startsWith("~iam|"))
            locLines << Line(locLine, "SPECTATOR");
        else
            locLines << locLine;
    }
    if (locHasStarted)
        locLines << "$startGame";
    return locLines;
}

void Match::Receive(int parSide, const Command& parCommand) {
    // Commands that do not fit the phase or the active side fall through without effect. A
    // surrender is taken in any phase until the match is over.
    const bool locIsActive = phase == Phase::PLAYING && parSide == active;
    const bool locIsChoosingHand = phase == Phase::MULLIGAN && !sides[parSide].hasKeptHand;
    if (parCommand.name == "playerReady" && phase == Phase::WAITING) {
        sides[parSide].isReady = true;
        if (sides[1 - parSide].isReady)
            Start();
    } else if (parCommand.name == "mulliganToggle" && locIsChoosingHand) {
        // The id is looked up in the sender's own hand, so one from elsewhere marks nothing.
        for (Piece* locCard : sides[parSide].hand)
            if (locCard->id == parCommand.Number("cardId"))
                locCard->isMarkedForMulligan = parCommand.Text("discard") == "1";
    } else if (parCommand.name == "mulliganTimerSet" && locIsChoosingHand) {
        timeLeft = MULLIGAN_SECONDS;
        // The guided client shows its hand: the moment to offer a skip of the lessons.
        if (parSide == 0)
            Guide();
    } else if (parCommand.name == "mulliganConfirm" && locIsChoosingHand) {
        KeepHand(parSide);
    } else if (parCommand.name == "turnTimerSet" && locIsActive && !std::exchange(isTurnTimerShown, true)) {
        // The turn starts with 90 + 60 = 150 seconds, and drops to 90 once the client shows its
        // timer. The flag in the condition lets this happen once a turn, and is touched only when
        // the sender is active.
        timeLeft = TURN_SECONDS;
    } else if (parCommand.name == "gameReply" && locIsActive) {
        Answer(parCommand.Text("gameObjectId"));
    } else if ((parCommand.name == "he" || parCommand.name == "hd") && locIsActive) {
        TellSide(1 - parSide, Line('~' + parCommand.name, parCommand.Number("id")));
    } else if (parCommand.name == "surrender") {
        Concede(parSide, "surrender");
    }
}

void Match::Tick(double parSeconds) {
    timeLeft -= parSeconds;
    botPause -= parSeconds;
    // One branch at most runs per call, so the simple opponent makes one play at a time.
    if (phase == Phase::MULLIGAN && timeLeft <= 0) {
        for (const int locSide : {0, 1})
            if (!sides[locSide].hasKeptHand)
                KeepHand(locSide);
    } else if (phase == Phase::PLAYING && setup.contestants[active].isBot && setup.doesBotYield &&
               (!IsGuiding() || turnCount > GUIDED_TURNS)) {
        // While the guide still has hints to give, the surrender waits until turn 13 at the
        // latest.
        Concede(active, "surrender");
    } else if (phase == Phase::PLAYING && setup.contestants[active].isBot && botPause <= 0) {
        // Set before the answer, so that the longer pause from BeginTurn stands if the answer ends
        // the turn.
        botPause = BOT_PAUSE;
        // Answer clears the choices and may use its parameter afterwards, hence the copy of the
        // text.
        Answer(QString(BestChoice().answer));
        if (askedAbout != GAME_ID)
            botPause = std::min(botPause, BOT_TARGET_PAUSE);
    } else if (phase == Phase::PLAYING && timeLeft <= 0) {
        TellSide(active, "~timeOver");
        EndTurn();
    } else if (phase == Phase::OVER && timeLeft <= 0) {
        phase = Phase::CLOSED;
        Tell("$stopGame", Named("isPractice", setup.isPractice));
    }
}

void Match::Start() {
    phase = Phase::MULLIGAN;
    timeLeft = MULLIGAN_SECONDS + GRACE_SECONDS;
    // Both clients must know the game, the players, the cells and the orbs before "$startGame";
    // the moves after it refer to them.
    for (const int locSide : {0, 1})
        Introduce(locSide);
    for (const int locSide : {0, 1}) {
        Show(*sides[locSide].orb, true);
        TellCounts(locSide);
    }
    Tell("$startGame");
    for (const int locSide : {0, 1}) {
        MoveZone(*sides[locSide].orb, "orb");
        Place(*sides[locSide].orb, board.OrbCell(locSide), "normal");
    }
    for (const int locSide : {0, 1}) {
        for (int locCount = 0; locCount < OPENING_HAND; ++locCount)
            Draw(locSide, "mulligan");
    }
    for (const int locSide : {0, 1})
        TellSide(locSide, Line("~mulligan", MULLIGAN_SECONDS, int(locSide == active)));
    // This comes last, since the second side to keep its hand starts the first turn. Nothing is
    // marked, so the simple opponent keeps all its cards.
    for (const int locSide : {0, 1})
        if (setup.contestants[locSide].isBot)
            KeepHand(locSide);
}

void Match::Introduce(int parSide) {
    const bool locIsQuest = setup.questId >= 0;
    QStringList locLines = setup.contestants[1 - parSide].accountLines;
    locLines << Line("*createGame", GAME_ID, locIsQuest ? "PVE" : "PVP", setup.gameMode, setup.gameId,
                     locIsQuest ? setup.questId : 0);
    for (const int locSide : {0, 1})
        locLines << Line("*createPlayer", PlayerId(locSide), setup.contestants[locSide].accountId, 0);
    locLines << Line("~iam", PlayerId(parSide));
    for (const Cell& locCell : board.cells) {
        const char* locName = locCell.kind == Cell::WELL  ? "*createQuorinLocation"
                              : locCell.kind == Cell::ORB ? "*createOrbLocation"
                                                          : "*createLocation";
        const QString locLine = Line(locName, locCell.id, locCell.column, locCell.row);
        // Plain cells belong to no side, so theirs is left out.
        locLines << (locCell.kind == Cell::PLAIN ? locLine : Line(locLine, PlayerId(locCell.side)));
    }
    for (const TurnAction& locAction : TURN_ACTIONS)
        locLines << Line("*createNaturalAbility", locAction.id, locAction.label, 0);
    // The ids told here are the ones that queries later offer as answers.
    locLines << Line("*createCancel", CANCEL_ID) << Line("*createSkip", END_TURN_ID);
    if (!setup.shore.isEmpty())
        locLines << Line("~pickShore", setup.shore);
    for (const QString& locLine : locLines)
        TellSide(parSide, locLine);
}

void Match::KeepHand(int parSide) {
    sides[parSide].hasKeptHand = true;
    if (parSide == 0)
        HideBubbles();
    // A copy, because the exchange changes the hand.
    for (Piece* locCard : std::vector(sides[parSide].hand)) {
        if (!locCard->isMarkedForMulligan)
            continue;
        // The card goes to the bottom of the deck before the new one is drawn from the top. The
        // deck is therefore not empty and no fatigue arises; with no other card left, the same one
        // comes back.
        MoveZone(*locCard, "deck");
        sides[parSide].deck.push_back(locCard);
        Draw(parSide, "mulligan");
    }
    // The side that keeps its hand first stops here, and the second carries on for both.
    if (!sides[1 - parSide].hasKeptHand)
        return;
    for (const int locSide : {0, 1}) {
        for (Piece* locCard : std::vector(sides[locSide].hand))
            MoveZone(*locCard, "hand");
    }
    Tell("~mulliganEnd");
    phase = Phase::PLAYING;
    // The second player is a turn behind, and gets this to make up for it.
    sides[1 - active].quorin = 2;
    // Gain serves the active side, so the other's quorin is set directly and its counts are told.
    // With the 3 of its first turn it then has 5.
    TellCounts(1 - active);
    BeginTurn(active);
}

void Match::BeginTurn(int parSide) {
    // Set first, as the gains, draws and choices below all go by the active side.
    active = parSide;
    hasUsedAction = isTurnTimerShown = false;
    timeLeft = TURN_SECONDS + GRACE_SECONDS;
    botPause = 3 * BOT_PAUSE;
    Tell("#Turn");
    Tell("~newTurn", PlayerId(active), ++turnCount);
    // An emptied well gets 1 again, and a full one does not pile up. This comes before the harvest
    // below, so a creature that stays beside a well collects at the start of each of its owner's
    // turns.
    for (Cell& locCell : board.cells)
        if (locCell.kind == Cell::WELL && locCell.quorin == 0)
            Tell("#CreateQuorin", GAME_ID, locCell.id, locCell.quorin = 1);
    Gain(GAME_ID, QUORIN_PER_TURN);
    // The player who begins draws no card on the first turn.
    if (turnCount > 1)
        Draw(active);

    for (Piece* locCreature : OnBoard(active, "CREATURE")) {
        locCreature->hasMoved = locCreature->hasAttacked = false;
        if (std::exchange(locCreature->isResting, false))
            Tell("~hasSummoningSickness", locCreature->id, false);
        Harvest(*locCreature);
    }
    // Nobody is asked for a target here, so effects that need one do nothing.
    for (Piece* locStructure : OnBoard(active, "STRUCTURE"))
        if (locStructure->rules->trigger == "turnStart")
            Resolve(*locStructure, nullptr);
    BuryTheDead();
    // Fatigue may have ended the match during this very start, and then no query may follow.
    if (IsOver())
        return;
    Tell("~setTurnTimer", TURN_SECONDS);
    Ask(GAME_ID, TurnChoices());
}

void Match::EndTurn() {
    if (active == 0)
        HideBubbles();
    // Withdraws the open query, so that a reply arriving late finds nothing.
    choices.clear();
    BeginTurn(1 - active);
}

void Match::Concede(int parSide, const QString& parMotive) {
    if (IsOver())
        return;
    // While the match waits, the clients have not been told of the orbs yet.
    if (phase != Phase::WAITING)
        Tell("#OrbDestroy", GAME_ID, sides[parSide].orb->id);
    Finish(1 - parSide, parMotive);
}

void Match::Finish(int parWinner, const QString& parMotive) {
    // The phase and the winner are set before anyone is told, so `onOver` sees a finished match.
    // Tick sends "$stopGame" once the 5 seconds set here have run out.
    phase = Phase::OVER;
    winner = parWinner;
    timeLeft = END_PANEL_SECONDS;
    choices.clear();
    Tell("#GameOver");
    Tell("$victory", setup.contestants[winner].accountId, parMotive);
    if (onOver)
        onOver(*this);
}

} // namespace standin
