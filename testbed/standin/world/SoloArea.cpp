/*
 * Works out the solo campaign from one piece of state, the account's list of completed quests:
 * which lanes exist, which step each lane stands on and how far the objectives are. A start
 * request is resolved to a quest; an act is completed on the spot, while another quest becomes a
 * match against the bot, and its win comes in through OnQuestWon. Wins and opened acts both pass
 * through Complete, which records the step and then sends the lanes and objectives again. The
 * quest table is read once, in the constructor, and a quest absent from it cannot be started.
 */
#include "standin/world/SoloArea.h"

#include "standin/game/GameArea.h"
#include "standin/matchmaking/MatchmakingArea.h"
#include "standin/store/Files.h"
#include "standin/store/SampleData.h"
#include "standin/world/Records.h"
#include "standin/world/ShopArea.h"

#include <QJsonArray>

namespace standin {
namespace {

constexpr int MAIN_MENU_FEATURE = 2;
// Far above the ids that the accounts hand out for daily quests.
constexpr qint64 FIRST_OBJECTIVE_ID = 900000001;
constexpr int QUESTS_TO_WIN = 3;

// An account without an "ownedItems" entry yields an empty array and so owns nothing.
bool Owns(const Account& parAccount, qint64 parItemId) {
    return parAccount.extra["ownedItems"].toArray().contains(QJsonValue(parItemId));
}

} // namespace

// The first table row is skipped as the header. A row needs at least ten columns and TRUE in the
// second; the avatar column may be missing, so a ten-column row is taken with avatar 0.
SoloArea::SoloArea(StandIn& parServer) : Area(parServer) {
    // The client's own table names the quests; the lanes below are this server's campaign.
    for (const QStringList& locRow : ReadTable(server.settings.resourceFolder, "quests").mid(1))
        if (locRow.size() > 9 && locRow[1] == "TRUE")
            quests.insert(locRow[0].toInt(),
                          {locRow[3], locRow[4], locRow[8].toInt(), locRow[9].toInt(), locRow.value(21).toInt()});
    // Until the prologue is won, only its lane is open.
    prologue = {{"Prologue", {1, 2, 3, 4, LAST_PROLOGUE_QUEST}},
                {"Saltmarsh", {10}, LAST_PROLOGUE_QUEST},
                {"Oddities", {30}, LAST_PROLOGUE_QUEST}};
    // Both lists have three lanes, so lane ids 0 to 2 hold before and after the prologue, though
    // lane 0 then names another lane. Emberreach begins with the paid act and stays locked until
    // quest 11, the second step of Saltmarsh, is won.
    campaign = {
        {"Saltmarsh", {10, 11, 12, 13}}, {"Emberreach", {PAID_ACT, 21, 22, 23}, 11}, {"Oddities", {30, 31, 32}}};

    server.On("startQuest", std::bind_front(&SoloArea::StartQuest, this));
    ShopArea& locShop = server.Get<ShopArea>();
    locShop.AddOffer({PAID_ACT_ITEM, {{"COIN", PAID_ACT_COINS}}});
    // A purchase only tells the client about the act here. The act becomes a completed step later,
    // when the client starts it and OpenAct finds the item among those owned.
    locShop.onGrant = [this](Account& parAccount, qint64 parItemId) {
        if (parItemId != PAID_ACT_ITEM)
            return;
        server.SendTo(parAccount.id, Line("$actReward", Named("actId", PAID_ACT), Named("source", "purchase")));
        server.SendTo(parAccount.id, Line("$actUnlocked", Named("id", PAID_ACT)));
    };
}

// Winning the last prologue quest switches the list, so a lane looked up before Complete may
// differ from the one under the same id afterwards.
const QList<SoloArea::Lane>& SoloArea::LanesOf(const Account& parAccount) const {
    return parAccount.completedQuests.contains(LAST_PROLOGUE_QUEST) ? campaign : prologue;
}

// The lane id must be in range, since at() does not tolerate another. With quests 5, 10 and 11
// won, lane 0 gives 12 AVAILABLE and lane 1 gives act 20 AVAILABLE; without 11, lane 1 gives 20
// LOCKED.
std::pair<int, QString> SoloArea::LaneOf(const Account& parAccount, int parLaneId) const {
    const Lane& locLane = LanesOf(parAccount).at(parLaneId);
    if (locLane.opensAfter && !parAccount.completedQuests.contains(locLane.opensAfter))
        return {locLane.steps.first(), "LOCKED"};
    // The first step not yet completed counts, so the order of the steps is the order of play.
    for (const int locStep : locLane.steps)
        if (!parAccount.completedQuests.contains(locStep))
            return {locStep, "AVAILABLE"};
    return {locLane.steps.last(), "COMPLETED"};
}

QString SoloArea::LaneLine(const Account& parAccount, int parLaneId) const {
    const Lane& locLane = LanesOf(parAccount).at(parLaneId);
    const auto [locQuest, locState] = LaneOf(parAccount, parLaneId);
    // An act leads its lane and is not counted among its quests.
    const int locFirstQuest = IsAct(locLane.steps.first()) ? 1 : 0;
    // In the lane 20, 21, 22, 23 led by an act, quest 22 has position 2 and index 1 of 3. The act
    // itself would come to -1 and is raised to 0.
    const qsizetype locIndex = std::max<qsizetype>(0, locLane.steps.indexOf(locQuest) - locFirstQuest);
    return RecordLine("LANE_DATA", parLaneId, "laneData",
                      {{"questModelId", QString::number(locQuest)},
                       {"laneState", locState},
                       {"indexInAct", QString::number(locIndex)},
                       {"actQuestsCount", QString::number(locLane.steps.size() - locFirstQuest)},
                       {"actName", locLane.actName}});
}

QStringList SoloArea::ObjectiveLines(const Account& parAccount) const {
    if (!parAccount.completedQuests.contains(LAST_PROLOGUE_QUEST))
        return {};
    int locQuests = 0;
    int locWon = 0;
    // The goal follows the quest table rather than the lanes; acts and prologue quests are left
    // out.
    for (const auto& [locId, locQuest] : quests.asKeyValueRange())
        if (locId > LAST_PROLOGUE_QUEST && locQuest.type != "Act") {
            ++locQuests;
            locWon += parAccount.completedQuests.contains(locId) ? 1 : 0;
        }
    // Progress is capped at the goal: four wins against a goal of three are sent as 3 and
    // COMPLETED.
    const auto locObjective = [](qint64 parId, const char* parSource, const char* parType, int parGoal, int parDone,
                                 const char* parReward, const char* parAmount) {
        return RecordLine("DAILY_QUEST", parId, "dailyQuests",
                          {{"source", parSource},
                           {"questType", parType},
                           {"objective", QString::number(parGoal)},
                           {"progression", QString::number(std::min(parDone, parGoal))},
                           {"status", parDone >= parGoal ? "COMPLETED" : "ACTIVE"},
                           {"rewardType", parReward},
                           {"rewardParam", parAmount}});
    };
    return {locObjective(FIRST_OBJECTIVE_ID, "PRIMARY_OBJECTIVE", "COMPLETE_ALL_LANES", locQuests, locWon, "GEM", "50"),
            locObjective(FIRST_OBJECTIVE_ID + 1, "SECONDARY_OBJECTIVE", "WIN_QUESTS", QUESTS_TO_WIN, locWon, "COIN",
                         "100")};
}

void SoloArea::OnSignIn(Connection& parClient, Account& parAccount) {
    for (int locLane = 0; locLane < LanesOf(parAccount).size(); ++locLane)
        parClient.Send(LaneLine(parAccount, locLane));
    for (const QString& locLine : ObjectiveLines(parAccount))
        parClient.Send(locLine);
}

// Every lane is sent, not just the one played, because a win can open another lane or replace the
// whole list.
void SoloArea::SendLanes(Account& parAccount) {
    for (int locLane = 0; locLane < LanesOf(parAccount).size(); ++locLane)
        server.SendTo(parAccount.id, LaneLine(parAccount, locLane));
    for (const QString& locLine : ObjectiveLines(parAccount))
        server.SendTo(parAccount.id, locLine);
}

// A quest won again changes nothing and sends nothing. The quest must be appended before
// SendLanes, which computes its lines from that list.
void SoloArea::Complete(Account& parAccount, int parQuestId) {
    if (parAccount.completedQuests.contains(parQuestId))
        return;
    parAccount.completedQuests.append(parQuestId);
    server.SendTo(parAccount.id, RecordLine("COMPLETED_QUEST", parQuestId, "completedQuests"));
    SendLanes(parAccount);
}

void SoloArea::OnQuestWon(Account& parAccount, int parQuestId) {
    // Must be decided before Complete adds the quest; afterwards the first win could not be told
    // from a replay.
    const bool locEndsThePrologue =
        parQuestId == LAST_PROLOGUE_QUEST && !parAccount.completedQuests.contains(LAST_PROLOGUE_QUEST);
    Complete(parAccount, parQuestId);
    if (locEndsThePrologue)
        server.SendTo(parAccount.id,
                      Line("$featureReward", Named("featureId", MAIN_MENU_FEATURE), Named("source", "quest")));
}

void SoloArea::AnswerSkipOffer(Account& parAccount, bool parIsSkipped) {
    Match* locMatch = server.Get<GameArea>().MatchOf(parAccount.id);
    // The match is given the answer even when it is a refusal; quests are credited only if the
    // match accepts the answer and the player skips.
    if (!locMatch || !locMatch->AnswerSkipOffer(parIsSkipped) || !parIsSkipped)
        return;
    for (const qint64 locQuest : PROLOGUE_QUESTS)
        OnQuestWon(parAccount, int(locQuest));
}

// An act needs no match: opening it completes it. Asked again for an opened act, Complete does
// nothing and just the unlock line is repeated.
void SoloArea::OpenAct(Account& parAccount, int parActId) {
    if (parActId == PAID_ACT && !Owns(parAccount, PAID_ACT_ITEM))
        return;
    Complete(parAccount, parActId);
    server.SendTo(parAccount.id, Line("$actUnlocked", Named("id", parActId)));
}

// A lane id takes precedence over the quest id sent with it, so the server decides which quest is
// next. Requests that do not fit are dropped without an answer.
void SoloArea::StartQuest(Connection&, Account& parAccount, const Command& parCommand) {
    int locQuest = int(parCommand.Number("questModelId"));
    if (parCommand.parameters.contains("laneId")) {
        const int locLaneId = int(parCommand.Number("laneId"));
        if (locLaneId < 0 || locLaneId >= LanesOf(parAccount).size())
            return;
        const auto [locOnLane, locState] = LaneOf(parAccount, locLaneId);
        if (locState != "AVAILABLE")
            return;
        locQuest = locOnLane;
    } else if (!parAccount.completedQuests.contains(locQuest)) {
        // Only a quest already won is played again.
        return;
    }
    if (!quests.contains(locQuest))
        return;
    if (IsAct(locQuest))
        return OpenAct(parAccount, locQuest);
    const Quest locInfo = quests.value(locQuest);
    // The lambda holds locInfo by reference, so it may run only before this method returns.
    server.Get<MatchmakingArea>().StartAgainstBot(parAccount, "SOLO_QUEST", locQuest, false, [&](MatchSetup& parSetup) {
        parSetup.doesBotYield = true;
        parSetup.isPuzzle = locInfo.type == "Puzzle";
        parSetup.contestants[1].accountLines = {
            RecordLine("ACCOUNT", 0, "opponent",
                       {{"userName", locInfo.character}, {"pickedAvatarId", QString::number(locInfo.opponentAvatar)}})};
    });
}

} // namespace standin
