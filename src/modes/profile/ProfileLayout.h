#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/widgets/QuorinButtonDock.h"

Q_MOC_INCLUDE("economy/cosmetics/ItemSelectionMenuLayout.h")
Q_MOC_INCLUDE("economy/cosmetics/ItemUiLayout.h")
Q_MOC_INCLUDE("modes/ranked/MedalLayout.h")
Q_MOC_INCLUDE("ui/widgets/AccountLayout.h")

namespace Kestrom {

class Account;
class AccountLayout;
class AvatarSelectionMenuLayout;
class CardBackSelectionMenuLayout;
class EmoteProfileItemLayout;
class ItemSelectionMenuLayout;
class MedalLayout;
class OrbSelectionMenuLayout;
class WellSelectionMenuLayout;

/// The player's profile: the badge, the ranked medal, the Riridud points and the emotes of the avatar in use, with
/// one tab for each picker of avatars, orbs, card backs and wells. It sends nothing itself: the pickers do.
class ProfileLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    /// In the order of the emote types.
    LIST(Kestrom::EmoteProfileItemLayout, emoteProfileItems);
    LINK(engine::Label, pandoraPointText);
    LINK(Kestrom::QuorinButtonDock, profileTabButton);
    LINK(Kestrom::QuorinButtonDock, avatarTabButton);
    LINK(Kestrom::QuorinButtonDock, orbTabButton);
    LINK(Kestrom::QuorinButtonDock, wellTabButton);
    LINK(Kestrom::QuorinButtonDock, cardBackTabButton);
    LINK(QQuickItem, constructedMedalDock);
    LINK(QQuickItem, playerEmblemDock);
    LINK(QQmlComponent, medalTemplate);
    LINK(Kestrom::AvatarSelectionMenuLayout, avatarSelectionMenuLayout);
    LINK(Kestrom::OrbSelectionMenuLayout, orbSelectionMenuLayout);
    LINK(Kestrom::CardBackSelectionMenuLayout, cardBackSelectionMenuLayout);
    LINK(Kestrom::WellSelectionMenuLayout, wellSelectionMenuLayout);
    /// The open tab, for the look of the tab buttons: 0 for the profile itself.
    SHOWN(int, openTab);

public:
    void SetAccount(Account* parAccount);
    void RefreshEmotes();
    void HideAll();
    void OnProfileButton();
    void OnAvatarButton();
    void OnOrbButton();
    void OnCardBackButton();
    void OnWellButton();

    QPointer<MedalLayout> constructedMedalLayout;
    QPointer<AccountLayout> accountEmblemLayout;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(ItemSelectionMenuLayout* parPicker, int parTab);
    QList<ItemSelectionMenuLayout*> Pickers() const;

    QMetaObject::Connection accountSubscription;
};

} // namespace Kestrom
