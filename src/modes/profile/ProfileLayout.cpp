/*
 * Fills the profile screen from the player's account and switches between its item pickers.
 * Creation wires the tabs and builds the medal and badge; enabling then fills them, follows the
 * account's changes and opens the profile tab. The emotes come from the picked avatar if it
 * belongs to a set, and from avatar 0 otherwise. The tab handlers share one routine that closes
 * the pickers before it opens the next.
 */
#include "modes/profile/ProfileLayout.h"

#include "app/ApplicationManager.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/ItemSelectionMenuLayout.h"
#include "economy/cosmetics/ItemUiLayout.h"
#include "modes/ranked/MedalLayout.h"
#include "ui/GuiManager.h"
#include "ui/widgets/AccountLayout.h"

namespace Kestrom {
namespace {

// Position in this array decides which tile shows which type, so it must keep the order of
// emoteProfileItems in the scene.
constexpr EmoteType EMOTE_SLOTS[]{EmoteType::GREETINGS, EmoteType::TAUNT, EmoteType::WELL_PLAYED,
                                  EmoteType::WOW,       EmoteType::OOPS,  EmoteType::UNIQUE};

} // namespace

void ProfileLayout::OnCreate() {
    // The first entry names std::pair so that the bare braces after it take the same type. Tabs
    // missing from the scene are skipped.
    for (const auto& [locButton, locHandler] : {std::pair{profileTabButton.data(), &ProfileLayout::OnProfileButton},
                                                {avatarTabButton.data(), &ProfileLayout::OnAvatarButton},
                                                {orbTabButton.data(), &ProfileLayout::OnOrbButton},
                                                {cardBackTabButton.data(), &ProfileLayout::OnCardBackButton},
                                                {wellTabButton.data(), &ProfileLayout::OnWellButton}})
        if (locButton)
            locButton->AddClickListener(this, locHandler);
    // Opened on its own, as in a template test, the scene has no application to take the badge from.
    if (ApplicationManager::guiManager) {
        // Without its dock or template the medal stays null, and SetAccount passes over it.
        if (constructedMedalDock && medalTemplate)
            constructedMedalLayout = engine::Instantiate<MedalLayout>(medalTemplate, constructedMedalDock);
        if (playerEmblemDock)
            accountEmblemLayout =
                engine::Instantiate<AccountLayout>(GuiManager::Get().accountLayoutTemplate, playerEmblemDock);
    }
    // Runs even without the application, so the pickers start hidden in either case.
    HideAll();
}

void ProfileLayout::OnEnable() {
    if (!ApplicationManager::dataManager)
        return;
    Account* locAccount = DataManager::Get().GetYouAccount();
    if (!locAccount)
        return;
    SetAccount(locAccount);
    RefreshEmotes();
    // The account's later changes refresh the emotes alone; the medal, badge and points were set
    // by SetAccount above. The connection is kept so that OnDisable can end it, or each new
    // showing would add another refresh.
    accountSubscription = engine::Subscribe(locAccount, &Data::onSet, this, &ProfileLayout::RefreshEmotes);
    WhileEnabled(accountSubscription);
    // The screen returns to the profile tab each time it is enabled, whichever tab was open
    // before.
    OnProfileButton();
}

void ProfileLayout::OnDisable() {
    QObject::disconnect(accountSubscription);
}

void ProfileLayout::SetAccount(Account* parAccount) {
    if (accountEmblemLayout)
        accountEmblemLayout->SetData(parAccount);
    if (constructedMedalLayout)
        constructedMedalLayout->SetData(parAccount);
    if (pandoraPointText)
        pandoraPointText->SetText(QString::number(parAccount->GetArenaPoints()));
}

void ProfileLayout::RefreshEmotes() {
    const DataManager& locStore = DataManager::Get();
    const Account& locAccount = engine::Require(locStore.GetYouAccount(), "account");
    // An avatar that the store does not hold counts as one outside a set.
    const Avatar* locPicked = locStore.GetData<Avatar>(locAccount.pickedAvatarId);
    const bool locIsInSet = locPicked && locPicked->isItemInSet;
    // If avatar 7 is picked but is not in a set, the tiles show the emotes of avatar 0, and
    // ownership is checked against owner 0 as well.
    const Avatar* locShown = locIsInSet ? locPicked : locStore.GetData<Avatar>(0);
    const qint64 locOwnerId = locIsInSet ? locPicked->id : 0;

    // Gathered once before the loop, so each tile needs just a lookup by type.
    QSet<EmoteType> locOwnedTypes;
    for (const Emote* locEmote : locStore.GetDatas<Emote>(DataManager::DATAROOM_NAME_ID_EMOTES))
        if (locEmote->avatarId == locOwnerId)
            locOwnedTypes.insert(locEmote->emoteType);

    // Stops at the shorter of the two lists: tiles beyond the sixth are left as they are, and a
    // scene with fewer tiles is accepted.
    for (qsizetype locSlot = 0; locSlot < emoteProfileItems.size() && locSlot < std::ssize(EMOTE_SLOTS); ++locSlot) {
        EmoteProfileItemLayout* locTile = emoteProfileItems[locSlot];
        if (!locTile)
            continue;
        const EmoteType locType = EMOTE_SLOTS[locSlot];
        // The unique emote exists for avatars in a set only, so this is the one tile that is
        // hidden and shown here.
        if (locType == EmoteType::UNIQUE)
            engine::SetActive(locTile, locIsInSet);
        // With no avatar to show, the tile is given a null emote.
        const Emote* locEmote = locShown ? locShown->GetEmote().value(locType) : nullptr;
        locTile->SetEmote(locEmote, !locOwnedTypes.contains(locType), locIsInSet);
    }
}

QList<ItemSelectionMenuLayout*> ProfileLayout::Pickers() const {
    return {avatarSelectionMenuLayout, orbSelectionMenuLayout, cardBackSelectionMenuLayout, wellSelectionMenuLayout};
}

void ProfileLayout::HideAll() {
    for (ItemSelectionMenuLayout* locPicker : Pickers())
        if (locPicker)
            locPicker->Hide();
}

void ProfileLayout::Open(ItemSelectionMenuLayout* parPicker, int parTab) {
    // Closing all pickers first keeps at most one of them open. A null picker, as for tab 0,
    // leaves the profile itself in view.
    HideAll();
    openTab = parTab;
    if (parPicker)
        parPicker->Display();
}

void ProfileLayout::OnProfileButton() {
    Open(nullptr, 0);
}

void ProfileLayout::OnAvatarButton() {
    Open(avatarSelectionMenuLayout, 1);
}

void ProfileLayout::OnOrbButton() {
    Open(orbSelectionMenuLayout, 2);
}

void ProfileLayout::OnCardBackButton() {
    Open(cardBackSelectionMenuLayout, 3);
}

void ProfileLayout::OnWellButton() {
    Open(wellSelectionMenuLayout, 4);
}

} // namespace Kestrom
