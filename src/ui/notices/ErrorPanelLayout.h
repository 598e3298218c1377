#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"

namespace Kestrom {

/// Tells for a few seconds why a form was refused. Its look is `ErrorPanel`.
class ErrorPanelLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, errorMessageText);
    FIELD(double, displayDurationInSeconds, 5);

public:
    /// The text is markup, already localised.
    void DisplayErrorMessage(const QString& parText);

protected:
    void OnDisable() override { timer.Stop(); }

private:
    engine::RoutineHandle timer;
};

} // namespace Kestrom
