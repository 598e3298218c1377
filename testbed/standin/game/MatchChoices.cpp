/*
 * Builds the answers that the active player may give, each with its worth to the simple opponent
 * and the action it takes, and runs the one that comes back. Ask stores the choices and sends
 * their ids; Answer looks the reply up among them, runs it, buries the dead and asks anew unless
 * the action has opened a query of its own. Picking a piece or a land action leads to a second
 * query through Offer. As a reply counts only if it was offered, what a player may do is decided
 * while the choices are built.
 */
#include "standin/game/Match.h"

namespace standin {
namespace {

// These are the effects that Resolve skips when it gets no target, so the list and the later
// branches there must change together.
bool AimsAtCreature(const CardRules& parRules) {
    return QStringList{"damageCreature", "destroyCreature", "bounce", "buff"}.contains(parRules.effect);
}

// An orb is worth 100 if the blow ends it and 6 otherwise; other victims range from 1.5 to 6.5.
// Power 3 and life 2 against power 2 and life 3 gives 2.5 + 3 - 1 = 4.5. Every result is above 0,
// so an attack beats ending the turn.
double WorthOfAttack(const Piece& parAttacker, const Piece& parVictim) {
    if (parVictim.Is("ORB"))
        return parAttacker.power >= parVictim.life ? 100 : 6;
    const bool locKills = parAttacker.power >= parVictim.life || parAttacker.Has("deathtouch");
    return 2.5 + (locKills ? 3 : 0) + (parVictim.power < parAttacker.life ? 1 : -1);
}

} // namespace

void Match::Ask(int parSourceId, Choices parChoices) {
    choices = std::move(parChoices);
    askedAbout = parSourceId;
    if (active == 0)
        Guide();
    QString locLine = Line("~query", parSourceId);
    for (const Choice& locChoice : choices)
        locLine += '|' + locChoice.answer;
    TellSide(active, locLine);
}

void Match::Answer(const QString& parAnswer) {
    const auto locFound = std::ranges::find(choices, parAnswer, &Choice::answer);
    // Most likely the answer to a query that the turn's timer has already withdrawn.
    if (locFound == choices.end())
        return;
    // Copied, because the clear below would destroy the function that is about to run, and the
    // action may fill the list again through Ask.
    const Choice locChoice = *locFound;
    replies.append(parAnswer);
    choices.clear();
    if (active == 0)
        HideBubbles(parAnswer);
    locChoice.take();
    BuryTheDead();
    // A cancel does nothing and leaves the list empty, so the turn's query comes back here.
    if (!IsOver() && choices.empty())
        Ask(GAME_ID, TurnChoices());
}

// Needs an open query, as it starts from the first choice. The random part stays below 0.01 and so
// merely settles near ties. The result points into the open choices and is gone once they change.
const Match::Choice& Match::BestChoice() {
    const Choice* locBest = &choices.front();
    double locBestWorth = -1e9;
    for (const Choice& locChoice : choices) {
        if (const double locWorth = locChoice.worth + chance.bounded(0.01); locWorth > locBestWorth) {
            locBest = &locChoice;
            locBestWorth = locWorth;
        }
    }
    return *locBest;
}

void Match::Offer(Choices& parChoices, int parSourceId, Choices parNext) {
    if (parNext.empty())
        return;
    // The first answer is worth as much as the best one behind it, so a card is judged by its best
    // cell or target. The cancel is added with a worth far below the rest, which keeps the simple
    // opponent from going back and forth.
    const double locWorth = std::ranges::max(parNext, {}, &Choice::worth).worth;
    parNext.insert(parNext.begin(), {QString::number(CANCEL_ID), -1000, [] {}});
    parChoices.push_back({QString::number(parSourceId), locWorth, [=, this] { Ask(parSourceId, parNext); }});
}

Match::Choices Match::TurnChoices() {
    Choices locChoices;
    // The client shows either the actions or the end of the turn, so a turn ends only after its action.
    if (hasUsedAction) {
        locChoices.push_back({QString::number(END_TURN_ID), 0, [this] { EndTurn(); }});
    } else {
        for (const TurnAction& locAction : TURN_ACTIONS) {
            if (locAction.colour) {
                if (setup.contestants[active].bannedLand != QLatin1String(locAction.colour))
                    Offer(locChoices, locAction.id, LandChoices(locAction.colour));
                continue;
            }
            const bool locIsDraw = QLatin1String(locAction.label) == "draw";
            // Drawing beats the 7 of gaining quorin while the hand holds at most one card and the
            // deck more than five; otherwise it is a last resort.
            const double locWorth = locIsDraw && sides[active].hand.size() < 2 && sides[active].deck.size() > 5 ? 9
                                    : locIsDraw                                                                 ? 1
                                                                                                                : 7;
            locChoices.push_back({QString::number(locAction.id), locWorth, [=, this] {
                                      hasUsedAction = true;
                                      locIsDraw ? Draw(active) : Gain(GAME_ID, 1);
                                      Tell("~history", locIsDraw ? "DRAW_CARD" : "GAIN_QUORIN", PlayerId(active));
                                  }});
        }
    }
    for (Piece* locCard : sides[active].hand)
        if (CanAfford(*locCard))
            Offer(locChoices, locCard->id, CardChoices(*locCard));
    for (Piece* locCreature : OnBoard(active, "CREATURE"))
        if (!locCreature->isResting)
            Offer(locChoices, locCreature->id, CreatureChoices(*locCreature));
    return locChoices;
}

Match::Choices Match::LandChoices(const QString& parColour) {
    const auto locLacksIt = [&](const Piece* parCard) {
        return parCard->rules->landsNeeded.value(parColour) > LandCount(active, parColour);
    };
    // A colour that some card in hand still lacks gets 4 on top.
    const double locNeed = std::ranges::any_of(sides[active].hand, locLacksIt) ? 4 : parColour == "human" ? 0.1 : 0;
    Choices locChoices;
    // Each land already owned takes off 0.5, so building gives way to other actions in time. On a
    // cell worth 0.6, with no colour needed, four lands give 10 + 0.6 - 2 = 8.6, ahead of the 7
    // for quorin, but eight give 6.6.
    for (Cell* locCell : board.BuildSites(active))
        locChoices.push_back({QString::number(locCell->id),
                              10 + locNeed + WorthOfStanding(*locCell) - LandCount(active, {}) * 0.5,
                              [=, this] { BuildLand(parColour, *locCell); }});
    return locChoices;
}

Match::Choices Match::CardChoices(Piece& parCard) {
    Choices locChoices;
    // Without a creature to aim at the list is empty, and Offer then leaves the card out of the
    // query.
    if (parCard.Is("EVENT") && AimsAtCreature(*parCard.rules))
        return TargetChoices(parCard, [this, &parCard](Piece* parTarget) { PlayEvent(parCard, parTarget); });
    if (parCard.Is("EVENT"))
        return {{QString::number(parCard.id), 2, [this, &parCard] { PlayEvent(parCard, nullptr); }}};

    for (Cell* locCell : board.SummonSites(active)) {
        // Creatures are drawn forwards and structures backwards. At cost 3 on a cell worth 1.8, a
        // creature gets 3 + 0.6 + 0.54 = 4.14 and a structure 3.06.
        const double locWorth =
            3 + parCard.rules->cost * 0.2 + WorthOfStanding(*locCell) * (parCard.Is("CREATURE") ? 0.3 : -0.3);
        locChoices.push_back(
            {QString::number(locCell->id), locWorth, [this, &parCard, locCell] {
                 Summon(parCard, *locCell);
                 if (parCard.rules->trigger != "enter")
                     return;
                 // The card is paid for and on the board by now, so this second query has no
                 // cancel. If there is nothing to aim at, the effect lapses.
                 if (!AimsAtCreature(*parCard.rules))
                     Resolve(parCard, nullptr);
                 else if (Choices locTargets = TargetChoices(
                              parCard, [this, &parCard](Piece* parTarget) { Resolve(parCard, parTarget); });
                          !locTargets.empty())
                     Ask(parCard.id, std::move(locTargets));
             }});
    }
    return locChoices;
}

Match::Choices Match::TargetChoices(Piece& parSource, const std::function<void(Piece*)>& parTake) {
    const bool locIsKind = parSource.rules->effect == "buff";
    Choices locChoices;
    for (const int locSide : {active, 1 - active}) {
        for (Piece* locTarget : OnBoard(locSide, "CREATURE")) {
            const bool locIsFriend = locSide == active;
            // A buff may go to friends alone, while harmful effects may hit either side. Harming a
            // friend is worth -5, below ending the turn, so the simple opponent does it only where
            // a summoned card's effect leaves it no other target.
            if (locTarget != &parSource && (locIsFriend || !locIsKind))
                locChoices.push_back({QString::number(locTarget->id),
                                      locIsFriend == locIsKind ? 3 + locTarget->power * 0.2 : -5,
                                      [=] { parTake(locTarget); }});
        }
    }
    return locChoices;
}

Match::Choices Match::CreatureChoices(Piece& parCreature) {
    Choices locChoices;
    const std::vector<Piece*> locInReach = board.Victims(parCreature, *parCreature.cell);
    for (Piece* locVictim : locInReach)
        locChoices.push_back({QString::number(locVictim->id), WorthOfAttack(parCreature, *locVictim),
                              [this, &parCreature, locVictim] { Fight(parCreature, *locVictim); }});

    // The 0.1 taken off makes a step without gain worth less than ending the turn, so creatures do
    // not wander. One cell nearer to the orb, wells aside, gives 0.6 - 0.1 = 0.5.
    for (Cell* locCell : board.Destinations(parCreature)) {
        locChoices.push_back({QString::number(locCell->id),
                              WorthOfStanding(*locCell) - WorthOfStanding(*parCreature.cell) - 0.1,
                              [this, &parCreature, locCell] { Walk(parCreature, *locCell); }});
        // Victims that can be hit from the present cell are left out, as they have their own
        // answer. The others join cell and victim, so "25>112" walks to cell 25 and then attacks
        // piece 112.
        for (Piece* locVictim : board.Victims(parCreature, *locCell))
            if (!std::ranges::count(locInReach, locVictim))
                locChoices.push_back({QString("%1>%2").arg(locCell->id).arg(locVictim->id),
                                      WorthOfAttack(parCreature, *locVictim), [this, &parCreature, locCell, locVictim] {
                                          Walk(parCreature, *locCell);
                                          Fight(parCreature, *locVictim);
                                      }});
    }
    return locChoices;
}

bool Match::CanAfford(const Piece& parCard) const {
    for (const auto [locColour, locCount] : parCard.rules->landsNeeded.asKeyValueRange())
        if (LandCount(active, locColour) < locCount)
            return false;
    // A varying cost takes all the quorin there is, so it needs at least 1.
    return sides[active].quorin >= (parCard.rules->cost == CardRules::VARYING ? 1 : parCard.rules->cost);
}

// An empty colour counts all lands of the side.
int Match::LandCount(int parSide, const QString& parColour) const {
    return int(std::ranges::count_if(board.cells, [&](const Cell& parCell) {
        return parCell.land && parCell.land->owner == parSide &&
               (parColour.isEmpty() || parCell.land->rules->colour == parColour);
    }));
}

/// Nearer to the enemy's orb is better, and beside a well a little better still.
double Match::WorthOfStanding(const Cell& parCell) {
    const bool locIsBesideWell = std::ranges::any_of(board.Neighbours(parCell),
                                                     [](const Cell* parOther) { return parOther->kind == Cell::WELL; });
    // Five cells from the orb and beside a well gives 3 - 3 + 0.4 = 0.4; three cells away without
    // a well gives 1.2.
    return 3 - 0.6 * parCell.DistanceTo(board.OrbCell(1 - active)) + (locIsBesideWell ? 0.4 : 0);
}

} // namespace standin
