#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrom {

class Card;

/// The current power and life of a card in a match. -1 stands for a value that is not set yet.
class PowerLifeComponent : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    int Power() const { return power; }
    int Life() const { return life; }
    int PowerModifier() const { return powerModifier; }
    void SetPower(int parPower) { Set(power, parPower); }
    void SetLife(int parLife) { Set(life, parLife); }
    void SetPowerModifier(int parModifier) { Set(powerModifier, parModifier); }

    /// A negative argument leaves that value alone.
    void SetPowerLife(int parPower, int parLife);
    void InitialiseData(const Card* parData);
    void TriggerPowerLifeUpdateEvent() { emit onPowerLifeUpdateEvent(power, powerModifier, life); }

signals:
    void onPowerLifeUpdateEvent(int parPower, int parPowerModifier, int parLife);

private:
    void Set(int& parField, int parValue);

    int life = -1;
    int power = -1;
    int powerModifier = 0;
};

} // namespace Kestrom
