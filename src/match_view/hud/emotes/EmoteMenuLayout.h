#pragma once

#include "data/Enums.h"
#include "engine/scene/Node.h"
#include "engine/scene/OnDemand.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {

class EmoteMenuLayout;

/// One emote of the menu.
class EmoteMenuItemLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::EmoteType, emoteType);
    SHOWN(QString, buttonText);
    LINK(Kestrom::Clickable, button);

public:
    void SetEmoteMenuLayout(EmoteMenuLayout* parMenu) { emoteMenuLayout = parMenu; }
    void OnClick();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    QPointer<EmoteMenuLayout> emoteMenuLayout;
};

/// The button that opens the emotes that the player can send to the opponent, and their panel.
class EmoteMenuLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, emoteShowButton);
    /// The list, made when first opened: many matches never open it. Its items are found in it then.
    ON_DEMAND(emoteItemsPanel);
    /// Real time since start; the menu does not open before.
    FIELD(double, disableEmotesUntil, -1);
    SHOWN(bool, isMenuShowed, false);

public:
    static constexpr double SEND_COOLDOWN = 10;

    void TriggerEmote(EmoteType parEmoteType);
    void OnEmoteMenuButton();
    void ShowEmoteMenu();
    void HideEmoteMenu();
    bool IsMenuShowed() const { return isMenuShowed; }

    QList<QPointer<EmoteMenuItemLayout>> emoteItems;
    /// The avatar's own emote, which only some avatars have.
    QPointer<EmoteMenuItemLayout> uniqueEmoteItem;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { HideEmoteMenu(); }
    void OnFrame() override;

private:
    QQuickItem& ItemsPanel();
    void EnableUniqueEmote();
    bool IsPointerInside(const QQuickItem* parItem) const;
};

} // namespace Kestrom
