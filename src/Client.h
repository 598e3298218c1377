#pragma once

#include "app/Configuration.h"
#include "engine/Engine.h"
#include "link/actions/MessageTable.h"

namespace Kestrom {

/// The whole game: the engine with every module's messages and scenes. Whoever makes it shows the window
/// and runs the frames.
class Client {
public:
    Client(const Configuration& parConfiguration, const engine::EngineSetup& parSetup);

    /// The real platform and the packaged resources, as the configuration asks for them.
    static engine::EngineSetup NativeSetup(const Configuration& parConfiguration);

    /// Loads the first scene, or the developer tool of that name instead.
    void Start(const QString& parTool = {});

private:
    MessageTable messages;
    engine::Engine gameEngine;
};

} // namespace Kestrom
