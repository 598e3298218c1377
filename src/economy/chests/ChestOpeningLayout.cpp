/*
 * Runs the chest screen from choosing a chest to clearing away its contents. A chosen chest
 * appears in the scene, a click on it sends the open command, and the contents come back through
 * ChestOpening, which calls one of the two Play methods. These fill the docks, hide the buttons
 * and launch the elements; each reveal reports to RevealElement, and the last one brings up the
 * continue panel. Continue resets the scene and selects the next chest. The UI layout and the
 * scene layout hold each other, and isInChestOpening keeps the selection still while a chest is
 * being played.
 */
#include "economy/chests/ChestOpeningLayout.h"

#include "match/entities/GameCard.h"
#include "match_view/cards/IngameCardLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "collection/card_face/CardLayout.h"
#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/chests/CardRevealFx.h"
#include "economy/chests/ChestOpeningSceneLayout.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "economy/market/PurchaseLayout.h"
#include "engine/time/Random.h"
#include "engine/tween/Steps.h"
#include "link/actions/Scheduler.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

using ChestType = AccountChest::ChestType;

// A missing account or chest entry counts as zero, so callers need only one test for an empty
// stock.
int CountOf(ChestType parType) {
    const Account* locAccount = DataManager::Get().GetYouAccount();
    const AccountChest* locChests = locAccount ? locAccount->GetAccountChest(parType) : nullptr;
    return locChests ? locChests->count : 0;
}

// Gold and plain cards are kept under separate record classes, so an id alone does not name a
// card: the gold flag decides where it is looked up.
Card* CardRecord(int parId, bool parIsGold) {
    DataManager& locStore = DataManager::Get();
    Card* locCard = parIsGold ? locStore.GetData<GoldCard>(parId) : locStore.GetData<Card>(parId);
    return &engine::Require(locCard, QString("card %1").arg(parId));
}

/// Where the chest stands, in the coordinates of the place that an element will fly to.
IngameCardLayout& LookOf(GameCard& parCard) {
    return engine::Require(engine::GetComponent<IngameCardLayout>(&parCard), "look of a chest's card");
}

// An item's position is its top left corner, so half the element's size is taken off the chest's
// centre. With the centre at (300, 400) and an element of 80 by 120, the result is (260, 340). The
// element must already have its dock as parent, as the result is in that parent's coordinates.
QPointF ChestPositionFor(QQuickItem* parChestDock, QQuickItem* parElement) {
    const QQuickItem* locPlace = parElement->parentItem();
    const QPointF locCentre =
        locPlace->mapFromItem(parChestDock, QPointF(parChestDock->width() / 2, parChestDock->height() / 2));
    return locCentre - QPointF(parElement->width() / 2, parElement->height() / 2);
}

} // namespace

// Null while there is no scene manager, or when the chest scene's layout is not to be had, so
// callers must test the result.
ChestOpeningLayout* ChestOpeningSceneLayout::GetChestOpeningLayout() {
    if (!ApplicationManager::quorinSceneManager)
        return nullptr;
    const auto* locRoot =
        qobject_cast<ChestOpeningSceneLayout*>(QuorinSceneManager::Get().GetSceneLayout(SceneType::CHEST_OPENING));
    return locRoot ? locRoot->chestOpeningLayout.data() : nullptr;
}

bool ChestLayout::IsInputDisabled() {
    GuiManager& locGui = GuiManager::Get();
    const auto* locDialog = engine::GetComponent<PurchaseLayout>(locGui.purchaseLayout.Made());
    const QQuickItem* locReward = locGui.rewardLayout.Made();
    return locGui.GetDialogManager()->isPromptShowed || (locDialog && locDialog->IsShown()) ||
           (locReward && locReward->isVisible());
}

void ChestLayout::OnCreate() {
    engine::Subscribe(clickArea.data(), &Selectable::isHoveredChanged, this, [this] {
        if (!IsInputDisabled())
            animator->SetBool("IsMouseOver", clickArea->isHovered);
    });
    engine::Subscribe(clickArea.data(), &Clickable::onClick, this, [this] {
        if (IsInputDisabled() || !chestOpeningLayout)
            return;
        animator->SetTrigger("Open");
        chestOpeningLayout->OpenChest();
    });
}

bool ChestOpeningUiLayout::IsAnyChestOpening() {
    const ChestOpeningLayout* locScene = ChestOpeningSceneLayout::GetChestOpeningLayout();
    return locScene && locScene->chestOpeningUiLayout && locScene->chestOpeningUiLayout->IsInChestOpening();
}

