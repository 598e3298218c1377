#include "standin/game/Match.h"

namespace standin {
namespace {

/// The guided human.
constexpr int PUPIL = 0;

/// The action button that builds a land of each colour.
const QMap<QString, QString> LAND_BUTTONS{{"human", "prairieButton"},
                                          {"green", "forestButton"},
                                          {"blue", "lakeButton"},
                                          {"red", "mountainButton"},
                                          {"yellow", "desertButton"}};

QStringList TurnActionIds() {
    QStringList locIds;
    for (const TurnAction& locAction : TURN_ACTIONS)
        locIds << QString::number(locAction.id);
    return locIds;
}

} // namespace

bool Match::IsGuiding() const {
    return guidance == Guidance::DUE || guidance == Guidance::OFFERED ||
           (guidance == Guidance::ON && !stepsGiven.contains("attack"));
}

bool Match::AnswerSkipOffer(bool parIsSkipped) {
    if (guidance != Guidance::OFFERED)
        return false;
    guidance = parIsSkipped ? Guidance::OFF : Guidance::ON;
    Guide();
    return true;
}

void Match::Guide() {
    if (guidance == Guidance::DUE && phase == Phase::MULLIGAN && tellWorld) {
        guidance = Guidance::OFFERED;
        return tellWorld(
            Line("$skipTutorialPrompt", Named("promptId", SKIP_PROMPT_ID), Named("promptType", "SKIP_TUTORIAL")));
    }
    if (guidance != Guidance::ON)
        return;
    if (!stepsGiven.contains("objective")) {
        stepsGiven.insert("objective");
        TellSide(PUPIL, Line("~setObjective", "TUTORIAL_OBJECTIVE"));
    }
    // A bubble beside one card of the hand would stand over the next: the hand is told of in the hint panel, which
    // the player clicks away before choosing.
    if (phase == Phase::MULLIGAN && !sides[PUPIL].hasKeptHand && !stepsGiven.contains("mulligan")) {
        stepsGiven.insert("mulligan");
        TellSide(PUPIL, Line("~showText", "", "TUTORIAL_MULLIGAN", "HINT", 0, 0, 0));
    } else if (phase == Phase::PLAYING && active == PUPIL && askedAbout == GAME_ID)
        GuideTurn();
}

// One lesson at a time, in the order in which a first match comes to them.
void Match::GuideTurn() {
    const Side& locPupil = sides[PUPIL];
    // The land first, and the quorin on a later turn, so that the two bubbles never stand over each other.
    if (!hasUsedAction && !stepsGiven.contains("land")) {
        QString locColour = "green";
        for (const Piece* locCard : locPupil.hand)
            if (!locCard->rules->landsNeeded.isEmpty()) {
                locColour = locCard->rules->landsNeeded.firstKey();
                break;
            }
        if (setup.contestants[PUPIL].bannedLand == locColour)
            locColour = locColour == "human" ? "green" : "human";
        return Hint("land", LAND_BUTTONS.value(locColour), "TUTORIAL_BUILD_LAND", TurnActionIds());
    }
    if (!hasUsedAction && !stepsGiven.contains("quorin"))
        return Hint("quorin", "quorinGainButton", "TUTORIAL_GAIN_QUORIN", TurnActionIds());
    if (!stepsGiven.contains("card")) {
        for (const Piece* locCard : locPupil.hand) {
            const QString locId = QString::number(locCard->id);
            // Its text tells of the cards that go onto a land.
            if (!locCard->Is("EVENT") && std::ranges::count(choices, locId, &Choice::answer)) {
                return Hint("card", locId, "TUTORIAL_PLAY_CARD", {locId}, true);
            }
        }
    }
    if (!stepsGiven.contains("attack")) {
        for (Piece* locCreature : OnBoard(PUPIL, "CREATURE")) {
            const QString locId = QString::number(locCreature->id);
            const auto locCanStrikeFrom = [&](const Cell* parCell) {
                return !board.Victims(*locCreature, *parCell).empty();
            };
            if (std::ranges::count(choices, locId, &Choice::answer) &&
                (locCanStrikeFrom(locCreature->cell) ||
                 std::ranges::any_of(board.Destinations(*locCreature), locCanStrikeFrom))) {
                return Hint("attack", locId, "TUTORIAL_FIRST_ATTACK", {locId}, true);
            }
        }
    }
}

// Each bubble stays until it is clicked or until the player does what it asks: then the server takes it down.
void Match::Hint(const QString& parStep, const QString& parTarget, const char* parKey, const QStringList& parAnswers,
                 bool parIsOnlyAnswer) {
    stepsGiven.insert(parStep);
    bubbles.push_back({parTarget, parAnswers, parIsOnlyAnswer});
    TellSide(PUPIL, Line("~showText", parTarget, parKey, "HINT", 0, 0, 0));
    if (parIsOnlyAnswer)
        TellSide(PUPIL, Line("~hintPossibleAnswers", parTarget));
}

void Match::HideBubbles(const QString& parAnswer) {
    std::erase_if(bubbles, [&](const Bubble& parBubble) {
        if (!parAnswer.isEmpty() && !parBubble.answers.contains(parAnswer))
            return false;
        TellSide(PUPIL, Line("~hideText", parBubble.target));
        // Answering clears the client's list of allowed answers; a turn that ends without that answer clears it here,
        // or the next turns would let nothing else through.
        if (parBubble.isOnlyAnswer && parAnswer.isEmpty())
            TellSide(PUPIL, "~hintPossibleAnswers");
        return true;
    });
}

} // namespace standin
