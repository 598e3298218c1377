#pragma once

#include "engine/scene/Objects.h"
#include "engine/scene/Script.h"

#include <QQmlParserStatus>

namespace engine {

/// A script without a look of its own, attached to an item: declared inside it in a scene file, or added
/// with `AddComponent`. It is active while its item is.
class Behaviour : public QObject, public QQmlParserStatus, public Script {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsBehaviourEnabled WRITE SetBehaviourEnabled)

public:
    Behaviour() : Script(this) {}

    QQuickItem* Item() const override { return qobject_cast<QQuickItem*>(parent()); }
    void AttachTo(QQuickItem* parItem);

protected:
    void classBegin() override { areFieldsFilled = false; }
    void componentComplete() override;
};

/// Attaches a new behaviour; it is created and enabled at once if the item is active.
template <class T>
T* AddComponent(QQuickItem* parItem) {
    T* locBehaviour = new T;
    locBehaviour->AttachTo(parItem);
    return locBehaviour;
}

} // namespace engine
