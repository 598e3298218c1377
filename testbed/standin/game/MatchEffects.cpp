/*
 * Carries out what players do to cards and the board, and tells both clients about each change in
 * the order in which they are to show it. Summon and PlayEvent pay first, then move the card, and
 * effects run through Resolve. Damage lowers life but removes nothing: the dead keep their cells
 * until BuryTheDead runs, after a whole answer or the start of a turn. Gain, Pay and Resolve work
 * for the active side, so they must not be used on behalf of the other one.
 */
#include "standin/game/Match.h"

namespace standin {
namespace {

// Actions, cells and pieces all appear as bare numbers in the answers to a query, so their ranges
// must not overlap.
constexpr int FIRST_PIECE_ID = 100;
constexpr size_t LARGEST_HAND = 9;
constexpr std::pair<const char*, const char*> ABILITY_LINES[] = {
    {"aquatic", "~hasAquatic"}, {"deathtouch", "~hasDeathtouch"}, {"flying", "~hasFlying"},
    {"jump", "~hasJump"},       {"ranged", "~hasRangedAttack"},   {"taunt", "~hasTaunt"}};

} // namespace

// The id follows from the number of pieces made so far, so the first is 100 and no piece may be
// taken out of the list. Appending to a deque leaves references to the others valid, which the
// pointers in hands, decks, cells and open choices rely on. The rules are kept by pointer and must
// outlive the match.
Piece& Match::NewPiece(const CardRules& parRules, int parOwner, bool parIsGold) {
    return pieces.emplace_back(Piece{FIRST_PIECE_ID + int(pieces.size()), &parRules, parOwner, parIsGold});
}

// Returns a list of its own, so callers may remove pieces while they walk through it. Lands are
// not found, as they do not occupy their cell.
std::vector<Piece*> Match::OnBoard(int parSide, const char* parType) {
    std::vector<Piece*> locFound;
    for (const Cell& locCell : board.cells)
        if (locCell.occupant && locCell.occupant->owner == parSide && locCell.occupant->Is(parType))
            locFound.push_back(locCell.occupant);
    return locFound;
}

// A hidden card goes to the opponent with 0 in place of its card number. It is not marked as known
// then, so a later public call still reveals it. A client that knows the face is told nothing
// more.
void Match::Show(const Piece& parCard, bool parIsPublic) {
    for (const int locSide : {0, 1}) {
        if (sides[locSide].known.contains(parCard.id))
            continue;
        if (!parIsPublic && locSide != parCard.owner) {
            TellSide(locSide, Line("*createGameCard", parCard.id, 0, PlayerId(parCard.owner)));
            continue;
        }
        sides[locSide].known.insert(parCard.id);
        TellSide(locSide, Line("*createGameCard", parCard.id, parCard.rules->id, PlayerId(parCard.owner),
                               parCard.rules->type, int(parCard.isGold)));
    }
}

// Keeps the hand in step with the zone, but not the deck, which the callers change themselves. A
// card that goes from "mulligan" to "hand" is taken out and put back at the end, so loops over a
// hand need a copy.
void Match::MoveZone(Piece& parCard, const QString& parZone) {
    std::vector<Piece*>& locHand = sides[parCard.owner].hand;
    std::erase(locHand, &parCard);
    if (parZone == "hand" || parZone == "mulligan")
        locHand.push_back(&parCard);
    const int locPlayer = PlayerId(parCard.owner);
    Tell("#ZoneMove", GAME_ID, parCard.id, std::exchange(parCard.zone, parZone), locPlayer, parZone, locPlayer);
}

void Match::TellCounts(int parSide) {
    const Side& locSide = sides[parSide];
    Tell("~playerState", PlayerId(parSide), locSide.orb->life, locSide.quorin, 0, locSide.hand.size(),
         locSide.deck.size());
}

void Match::Draw(int parSide, const QString& parZone) {
    Side& locSide = sides[parSide];
    if (locSide.deck.empty()) {
        // Each draw from an empty deck hurts by one more than the last: three of them cost 1 + 2 +
        // 3 = 6 life.
        Tell("#Fatigue", GAME_ID, PlayerId(parSide), ++locSide.fatigue);
        Hurt(GAME_ID, *locSide.orb, locSide.fatigue);
        return Tell("~history", "FATIGUE", PlayerId(parSide));
    }
    Piece& locCard = *locSide.deck.front();
    locSide.deck.pop_front();
    // A card too many is shown to both sides and goes to the graveyard. At nine cards in hand, the
    // tenth is lost.
    const bool locIsLost = locSide.hand.size() >= LARGEST_HAND;
    Show(locCard, locIsLost);
    MoveZone(locCard, locIsLost ? "graveyard" : parZone);
    TellCounts(parSide);
    if (locIsLost)
        Tell("~history", "DISCARD_CARD", PlayerId(parSide), locCard.id);
    else if (parZone == "hand")
        Tell("#Draw", GAME_ID, PlayerId(parSide));
}

void Match::Gain(int parSourceId, int parAmount) {
    sides[active].quorin += parAmount;
    Tell("#QuorinGain", parSourceId, PlayerId(active), parAmount);
}

void Match::BuildLand(const QString& parColour, Cell& parCell) {
    hasUsedAction = true;
    Piece& locLand = NewPiece(book.Land(parColour), active);
    // Lands come from no deck or hand, and the move below reports the zone that the card leaves.
    locLand.zone = "outOfGame";
    Show(locLand, true);
    MoveZone(locLand, "lands");
    Place(locLand, parCell, "normal");
}

void Match::Pay(Piece& parCard) {
    // Has to be settled before the power, life and effect amounts that vary are read, as they take
    // the sum paid. With 5 quorin, a card of varying cost, power and life costs 5 and enters with
    // 5 and 5.
    parCard.paid = parCard.rules->cost == CardRules::VARYING ? sides[active].quorin : parCard.rules->cost;
    sides[active].quorin -= parCard.paid;
    ++sides[active].cardsPlayed;
    Show(parCard, true);
    Tell("#PayQuorin", GAME_ID, PlayerId(active), parCard.paid);
}

void Match::Summon(Piece& parCard, Cell& parCell) {
    Pay(parCard);
    const CardRules& locRules = *parCard.rules;
    parCard.power = locRules.power == CardRules::VARYING ? parCard.paid : locRules.power;
    parCard.life = locRules.life == CardRules::VARYING ? parCard.paid : locRules.life;
    // A resting creature gets no choices until its owner's next turn begins.
    parCard.isResting = parCard.Is("CREATURE") && !parCard.Has("haste");
    parCard.isProtected = parCard.Has("protection");
    MoveZone(parCard, parCard.Is("CREATURE") ? "creatures" : "structures");
    Tell("~cardStateChange", parCard.id, parCard.life, parCard.power);
    Place(parCard, parCell, "normal");
    TellCounts(active);

    for (const auto& [locAbility, locLine] : ABILITY_LINES)
        if (parCard.Has(locAbility))
            Tell(locLine, parCard.id, true);
    if (parCard.Has("charge"))
        Tell("~charge", parCard.id, locRules.abilities["charge"]);
    if (parCard.isResting)
        Tell("~hasSummoningSickness", parCard.id, true);
    if (parCard.isProtected)
        Tell("#CreateProtector", parCard.id, parCard.id);
    Tell("~history", "PLAY_CARD", PlayerId(active), parCard.id);
}

void Match::PlayEvent(Piece& parCard, Piece* parTarget) {
    Pay(parCard);
    // The card leaves the hand before its effect runs. Played from a full hand of nine, an event
    // that draws a card thus finds eight there, and the drawn card is kept.
    MoveZone(parCard, "graveyard");
    TellCounts(active);
    const QString locHistory = Line("~history", "PLAY_CARD", PlayerId(active), parCard.id);
    Tell(parTarget ? Line(locHistory, parTarget->id) : locHistory);
    Resolve(parCard, parTarget);
}

void Match::Resolve(Piece& parSource, Piece* parTarget) {
    const QString& locEffect = parSource.rules->effect;
    // A varying amount stands for the quorin that was paid for the source.
    const auto locAmount = [&](int parIndex) {
        const int locStated = parSource.rules->amounts.value(parIndex);
        return locStated == CardRules::VARYING ? parSource.paid : locStated;
    };
    const auto locHeal = [&](Piece& parPiece, int parAmount) {
        parPiece.life += parAmount;
        Tell("#LifeIncrease", parSource.id, parPiece.id, parAmount);
    };

    if (locEffect == "damageOrb") {
        Hurt(parSource.id, *sides[1 - active].orb, locAmount(0));
    } else if (locEffect == "damageAllEnemies") {
        for (Piece* locEnemy : OnBoard(1 - active, "CREATURE"))
            Hurt(parSource.id, *locEnemy, locAmount(0));
    } else if (locEffect == "healOrb") {
        locHeal(*sides[active].orb, locAmount(0));
    } else if (locEffect == "draw") {
        for (int locCount = 0; locCount < locAmount(0); ++locCount)
            Draw(active);
    } else if (locEffect == "gainQuorin") {
        Gain(parSource.id, locAmount(0));
    } else if (!parTarget) {
        // The effects below need a target; the ones above ignore it.
        return;
    } else if (locEffect == "damageCreature") {
        Hurt(parSource.id, *parTarget, locAmount(0));
    } else if (locEffect == "destroyCreature") {
        // Goes past Hurt, so protection does not help. The creature is taken off the board by
        // BuryTheDead.
        parTarget->life = 0;
    } else if (locEffect == "buff") {
        parTarget->power += locAmount(0);
        Tell("#PowerIncrease", parSource.id, parTarget->id, locAmount(0));
        locHeal(*parTarget, locAmount(1));
    } else if (locEffect == "bounce") {
        // It comes back as a new card, which has forgotten its wounds.
        Remove(*parTarget, Line("#Bounce", parSource.id, parTarget->id));
        // With a full hand the creature is gone for good. Otherwise the new card is shown to its
        // owner alone, and starts again from its rules.
        if (sides[parTarget->owner].hand.size() < LARGEST_HAND) {
            Piece& locCard = NewPiece(*parTarget->rules, parTarget->owner, parTarget->isGold);
            locCard.zone = "outOfGame";
            Show(locCard, false);
            MoveZone(locCard, "hand");
            TellCounts(locCard.owner);
        }
    }
}

// A cell holds a land and an occupant side by side, so a creature can stand on a land.
void Match::Place(Piece& parPiece, Cell& parCell, const QString& parHow) {
    parPiece.cell = &parCell;
    (parPiece.Is("LAND") ? parCell.land : parCell.occupant) = &parPiece;
    Tell("#LocationVisit", GAME_ID, parCell.id, parPiece.id, parHow);
}

// Empties the occupant's place and leaves the land, so it does not serve for lands. The piece must
// be on a cell.
void Match::Lift(Piece& parPiece) {
    Tell("#LocationLeave", GAME_ID, parPiece.cell->id, parPiece.id);
    std::exchange(parPiece.cell, nullptr)->occupant = nullptr;
}

void Match::Walk(Piece& parCreature, Cell& parCell) {
    // Measured before the lift, after which the creature has no cell. Two cells or more are shown
    // as a jump if it can jump, and as a charge otherwise.
    const bool locIsFar = parCreature.cell->DistanceTo(parCell) > 1;
    parCreature.hasMoved = true;
    Lift(parCreature);
    Place(parCreature, parCell, !locIsFar ? "normal" : parCreature.Has("jump") ? "jump" : "charge");
    Harvest(parCreature);
}

void Match::Harvest(Piece& parCreature) {
    for (Cell* locWell : board.Neighbours(*parCreature.cell)) {
        // The well is emptied as it is read, so it yields once until BeginTurn fills it again.
        if (const int locAmount = std::exchange(locWell->quorin, 0)) {
            Tell("#HarvestQuorin", parCreature.id, locWell->id, locAmount);
            Gain(parCreature.id, locAmount);
        }
    }
}

void Match::Fight(Piece& parAttacker, Piece& parVictim) {
    // An attack also uses up the move.
    parAttacker.hasMoved = parAttacker.hasAttacked = true;
    const bool locIsShot = parAttacker.Has("ranged");
    const auto locStrike = [this](const Piece& parStriker, Piece& parStruck, const char* parFlags) {
        // Asked before the blow, because Hurt takes the protection away and the victim would then
        // look unprotected.
        const bool locIsDeadly = parStriker.Has("deathtouch") && parStruck.Is("CREATURE") && !parStruck.isProtected;
        Hurt(parStriker.id, parStruck, parStriker.power, parFlags);
        if (locIsDeadly)
            parStruck.life = 0;
    };
    Tell("#Attack", parAttacker.id, parVictim.id, locIsShot ? "ranged" : "normal");
    locStrike(parAttacker, parVictim, "true|false");
    // A victim hits back even if the blow has just killed it, since the dead are still in place.
    // Power 3 and life 2 against power 2 and life 3 therefore ends with both dead. Ranged
    // attackers, structures and creatures without power draw no answer.
    if (!locIsShot && parVictim.Is("CREATURE") && parVictim.power > 0) {
        Tell("#CounterAttack", parVictim.id, parAttacker.id);
        locStrike(parVictim, parAttacker, "true|true");
    }
    Tell("~history", "ATTACK", PlayerId(active), parAttacker.id, parVictim.id);
}

void Match::Hurt(int parSourceId, Piece& parVictim, int parAmount, const char* parCombatFlags) {
    // Protection takes one whole hit of whatever size, and is then gone.
    if (std::exchange(parVictim.isProtected, false))
        return Tell("#DestroyProtector", parVictim.id, parVictim.id);
    parVictim.life -= parAmount;
    Tell("#LifeDecrease", parSourceId, parVictim.id, parAmount, parCombatFlags);
}

void Match::Remove(Piece& parPiece, const QString& parLine) {
    Tell(parLine);
    Lift(parPiece);
    MoveZone(parPiece, "graveyard");
    Tell("#LeavePlay", GAME_ID, parPiece.id);
}

void Match::BuryTheDead() {
    for (const Cell& locCell : board.cells)
        if (Piece* locPiece = locCell.occupant; locPiece && locPiece->life <= 0 && !locPiece->Is("ORB"))
            Remove(*locPiece,
                   Line(locPiece->Is("CREATURE") ? "#CreatureDestroy" : "#StructureDestroy", GAME_ID, locPiece->id));
    // If both orbs fall at once, the active side concedes first and loses, as Concede ignores the
    // second call.
    for (const int locSide : {active, 1 - active})
        if (sides[locSide].orb->life <= 0)
            Concede(locSide, "orbDestroyed");
}

} // namespace standin
