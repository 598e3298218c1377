/*
 * Brings players to their matches and settles the results. A search waits in the queue until Tick
 * pairs it with another of its mode or, after secondsBeforeTheBot, with a bot; solo and practice
 * games skip the queue. All these ways meet in Found, which parks the setup in pending and tells
 * the humans, and Accept opens the match once each of them has answered. Open hooks OnOver to the
 * match, and that is where ladder, experience, quests and coins are updated and the accounts
 * saved.
 */
#include "standin/matchmaking/MatchmakingArea.h"

#include "standin/game/GameArea.h"
#include "standin/world/DailyArea.h"
#include "standin/world/ProgressArea.h"
#include "standin/world/Records.h"
#include "standin/world/RiridudArea.h"
#include "standin/world/SocialArea.h"
#include "standin/world/SoloArea.h"

namespace standin {
namespace {

// Here stars is how many a rank of the league holds before one more win leads to the next rank,
// and maxRank is the league's worst rank, the one with the highest number.
struct League {
    const char* name;
    int stars;
    int maxRank;
};
/// The top league first: rank 0 is the best.
constexpr League LEAGUES[]{{"Sovereign", 0, 0}, {"Sapphire", 5, 5}, {"Jade", 5, 10},
                           {"Gold", 4, 15},     {"Silver", 3, 20},  {"Bronze", 3, 25}};
constexpr int WORST_RANK = 25;
/// Where a player who reaches the top league comes in.
constexpr int FIRST_TOP_LEAGUE_POSITION = 50;
constexpr int XP_FOR_A_WIN = 60;
constexpr int XP_FOR_A_LOSS = 25;
constexpr int COINS_FOR_A_WIN = 50;
constexpr double SECONDS_BETWEEN_FIGURES = 30;
constexpr int XP_STEP_PER_LEVEL = 100;
// The game mode of the matches of a Riridud run.
constexpr auto RIRIDUD = "ARENA";

// Takes the first league whose maxRank reaches the rank, so LEAGUES must stay sorted by rising
// maxRank. Rank 7 passes over 0 and 5 and stops at 10, which gives 5 stars. A rank beyond the last
// league gives 0.
int StarsOfRank(int parRank) {
    for (const League& locLeague : LEAGUES)
        if (parRank <= locLeague.maxRank)
            return locLeague.stars;
    return 0;
}

/// The simple opponent of a ranked search stands where the player does on the ladder, just below in the top league.
Contestant RankedBot(const Contestant& parBot, const Account& parPlayer) {
    Contestant locBot = parBot;
    const qint64 locRank = parPlayer.Number("constructedRank");
    QMap<QString, QString> locFields{
        {"userName", "Iskra"}, {"constructedRank", QString::number(locRank)}, {"constructedStars", "0"}};
    // Only rank 0 has a position. A player at 50 meets a bot at 51; one whose position is still 0
    // counts as 1 and meets a bot at 2.
    if (locRank == 0)
        locFields["constructedGodRank"] =
            QString::number(std::max<qint64>(1, parPlayer.Number("constructedGodRank")) + 1);
    locBot.accountLines = {RecordLine("ACCOUNT", 0, "opponent", locFields)};
    return locBot;
}

} // namespace

MatchmakingArea::MatchmakingArea(StandIn& parServer) : Area(parServer) {
    // The handlers capture this area, so it has to live as long as the server can call them.
    server.On("startFindGame", std::bind_front(&MatchmakingArea::StartSearch, this));
    server.On("stopFindGame", [this](Connection&, Account& parAccount, const Command& parCommand) {
        StopSearch(parAccount, parCommand);
    });
    // A quest id of -1 means that the match belongs to no quest; later code tests for questId >=
    // 0.
    server.On("startSoloGame", [this](Connection&, Account& parAccount, const Command&) {
        StartAgainstBot(parAccount, "SOLO_SKIRMISH", -1, false);
    });
    server.On("startPracticeGame", [this](Connection&, Account& parAccount, const Command&) {
        StartAgainstBot(parAccount, "PRACTICE", -1, true);
    });
    server.On("gameAccepted", [this](Connection&, Account& parAccount, const Command&) { Accept(parAccount); });
    server.On("pickDeck", [this](Connection&, Account& parAccount, const Command& parCommand) {
        // A classic pick is stored only if the account owns a deck with that id; otherwise the
        // earlier pick stands.
        if (parCommand.Text("mode") == "tournamentSignUp")
            server.Get<SocialArea>().SignUpForTournament(parAccount, parCommand);
        else if (parCommand.Text("mode") == "classic" && parAccount.FindDeck(parCommand.Number("deckId")))
            server.SetField(parAccount, "pickedDeckId", parCommand.Text("deckId"));
    });
}

void MatchmakingArea::OnSignIn(Connection& parClient, Account& parAccount) {
    for (const League& locLeague : LEAGUES)
        parClient.Send(Line("$setRankValues", Named("name", locLeague.name), Named("stars", locLeague.stars),
                            Named("maxRank", locLeague.maxRank)));
    // The account is added before Figures runs, so that the number of connected players sent to it
    // includes itself.
    signedIn.insert(parAccount.id);
    for (const QString& locFigure : Figures())
        parClient.Send(locFigure);
}

// Builds one $homeStat line per figure from the present state. The two constructed figures split
// the queue by ranked mode, while the arena figure adds both kinds. The average duration is not
// measured: it is the wait before a bot steps in, cut to whole seconds.
QStringList MatchmakingArea::Figures() const {
    const auto locSearching = [this](const char* parMode, bool parIsRanked) {
        return int(std::ranges::count_if(queue, [&](const Search& parSearch) {
            return parSearch.pvpMode == parMode && (parSearch.rankedMode == "COMPETITIVE") == parIsRanked;
        }));
    };
    const std::pair<const char*, int> locFigures[] = {
        {"nbConnected", int(signedIn.size())},
        {"nbGames", server.Get<GameArea>().OpenMatchCount()},
        {"findingConstructed", locSearching("CONSTRUCTED", true)},
        {"findingClassic", locSearching("CONSTRUCTED", false)},
        {"findingArena", locSearching("ARENA", false) + locSearching("ARENA", true)},
        {"averageFindGameDuration", int(secondsBeforeTheBot)},
    };
    QStringList locLines;
    for (const auto& [locName, locValue] : locFigures)
        locLines << Line("$homeStat", Named("name", locName), Named("value", locValue));
    return locLines;
}

void MatchmakingArea::OnSignOut(Account& parAccount) {
    signedIn.remove(parAccount.id);
    std::erase_if(queue, [&](const Search& parSearch) { return parSearch.accountId == parAccount.id; });
}

bool MatchmakingArea::IsSearching(qint64 parAccountId) const {
    return std::ranges::count(queue, parAccountId, &Search::accountId) > 0;
}

// Falls back step by step: the deck of a current Riridud run, the picked deck, the account's first
// deck, and a green deck made on the spot for an account that has none. A picked id that no longer
// matches a deck therefore does no harm.
CardCounts MatchmakingArea::DeckOf(Account& parAccount, const QString& parGameMode) const {
    if (parGameMode == RIRIDUD && server.Get<RiridudArea>().HasRun(parAccount))
        return server.Get<RiridudArea>().MatchDeckOf(parAccount);
    if (const Deck* locDeck = parAccount.FindDeck(parAccount.Number("pickedDeckId")))
        return locDeck->cards;
    return parAccount.decks.isEmpty() ? server.cards.MakeDeck({"green"}) : parAccount.decks.first().cards;
}

void MatchmakingArea::LeaveEarlierMatch(const Account& parAccount) {
    // A player who asks for a new match has given up the one that they dropped.
    if (Match* locMatch = server.Get<GameArea>().MatchOf(parAccount.id); locMatch && !locMatch->IsOver())
        locMatch->Concede(locMatch->setup.contestants[0].accountId == parAccount.id ? 0 : 1, "disconnection");
}

void MatchmakingArea::StartSearch(Connection& parClient, Account& parAccount, const Command& parCommand) {
    const QString locMode = parCommand.Text("pvpMode");
    LeaveEarlierMatch(parAccount);
    // A solo run never enters the queue: the client gets the same confirmation as for a search,
    // and the bot match follows at once.
    if (locMode == RIRIDUD && server.Get<RiridudArea>().IsSoloRun(parAccount)) {
        parClient.Send(Line("$confirmFindGame", Named("gameMode", locMode)));
        return StartAgainstBot(parAccount, RIRIDUD, -1, false);
    }
    // One account may have only one entry, or Tick could pair the player with themselves. A
    // repeated request is still confirmed.
    if (!IsSearching(parAccount.id))
        queue.push_back({parAccount.id, locMode, parCommand.Text("rankedMode")});
    parClient.Send(Line("$confirmFindGame", Named("gameMode", locMode)));
}

void MatchmakingArea::StopSearch(Account& parAccount, const Command&) {
    std::erase_if(queue, [&](const Search& parSearch) { return parSearch.accountId == parAccount.id; });
}

// Ends whatever the player was doing before, match or search, so that Tick can't find them a
// second opponent meanwhile. parAdjust, if given, changes the finished setup just before Found
// takes it, so it can replace the deck or the bot chosen here.
void MatchmakingArea::StartAgainstBot(Account& parAccount, const QString& parGameMode, int parQuestId,
                                      bool parIsPractice, const std::function<void(MatchSetup&)>& parAdjust) {
    LeaveEarlierMatch(parAccount);
    StopSearch(parAccount, {});
    MatchSetup locSetup{.contestants = {GameArea::Human(parAccount, DeckOf(parAccount, parGameMode)),
                                        GameArea::Bot("Iskra", server.cards.MakeDeck({"red", "blue"}))},
                        .gameMode = parGameMode,
                        .questId = parQuestId,
                        .isPractice = parIsPractice};
    if (parAdjust)
        parAdjust(locSetup);
    Found(std::move(locSetup), "NONE");
}

// Doesn't start the match: it stores the setup and announces it to each human. For Riridud the
// banned land is written here, after any parAdjust, so the run's value wins.
void MatchmakingArea::Found(MatchSetup parSetup, const QString& parRankedMode) {
    // A Riridud run bans one land from its player's matches.
    if (parSetup.gameMode == RIRIDUD)
        for (Contestant& locContestant : parSetup.contestants)
            if (const Account* locAccount = server.accounts.Find(locContestant.accountId);
                locAccount && !locContestant.isBot)
                locContestant.bannedLand = server.Get<RiridudArea>().RunOf(*locAccount)["banned"].toString();
    Pending& locPending = pending.emplace_back(Pending{std::move(parSetup), {}, parRankedMode});
    for (const Contestant& locContestant : locPending.setup.contestants) {
        // A bot never answers, so it must not be waited for; against a bot the player's own
        // acceptance is enough.
        if (locContestant.isBot)
            continue;
        locPending.waitingFor.append(locContestant.accountId);
        // Anything but COMPETITIVE, including the NONE of games started directly against a bot, is
        // shown to the client as CASUAL.
        const bool locIsRanked = parRankedMode == "COMPETITIVE";
        server.SendTo(locContestant.accountId,
                      Line("$setRankedMode", Named("me", locIsRanked ? "COMPETITIVE" : "CASUAL"),
                           Named("him", locIsRanked ? "COMPETITIVE" : "CASUAL")));
        server.SendTo(locContestant.accountId,
                      locPending.setup.questId >= 0
                          ? Line("$opponentFound", Named("questModelId", locPending.setup.questId))
                          : Line("$opponentFound"));
    }
}

void MatchmakingArea::Accept(Account& parAccount) {
    // removeAll returns how many entries it took out, so a match opens only on the acceptance that
    // empties its list. With two humans the first answer leaves one id and the second opens the
    // match; a repeated answer removes nothing. The loop must end after erase, which invalidates
    // the iterator.
    for (auto locPending = pending.begin(); locPending != pending.end(); ++locPending)
        if (locPending->waitingFor.removeAll(parAccount.id) && locPending->waitingFor.isEmpty()) {
            Open(*locPending);
            pending.erase(locPending);
            return;
        }
}

void MatchmakingArea::Open(Pending& parPending) {
    Match& locMatch = server.Get<GameArea>().Open(parPending.setup);
    // The ranked mode is copied into the callback because Accept erases the pending entry right
    // after this, long before the match ends.
    locMatch.onOver = [this, locRankedMode = parPending.rankedMode](const Match& parMatch) {
        OnOver(parMatch, locRankedMode);
    };
}

// Adds experience and carries the surplus over, through several levels if need be. At level 3 with
// 80 of 100, a gain of 60 makes 140: 100 is taken off, leaving 40 of 200 at level 4. The client
// gets the old and new values together, and OfferLevels is called even when the level stayed the
// same.
void MatchmakingArea::GiveExperience(Account& parAccount, int parExperience) {
    const int locOldLevel = int(parAccount.Number("level"));
    const int locOldXp = int(parAccount.Number("levelXp"));
    // A stored threshold of zero or less counts as 1.
    const int locOldNext = std::max(1, int(parAccount.Number("nextLevelXp")));
    int locLevel = locOldLevel;
    int locXp = locOldXp + parExperience;
    int locNext = locOldNext;
    // Each level asks a little more than the one before.
    while (locXp >= locNext) {
        locXp -= locNext;
        ++locLevel;
        locNext += XP_STEP_PER_LEVEL;
    }
    server.SetField(parAccount, "levelXp", QString::number(locXp));
    server.SetField(parAccount, "nextLevelXp", QString::number(locNext));
    if (locLevel != locOldLevel)
        server.SetField(parAccount, "level", QString::number(locLevel));
    server.SendTo(parAccount.id, Line("$levelXpState", Named("oldLevel", locOldLevel), Named("oldLevelXp", locOldXp),
                                      Named("oldNextLevelXp", locOldNext), Named("newLevel", locLevel),
                                      Named("newLevelXp", locXp), Named("newNextLevelXp", locNext)));
    server.Get<ProgressArea>().OfferLevels(parAccount, locOldLevel, locLevel);
}

// Runs once for each match that ends and handles both sides separately, skipping bots and accounts
// that can't be found. A side that isn't the winner is treated as having lost.
void MatchmakingArea::OnOver(const Match& parMatch, const QString& parRankedMode) {
    for (int locSide : {0, 1}) {
        const Contestant& locContestant = parMatch.setup.contestants[locSide];
        Account* locAccount = locContestant.isBot ? nullptr : server.accounts.Find(locContestant.accountId);
        if (!locAccount)
            continue;
        const bool locHasWon = parMatch.Winner() == locSide;
        if (parMatch.setup.gameMode == RIRIDUD)
            server.Get<RiridudArea>().OnMatchOver(*locAccount, locHasWon);
        if (locHasWon && parMatch.setup.questId >= 0)
            server.Get<SoloArea>().OnQuestWon(*locAccount, parMatch.setup.questId);
        // A Riridud run's matches count for the run, never for the ladder of constructed decks.
        if (parRankedMode == "COMPETITIVE" && parMatch.setup.gameMode != RIRIDUD) {
            // The old values are kept because $rankState reports them beside the new ones after
            // the fields are overwritten.
            const int locOldRank = int(locAccount->Number("constructedRank"));
            const int locOldStars = int(locAccount->Number("constructedStars"));
            int locRank = locOldRank;
            int locStars = locOldStars + (locHasWon ? 1 : -1);
            // The star limit is that of the rank before the match. At rank 16 with 3 stars, a win
            // makes 4, more than Silver's 3, and leads to rank 15 with 0 stars. At rank 15 with 0
            // stars, a loss makes -1 and leads to rank 16 with its full 3 stars. At rank 25 there
            // is nothing below, so the stars stay at 0.
            if (locStars > StarsOfRank(locRank) && locRank > 0)
                std::tie(locRank, locStars) = std::pair(locRank - 1, 0);
            else if (locStars < 0)
                std::tie(locRank, locStars) =
                    locRank < WORST_RANK ? std::pair(locRank + 1, StarsOfRank(locRank + 1)) : std::pair(locRank, 0);
            if (locRank == 0) {
                // The top league ranks by position: a win moves one place up, a loss one down.
                const int locOldPosition = locOldRank == 0 ? int(locAccount->Number("constructedGodRank")) : 0;
                // A player who just came up from rank 1 has no old position and enters at 50. A
                // win from 50 gives 49, and position 1 is the limit.
                const int locPosition =
                    locOldPosition > 0 ? std::max(1, locOldPosition + (locHasWon ? -1 : 1)) : FIRST_TOP_LEAGUE_POSITION;
                // On entry there is no earlier position, so the new one is stored as the previous
                // one too.
                server.SetField(*locAccount, "previousConstructedGodRank",
                                QString::number(locOldPosition > 0 ? locOldPosition : locPosition));
                server.SetField(*locAccount, "constructedGodRank", QString::number(locPosition));
                locStars = 0;
            }
            server.SetField(*locAccount, "constructedRank", QString::number(locRank));
            server.SetField(*locAccount, "constructedStars", QString::number(locStars));
            server.SendTo(locAccount->id, Line("$rankState", Named("gameMode", "CONSTRUCTED"),
                                               Named("oldRank", locOldRank), Named("newRank", locRank),
                                               Named("oldStarsCount", locOldStars), Named("newStarsCount", locStars),
                                               Named("reason", locHasWon ? "RANK_STAR_VICTORY" : "RANK_STAR_DEFEAT")));
        }
        // Experience and rewards go out before the match is stopped. A quest pays what its tile promises.
        const bool locIsQuest = parMatch.setup.questId >= 0;
        // The pair holds experience, then coins. Both are meant for a win: a loss gives
        // XP_FOR_A_LOSS, in a quest as elsewhere, and no coins.
        const auto [locXp, locCoins] = locIsQuest ? server.Get<SoloArea>().RewardOf(parMatch.setup.questId)
                                                  : std::pair(XP_FOR_A_WIN, COINS_FOR_A_WIN);
        GiveExperience(*locAccount, locHasWon ? locXp : XP_FOR_A_LOSS);
        DailyArea& locDaily = server.Get<DailyArea>();
        locDaily.Progress(*locAccount, "PLAY_GAMES");
        if (const int locPlayed = parMatch.CardsPlayed(locSide); locPlayed > 0)
            locDaily.Progress(*locAccount, "PLAY_CARDS", locPlayed);
        if (locHasWon)
            locDaily.Progress(*locAccount, "WIN_GAMES");
        // Practice matches pay no coins, though they do give experience and count for the daily
        // progress above.
        if (locHasWon && !parMatch.setup.isPractice && locCoins > 0) {
            server.SetField(*locAccount, "coins", QString::number(locAccount->Number("coins") + locCoins));
            server.SendTo(locAccount->id, Line("$coinReward", Named("quantity", locCoins), Named("source", "victory")));
        }
    }
    // One save after the loop covers the changes to both accounts.
    server.accounts.Save();
}

// Called with the seconds since the last call. It sends the figures when due, ages the searches,
// then makes at most one match: a pair of players if there is one, otherwise a bot match.
void MatchmakingArea::Tick(double parSeconds) {
    if ((secondsSinceFigures += parSeconds) >= SECONDS_BETWEEN_FIGURES) {
        secondsSinceFigures = 0;
        const QStringList locFigures = Figures();
        // A match has the screen to itself.
        for (const qint64 locAccountId : std::as_const(signedIn))
            if (!server.Get<GameArea>().MatchOf(locAccountId))
                for (const QString& locFigure : locFigures)
                    server.SendTo(locAccountId, locFigure);
    }
    for (Search& locSearch : queue)
        locSearch.seconds += parSeconds;
    // The two that have waited longest, in one mode, play each other.
    for (auto locFirst = queue.begin(); locFirst != queue.end(); ++locFirst) {
        // New searches join at the back, so going from the front favours the longest wait. Only
        // pvpMode has to agree; ranked and casual players can meet.
        const auto locSecond = std::find_if(
            locFirst + 1, queue.end(), [&](const Search& parSearch) { return parSearch.pvpMode == locFirst->pvpMode; });
        Account* locOne = server.accounts.Find(locFirst->accountId);
        Account* locOther = locSecond != queue.end() ? server.accounts.Find(locSecond->accountId) : nullptr;
        if (locOne && locOther) {
            MatchSetup locSetup{.contestants = {GameArea::Human(*locOne, DeckOf(*locOne, locFirst->pvpMode)),
                                                GameArea::Human(*locOther, DeckOf(*locOther, locFirst->pvpMode))},
                                .gameMode = locFirst->pvpMode == RIRIDUD ? RIRIDUD : "CONSTRUCTED"};
            // The match counts for the ladder only if both asked for that; one casual player makes
            // it casual. This has to be read before the entries are erased.
            const QString locRanked = locFirst->rankedMode == "COMPETITIVE" && locSecond->rankedMode == "COMPETITIVE"
                                          ? "COMPETITIVE"
                                          : "CASUAL";
            // The later entry goes first, since erasing the earlier one would shift it and spoil
            // its iterator.
            queue.erase(locSecond);
            queue.erase(locFirst);
            Found(std::move(locSetup), locRanked);
            return;
        }
    }
    // One who waits alone gets the simple opponent.
    for (auto locSearch = queue.begin(); locSearch != queue.end(); ++locSearch)
        if (locSearch->seconds >= secondsBeforeTheBot) {
            Account* locAccount = server.accounts.Find(locSearch->accountId);
            // Both modes are copied because the entry is erased before they are used. The erase
            // happens even if the account can't be found, so such a search doesn't stay at the
            // front for good.
            const QString locRanked = locSearch->rankedMode;
            const QString locMode = locSearch->pvpMode == RIRIDUD ? RIRIDUD : "CONSTRUCTED";
            queue.erase(locSearch);
            if (locAccount) {
                MatchSetup locSetup{.contestants = {GameArea::Human(*locAccount, DeckOf(*locAccount, locMode)),
                                                    GameArea::Bot("Iskra", server.cards.MakeDeck({"red", "blue"}))},
                                    .gameMode = locMode};
                // A ranked search stays ranked against the bot, so its result moves the player on
                // the ladder; the bot gets a matching rank to show.
                if (locRanked == "COMPETITIVE")
                    locSetup.contestants[1] = RankedBot(locSetup.contestants[1], *locAccount);
                Found(std::move(locSetup), locRanked == "COMPETITIVE" ? "COMPETITIVE" : "CASUAL");
            }
            // The iterator is no longer valid after the erase; others who have waited long enough
            // get their bot in later calls.
            return;
        }
}

} // namespace standin
