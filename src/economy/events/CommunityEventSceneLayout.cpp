#include "economy/events/CommunityEventSceneLayout.h"

#include "economy/events/CommunityEventLayout.h"
#include "engine/scene/Objects.h"

namespace Kestrom {

CommunityEventLayout* CommunityEventSceneLayout::GetCommunityEventLayout() const {
    if (inviteYourFriendEventLayout && inviteYourFriendEventLayout->IsActiveSelf())
        return inviteYourFriendEventLayout;
    return eggHatchingEventLayout;
}

void CommunityEventSceneLayout::OnCreate() {
    SceneLayout::OnCreate();
    engine::Subscribe(eggTab.data(), &Toggle::onValueChanged, this, [this](bool parIsOn) {
        if (parIsOn)
            ShowScreen(false);
    });
    engine::Subscribe(inviteTab.data(), &Toggle::onValueChanged, this, [this](bool parIsOn) {
        if (parIsOn)
            ShowScreen(true);
    });
}

void CommunityEventSceneLayout::OnEnable() {
    const bool locHasInvite = InviteYourFriendEventLayout::FindEvent() != nullptr;
    engine::SetActive(tabs, locHasInvite);
    ShowScreen(false);
}

void CommunityEventSceneLayout::ShowScreen(bool parIsInvite) {
    engine::SetActive(eggHatchingEventLayout, !parIsInvite);
    engine::SetActive(inviteYourFriendEventLayout, parIsInvite);
    if (eggTab)
        eggTab->SetIsOnWithoutNotify(!parIsInvite);
    if (inviteTab)
        inviteTab->SetIsOnWithoutNotify(parIsInvite);
}

} // namespace Kestrom
