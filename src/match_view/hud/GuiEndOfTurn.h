#pragma once

#include "match/entities/NaturalAbility.h"

Q_MOC_INCLUDE("ui/kit/Clickable.h")

namespace Kestrom {

class Clickable;

/// The button that ends the turn. It answers at once, and shows the opponent's turn without waiting for the server.
class GuiEndOfTurn : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, highlightButton);
    LINK(Kestrom::SkipAbility, ability);

public:
    SkipAbility* GetAbility() const { return ability; }
    void SetIsPaused(bool parIsPaused) { SetActive(!parIsPaused); }
    void OnClick();

protected:
    void OnCreate() override;
};

} // namespace Kestrom
