#pragma once

#include "data/records/CosmeticItemData.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/kit/Clickable.h"

Q_MOC_INCLUDE("economy/cosmetics/ItemSelectionLayout.h")

namespace Kestrom {

class ItemSelectionLayout;

/// A tile around one cosmetic item: its name, its rarity and a button. Profile pickers and market tiles are such tiles.
class ItemUiLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("abstract")

    LINK(Kestrom::Clickable, selectionButton);
    LINK(engine::Label, itemNameText);
    LINK(engine::Label, rarityText);
    /// Anything with a `color`; it takes the rarity's border colour.
    LINK(QQuickItem, itemBackground);
    LINK(QQuickItem, itemDock);
    LINK(QQuickItem, greyMaskPanel);
    LINK(Kestrom::ItemSelectionLayout, itemSelectionLayout);
    /// The rarity's border and text colours, for a look that draws its own frame.
    SHOWN(QColor, rarityColor);
    SHOWN(QColor, rarityTextColor);

public:
    /// Without an item, a common one: no rarity text.
    virtual void SetCosmeticItem(const CosmeticItemData* parCosmeticItemData);
    virtual void OnItemClicked() = 0;

protected:
    void OnCreate() override;
};

/// A tile of a profile picker, which marks the item in use and, for an avatar, counts its emotes.
class ProfileItemLayout : public ItemUiLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, selectionPanel);
    LINK(QQuickItem, emoteCountPanel);
    LINK(engine::Label, emoteCountText);

public:
    /// An avatar outside a set counts as having all its five emotes.
    static constexpr int UNSET_AVATAR_EMOTES = 5;
    static constexpr int SET_AVATAR_EMOTES = 6;

    void SetCosmeticItem(const CosmeticItemData* parCosmeticItemData) override;
    void OnItemClicked() override;
    void SetItemSelectionLayout(ItemSelectionLayout* parItemSelectionLayout);
};

/// One emote slot of the profile: its words, greyed while the player lacks it.
class EmoteProfileItemLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, emoteText);
    LINK(engine::Sprite, emoteBackground);
    LINK(QQuickItem, grayOverlay);
    FIELD(QString, normalEmoteBackground);
    FIELD(QString, setEmoteBackground);

public:
    /// A missing emote leaves the slot without words.
    void SetEmote(const Emote* parEmote, bool parIsDisabled, bool parHasSetEmote);
};

} // namespace Kestrom
