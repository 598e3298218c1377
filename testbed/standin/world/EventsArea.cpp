#include "standin/world/EventsArea.h"

#include "standin/world/DailyArea.h"
#include "standin/world/Records.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRegularExpression>

namespace standin {
namespace {

constexpr auto KEY = "events";
constexpr qint64 EVENT_DAYS = 3;
/// Progression records take their ids from their event and step, so that resending one updates it.
constexpr qint64 STEP_IDS = 5000;

QString Failure(const QString& parKey) {
    return Line("$communityEventFail", Named("errorMessage", parKey));
}

} // namespace

EventsArea::EventsArea(StandIn& parServer) : Area(parServer) {
    server.On("requestEggHatch", std::bind_front(&EventsArea::RequestEggHatch, this));
    server.On("eventStepEmail", std::bind_front(&EventsArea::EventStepEmail, this));
}

QJsonObject EventsArea::Events(Account& parAccount) {
    if (!parAccount.extra.contains(KEY))
        // A new account finds its egg ready to hatch, and no friend invited yet.
        parAccount.extra[KEY] = QJsonObject{{"eggStep", 1}, {"invited", QJsonArray{}}};
    return parAccount.extra[KEY].toObject();
}

QString EventsArea::StepLine(qint64 parEventId, int parStepIndex) const {
    return RecordLine("COMMUNITY_EVENT_PROGRESSION", STEP_IDS + parEventId * 10 + parStepIndex,
                      "communityEventProgressions",
                      {{"communityEventId", ToText(parEventId)},
                       {"stepIndex", ToText(parStepIndex)},
                       {"completionTime", ToText(QDateTime::currentMSecsSinceEpoch())}});
}

void EventsArea::OnSignIn(Connection& parClient, Account& parAccount) {
    if (!server.settings.hasDailies)
        return;
    QJsonObject locEvents = Events(parAccount);
    // The events run for their days from the account's first sign-in, and begin again once they are over.
    const qint64 locNow = QDateTime::currentMSecsSinceEpoch();
    constexpr qint64 LENGTH = EVENT_DAYS * 24 * 3600 * 1000;
    if (!locEvents.contains("startTime") || locNow >= locEvents["startTime"].toInteger() + LENGTH) {
        locEvents["startTime"] = locNow;
        parAccount.extra[KEY] = locEvents;
    }
    const qint64 locStart = locEvents["startTime"].toInteger();
    const qint64 locEnd = locStart + LENGTH;
    parClient.Send(RecordLine("COMMUNITY_EVENT", EGG_EVENT, "communityEvents",
                              {{"communityEventType", "EGG_HATCHING"},
                               {"startTime", ToText(locStart)},
                               {"endTime", ToText(locEnd)},
                               {"image", ""}}));
    parClient.Send(RecordLine("COMMUNITY_EVENT", INVITE_EVENT, "communityEvents",
                              {{"communityEventType", "HIGHLANDER"},
                               {"startTime", ToText(locStart)},
                               {"endTime", ToText(locEnd)},
                               {"image", ""}}));
    // The egg's one record carries its step; the invitations have one record for each step reached.
    parClient.Send(Line("$sset", Named("id", STEP_IDS + EGG_EVENT * 10), Named("t", "COMMUNITY_EVENT_PROGRESSION"),
                        Named("dr", "communityEventProgressions"), Named("communityEventId", EGG_EVENT),
                        Named("stepIndex", locEvents["eggStep"].toInt())));
    const int locInvited = int(locEvents["invited"].toArray().size());
    for (int locStep = 1; locStep <= std::min(3, locInvited == 0 ? 0 : locInvited + 1); ++locStep)
        parClient.Send(StepLine(INVITE_EVENT, locStep));
}

void EventsArea::SetEggStep(Account& parAccount, int parStep) {
    QJsonObject locEvents = Events(parAccount);
    locEvents["eggStep"] = parStep;
    parAccount.extra[KEY] = locEvents;
    server.SendTo(parAccount.id,
                  SetLine("COMMUNITY_EVENT_PROGRESSION", STEP_IDS + EGG_EVENT * 10, "stepIndex", ToText(parStep)));
}

void EventsArea::RequestEggHatch(Connection& parClient, Account& parAccount, const Command&) {
    if (Events(parAccount)["eggStep"].toInt() != 1)
        return parClient.Send(Failure("EVENT_EGG_NOT_READY"));
    SetEggStep(parAccount, 0);
    // Kept with the cosmetics that the shop hands out, which it sends again at each sign-in.
    QJsonArray locCosmetics = parAccount.extra["cosmetics"].toArray();
    locCosmetics.append(QJsonObject{{"type", "AVATAR"}, {"room", "avatars"}, {"id", HATCHED_AVATAR}});
    parAccount.extra["cosmetics"] = locCosmetics;
    parClient.Send(RecordLine("AVATAR", HATCHED_AVATAR, "avatars"));
    parClient.Send(Line("$eggHatch", Named("id", HATCHED_AVATAR)));
}

void EventsArea::EventStepEmail(Connection& parClient, Account& parAccount, const Command& parCommand) {
    static const QRegularExpression EMAIL(R"(^[-0-9a-zA-Z.+_]+@[-0-9a-zA-Z.+_]+\.[a-zA-Z]{2,}$)");
    QJsonObject locEvents = Events(parAccount);
    QJsonArray locInvited = locEvents["invited"].toArray();
    const QString locEmail = parCommand.Text("email").toLower();
    const qint64 locIndex = parCommand.Number("emailIndex");
    if (parCommand.Number("communityEventId") != INVITE_EVENT)
        return parClient.Send(Failure("EVENT_OVER"));
    if (!EMAIL.match(locEmail).hasMatch())
        return parClient.Send(Failure("MAIL_INVALID"));
    if (locInvited.contains(QJsonValue(locEmail)))
        return parClient.Send(Failure("EVENT_ALREADY_INVITED"));
    if (locIndex != locInvited.size() || locIndex > 1)
        return parClient.Send(Failure("EVENT_INVITE_LOCKED"));

    locInvited.append(locEmail);
    locEvents["invited"] = locInvited;
    parAccount.extra[KEY] = locEvents;
    // The quest is counted first, so that the screen finds it counted when it sees the new step, and paid after.
    DailyArea& locDaily = server.Get<DailyArea>();
    locDaily.Count(parAccount, "INVITE_FRIENDS");
    // The first invitation opens the second address.
    if (locIndex == 0) {
        parClient.Send(StepLine(INVITE_EVENT, 1));
        parClient.Send(StepLine(INVITE_EVENT, 2));
    } else {
        parClient.Send(StepLine(INVITE_EVENT, 3));
    }
    locDaily.PayCompleted(parAccount);
}

} // namespace standin
