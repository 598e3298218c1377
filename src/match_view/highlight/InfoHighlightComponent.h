#pragma once

#include "engine/scene/Behaviour.h"

Q_MOC_INCLUDE("engine/picture/Sprite.h")

namespace engine {
class Sprite;
}

namespace Kestrom {

class Location;

/// On a token: shows the cells within its reach while the pointer rests on it.
class InfoHighlightTriggerComponent : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class InfoHighlightMode { MOVE, ATTACK, NONE };

    void SetHighlightMode(const QList<Location*>& parHighligtableLocations, InfoHighlightMode parHighlightMode);
    void DisableCurrentHighlight();
    void EnableHighlightLocations() { HighlightLocations(true); }
    void DisableHighlightLocations() { HighlightLocations(false); }

protected:
    void OnDisable() override { DisableHighlightLocations(); }

private:
    void HighlightLocations(bool parDoesHighlight);

    InfoHighlightMode infoHighlightMode = InfoHighlightMode::NONE;
    QList<QPointer<Location>> highligtableLocations;
    std::vector<QMetaObject::Connection> listeners;
};

/// On a cell: the mark that a token can move or strike there.
class InfoHighlightComponent : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, highlightObject);
    LINK(engine::Sprite, renderer);
    /// The pictures for `renderer`.
    FIELD(QString, infoMoveHighlightMaterial);
    FIELD(QString, infoAttackHighlightMaterial);

public:
    void SetHighlightMode(InfoHighlightTriggerComponent::InfoHighlightMode parHighlightMode);

protected:
    void OnCreate() override { engine::SetActive(highlightObject, false); }
};

} // namespace Kestrom
