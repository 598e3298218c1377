/*
 * Runs the emote menu of a match, from opening the panel to sending the chosen emote. The panel is
 * made on first opening, and its items are then given a link back to the menu, so that a click on
 * an item reaches the menu, which sends the command, starts a cooldown and closes. Pointer
 * releases are also read each frame to open the menu from its button or close it from elsewhere.
 * Showing and hiding share one flag, which keeps the calls to the game's click catcher paired.
 */
#include "match_view/hud/emotes/EmoteMenuLayout.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/CosmeticItemData.h"
#include "data/store/DataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/input/InputManager.h"
#include "match_view/hud/hints/HintsLayout.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {

void EmoteMenuItemLayout::OnCreate() {
    engine::Subscribe(button, &Clickable::onClick, this, &EmoteMenuItemLayout::OnClick);
}

void EmoteMenuItemLayout::OnFirstFrame() {
    buttonText = Localise("EMOTE_MENU_" + engine::EnumName(emoteType));
}

void EmoteMenuItemLayout::OnClick() {
    // The link is set when the panel is first made, so an item outside that panel fails here.
    engine::Require(emoteMenuLayout, "emote menu").TriggerEmote(emoteType);
}

void EmoteMenuLayout::OnCreate() {
    engine::SetActive(emoteItemsPanel, false);
}

void EmoteMenuLayout::OnEnable() {
    EnableUniqueEmote();
}

QQuickItem& EmoteMenuLayout::ItemsPanel() {
    // An existing panel is returned at once, so its items are not added to the list a second time.
    if (QQuickItem* locMade = emoteItemsPanel.Made())
        return *locMade;
    QQuickItem& locPanel = engine::Require(emoteItemsPanel.Get(), "emote list");
    for (EmoteMenuItemLayout* locItem : engine::GetComponentsInChildren<EmoteMenuItemLayout>(&locPanel, true)) {
        locItem->SetEmoteMenuLayout(this);
        emoteItems.append(locItem);
        if (locItem->emoteType == EmoteType::UNIQUE)
            uniqueEmoteItem = locItem;
    }
    EnableUniqueEmote();
    return locPanel;
}

void EmoteMenuLayout::EnableUniqueEmote() {
    if (!uniqueEmoteItem || !uniqueEmoteItem->button)
        return;
    // Locked first and released only on a match, so a missing account or an avatar without its own
    // emote leaves it locked.
    uniqueEmoteItem->button->interactable = false;
    const Account* locYou = DataManager::Get().GetYouAccount();
    if (!locYou)
        return;
    for (const Emote* locEmote : DataManager::Get().GetDatas<Emote>(DataManager::DATAROOM_NAME_ID_EMOTES))
        if (locEmote->avatarId == qint64(locYou->pickedAvatarId) && locEmote->emoteType == EmoteType::UNIQUE) {
            uniqueEmoteItem->button->interactable = true;
            return;
        }
}

void EmoteMenuLayout::TriggerEmote(EmoteType parEmoteType) {
    WorldNetworkManager& locWorld = engine::Require(ApplicationManager::worldNetworkManager, "world connection");
    // The parameter has to be in place before the command that carries it is sent.
    locWorld.AppendParameter("emoteType", parEmoteType);
    locWorld.SendCommand("playEmote");
    // An emote sent at second 100 keeps the button from opening the menu until second 110.
    disableEmotesUntil = engine::FrameLoop::Get().RealTime() + SEND_COOLDOWN;
    HideEmoteMenu();
}

void EmoteMenuLayout::OnEmoteMenuButton() {
    const DialogManager* locDialogs = GuiManager::Get().GetDialogManager();
    const HintsLayout* locHints = HintsLayout::Current();
    if ((locDialogs && locDialogs->isPromptShowed) || (locHints && locHints->IsGeneralHintShown()))
        return;
    // Asks only for a panel already made, so that this check does not create it.
    if (engine::IsActiveSelf(emoteItemsPanel.Made()))
        HideEmoteMenu();
    else if (disableEmotesUntil <= engine::FrameLoop::Get().RealTime())
        ShowEmoteMenu();
}

void EmoteMenuLayout::ShowEmoteMenu() {
    if (isMenuShowed)
        return;
    isMenuShowed = true;
    engine::SetActive(&ItemsPanel(), true);
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        locGame->ShowHackClickCatcher();
}

void EmoteMenuLayout::HideEmoteMenu() {
    // Hiding is requested on many clicks while the menu is closed; this keeps the click catcher
    // from being hidden without having been shown.
    if (!isMenuShowed)
        return;
    isMenuShowed = false;
    engine::SetActive(emoteItemsPanel, false);
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        locGame->HideHackClickCatcher();
}

bool EmoteMenuLayout::IsPointerInside(const QQuickItem* parItem) const {
    if (!parItem || !parItem->isVisible())
        return false;
    const QPointF locPoint = parItem->mapFromItem(engine::Stage::Get().Canvas(), engine::Input::Get().Position());
    return parItem->contains(locPoint);
}

// The menu reads the pointer itself, so that a click anywhere else closes it, whatever takes that click.
void EmoteMenuLayout::OnFrame() {
    const bool locIsRightUp = InputManager::IsRightClickUp();
    if (!locIsRightUp && !InputManager::IsLeftClickUp())
        return;
    // Only a closed panel lets the button act here. With the panel open, a click on the button
    // goes on to the close below instead of toggling.
    const bool locIsOnButton = !engine::IsActiveSelf(emoteItemsPanel.Made()) && IsPointerInside(emoteShowButton);
    if (locIsOnButton)
        return OnEmoteMenuButton();
    // A left click on an item is left to the item's own handler, which sends the emote and closes
    // the menu. A right click closes the menu even over an item.
    if (!locIsRightUp && std::ranges::any_of(emoteItems, [this](const EmoteMenuItemLayout* parItem) {
            return IsPointerInside(parItem);
        }))
        return;
    HideEmoteMenu();
}

} // namespace Kestrom
