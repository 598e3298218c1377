/*
 * Declares effects built on QuantifiableFx, each with its own Play(). The life effects and the
 * power increase override the size tests and carry one sound for each size they tell apart: three
 * for life, two for a power increase. The power decrease has a single sound and overrides no test.
 * Both increases reach their shared motion through StatIncreaseFx.
 */
#pragma once

#include "match_view/fx/numbers/QuantifiableFx.h"

// A changed life, power or cost, shown on a piece of the board or on a card in a hand.
namespace Kestrom {

class LifeDecreaseFx : public QuantifiableFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, smallLifeDecreaseSound);
    FIELD(QString, normalLifeDecreaseSound);
    FIELD(QString, bigLifeDecreaseSound);
    FIELD(double, textMinScale, 0.5);
    FIELD(double, textMaxScale, 1.2);

public:
    double Play() override;
    bool IsQuantityBig() const override;
    bool IsQuantitySmall() const override;
};

/// Makes one of the numbers of a piece swell.
class StatIncreaseFx : public QuantifiableFx {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    // The subclass passes in the number to animate and the sound it has chosen, so life and power
    // share one motion.
    double Swell(QQuickItem* parNumber, const QString& parSound);
};

class LifeIncreaseFx : public StatIncreaseFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, smallLifeIncreaseSound);
    FIELD(QString, normalLifeIncreaseSound);
    FIELD(QString, bigLifeIncreaseSound);

public:
    double Play() override;
    bool IsQuantityBig() const override;
    bool IsQuantitySmall() const override;
};

class PowerIncreaseFx : public StatIncreaseFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, normalPowerIncreaseSound);
    FIELD(QString, bigPowerIncreaseSound);

public:
    double Play() override;
    bool IsQuantityBig() const override;
};

class PowerDecreaseFx : public QuantifiableFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, powerDecreaseSound);

public:
    double Play() override;
};

class CardAttributeModificationFx : public QuantifiableFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, sound);
    LINK(QQuickItem, cardFlashSprite);
    LINK(engine::WorldNode, attributeText);
    LIST(QQuickItem, textSprite);

public:
    double Play() override;

protected:
    // The text node goes with the effect, so nothing may go on using attributeText after this has
    // run.
    void OnDestroy() override { engine::Destroy(attributeText); }
};

} // namespace Kestrom
