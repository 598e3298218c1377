/*
 * Turns the power and life of a card into texts, either plain from the printed record or coloured
 * by comparison with it. The instance methods build both texts and hand them to `Show`, which
 * hides the part whose text is empty. The static methods return the same kind of text without
 * touching a label. An empty string means "no such number" throughout, so the helpers decide by
 * card type and value what is visible.
 */
#include "match_view/cards/PowerLifeLayout.h"

#include "data/ColorUtils.h"
#include "data/cards/CardTextUtils.h"
#include "match/entities/GameCard.h"

namespace Kestrom {
namespace {

struct Palette {
    // Only the comparison picks the colour, while the text is passed through as it is: 5 against a
    // printed 3 is increased, 3 against 3 is normal.
    QString Paint(const QString& parText, qint64 parValue, int parPrinted) const {
        const QColor locColor = parValue > parPrinted ? increased : parValue < parPrinted ? decreased : normal;
        return '<' + ColorUtils::ConvertToHtml(locColor) + '>' + parText + "</color>";
    }

    QColor normal, increased, decreased;
};

QString PrintedPower(const Card& parCard) {
    return parCard.type == CardType::CREATURE ? PowerLifeLayout::GetPropertyString(parCard.power) : QString();
}

QString PowerText(const Card& parCard, const Palette& parPalette, int parPower, int parModifier) {
    const QString locText = PowerLifeLayout::GetPropertyString(parPower);
    // A power of -1 has no text yet, so it is left out whatever the modifier is.
    if (parCard.type != CardType::CREATURE || locText.isEmpty())
        return {};
    // Summed in 64 bits so that extreme values cannot overflow. Power 3 with modifier -1 on a
    // printed 3 shows "2" in the decreased colour. A negative power that gets this far is the
    // varying one: it keeps its "x", and the modifier affects only the colour.
    const qint64 locEffective = qint64(parPower) + parModifier;
    return parPalette.Paint(parPower >= 0 ? QString::number(locEffective) : locText, locEffective, parCard.power);
}

QString LifeText(const Card& parCard, const Palette& parPalette, int parLife) {
    // An orb is compared with its own current life, so its number keeps the normal colour.
    return parPalette.Paint(QString::number(parLife), parLife, parCard.type == CardType::ORB ? parLife : parCard.life);
}

QString WithSlash(const QString& parPower) {
    // The slash belongs to the power: a creature reads "3/4", a structure just "4".
    return parPower.isEmpty() ? parPower : parPower + '/';
}

} // namespace

void PowerLifeLayout::SetCardPowerLife(const Card* parCard) {
    const Card& locCard = engine::Require(parCard, "card record");
    // Narrower than in `UpdateDisplay`, where every type but an event shows its current life.
    const bool locHasLife = locCard.type == CardType::CREATURE || locCard.type == CardType::STRUCTURE;
    Show(PrintedPower(locCard), locHasLife ? GetPropertyString(locCard.life) : QString());
}

void PowerLifeLayout::UpdateDisplay(const GameCard* parGameCard, int parPower, int parPowerModifier, int parLife) {
    const Card& locCard = engine::Require(engine::Require(parGameCard, "card").card, "card record");
    const Palette locPalette{defaultPowerColor, increasedPowerColor, decreasedPowerColor};
    Show(PowerText(locCard, locPalette, parPower, parPowerModifier),
         locCard.type == CardType::EVENT ? QString() : LifeText(locCard, locPalette, parLife));
}

QString PowerLifeLayout::GetPropertyString(int parValue) {
    // Tested before the sign, since a negative marker would otherwise come out as an empty text.
    if (parValue == CardTextUtils::VARYING_VALUE)
        return "x";
    return parValue >= 0 ? QString::number(parValue) : QString();
}

QString PowerLifeLayout::GetPowerLife(const Card* parCard) {
    const Card& locCard = engine::Require(parCard, "card record");
    return WithSlash(PrintedPower(locCard)) + (locCard.life > 0 ? QString::number(locCard.life) : QString());
}

QString PowerLifeLayout::GetStatusInfoText(const GameCard* parGameCard, QColor parDefault, QColor parIncreased,
                                           QColor parDecreased, int parPower, int parPowerModifier, int parLife) {
    // A missing card gives an empty text here, whereas `UpdateDisplay` requires one.
    if (!parGameCard || !parGameCard->card)
        return {};
    const Palette locPalette{parDefault, parIncreased, parDecreased};
    return WithSlash(PowerText(*parGameCard->card, locPalette, parPower, parPowerModifier)) +
           LifeText(*parGameCard->card, locPalette, parLife);
}

void PowerLifeLayout::Show(const QString& parPower, const QString& parLife) {
    engine::SetActive(cardPower, !parPower.isEmpty());
    engine::SetActive(cardLife, !parLife.isEmpty());
    // An orb has a life only.
    if (cardPowerText)
        cardPowerText->SetText(parPower);
    // This label must be linked even for a card without life; its text is then cleared.
    engine::Require(cardLifeText, "life text").SetText(parLife);
}

} // namespace Kestrom
