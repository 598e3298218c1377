#pragma once

#include "app/screens/SceneLayout.h"
#include "collection/card_face/CardHosts.h"

Q_MOC_INCLUDE("modes/riridud/PandoraModeLayout.h")

namespace Kestrom {

class PandoraModeLayout;

/// The root of the Riridud scene. Once the scene is in, it shows the player's run; a picked card goes to the draft.
class PandoraSceneLayout : public SceneLayout, public CardPicker {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::PandoraModeLayout, pandoraModeLayout);

public:
    SceneType GetSceneType() const override { return SceneType::PANDORA_MODE; }
    /// Null while the Riridud scene is not loaded.
    static PandoraModeLayout* GetPandoraModeLayout();
    void PickCard(Card* parCard) override;

protected:
    engine::Routine ConcretePostInitialise() override;
};

} // namespace Kestrom
