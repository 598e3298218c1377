#pragma once

#include "match/setup/Create.h"

namespace Kestrom {

/// Makes a card, face down when its record id is 0. A later line with a record turns that same card up.
class CreateGameCard : public Create {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

/// Makes one of the choices that a card offers.
class CreateAbilityOption : public Create {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

} // namespace Kestrom
