/*
 * Gives each account its welcome grid, daily quests and gold miner days, and pays what they earn.
 * The quests, the last day started and the ids still to be announced live in one JSON object under
 * the account's `extra`, while the grid's place, the reroll flag and the annuity counters are
 * plain account fields. Sign-in creates that state if needed, starts a day when the stored date is
 * not today's, and then sends the result. Later progress is counted and paid through
 * ChangeActiveQuests. Each method works on a copy of the JSON object, so a change lasts only once
 * it is written back.
 */
#include "standin/world/DailyArea.h"

#include "standin/world/Records.h"
#include "standin/world/ShopArea.h"

#include <QDate>
#include <QJsonArray>

namespace standin {
namespace {

constexpr auto KEY = "daily";
// Both grids in GRIDS must have exactly this many cells, because StartDay moves on to the next
// grid by this number and not by the grid's own length.
constexpr int GRID_SIZE = 15;
constexpr int COINS_PER_MINER_DAY = 40;

// `rewardType` uses the same names as a grid cell, so that GiveCell can pay both. `rewardParam` is
// the amount as text, and PayCompleted turns it into a number.
struct QuestDefinition {
    int questId;
    QString questType;
    int objective;
    QString rewardType;
    QString rewardParam;
};

/// What a day may bring; the first three are what a new account starts with.
const QList<QuestDefinition> QUESTS{
    {1, "WIN_GAMES", 2, "COIN", "60"},      {3, "OPEN_CHESTS", 3, "BLUE_CHEST", "1"},
    {2, "PLAY_GAMES", 3, "DUST", "40"},     {4, "PLAY_CARDS", 20, "COIN", "80"},
    {5, "WIN_GAMES", 4, "PINK_CHEST", "1"}, {6, "INVITE_FRIENDS", 2, "COIN", "100"},
};
// This quest must stay last in QUESTS: StartDay draws replacements from the first five entries
// only, which keeps the invitation out of the daily rotation.
constexpr int INVITE_QUEST = 6;
// The kinds that a reroll may bring. INVITE_FRIENDS is left out, since that quest belongs to an
// event.
const QStringList DAILY_QUEST_TYPES{"WIN_GAMES", "OPEN_CHESTS", "PLAY_GAMES", "PLAY_CARDS"};

QString Today() {
    return QDate::currentDate().toString(Qt::ISODate);
}

// The reference points into the constant list, so it stays valid. An unknown id throws, as ids
// come from this file's own tables or from quests made from them.
const QuestDefinition& DefinitionOf(int parQuestId) {
    const auto locFound = std::ranges::find(QUESTS, parQuestId, &QuestDefinition::questId);
    if (locFound == QUESTS.end())
        throw std::logic_error("no such quest");
    return *locFound;
}

} // namespace

// The order matters: after the last cell of one grid comes the first cell of the next, and the
// last grid leads back to the first. A reward name that GiveCell does not know would give nothing.
const QList<std::pair<QString, QList<DailyArea::Cell>>> DailyArea::GRIDS{
    {"tide",
     {{"COIN", 50},
      {"DUST", 30},
      {"COIN", 75},
      {"BLUE_CHEST", 1},
      {"GEM", 10},
      {"COIN", 100},
      {"DUST", 60},
      {"ARENA_TICKET_FRAGMENT", 20},
      {"COIN", 125},
      {"BLUE_CHEST", 2},
      {"GEM", 20},
      {"DUST", 90},
      {"COIN", 150},
      {"GOLD_MINER", 3},
      {"PINK_CHEST", 1}}},
    {"ember",
     {{"COIN", 80},
      {"DUST", 40},
      {"GEM", 10},
      {"COIN", 100},
      {"BLUE_CHEST", 1},
      {"DUST", 80},
      {"COIN", 120},
      {"GEM", 15},
      {"ARENA_TICKET_FRAGMENT", 30},
      {"COIN", 150},
      {"BLUE_CHEST", 2},
      {"DUST", 120},
      {"GEM", 25},
      {"COIN", 200},
      {"PINK_CHEST", 1}}},
};

DailyArea::DailyArea(StandIn& parServer) : Area(parServer) {
    server.On("rerollDailyQuest", std::bind_front(&DailyArea::Reroll, this));
    server.On("claimAnnuity", std::bind_front(&DailyArea::ClaimAnnuity, this));
}

// Returns a copy, so a caller that changes it must store it in `extra` again. Starting fields are
// filled in only where the account has none, which lets an account prepared with its own values
// keep them.
QJsonObject DailyArea::Daily(Account& parAccount) {
    if (parAccount.extra.contains(KEY))
        return parAccount.extra[KEY].toObject();
    // A new account: the first grid, three quests and the invitation event's quest, and the gold miner's first days.
    for (const auto& [locField, locValue] :
         std::initializer_list<std::pair<QString, QString>>{{"dailyRewardGridId", GRIDS.first().first},
                                                            {"dailyRewardGridPosition", "0"},
                                                            {"canRerollDailyQuests", "True"},
                                                            {"oneMonthAnnuityDaysLeft", "28"},
                                                            {"annuityDueDays", "2"}})
        if (!parAccount.fields.contains(locField))
            parAccount.fields[locField] = locValue;
    QJsonArray locQuests;
    QJsonArray locNew;
    for (const int locQuestId : {1, 3, 2}) {
        locQuests.append(NewQuest(parAccount, locQuestId));
        locNew.append(locQuests.last().toObject()["id"]);
    }
    // The invitation's id is not added to `newQuests`, so its record is sent but no $newDailyQuest
    // announces it.
    locQuests.append(NewQuest(parAccount, INVITE_QUEST, "COMMUNITY_EVENT"));
    // There is no `day` here on purpose: its absence is how StartDay recognises the account's
    // first day.
    const QJsonObject locDaily{{"quests", locQuests}, {"newQuests", locNew}};
    parAccount.extra[KEY] = locDaily;
    return locDaily;
}

// Copies the definition into the quest, so a stored quest keeps its objective and reward even if
// QUESTS changes. The id is new each time, which tells apart two quests made from the same
// definition.
QJsonObject DailyArea::NewQuest(Account&, int parQuestId, const QString& parSource) {
    const QuestDefinition& locDefinition = DefinitionOf(parQuestId);
    return {{"id", server.accounts.NewId()},
            {"questId", locDefinition.questId},
            {"questType", locDefinition.questType},
            {"objective", locDefinition.objective},
            {"progression", 0},
            {"rewardType", locDefinition.rewardType},
            {"rewardParam", locDefinition.rewardParam},
            {"source", parSource},
            {"status", "ACTIVE"}};
}

// Numbers and texts both pass through QVariant to become text, so an objective of 2 is sent as
// "2". `isPaid` is not among the names and stays on the server.
QString DailyArea::QuestLine(const QJsonObject& parQuest) const {
    QMap<QString, QString> locFields;
    for (const char* locName :
         {"questId", "questType", "objective", "progression", "rewardType", "rewardParam", "source", "status"})
        locFields[locName] = parQuest[locName].toVariant().toString();
    // The date is not stored with the quest; the record carries the day on which it is sent.
    locFields["assignDate"] = Today();
    return RecordLine("DAILY_QUEST", parQuest["id"].toInteger(), "dailyQuests", locFields);
}

void DailyArea::OnSignIn(Connection& parClient, Account& parAccount) {
    if (!server.settings.hasDailies)
        return;
    // This call must come before StartDay, which reads `extra` directly and relies on the object
    // being there.
    QJsonObject locDaily = Daily(parAccount);
    // A new account has no `day`, which reads as an empty text and so differs from today.
    const bool locIsNewDay = locDaily["day"].toString() != Today();
    if (locIsNewDay)
        StartDay(parAccount);
    // Read again because StartDay changed the stored object. Going on with the earlier copy would
    // undo the new day when it is written back below.
    locDaily = parAccount.extra[KEY].toObject();

    // The account's record goes out after this, with the day's changes in it.
    for (const QJsonValue& locQuest : locDaily["quests"].toArray())
        if (locQuest.toObject()["status"].toString() == "ACTIVE")
            parClient.Send(QuestLine(locQuest.toObject()));

    // Names the grid that today's cell came from. The account's `dailyRewardGridId` may already
    // point to the next grid if that cell was the last one.
    if (locIsNewDay)
        parClient.Send(Line("$newDailyReward", Named("oldGridId", locDaily["earnedGrid"].toString())));
    // Announced after the quest records, so that each id refers to a quest that the client has
    // already received.
    for (const QJsonValue& locId : locDaily["newQuests"].toArray())
        parClient.Send(Line("$newDailyQuest", Named("id", locId.toInteger())));
    // Emptied once sent, so that a second sign-in on the same day does not announce the same
    // quests again.
    locDaily["newQuests"] = QJsonArray{};
    parAccount.extra[KEY] = locDaily;
    if (const qint64 locDue = parAccount.Number("annuityDueDays"); locDue > 0)
        parClient.Send(Line("$annuityPending", Named("days", locDue)));
}

// Empties `day` but keeps the key. StartDay therefore sees a later day, not a first one, and also
// moves the annuity, replaces completed quests and gives the reroll back.
void DailyArea::ForgetDay(Account& parAccount) {
    QJsonObject locDaily = Daily(parAccount);
    locDaily["day"] = "";
    parAccount.extra[KEY] = locDaily;
}

void DailyArea::StartDay(Account& parAccount) {
    QJsonObject locDaily = parAccount.extra[KEY].toObject();
    // Must be read before the next line sets `day`, or no day would ever count as the first.
    const bool locIsFirstDay = !locDaily.contains("day");
    locDaily["day"] = Today();

    // The cell of the day, then the place of the next one: a full grid moves on to the next grid.
    const QString locGrid = parAccount.fields.value("dailyRewardGridId");
    // An unknown grid id falls back to the first grid, and the id written below then puts the
    // field right.
    auto locGridAt = std::ranges::find(GRIDS, locGrid, &std::pair<QString, QList<Cell>>::first);
    if (locGridAt == GRIDS.end())
        locGridAt = GRIDS.begin();
    // Keeps the place within 0 to 14, whatever the field holds.
    const int locPosition = std::clamp(int(parAccount.Number("dailyRewardGridPosition")), 0, GRID_SIZE - 1);
    GiveCell(parAccount, locGridAt->second.value(locPosition));
    locDaily["earnedGrid"] = locGridAt->first;
    // For example, place 14 of "tide" gives a pink chest, and the account then stands at place 0
    // of "ember". Place 14 of "ember" leads back to "tide".
    if (locPosition + 1 == GRID_SIZE) {
        const auto locNext = locGridAt + 1 == GRIDS.end() ? GRIDS.begin() : locGridAt + 1;
        parAccount.fields["dailyRewardGridId"] = locNext->first;
        parAccount.fields["dailyRewardGridPosition"] = "0";
    } else {
        parAccount.fields["dailyRewardGridId"] = locGridAt->first;
        parAccount.fields["dailyRewardGridPosition"] = QString::number(locPosition + 1);
    }

    // The gold miner works one more day while the annuity lasts.
    if (const qint64 locLeft = parAccount.Number("oneMonthAnnuityDaysLeft"); locLeft > 0 && !locIsFirstDay) {
        // Each started day moves one day from those left to those due: 28 left and 2 due become 27
        // and 3. The due days are read afresh here, so the days of a GOLD_MINER cell given above
        // are counted too.
        parAccount.fields["oneMonthAnnuityDaysLeft"] = QString::number(locLeft - 1);
        parAccount.fields["annuityDueDays"] = QString::number(parAccount.Number("annuityDueDays") + 1);
    }

    // A new day brings a new quest in place of each one done, and the reroll back.
    if (!locIsFirstDay) {
        QJsonArray locQuests = locDaily["quests"].toArray();
        QJsonArray locNew = locDaily["newQuests"].toArray();
        int locNextQuest = 0;
        for (qsizetype locIndex = 0; locIndex < locQuests.size(); ++locIndex) {
            const QJsonObject locQuest = locQuests[locIndex].toObject();
            // Unfinished quests keep their progress, and an event's quest is never replaced.
            if (locQuest["status"].toString() != "COMPLETED" || locQuest["source"].toString() != "DAILY")
                continue;
            // Replacements follow the order of QUESTS and start from its top each day, so three
            // completed quests give way to quests 1, 3 and 2.
            int locQuestId = QUESTS[locNextQuest++ % 5].questId;
            locQuests[locIndex] = NewQuest(parAccount, locQuestId);
            // Added to any ids not yet announced; OnSignIn sends them and empties the list.
            locNew.append(locQuests[locIndex].toObject()["id"]);
        }
        locDaily["quests"] = locQuests;
        locDaily["newQuests"] = locNew;
        parAccount.fields["canRerollDailyQuests"] = "True";
    }
    parAccount.extra[KEY] = locDaily;
}

// Changes the account without telling the client. At sign-in the account's record follows later,
// while PayCompleted sends the balances itself. Chests are counted by ShopArea, and any other
// reward name is ignored.
void DailyArea::GiveCell(Account& parAccount, const Cell& parCell) {
    // GOLD_MINER adds to the days due for collection, not to the days that the annuity has left.
    static const QMap<QString, QString> FIELDS{{"COIN", "coins"},
                                               {"GEM", "gems"},
                                               {"DUST", "dusts"},
                                               {"GOLD_MINER", "annuityDueDays"},
                                               {"ARENA_TICKET_FRAGMENT", "arenaTicketFragmentCount"}};
    if (FIELDS.contains(parCell.reward)) {
        const QString& locField = FIELDS[parCell.reward];
        parAccount.fields[locField] = QString::number(parAccount.Number(locField) + parCell.amount);
    } else if (parCell.reward == "BLUE_CHEST" || parCell.reward == "PINK_CHEST") {
        ShopArea& locShop = server.Get<ShopArea>();
        const QString locType = parCell.reward == "BLUE_CHEST" ? "BLUE" : "PINK";
        locShop.SetChestCount(parAccount, locType, locShop.ChestCount(parAccount, locType) + parCell.amount);
    }
}

// The callback gets a copy of each active quest, which is put back into the array, and the whole
// object is stored once after the loop. A callback must therefore not write the daily object
// itself, as this last write would replace it. Nothing happens when dailies are switched off.
void DailyArea::ChangeActiveQuests(Account& parAccount, const std::function<void(QJsonObject&)>& parChange) {
    if (!server.settings.hasDailies)
        return;
    QJsonObject locDaily = Daily(parAccount);
    QJsonArray locQuests = locDaily["quests"].toArray();
    for (qsizetype locIndex = 0; locIndex < locQuests.size(); ++locIndex) {
        QJsonObject locQuest = locQuests[locIndex].toObject();
        if (locQuest["status"].toString() != "ACTIVE")
            continue;
        parChange(locQuest);
        locQuests[locIndex] = locQuest;
    }
    locDaily["quests"] = locQuests;
    parAccount.extra[KEY] = locDaily;
}

// Progress stops at the objective: 2 steps on a quest at 2 of 3 give 3. A full quest is skipped
// without a message, which matters for an event's quest, since it stays active after it is paid.
void DailyArea::Count(Account& parAccount, const QString& parQuestType, int parSteps) {
    ChangeActiveQuests(parAccount, [&](QJsonObject& parQuest) {
        const int locOld = parQuest["progression"].toInt();
        const int locObjective = parQuest["objective"].toInt();
        if (parQuest["questType"].toString() != parQuestType || locOld >= locObjective)
            return;
        const int locNew = std::min(locOld + parSteps, locObjective);
        const qint64 locId = parQuest["id"].toInteger();
        parQuest["progression"] = locNew;
        // The record gets its new value first; the message after it carries only the old one, so
        // the client has both ends of the step.
        server.SendTo(parAccount.id, SetLine("DAILY_QUEST", locId, "progression", QString::number(locNew)));
        server.SendTo(parAccount.id, Line("$dailyQuestProgress", Named("id", locId), Named("oldProgression", locOld)));
    });
}

// May be called at any time, as a quest is paid once only: a daily quest stops being active, and
// an event's quest is marked `isPaid`.
void DailyArea::PayCompleted(Account& parAccount) {
    ChangeActiveQuests(parAccount, [&](QJsonObject& parQuest) {
        if (parQuest["isPaid"].toBool() || parQuest["progression"].toInt() < parQuest["objective"].toInt())
            return;
        const qint64 locId = parQuest["id"].toInteger();
        // An event's quest pays like a day's, but stays on its event's screen, full, until the event ends.
        if (parQuest["source"].toString() == "COMMUNITY_EVENT") {
            parQuest["isPaid"] = true;
        } else {
            parQuest["status"] = "COMPLETED";
            server.SendTo(parAccount.id, SetLine("DAILY_QUEST", locId, "status", "COMPLETED"));
        }
        const int locAmount = parQuest["rewardParam"].toString().toInt();
        const QString locReward = parQuest["rewardType"].toString();
        GiveCell(parAccount, {locReward, locAmount});
        const QString locMessage = locReward == "BLUE_CHEST"   ? "$chestReward"
                                   : locReward == "PINK_CHEST" ? "$chestReward"
                                   : locReward == "DUST"       ? "$dustReward"
                                   : locReward == "GEM"        ? "$gemReward"
                                                               : "$coinReward";
        // GiveCell sends nothing, so the three balances go out here, ahead of the message that
        // reports the reward.
        for (const char* locField : {"coins", "gems", "dusts"})
            server.SendTo(parAccount.id,
                          SetLine("ACCOUNT", parAccount.id, locField, parAccount.fields.value(locField)));
        server.SendTo(parAccount.id, Line(locMessage, Named("quantity", locAmount),
                                          Named("source", "dailyQuest_" + QString::number(locId))));
    });
}

// The reroll is used up only when the id matches an active daily quest; any other id leaves it
// available.
void DailyArea::Reroll(Connection& parClient, Account& parAccount, const Command& parCommand) {
    if (parAccount.fields.value("canRerollDailyQuests") != "True")
        return;
    QJsonObject locDaily = Daily(parAccount);
    QJsonArray locQuests = locDaily["quests"].toArray();
    for (qsizetype locIndex = 0; locIndex < locQuests.size(); ++locIndex) {
        const QJsonObject locOld = locQuests[locIndex].toObject();
        if (locOld["id"].toInteger() != parCommand.Number("id") || locOld["source"].toString() != "DAILY" ||
            locOld["status"].toString() != "ACTIVE")
            continue;
        // The replacement is a quest of a kind that the account does not have yet.
        QStringList locHeld;
        // The quest being replaced is counted as held too, so its own kind is not chosen again
        // while another is free. A new account holds WIN_GAMES, OPEN_CHESTS and PLAY_GAMES, so its
        // first reroll brings PLAY_CARDS.
        for (const QJsonValue& locQuest : std::as_const(locQuests))
            locHeld.append(locQuest.toObject()["questType"].toString());
        // If all four daily kinds are held, the same definition is used again, with a new id and
        // no progress.
        int locQuestId = locOld["questId"].toInt();
        for (const QuestDefinition& locDefinition : QUESTS)
            if (DAILY_QUEST_TYPES.contains(locDefinition.questType) && !locHeld.contains(locDefinition.questType)) {
                locQuestId = locDefinition.questId;
                break;
            }
        const QJsonObject locNew = NewQuest(parAccount, locQuestId);
        locQuests[locIndex] = locNew;
        parClient.Send(Line("$remove", Named("id", locOld["id"].toInteger()), Named("t", "DAILY_QUEST"),
                            Named("dr", "dailyQuests")));
        parClient.Send(QuestLine(locNew));
        server.SetField(parAccount, "canRerollDailyQuests", "False");
        parClient.Send(Line("$replaceDailyQuest", Named("id", locNew["id"].toInteger())));
        break;
    }
    locDaily["quests"] = locQuests;
    parAccount.extra[KEY] = locDaily;
}

// Pays 40 coins for each day due and sets the count back to zero. The grade and `longDelay` only
// describe the find and do not change the sum: 2 days give 80 coins and NORMAL, 3 give 120 and
// ABOVE_AVERAGE, 7 give 280 and JACKPOT.
void DailyArea::ClaimAnnuity(Connection& parClient, Account& parAccount, const Command&) {
    const qint64 locDays = parAccount.Number("annuityDueDays");
    if (locDays <= 0)
        return;
    // A longer absence digs deeper: the grade follows the days that waited.
    const QString locGrade = locDays >= 7 ? "JACKPOT" : locDays >= 3 ? "ABOVE_AVERAGE" : "NORMAL";
    server.SetField(parAccount, "coins", QString::number(parAccount.Number("coins") + locDays * COINS_PER_MINER_DAY));
    server.SetField(parAccount, "annuityDueDays", "0");
    parClient.Send(Line("$annuityClaimed", Named("maxType", locGrade), Named("longDelay", locDays >= 3 ? 1 : 0)));
}

} // namespace standin
