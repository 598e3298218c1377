#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

class Data;

/// The base of the layouts that show one record.
class DataLayout : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void SetData(Data* parData) = 0;
};

} // namespace Kestrom
