/*
 * Runs the friend list panel: it keeps one row per account, orders the rows, and sends the
 * player's requests to the server. Status updates enter through UpdateFriend and RemoveFriend,
 * which maintain the hash of rows; the visible order lives in the scroll content's child order,
 * which ReorderFriendList rewrites. Invitations are stored on the row itself. Inviting to a lobby
 * runs as a routine, because the lobby scene may have to load before the server is asked for
 * anything.
 */
#include "modes/friends/FriendListLayout.h"

#include "app/ApplicationManager.h"
#include "app/Configuration.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/SceneLayout.h"
#include "data/records/Account.h"
#include "data/rooms/FriendRooms.h"
#include "data/store/DataManager.h"
#include "engine/platform/Platform.h"
#include "home/top_bar/TopBarLayout.h"
#include "link/net/WorldNetworkManager.h"
#include "modes/chat/ChatLayout.h"
#include "modes/lobby/PrivateLobby.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/tooltips/CustomContextMenu.h"

namespace Kestrom {
namespace {

WorldNetworkManager& World() {
    return *ApplicationManager::worldNetworkManager;
}

Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

/// Text typed into a field of the panel, if it can travel in a command.
QString TakeText(MobileFriendlyTextInput& parField) {
    // The field is emptied even when its text is then rejected. Trimming removes line breaks at
    // the ends, so the check below concerns inner ones: " Ann " gives "Ann", while "A|nn" gives an
    // empty string and the callers send nothing.
    const QString locText = parField.text->trimmed();
    parField.text = QString();
    if (locText.contains('|') || locText.contains('\n') || locText.contains('\r'))
        return {};
    return locText;
}

bool IsSpectatingYou(const Account* parAccount) {
    const auto* locRoom = DataManager::Get().GetRoom<RecordRoom>(DataManager::DATAROOM_NAME_ID_GAME_SPECTATORS);
    // A room that does not exist counts as nobody watching.
    return locRoom && locRoom->Contains(parAccount->id);
}

/// Whether A goes above B.
bool IsBefore(const Account* parA, const FriendItemLayout& parItemA, const Account* parB,
              const FriendItemLayout& parItemB) {
    // The tests run from the strongest criterion to the weakest, and each decides only when the
    // two sides differ. Equal sides must fall through, or both A before B and B before A could
    // hold, which std::ranges::sort does not allow.
    const bool locASpectates = IsSpectatingYou(parA);
    if (locASpectates != IsSpectatingYou(parB))
        return locASpectates;
    if (parItemA.IsAskingSomething() != parItemB.IsAskingSomething())
        return parItemA.IsAskingSomething();
    // Both rows ask for something here, so real requests go above mere suggestions.
    if (parItemA.IsAskingSomething() && parItemA.IsSuggestedFriendship() != parItemB.IsSuggestedFriendship())
        return !parItemA.IsSuggestedFriendship();
    // Compares enum values, so the declaration order of FriendshipStatus is also the order of the
    // groups; the connection status below works the same way.
    if (parItemA.friendshipStatus != parItemB.friendshipStatus)
        return parItemA.friendshipStatus < parItemB.friendshipStatus;
    if (parItemA.friendshipStatus == FriendshipStatus::FRIEND && parA->connectionStatus != parB->connectionStatus)
        return parA->connectionStatus < parB->connectionStatus;
    // Later dates go first: 2000 is placed above 1000.
    if (parItemA.friendshipStatus == FriendshipStatus::RECENTLY_PLAYED &&
        parItemA.friendshipCreationDate != parItemB.friendshipCreationDate)
        return parItemA.friendshipCreationDate > parItemB.friendshipCreationDate;
    // Upper case on both sides keeps letter case out of the order: "anna" precedes "Bob", although
    // a plain comparison would put the capital B first. Names that differ only in case count as
    // equal.
    return parA->userName.toUpper() < parB->userName.toUpper();
}

} // namespace

FriendListLayout& FriendListLayout::Get() {
    return engine::Require(GuiManager::Get().GetFriendListGui(), "friend list");
}

void FriendListLayout::OnCreate() {
    addFriendButton->AddClickListener(this, &FriendListLayout::OnAddFriendButton);
    // Enter in the field and a click on the button share one handler, so both go through the same
    // text check.
    engine::Subscribe(friendInputField, &MobileFriendlyTextInput::onKeyboardEnter, this,
                      &FriendListLayout::OnAddFriendButton);
    setRecruiterButton->AddClickListener(this, &FriendListLayout::OnSetRecruiterButton);
    engine::Subscribe(recruiterInputField, &MobileFriendlyTextInput::onKeyboardEnter, this,
                      &FriendListLayout::OnSetRecruiterButton);
    moreSettingButton->AddClickListener(this, &FriendListLayout::OnMoreSettingButton);
    communityLinkButton->AddClickListener(this, &FriendListLayout::OnCommunityLinkButton);
    engine::Subscribe(refuseFriendRequestsToggle, &Toggle::onValueChanged, this,
                      &FriendListLayout::OnRefuseFriendRequestsValueChanged);
    engine::Subscribe(refuseFriendSpectateToggle, &Toggle::onValueChanged, this,
                      &FriendListLayout::OnRefuseFriendSpectateValueChanged);
}

void FriendListLayout::OnEnable() {
    // The background is requested with this panel as its owner, and OnDisable hides it with the
    // same owner. A click on it closes the list.
    GuiManager::Get().GetDialogManager()->ShowGenericModalBackground({this, [this] { OnBackgroundButton(); }});
    const Account& locYou = You();
    refuseFriendRequestsToggle->isOn = locYou.refuseFriendRequests;
    refuseFriendSpectateToggle->isOn = locYou.refuseFriendSpectate;
    engine::SetActive(moreSettingPanel, false);
    // Chosen again at each opening, as the top bar may have changed mode since the last one.
    engine::SetParent(optionPanel, TopBarLayout::Get().IsInReducedMode() ? reducedBarDock : fullBarDock);
    // Paired with ReleaseKeyReactionsLock in OnDisable; a lock taken here must be given back
    // there.
    if (ChatLayout* locChat = GuiManager::Get().GetChatGui())
        locChat->TakeKeyReactionsLock();
}

void FriendListLayout::OnDisable() {
    if (DialogManager* locDialogs = GuiManager::Get().GetDialogManager())
        locDialogs->HideGenericModalBacground(this);
    if (ChatLayout* locChat = GuiManager::Get().GetChatGui())
        locChat->ReleaseKeyReactionsLock();
    contextMenu->Hide();
}

void FriendListLayout::OnFriendButton() {
    SetActive(!IsActiveSelf());
    // Tested after the toggle, so the recruiter panel is updated on opening and left alone on
    // closing.
    if (IsActiveSelf())
        engine::SetActive(recruiterPanel, You().canSetRecruiter);
}

void FriendListLayout::OnBackgroundButton() {
    SetActive(false);
}

void FriendListLayout::OnMoreSettingButton() {
    engine::SetActive(moreSettingPanel, !engine::IsActiveSelf(moreSettingPanel));
}

void FriendListLayout::OnAddFriendButton() {
    if (const QString locName = TakeText(*friendInputField); !locName.isEmpty()) {
        // Parameters are appended before SendCommand, the order used for the commands throughout
        // this class.
        World().AppendParameter("userName", locName);
        World().SendCommand("requestFriendship");
    }
}

void FriendListLayout::OnSetRecruiterButton() {
    if (const QString locName = TakeText(*recruiterInputField); !locName.isEmpty()) {
        World().AppendParameter("recruiterName", locName);
        World().SendCommand("setRecruiter");
    }
}

void FriendListLayout::OnCommunityLinkButton() {
    // With no link configured the button does nothing.
    if (const QString locLink = Configuration::Current().Text(communityInviteLinkKey); !locLink.isEmpty())
        engine::ThisDevice().OpenLink(locLink);
}

void FriendListLayout::OnRefuseFriendRequestsValueChanged(bool parValue) {
    World().AppendParameter("refuse", parValue);
    World().SendCommand("refuseFriendRequests");
}

void FriendListLayout::OnRefuseFriendSpectateValueChanged(bool parValue) {
    World().AppendParameter("refuse", parValue);
    World().SendCommand("refuseFriendSpectate");
}

void FriendListLayout::UpdateFriend(Account* parAccount, FriendStatus* parFriendStatus) {
    // A refused friendship is a removal, so no row is created or kept for it.
    if (parFriendStatus->friendshipStatus == FriendshipStatus::REFUSED)
        return RemoveFriend(parAccount);
    // The lookup gives null both for an unknown account and for a row that has since been
    // destroyed; either way a new row replaces it under the same key.
    QPointer<FriendItemLayout> locEntry = friendItemLayouts.value(parAccount);
    if (!locEntry) {
        locEntry = engine::Instantiate<FriendItemLayout>(friendItemTemplate, scrollPanel->content);
        locEntry->Initialise();
        friendItemLayouts.insert(parAccount, locEntry);
        // Connected once per row, inside the creation branch, so repeated updates do not stack up
        // handlers. The row is the receiver, which lets RemoveFriend cut the link by naming it.
        engine::Subscribe(parAccount, &Data::onSet, locEntry.data(), [locEntry] {
            if (locEntry)
                locEntry->OnSet();
        });
    }
    // The order matters: the row gets its new data, redraws, and is then sorted by it.
    locEntry->SetAccount(parAccount, parFriendStatus->creationDate, parFriendStatus->friendshipStatus);
    locEntry->OnSet();
    ReorderFriendList();
}

void FriendListLayout::RemoveFriend(Account* parAccount) {
    // take removes the row from the hash first, so a second removal of the same account finds
    // nothing and skips this block.
    if (FriendItemLayout* locEntry = friendItemLayouts.take(parAccount)) {
        // Cuts the account's signals to this row before it goes, so later account changes no
        // longer reach it.
        disconnect(parAccount, nullptr, locEntry, nullptr);
        // The row gets one last OnSet with REFUSED as its status before it is flagged as removed.
        locEntry->friendshipStatus = FriendshipStatus::REFUSED;
        locEntry->OnSet();
        locEntry->isFriendRemoved = true;
        // Leaving the scroll content at once takes the row out of GetEntries, which walks the
        // child items, without waiting for its destruction.
        locEntry->setParentItem(nullptr);
        engine::Destroy(locEntry);
    }
    if (contextMenuAccount == parAccount)
        contextMenu->Hide();
}

void FriendListLayout::ReceiveInvite(int parPromptId, const QString& parUserName) {
    // Matches the exact user name and stops at the first hit. An invitation from someone without a
    // row changes nothing.
    for (FriendItemLayout* locEntry : GetEntries())
        if (locEntry->account && locEntry->account->userName == parUserName) {
            locEntry->gameRequestPrompId = parPromptId;
            locEntry->OnSet();
            return;
        }
}

void FriendListLayout::CancelInvite(const QString& parUserName) {
    // -1 is the value for no invitation, so cancelling reuses the same search and refresh.
    ReceiveInvite(-1, parUserName);
}

void FriendListLayout::OnFriendStatusChange(Account* parAccount) {
    // The open menu was built for the account's former status, so it is closed instead of being
    // left with outdated choices.
    if (contextMenuAccount == parAccount)
        contextMenu->Hide();
    ReorderFriendList();
}

QList<FriendItemLayout*> FriendListLayout::GetEntries() const {
    QList<FriendItemLayout*> locEntries;
    // Child order is the shown order because ReorderFriendList restacks these children; the hash
    // has no useful order. Other child items and rows already marked destroyed are left out.
    for (QQuickItem* locChild : scrollPanel->content->childItems())
        if (auto* locEntry = qobject_cast<FriendItemLayout*>(locChild); locEntry && !locEntry->IsDestroyed())
            locEntries.append(locEntry);
    return locEntries;
}

void FriendListLayout::ReorderFriendList() {
    QList<FriendItemLayout*> locEntries;
    // The comparison dereferences the account, so rows whose account or item is gone must be
    // dropped before sorting.
    for (const QPointer<FriendItemLayout>& locEntry : friendItemLayouts)
        if (locEntry && locEntry->account)
            locEntries.append(locEntry);
    std::ranges::sort(locEntries, [](const FriendItemLayout* parA, const FriendItemLayout* parB) {
        return IsBefore(parA->account, *parA, parB->account, *parB);
    });
    // Each row is placed right after its predecessor. With children A, B, C and the sorted order
    // C, A, B, the first step gives B, C, A and the second C, A, B. An empty or single-row list
    // needs no step.
    for (int locIndex = 1; locIndex < locEntries.size(); ++locIndex)
        locEntries[locIndex]->stackAfter(locEntries[locIndex - 1]);
}

void FriendListLayout::DisplayFriendContextMenu(const QList<FriendItemLayout::ContextMenuElement>& parElements,
                                                QPointF parCanvasPoint, Account* parAccount) {
    // The one menu is shared by the rows, so the previous row's items are cleared first. The
    // account is remembered so that a status change or removal can close the menu.
    contextMenu->ClearMenuItems();
    contextMenuAccount = parAccount;
    for (const FriendItemLayout::ContextMenuElement& locElement : parElements)
        contextMenu->AddMenuItem(engine::EnumName(locElement.contextMenuEntry), locElement.contextMenuAction);
    contextMenu->ShowAt(parCanvasPoint);
}

void FriendListLayout::InvitePlayerToLobby(Account* parAccount, bool parIsTournamentLobby) {
    // The callback may run after the account has been destroyed; the guarded pointer lets it
    // notice and give up. It also looks the list up again through Get instead of holding on to
    // this object.
    QPointer<Account> locFriend = parAccount;
    GameStateManager::Get().CheckCancelGameSearches([locFriend, parIsTournamentLobby] {
        if (!locFriend)
            return;
        GameStateManager& locStates = GameStateManager::Get();
        locStates.StartRoutine(Get().InitialiseLobby(locFriend, parIsTournamentLobby));
    });
}

// The account is taken as a guarded pointer by value, so the routine keeps its own copy across
// suspensions.
engine::Routine FriendListLayout::InitialiseLobby(QPointer<Account> parAccount, bool parIsTournamentLobby) {
    GameStateManager& locStates = GameStateManager::Get();
    // An existing lobby is reused as it is, and parIsTournamentLobby then has no effect; the
    // invitation goes to that lobby.
    if (!locStates.privateLobby) {
        locStates.privateLobby = std::make_shared<PrivateLobby>();
        locStates.privateLobby->isTournament = parIsTournamentLobby;
        locStates.HandleMessage(MessageType::GO_TO_LOBBY);
        // The lobby object exists before the screen change, and createLobby is sent only once the
        // scene is initialised.
        co_await SceneLayout::WaitUntilInitialised(SceneLayout::SceneType::LOBBY);
        World().AppendParameter("isTournament", parIsTournamentLobby);
        World().SendCommand("createLobby");
    }
    // The account may have vanished during the wait. The lobby then remains, but no invitation is
    // sent.
    if (!parAccount)
        co_return;
    World().AppendParameter("accountId", parAccount->id);
    World().SendCommand("gameInvite");
}

} // namespace Kestrom
