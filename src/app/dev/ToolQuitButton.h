#pragma once

#include "engine/scene/Behaviour.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// Ends a developer tool: its button quits the program.
class ToolQuitButton : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, button);

protected:
    void OnCreate() override;
};

} // namespace Kestrom