void ChestOpeningUiLayout::OnCreate() {
    // One entry for each button, with -1 for no card yet. EnableRerollButton writes by index and
    // relies on the two lists having equal length.
    rerollButtonCardIds = QList<int>(rerollButtons.size(), -1);
    blueChestButton->AddClickListener(this, &ChestOpeningUiLayout::OnBlueChestClick);
    pinkChestButton->AddClickListener(this, &ChestOpeningUiLayout::OnPinkChestClick);
    orangeChestButton->AddClickListener(this, &ChestOpeningUiLayout::OnOrangeChestClick);
    continueButton->AddClickListener(this, &ChestOpeningUiLayout::OnContinueButton);
    marketShortcutButton->AddClickListener(this, &ChestOpeningUiLayout::OnMarketShortcutButtonClick);
    for (int locIndex = 0; locIndex < rerollButtons.size(); ++locIndex)
        rerollButtons[locIndex]->AddClickListener(this, [this, locIndex] { OnRerollButton(locIndex); });
}

// The subscriptions last only while the layout is enabled, so they are made anew each time.
// UpdateFields runs at the end to catch counts that changed in the meantime.
void ChestOpeningUiLayout::OnEnable() {
    const Account& locAccount = engine::Require(DataManager::Get().GetYouAccount(), "account");
    for (const ChestType locType : {ChestType::BLUE, ChestType::ORANGE, ChestType::PINK})
        if (const AccountChest* locChests = locAccount.GetAccountChest(locType))
            WhileEnabled(engine::Subscribe(locChests, &Data::onSet, this, &ChestOpeningUiLayout::UpdateFields));
    // Hidden before the selection, because AutoSelectChest may show it again when no chest is
    // left.
    engine::SetActive(marketShortcutPanel, false);
    // The layout is also enabled in the middle of an opening, when DisplayContinueState brings it
    // back. Selecting then would put a chest in front of the revealed contents.
    if (!isInChestOpening)
        AutoSelectChest();
    UpdateFields();
}

void ChestOpeningUiLayout::UpdateFields() {
    blueChestCountText->SetText(QString::number(CountOf(ChestType::BLUE)));
    pinkChestCountText->SetText(QString::number(CountOf(ChestType::PINK)));
    orangeChestCountText->SetText(QString::number(CountOf(ChestType::ORANGE)));
    blueChestButton->interactable = CountOf(ChestType::BLUE) >= 1;
    pinkChestButton->interactable = CountOf(ChestType::PINK) >= 1;
    // The orange count is shown, but its button stays off whatever the count.
    orangeChestButton->interactable = false;
}

void ChestOpeningUiLayout::SetChestOpeningSceneLayout(ChestOpeningLayout* parChestOpeningLayout) {
    chestOpeningLayout = parChestOpeningLayout;
}

void ChestOpeningUiLayout::StartChestOpening() {
    // Set before the layout is shown, so that an OnEnable caused by showing it already sees the
    // opening and leaves the selection alone.
    isInChestOpening = true;
    DisplayDefaultState();
}

void ChestOpeningUiLayout::DisplayDefaultState() {
    for (QuorinButtonDock* locButton : std::as_const(rerollButtons))
        engine::SetActive(locButton, false);
    SetActive(true);
    GuiManager::Get().ShowTopBar();
    engine::SetActive(chestPanel, true);
    engine::SetActive(continuePanel, false);
}

void ChestOpeningUiLayout::DisplayContinueState() {
    SetActive(true);
    engine::SetActive(chestPanel, false);
    engine::SetActive(continuePanel, true);
}

// The button index is the index of the card's dock, and so also of its reveal in cardRevealFxs.
void ChestOpeningUiLayout::EnableRerollButton(int parButtonIndexId, int parCardId) {
    if (parButtonIndexId < 0 || parButtonIndexId >= rerollButtons.size())
        return engine::Log::Warning(QString("No reroll button %1").arg(parButtonIndexId));
    engine::SetActive(rerollButtons[parButtonIndexId], true);
    rerollButtonCardIds[parButtonIndexId] = parCardId;
}

