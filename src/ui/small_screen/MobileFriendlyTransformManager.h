#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrom {

/// The two arrangements of its item, each as values by property name: `mobileValues: ({ "font.pixelSize": 40 })`.
class MobileFriendlyTransform : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QVariantMap, defaultValues);
    FIELD(QVariantMap, mobileValues);

public:
    void LoadSnapshot(bool parIsMobile);
};

/// Knows whether the screen is a small one, and gives the items of its scene their arrangement once.
class MobileFriendlyTransformManager : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LIST(Kestrom::MobileFriendlyTransform, managedTransforms);

public:
    /// QML reads it as `Theme.isSmall`.
    static bool IsMobile();
    /// The smallest letters a phone's reader and the smallest place a finger can press, in points of the canvas.
    static double SmallestTextSize();
    static double SmallestTargetSize();

protected:
    void OnCreate() override;
};

/// Tells the theme which arrangement to use.
class Arrangement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE bool IsMobile() const { return MobileFriendlyTransformManager::IsMobile(); }
    Q_INVOKABLE double SmallestTextSize() const { return MobileFriendlyTransformManager::SmallestTextSize(); }
    Q_INVOKABLE double SmallestTargetSize() const { return MobileFriendlyTransformManager::SmallestTargetSize(); }
};

} // namespace Kestrom
