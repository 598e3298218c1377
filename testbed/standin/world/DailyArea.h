#pragma once

#include "standin/StandIn.h"

namespace standin {

/// The daily welcome grids, the daily quests with their reroll and progress, and the gold miner's annuity.
/// A day starts at the first sign-in on a new calendar day (UTC).
class DailyArea : public Area {
public:
    struct Cell {
        QString reward;
        int amount;
    };
    /// The server's copy of the grids that the client packages, in the order they follow each other.
    static const QList<std::pair<QString, QList<Cell>>> GRIDS;

    explicit DailyArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    /// Counts one step on the account's active quests of that type, and tells the client.
    void Progress(Account& parAccount, const QString& parQuestType, int parSteps = 1) {
        Count(parAccount, parQuestType, parSteps);
        PayCompleted(parAccount);
    }
    /// Counts the steps towards the active quests of that kind, without paying those that are done.
    void Count(Account& parAccount, const QString& parQuestType, int parSteps = 1);
    /// Completes and pays each active quest that has reached its objective.
    void PayCompleted(Account& parAccount);
    /// For tests: the next sign-in starts a new day.
    void ForgetDay(Account& parAccount);

private:
    /// Made with the sample data on first use; written back through `extra`.
    QJsonObject Daily(Account& parAccount);
    void StartDay(Account& parAccount);
    void GiveCell(Account& parAccount, const Cell& parCell);
    /// Lets the change alter each of the account's active quests, and keeps what it did.
    void ChangeActiveQuests(Account& parAccount, const std::function<void(QJsonObject&)>& parChange);
    QJsonObject NewQuest(Account& parAccount, int parQuestId, const QString& parSource = "DAILY");
    QString QuestLine(const QJsonObject& parQuest) const;
    void Reroll(Connection& parClient, Account& parAccount, const Command& parCommand);
    void ClaimAnnuity(Connection& parClient, Account& parAccount, const Command& parCommand);
};

} // namespace standin
