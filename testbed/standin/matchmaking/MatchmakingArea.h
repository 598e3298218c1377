#pragma once

#include "standin/StandIn.h"
#include "standin/game/Match.h"

#include <list>

namespace standin {

/// Finds opponents: two players that search are paired, and one alone gets the simple opponent after a few
/// seconds. Solo, practice and quest games go straight to the simple opponent. It also keeps the ranked ladder.
class MatchmakingArea : public Area {
public:
    explicit MatchmakingArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    void OnSignOut(Account& parAccount) override;
    void Tick(double parSeconds) override;

    /// Whether the account is in the queue.
    bool IsSearching(qint64 parAccountId) const;

    double secondsBeforeTheBot = 4;
    /// Tells the humans, who then each accept the match.
    void Found(MatchSetup parSetup, const QString& parRankedMode);
    /// `parAdjust` may change the match before it is offered.
    void StartAgainstBot(Account& parAccount, const QString& parGameMode, int parQuestId, bool parIsPractice,
                         const std::function<void(MatchSetup&)>& parAdjust = {});

private:
    struct Search {
        qint64 accountId;
        QString pvpMode;
        QString rankedMode;
        double seconds = 0;
    };
    /// A match that is found, waiting for its humans to accept it.
    struct Pending {
        MatchSetup setup;
        QList<qint64> waitingFor;
        QString rankedMode;
    };

    /// The figures of the home screen, as they stand.
    QStringList Figures() const;
    void LeaveEarlierMatch(const Account& parAccount);
    void StartSearch(Connection& parClient, Account& parAccount, const Command& parCommand);
    void StopSearch(Account& parAccount, const Command& parCommand);
    void Accept(Account& parAccount);
    void Open(Pending& parPending);
    void OnOver(const Match& parMatch, const QString& parRankedMode);
    /// Levels gained on the way, and the client told how its bar moved.
    void GiveExperience(Account& parAccount, int parExperience);
    /// A Riridud match is played with the run's deck.
    CardCounts DeckOf(Account& parAccount, const QString& parGameMode = {}) const;

    std::vector<Search> queue;
    std::list<Pending> pending;
    QSet<qint64> signedIn;
    double secondsSinceFigures = 0;
};

} // namespace standin
