/*
 * Fills a player's badge from an account and keeps it up to date. SetData subscribes to the
 * account's onSet signal, and Refresh then writes the name, the level and the two cosmetic
 * visuals. ResetLayout ends the subscription and removes the visuals. Locking holds back the level
 * part alone, so the name and visuals still follow the account.
 */
#include "ui/widgets/AccountLayout.h"

#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "engine/text/Markup.h"
#include "ui/GuiManager.h"
#include "ui/kit/ControlSound.h"

namespace Kestrom {

// Not left to the first activation, which would undo what a screen has set on a badge that it made while hidden.
void AccountLayout::componentComplete() {
    DisableProfileButton();
    if (profileButton)
        connect(profileButton, &Clickable::onClick, this, &AccountLayout::onClick);
    SetPlayerNameActive(true);
    engine::SetActive(point, false);
    DataLayout::componentComplete();
}

void AccountLayout::SetProfileButtonEnabled(bool parIsEnabled) {
    if (profileButton)
        profileButton->interactable = parIsEnabled;
}

void AccountLayout::SetData(Data* parData) {
    accountData = &engine::Require(qobject_cast<Account*>(parData), "account for the badge");
    // Ends the former subscription, so that the previous account no longer refreshes this badge
    // and setting the same one twice does not refresh it twice.
    disconnect(subscription);
    subscription = engine::Subscribe(accountData, &Data::onSet, this, &AccountLayout::Refresh);
    Refresh();
}

Account* AccountLayout::GetAccountData() const {
    return accountData;
}

void AccountLayout::ResetLayout() {
    // Comes before the account is cleared, because Refresh uses accountData without testing it.
    disconnect(subscription);
    accountData = nullptr;
    Remove(avatarVisualLayout);
    Remove(orbVisualLayout);
}

void AccountLayout::PlaySoundFx(const QString& parClip) const {
    PlayControlSound(parClip);
}

void AccountLayout::Refresh() {
    if (playerName)
        playerName->SetText(engine::markup::Escape(accountData->GetUserName()));
    if (!isOnSetLocked)
        RefreshLevel();
    RefreshVisual(avatarVisualLayout, avatarDock, CosmeticItemType::AVATAR, accountData->pickedAvatarId);
    RefreshVisual(orbVisualLayout, orbDock, CosmeticItemType::ORB, accountData->pickedOrbId);
}

void AccountLayout::RefreshLevel() {
    const Account& locAccount = *accountData;
    // At level 0 or below the panel is hidden and its labels keep their last texts.
    SetLevelPanelActive(locAccount.level > 0);
    if (locAccount.level <= 0)
        return;
    if (level)
        level->SetText(QString::number(locAccount.level));
    if (point)
        point->SetText(Localise("XP", locAccount.levelXp));
    // 50 points of 200 give 0.25. Without a next level to reach the bar is empty, which also
    // avoids dividing by zero.
    if (xpBar)
        xpBar->setProperty("value",
                           locAccount.nextLevelXp > 0 ? double(locAccount.levelXp) / locAccount.nextLevelXp : 0);
}

void AccountLayout::RefreshVisual(Visual& parVisual, QQuickItem* parDock, CosmeticItemType parType, int parItemId) {
    // An unchanged visual is kept. The item is tested along with the id, because an empty slot
    // also holds the id 0.
    if (!parDock || (parVisual.item && parVisual.itemId == parItemId))
        return;
    Remove(parVisual);
    // A negative avatar id leaves the dock empty. This does not hold for orbs, whose id goes to
    // the catalogue whatever it is.
    if (parType == CosmeticItemType::AVATAR && parItemId < 0)
        return;
    const auto& locCreate = GuiManager::Get().createCosmeticVisual;
    if (!locCreate)
        throw engine::Failure("Missing cosmetic item catalogue");
    parVisual = {locCreate(parType, parItemId, parDock), parItemId};
}

void AccountLayout::Remove(Visual& parVisual) {
    engine::SetActive(parVisual.item, false);
    engine::Destroy(parVisual.item);
    parVisual = {};
}

} // namespace Kestrom