void ChestOpeningUiLayout::OnRerollButton(int parButtonIndex) {
    // The server's answer carries only the new card's id, so the place is remembered here for
    // RerollCard to read.
    rerolledCardIndex = parButtonIndex;
    // All buttons go, not just the one clicked, so a chest offers a single reroll.
    for (QuorinButtonDock* locButton : std::as_const(rerollButtons))
        engine::SetActive(locButton, false);
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("cardId", rerollButtonCardIds.value(parButtonIndex, -1));
    locWorld.SendCommand("rerollChestCard");
}

void ChestOpeningUiLayout::OnContinueButton() {
    chestOpeningLayout->ResetLayout();
    DisplayDefaultState();
    // Must come before isInChestOpening is cleared. OnChestClick skips a type that is already
    // selected unless an opening is in progress, so with a second blue chest left, the next one
    // would not appear.
    AutoSelectChest();
    isInChestOpening = false;
    // From here on, a reroll answer that arrives late is refused by RerollCard.
    rerolledCardIndex = -1;
    ApplicationManager::scheduler->StartRoutine(ApplicationManager::scheduler->EmptyWaitingActionsInScheduler());
}

void ChestOpeningUiLayout::OnChestClick(ChestType parType) {
    // Kept before the field is overwritten, to tell a change of type from a second click on the
    // same one.
    const ChestType locPrevious = selectedChestType;
    const int locCount = CountOf(parType);
    selectedChestType = parType;
    selectedChestIndex = int(parType);
    if (!chestOpeningLayout)
        return;
    // With none left of this type, the old contents and the chest itself are taken away and the
    // market is offered instead.
    if (locCount <= 0) {
        chestOpeningLayout->ResetLayout();
        if (chestOpeningLayout->currentSelectedChest)
            engine::SetActive(chestOpeningLayout->currentSelectedChest, false);
        return ShowMarketShortcutButton();
    }
    engine::SetActive(marketShortcutPanel, false);
    // A second click on the type on show does not replay its appearance. The first display needs a
    // flag of its own, since the type wanted may equal the initial value of selectedChestType.
    if (parType != locPrevious || isInChestOpening || isFirstChestDisplay) {
        isFirstChestDisplay = false;
        chestOpeningLayout->StartRoutine(chestOpeningLayout->SelectChest(parType));
    }
}

// Stays with the selected type while it has chests, then tries blue, then pink. With pink
// selected, no pink and two blue chests, blue is chosen. With none at all it still picks blue,
// whose zero count leads OnChestClick to the market shortcut.
void ChestOpeningUiLayout::AutoSelectChest() {
    if (CountOf(selectedChestType) > 0)
        return OnChestClick(selectedChestType != ChestType::BLUE ? ChestType::PINK : ChestType::BLUE);
    if (CountOf(ChestType::BLUE) > 0)
        return OnChestClick(ChestType::BLUE);
    OnChestClick(CountOf(ChestType::PINK) > 0 ? ChestType::PINK : ChestType::BLUE);
}

void ChestOpeningUiLayout::OnMarketShortcutButtonClick() {
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_SHOP);
}

void ChestOpeningUiLayout::ShowMarketShortcutButton() {
    engine::SetActive(marketShortcutPanel, true);
}

void ChestOpeningLayout::OnCreate() {
    for (QQmlComponent* locTemplate : std::as_const(chestTemplates)) {
        ChestLayout* locChest =
            &engine::Require(engine::Instantiate<ChestLayout>(locTemplate, chestDock, {{"visible", false}}), "chest");
        locChest->chestType = engine::Parse<ChestType>(locChest->chestTypeName);
        // Chests are looked up by type, so a second one of the same type would replace the first
        // in the table.
        if (chests.contains(locChest->chestType))
            throw engine::Failure("Two chests of one type");
        locChest->chestOpeningLayout = this;
        chests.insert(locChest->chestType, locChest);
    }
    SetCameraActive(false);
}

void ChestOpeningLayout::SetCameraActive(bool parIsActive) {
    if (chestCameraAnimator)
        chestCameraAnimator->SetBehaviourEnabled(parIsActive);
}

void ChestOpeningLayout::OnFirstFrame() {
    // The order matters: the UI is switched off, given its scene, and switched on again by
    // DisplayDefaultState. OnEnable can then select a chest, which OnChestClick cannot show
    // without the scene.
    chestOpeningUiLayout->SetActive(false);
    chestOpeningUiLayout->SetChestOpeningSceneLayout(this);
    chestOpeningUiLayout->DisplayDefaultState();
}

