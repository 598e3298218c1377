#pragma once

#include "data/records/CosmeticItemData.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/dialogs/TextHint.h"

namespace Kestrom {

class OrbLayout;

/// The picture of one cosmetic item, made from that item's template, which fills whatever holds it.
class ItemVisualLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("abstract")

    LINK(Kestrom::CosmeticItemData, itemData);

public:
    virtual void Initialise(CosmeticItemData* parCosmeticItemData) { itemData = parCosmeticItemData; }
    CosmeticItemData* GetItemData() const { return itemData; }
};

class AvatarVisualLayout : public ItemVisualLayout {
    Q_OBJECT
    QML_ELEMENT
};

class CardBackVisualLayout : public ItemVisualLayout {
    Q_OBJECT
    QML_ELEMENT
};

/// An orb in two halves around the avatar: on a board orb its back goes behind the avatar and its front, the glass,
/// over it; elsewhere the halves stay together.
class OrbVisualLayout : public ItemVisualLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, orbFrontElement);
    LINK(QQuickItem, orbBackElement);
    LINK(QQuickItem, orbGlass);
    LINK(QQuickItem, orbGlassBroken);
    LINK(QQuickItem, orbBase);

public:
    using ItemVisualLayout::Initialise;
    /// Becomes that orb's visual; the orb's effects then break this orb's glass.
    void Initialise(OrbLayout& parOrbLayout);

protected:
    void OnCreate() override;
};

class WellVisualLayout : public ItemVisualLayout {
    Q_OBJECT
    QML_ELEMENT
};

/// An emote is a line in a speech bubble, in the player's language.
class EmoteVisualLayout : public ItemVisualLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::TextHint, speechBubble);

public:
    void Initialise(CosmeticItemData* parCosmeticItemData) override;
    /// The bubble, for whoever shows it beside a player.
    QQuickItem* GetTextHint() const { return speechBubble; }
};

} // namespace Kestrom
