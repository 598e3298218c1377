#pragma once

#include "standin/StandIn.h"

namespace standin {

/// The solo campaign: the prologue, three quest lanes of which one opens only later, an act that is bought, quests
/// played again, and puzzles. Every quest is against the simple opponent, who gives up at once.
class SoloArea : public Area {
public:
    /// The act that has a price, and its market item.
    static constexpr int PAID_ACT = 20;
    static constexpr qint64 PAID_ACT_ITEM = 121;
    static constexpr int PAID_ACT_COINS = 500;
    static constexpr int LAST_PROLOGUE_QUEST = 5;

    explicit SoloArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    /// Records the quest and moves its lane on; the client is told at once.
    void OnQuestWon(Account& parAccount, int parQuestId);
    /// Answers the offer, made in an account's first match, to skip the lessons. As the offer says, a skip passes over
    /// the rest of the prologue too.
    void AnswerSkipOffer(Account& parAccount, bool parIsSkipped);
    /// What lane `parLaneId` holds for the account now: its quest or act, and whether it is locked or done.
    std::pair<int, QString> LaneOf(const Account& parAccount, int parLaneId) const;

    /// The experience and coins that winning the quest pays; none for a quest that the campaign lacks.
    std::pair<int, int> RewardOf(int parQuestId) const {
        return {quests.value(parQuestId).xp, quests.value(parQuestId).coins};
    }

private:
    struct Quest {
        QString type;
        QString character;
        /// What a win pays, as the quest's tile shows it.
        int xp = 0;
        int coins = 0;
        /// The avatar that the quest's character wears.
        int opponentAvatar = 0;
    };
    struct Lane {
        QString actName;
        QList<int> steps;
        /// The quest whose win opens the lane; 0 for none.
        int opensAfter = 0;
    };

    void StartQuest(Connection& parClient, Account& parAccount, const Command& parCommand);
    void OpenAct(Account& parAccount, int parActId);
    void Complete(Account& parAccount, int parQuestId);
    void SendLanes(Account& parAccount);
    /// The solo objectives, which follow the quests won in the campaign.
    QStringList ObjectiveLines(const Account& parAccount) const;
    QString LaneLine(const Account& parAccount, int parLaneId) const;
    const QList<Lane>& LanesOf(const Account& parAccount) const;
    bool IsAct(int parQuestId) const { return quests.value(parQuestId).type == "Act"; }

    QMap<int, Quest> quests;
    QList<Lane> prologue;
    QList<Lane> campaign;
};

} // namespace standin