engine::Routine ChestOpeningLayout::SelectChest(ChestType parChestType) {
    // Switching the effect off and on starts it afresh, even if it is still on from the last
    // selection.
    engine::SetActive(chestAppearanceFx, false);
    engine::SetActive(chestAppearanceFx, true);
    co_await engine::Seconds{0.5};
    // The chests change places half a second into the effect. All are hidden, as the one on show
    // need not be the one selected last.
    for (ChestLayout* locChest : std::as_const(chests))
        engine::SetActive(locChest, false);
    currentSelectedChest = chests.value(parChestType);
    if (!currentSelectedChest)
        co_return;
    // The chest takes no clicks during its half second of appearing, so it cannot be opened before
    // it is in place.
    currentSelectedChest->SetClickable(false);
    currentSelectedChest->animator->SetTrigger("Appear");
    engine::SetActive(currentSelectedChest, true);
    co_await engine::Seconds{0.5};
    if (currentSelectedChest)
        currentSelectedChest->SetClickable(true);
}

void ChestOpeningLayout::OpenChest() {
    if (!ApplicationManager::applicationManager || !currentSelectedChest)
        return;
    // Stays off until SelectChest turns it on again, so one chest sends one open command.
    currentSelectedChest->SetClickable(false);
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("type", currentSelectedChest->chestType);
    locWorld.SendCommand("openChest");
}

void ChestOpeningLayout::PlayBlueChestOpening(QList<int> parCardIds, QList<int> parGoldCardIds,
                                              QList<int> parRerollCardIds) {
    // Comes first because it hides all reroll buttons; the loop below then shows those that this
    // chest allows.
    chestOpeningUiLayout->StartChestOpening();
    // Cards beyond the number of docks are left out: five ids with four docks show four cards.
    for (int locIndex = 0; locIndex < parCardIds.size() && locIndex < cardDocks.size(); ++locIndex) {
        const int locId = parCardIds[locIndex];
        Card* locCard = CardRecord(locId, parGoldCardIds.contains(locId));
        // Reveals are kept from chest to chest and made only when one is lacking. After a chest of
        // three, a chest of five makes new ones at indices 3 and 4. Since the index rises by one
        // from 0, it can equal the size but not pass it.
        if (locIndex == cardRevealFxs.size()) {
            auto* locReveal = engine::Instantiate<BlueChestCardRevealFx>(blueCardRevealTemplate, cardDocks[locIndex],
                                                                         {{"visible", false}});
            GameCard& locVisual = NewCard(locReveal->cardDock);
            locReveal->SetCardVisual(&locVisual, LookOf(locVisual).GetCardLayout());
            locReveal->setObjectName(QString("cardReveal%1").arg(locIndex));
            cardVisuals.insert(locReveal, &locVisual);
            cardRevealFxs.append(locReveal);
        }
        BlueChestCardRevealFx* locReveal = cardRevealFxs[locIndex];
        ShowCard(engine::Require(cardVisuals.value(locReveal).data(), "card of the reveal"), locCard);
        locReveal->UpdateCardBack();
        locReveal->Initialise(locCard->rarity, this);
        locReveal->SetFlashType(*locCard);
        engine::SetParent(locReveal, cardDocks[locIndex]);
        // PlayAppear takes the card's present position as the end of its flight, so a reused card
        // must be back at the dock's origin before launch.
        locReveal->setPosition({});
        engine::SetActive(locReveal, false);
        if (parRerollCardIds.contains(locId))
            chestOpeningUiLayout->EnableRerollButton(locIndex, locId);
    }
    // The same bound as the loop's; a larger count would wait for cards that were not dealt, and
    // the continue panel would not come.
    elementToRevealCount = int(std::min(parCardIds.size(), cardDocks.size()));
    revealedElementCount = 0;
    if (!ShowContinueWhenAllRevealed())
        StartRoutine(LaunchCards());
}

// The count of elements so far doubles as the index of the next dock, so it must be 0 before the
// first call of a chest. Items past the last dock share that dock: with six docks the seventh
// joins the sixth. There must be at least one dock.
PinkChestItemRevealFx* ChestOpeningLayout::NewItemReveal() {
    QQuickItem* locPlace = itemDocks.value(elementToRevealCount);
    if (!locPlace)
        engine::Log::Warning(QString("The chest scene has %1 item places; item %2 shares the last")
                                 .arg(itemDocks.size())
                                 .arg(elementToRevealCount + 1));
    auto* locReveal = engine::Instantiate<PinkChestItemRevealFx>(
        pinkItemRevealTemplate, locPlace ? locPlace : itemDocks.last(), {{"visible", false}});
    locReveal->setObjectName(QString("itemReveal%1").arg(elementToRevealCount));
    itemRevealFxs.append(locReveal);
    ++elementToRevealCount;
    return locReveal;
}

