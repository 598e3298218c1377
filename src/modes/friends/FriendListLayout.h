#pragma once

#include "modes/friends/FriendItemLayout.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/kit/ScrollView.h"
#include "ui/kit/Toggle.h"
#include "ui/widgets/QuorinButtonDock.h"

Q_MOC_INCLUDE("ui/tooltips/CustomContextMenu.h")

namespace Kestrom {

class CustomContextMenu;
class FriendStatus;

/// The friend list, opened from the top bar over any screen out of a match: one entry per friendship, what asks
/// for attention first, and from each entry's menu the requests, invitations, lobbies, spectating and messages.
class FriendListLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, addFriendButton);
    LINK(Kestrom::QuorinButtonDock, setRecruiterButton);
    LINK(Kestrom::QuorinButtonDock, moreSettingButton);
    LINK(Kestrom::QuorinButtonDock, communityLinkButton);
    LINK(Kestrom::Toggle, refuseFriendRequestsToggle);
    LINK(Kestrom::Toggle, refuseFriendSpectateToggle);
    LINK(QQuickItem, fullBarDock);
    LINK(QQuickItem, reducedBarDock);
    LINK(QQuickItem, optionPanel);
    LINK(QQuickItem, moreSettingPanel);
    LINK(QQmlComponent, friendItemTemplate);
    LINK(Kestrom::MobileFriendlyTextInput, friendInputField);
    LINK(Kestrom::MobileFriendlyTextInput, recruiterInputField);
    LINK(QQuickItem, recruiterPanel);
    LINK(Kestrom::ScrollView, scrollPanel);
    LINK(Kestrom::CustomContextMenu, contextMenu);
    /// The address of the community invitation, from the configuration.
    FIELD(QString, communityInviteLinkKey, "communityInviteLink");

public:
    /// The shared panel; a `Failure` when there is none.
    static FriendListLayout& Get();

    void OnFriendButton();
    void UpdateFriend(Account* parAccount, FriendStatus* parFriendStatus);
    void RemoveFriend(Account* parAccount);
    void ReceiveInvite(int parPromptId, const QString& parUserName);
    void CancelInvite(const QString& parUserName);

    void OnFriendStatusChange(Account* parAccount);
    void ReorderFriendList();
    void DisplayFriendContextMenu(const QList<FriendItemLayout::ContextMenuElement>& parElements,
                                  QPointF parCanvasPoint, Account* parAccount);
    void InvitePlayerToLobby(Account* parAccount, bool parIsTournamentLobby);
    engine::Routine InitialiseLobby(QPointer<Account> parAccount, bool parIsTournamentLobby);

    void OnAddFriendButton();
    void OnSetRecruiterButton();
    void OnMoreSettingButton();
    void OnBackgroundButton();
    void OnCommunityLinkButton();
    void OnRefuseFriendRequestsValueChanged(bool parValue);
    void OnRefuseFriendSpectateValueChanged(bool parValue);

    FriendItemLayout* GetEntry(const Account* parAccount) const { return friendItemLayouts.value(parAccount); }
    /// The entries in the order shown.
    QList<FriendItemLayout*> GetEntries() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    QHash<const Account*, QPointer<FriendItemLayout>> friendItemLayouts;
    QPointer<Account> contextMenuAccount;
};

} // namespace Kestrom
