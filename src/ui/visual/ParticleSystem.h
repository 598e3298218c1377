#pragma once

#include "engine/world/Surface.h"

namespace Kestrom {

/// Particles drawn in the world, that can be stopped and played again: what follows the quality level or restarts
/// a burst reaches them through this.
class ParticleSystem : public engine::Surface {
    Q_OBJECT
    QML_ANONYMOUS

    /// Starts playing each time that it is shown.
    FIELD(bool, playOnCreation, true);
    FIELD(bool, loops);

public:
    /// The particles of an item, or of the surface whose content it is: what a behaviour inside them attaches to.
    static ParticleSystem* Of(QQuickItem* parItem) {
        if (auto* locSystem = qobject_cast<ParticleSystem*>(parItem))
            return locSystem;
        return parItem ? qobject_cast<ParticleSystem*>(parItem->parent()) : nullptr;
    }

    virtual bool IsPlaying() const = 0;
    /// From the start.
    virtual void Play() = 0;
    /// The particles that are out vanish at once.
    virtual void Stop() = 0;
};

} // namespace Kestrom