void ChestOpeningLayout::PlayPinkChestOpening(QList<int> parGoldCardIdTable, QList<int> parAvatarIdTable,
                                              QList<int> parOrbIdTable, QList<int> parCardbackIdTable,
                                              QList<int> parWellIdTable, QList<int>) {
    // The whole screen trembles as the coral chest bursts.
    (void)engine::tween::ShakePosition(this, 1, 12, 60, 90);
    chestOpeningUiLayout->StartChestOpening();
    // Reset before the loops, because NewItemReveal counts up from it.
    elementToRevealCount = 0;
    revealedElementCount = 0;
    // The full length is set before the first item is made. One gold card, two avatars and a well
    // give 4.
    itemRowLength = int(parGoldCardIdTable.size() + parAvatarIdTable.size() + parOrbIdTable.size() +
                        parCardbackIdTable.size() + parWellIdTable.size());
    for (const int locId : std::as_const(parGoldCardIdTable)) {
        Card* locCard = CardRecord(locId, true);
        PinkChestItemRevealFx* locReveal = NewItemReveal();
        locReveal->Initialise(locCard->rarity, this);
        ShowCard(NewCard(locReveal->mythicCardDock), locCard);
    }
    // The order here is the order of the docks, after the gold cards.
    const std::pair<CosmeticItemType, QList<int>> locItems[]{{CosmeticItemType::AVATAR, parAvatarIdTable},
                                                             {CosmeticItemType::ORB, parOrbIdTable},
                                                             {CosmeticItemType::CARD_BACK, parCardbackIdTable},
                                                             {CosmeticItemType::WELL, parWellIdTable}};
    for (const auto& [locType, locIds] : locItems)
        for (const int locId : locIds) {
            PinkChestItemRevealFx* locReveal = NewItemReveal();
            // The visual is made first because it supplies the item data that Initialise needs.
            ItemVisualLayout* locVisual =
                CosmeticItemManager::Get().GetCosmeticItemInstanceById(locType, locId, locReveal->EntryOf(locType));
            if (!locVisual || !locVisual->GetItemData())
                throw engine::Failure(QString("No visual for %1 %2").arg(engine::EnumName(locType)).arg(locId));
            locReveal->Initialise(locVisual->GetItemData(), this);
            // Has to follow Initialise, which scales the avatar's place to 0.
            if (locType == CosmeticItemType::AVATAR)
                locReveal->avatarEntry->setScale(1);
        }
    if (!ShowContinueWhenAllRevealed())
        StartRoutine(LaunchItems());
}

bool ChestOpeningLayout::ShowContinueWhenAllRevealed() {
    // A chest with nothing to turn over would otherwise wait for a reveal that never comes.
    if (elementToRevealCount == 0)
        chestOpeningUiLayout->DisplayContinueState();
    return elementToRevealCount == 0;
}

engine::Routine ChestOpeningLayout::LaunchCards() {
    // The buttons and the top bar stay away until the last reveal calls DisplayContinueState.
    chestOpeningUiLayout->SetActive(false);
    GuiManager::Get().HideTopBar();
    co_await engine::Seconds{timeToChestOpening};
    chestCameraAnimator->SetTrigger("TravUp");
    // The list may hold more reveals than this chest uses: with five kept and three dealt, only
    // the first three are launched. It is a copy, so the shuffle leaves cardRevealFxs in dock
    // order, on which RerollCard depends.
    QList<BlueChestCardRevealFx*> locOrder = cardRevealFxs.mid(0, elementToRevealCount);
    engine::random::Shuffle(locOrder);
    for (BlueChestCardRevealFx* locReveal : std::as_const(locOrder)) {
        engine::SetActive(locReveal, true);
        locReveal->GetCardLayout()->UdpateMode(CardLayout::DisplayMode::CHEST_OPENING);
        // Each flight is started as a routine of its own card and not awaited, so flights overlap:
        // cards set off at 0, 0.15, 0.3 seconds and so on, each flying for 0.3.
        locReveal->StartRoutine(locReveal->PlayAppear(ChestPositionFor(chestDock, locReveal)));
        co_await engine::Seconds{0.15};
    }
    // A second pass, so that no card can be turned over before the last one has set off.
    for (BlueChestCardRevealFx* locReveal : std::as_const(locOrder)) {
        co_await engine::Seconds{0.02};
        locReveal->SetClickable(true);
    }
    co_await engine::NextFrame{};
}

