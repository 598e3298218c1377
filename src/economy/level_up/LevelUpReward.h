#pragma once

#include "data/Enums.h"
#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class Card;

/// The reward of a new level: a choice of cards of which the player keeps one, or coins when no card of that rarity is
/// left to give. It waits for every pending reward, and holds back the way out of the rewards until it is claimed.
class LevelUpReward : public SignInSchedulableServerAction {
    Q_OBJECT
    FIELD(int, targetLevel);
    /// Card ids, separated by ",".
    FIELD(QString, cardIds);
    FIELD(Kestrom::ItemRarity, rarity);
    FIELD(int, coinQuantity, -1);

public:
    LevelUpReward();

    /// Not during a match, nor while another reward waits to be shown.
    bool CanBeRun() const override;
    int GetPriority() const override { return 20; }

    QList<Card*> cards;
    bool isLoadedFromThisAction = false;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
