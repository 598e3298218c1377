#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace Kestrom {

class Card;
class GameCard;

/// The two numbers of a card or a token, coloured against the printed ones.
class PowerLifeLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, cardPowerText);
    LINK(engine::Label, cardLifeText);
    LINK(QQuickItem, cardPower);
    LINK(QQuickItem, cardLife);
    FIELD(QColor, defaultPowerColor, Qt::white);
    FIELD(QColor, increasedPowerColor, Qt::green);
    FIELD(QColor, decreasedPowerColor, Qt::red);

public:
    /// The printed numbers.
    void SetCardPowerLife(const Card* parCard);
    void UpdateDisplay(const GameCard* parGameCard, int parPower, int parPowerModifier, int parLife);

    /// Empty for a value that is not set.
    static QString GetPropertyString(int parValue);
    /// Such as "3/4".
    static QString GetPowerLife(const Card* parCard);
    /// The coloured numbers as one text.
    static QString GetStatusInfoText(const GameCard* parGameCard, QColor parDefault, QColor parIncreased,
                                     QColor parDecreased, int parPower, int parPowerModifier, int parLife);

private:
    /// An empty text hides its number.
    void Show(const QString& parPower, const QString& parLife);
};

} // namespace Kestrom