engine::Routine ChestOpeningLayout::LaunchItems() {
    chestOpeningUiLayout->SetActive(false);
    GuiManager::Get().HideTopBar();
    co_await engine::Seconds{timeToChestOpening};
    chestCameraAnimator->SetTrigger("TravUp");
    co_await engine::Seconds{0.5};
    // No cut is needed here as in LaunchCards, since ResetLayout empties the list and it holds
    // only this chest's items.
    QList<PinkChestItemRevealFx*> locOrder = itemRevealFxs;
    engine::random::Shuffle(locOrder);
    for (PinkChestItemRevealFx* locReveal : std::as_const(locOrder)) {
        engine::SetActive(locReveal, true);
        locReveal->StartRoutine(locReveal->PlayAppear(ChestPositionFor(chestDock, locReveal)));
        co_await engine::Seconds{0.15};
    }
    for (PinkChestItemRevealFx* locReveal : std::as_const(locOrder)) {
        co_await engine::Seconds{0.02};
        locReveal->SetClickable(true);
    }
    co_await engine::NextFrame{};
}

// Called by each element as it is revealed; with five elements, the fifth call brings up the
// continue panel.
void ChestOpeningLayout::RevealElement() {
    if (++revealedElementCount >= elementToRevealCount)
        chestOpeningUiLayout->DisplayContinueState();
}

void ChestOpeningLayout::ResetLayout() {
    // Blue cards are only hidden, to be used again by the next chest, whereas pink items are
    // destroyed. Their list must then be cleared, or the next LaunchItems would reach for
    // destroyed items.
    for (BlueChestCardRevealFx* locReveal : std::as_const(cardRevealFxs))
        engine::SetActive(locReveal, false);
    for (PinkChestItemRevealFx* locReveal : std::as_const(itemRevealFxs))
        engine::Destroy(locReveal);
    itemRevealFxs.clear();
    chestCameraAnimator->SetTrigger("Reset");
}

engine::Routine ChestOpeningLayout::RerollCard(int parCardId) {
    const int locIndex = chestOpeningUiLayout->GetRerolledCardIndex();
    // The index is -1 unless a reroll button was clicked since the last Continue.
    if (locIndex < 0 || locIndex >= cardRevealFxs.size())
        co_return engine::Log::Warning("A rerolled card came, but no reroll was asked for");
    const QPointer<BlueChestCardRevealFx> locReveal = cardRevealFxs[locIndex];
    // The message does not say whether the new card is gold, so it takes this from the card it
    // replaces. It has to be read before ShowCard changes the record.
    const bool locWasGold = locReveal->GetCardLayout()->GetCard() && locReveal->GetCardLayout()->GetCard()->IsGold();
    Card* locCard = CardRecord(parCardId, locWasGold);
    locReveal->PlayReroll();
    // The old face stays for 0.3 seconds under the flash; the card may be destroyed meanwhile,
    // hence the guarded pointer.
    co_await engine::Seconds{0.3};
    if (!locReveal)
        co_return;
    if (GameCard* locVisual = cardVisuals.value(locReveal))
        ShowCard(*locVisual, locCard);
    engine::SetActive(locReveal->GetCardLayout(), true);
}

GameCard& ChestOpeningLayout::NewCard(QQuickItem* parDock) {
    GameCard& locVisual = engine::Require(engine::Instantiate<GameCard>(cardTemplate, parDock), "card of a chest");
    IngameCardLayout& locLook = LookOf(locVisual);
    locLook.SetLayoutMode(CardLayout::DisplayMode::CHEST_OPENING);
    // What a chest gives is looked at where it lies, not zoomed.
    locLook.DisableHighlight();
    return locVisual;
}

// Works for a new card and for one already on show, which is how reused reveals and rerolls get
// another face. The card and its look are each given the record, so both calls are needed.
void ChestOpeningLayout::ShowCard(GameCard& parCard, Card* parRecord) {
    parCard.Initialise(-1, parRecord, false);
    LookOf(parCard).SetData(parRecord);
    engine::SetActive(&parCard, true);
}

} // namespace Kestrom
