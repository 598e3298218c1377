#pragma once

#include "data/Enums.h"

#include <QMap>

namespace Kestrom {

using CostTable = QMap<Currency, int>;

/// Whatever has a cost to show: a card record, or a card in a match.
class CostContainer {
public:
    virtual const CostTable& GetCosts() const = 0;
    virtual CostTable GetCostModifiers() const = 0;

protected:
    ~CostContainer() = default;
};

} // namespace Kestrom
