#pragma once

#include "engine/scene/Node.h"

namespace Kestrom {

/// A banner that announces an event of the match.
class EventTextLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(QString, dialogText);

public:
    void SetText(const QString& parText) { dialogText = parText; }
    /// Shows it afresh, from the start of its animation.
    void Display() {
        SetActive(false);
        SetActive(true);
    }
};

} // namespace Kestrom
