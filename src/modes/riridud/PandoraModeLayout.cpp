/*
 * Takes the player through a run: choosing a key and a way to play, drafting a deck, watching wins
 * and losses come in, and claiming or dropping. Buttons send text commands over the world
 * connection, while new run states queue up on the account and ReplayRunStates shows them one by
 * one, making each the current run only afterwards. Initialise chooses what to show from that
 * current run. OnCreate has to come first, because it builds the deck panel and draft rows and
 * sets the box that the other methods use without checking.
 */
#include "modes/riridud/PandoraModeLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "collection/card_face/CardZoomLayout.h"
#include "collection/editor/DeckContentLayout.h"
#include "data/cards/Card.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/store/DataManager.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/store/StoreManager.h"
#include "engine/log/Log.h"
#include "engine/text/Label.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Steps.h"
#include "link/net/WorldNetworkManager.h"
#include "modes/draft/CardDraftRevealController.h"
#include "modes/matchmaking/PlayButton.h"
#include "modes/riridud/RiridudAnimations.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/kit/Clickable.h"
#include "ui/widgets/AnimatedToggleLayout.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {
namespace {

WorldNetworkManager& World() {
    return engine::Require(ApplicationManager::worldNetworkManager, "world connection");
}

void SetNumber(engine::Label* parLabel, int parValue) {
    if (parLabel)
        parLabel->SetText(QString::number(parValue));
}

/// The cards of the run's deck; none while its record has not come.
int DeckCount(const PandoraRun& parRun) {
    const Deck* locDeck = parRun.GetDeck();
    return locDeck ? locDeck->dataRoomDeck->GetSize() : 0;
}

// The draft ends three cards beyond deckSize: with a deckSize of 30 it is finished at 33 cards,
// not at 30. A deck that has not come counts as 0 cards, so such a run reads as unfinished.
bool IsDraftFinished(const PandoraRun& parRun) {
    return DeckCount(parRun) >= parRun.deckSize + 3;
}

} // namespace

Account& PandoraModeLayout::You() const {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

// Either limit ends the run. With maxWin 12 and maxLoss 3, both 12 wins with 1 loss and 4 wins
// with 3 losses are claimable, while 11 wins with 2 losses is not.
bool PandoraModeLayout::AreRewardsClaimable(const PandoraRun& parRun) {
    return parRun.win >= parRun.maxWin || parRun.loss >= parRun.maxLoss;
}

// A run that allows exactly two losses and stopped short of its maximum wins is offered as a drop;
// at maximum wins, or with another loss limit, the text is that of a claim.
QString PandoraModeLayout::ClaimButtonKey(const PandoraRun& parRun) {
    return parRun.maxLoss == 2 && parRun.win < parRun.maxWin ? "DROP_RUN" : "CLAIM_REWARDS";
}

void PandoraModeLayout::OnCreate() {
    claimRewardsQuorinButton->AddClickListener(this, &PandoraModeLayout::OnClaimRewardsButton);
    dropRunButton->AddClickListener(this, &PandoraModeLayout::OnDropRunButton);
    // Escape puts the key back: the choice of run closes and the gate stays.
    GuiManager::Get().AddEscapeTaker(GuiManager::EscapeTaker::SCREEN_PANEL, this, [this] {
        // Returns true only when it has closed the panel, so an Escape pressed with the panel
        // already hidden is not reported as used.
        if (!modeSelectorPanel || !modeSelectorPanel->isVisible())
            return false;
        engine::SetActive(modeSelectorPanel, false);
        return true;
    });

    auto* locDeckList = engine::Instantiate(deckListTemplate, deckListDock);
    deckContentLayout = engine::GetComponentInChildren<DeckContentLayout>(locDeckList, true);
    engine::Require(deckContentLayout.data(), "deck panel");
    engine::SetActive(deckContentLayout->deckInfoPanel, false);
    // The screen shows the statistics in a drawer of its own.
    engine::SetActive(deckContentLayout->statPanel, false);
    deckContentLayout->cardZoomLayout = cardZoomLayout;
    // Replaced only after the deck panel's own statistics were hidden above. In the other order
    // the call would hide this screen's drawer and leave the built-in panel showing.
    deckContentLayout->statPanel = statPanelLayout;

    engine::SetActive(pandoraBox, true);
    pandoraBoxLayout = pandoraBox;
    arenaBoxAnimator = pandoraBoxLayout->boxAnimator;

    for (QQmlComponent* locTemplate : cardDraftRevealTemplates) {
        auto* locRow = engine::Instantiate<CardDraftRevealController>(locTemplate, pandoraBoxLayout->cardDraftDock);
        engine::SetActive(locRow, false);
        locRow->displayMode = CardLayout::DisplayMode::ARENA_DRAFT;
        // Rows are filed by how many cards they can hold, and ShowDraftCards looks them up by the
        // size of the hand. Two templates with the same number of docks would share a key, and the
        // later one would win.
        cardDraftSelectionLayouts.insert(locRow->cardLayoutDocks.size(), locRow);
    }
    // The resting height is read once, before any tween has moved the panel.
    // ToggleShowDeckStatPanel measures from it: shown is this height, hidden is this height plus
    // deckStatShowOffset.
    deckStatbaseY = deckInfoPanel ? deckInfoPanel->y() : 0;

    usePracticeCoinButton->AddClickListener(this, &PandoraModeLayout::OnUsePracticeCoinButton);
    usePandoraCoinButton->AddClickListener(this, &PandoraModeLayout::OnUsePandoraCoinButton);
    startSoloRunButton->AddClickListener(this, &PandoraModeLayout::OnClickStartSoloRunButton);
    startPvpRunButton->AddClickListener(this, &PandoraModeLayout::OnClickStartPvpRunButton);
    if (deckStatToggle)
        engine::Subscribe(deckStatToggle.data(), &Clickable::onClick, this, [this] { ToggleShowDeckStatPanel(0); });
    for (ArenaRewardLayout* locBox : rewardBoxes)
        locBox->onBoxPickedCallback = [this](ArenaRewardLayout::ArenaRewardType parType) {
            engine::SetActive(rightPanel, false);
            engine::SetActive(runPanel, false);
            engine::SetActive(homePanel, false);
            OnRewardClicked(int(parType));
        };
}

void PandoraModeLayout::OnEnable() {
    Account& locAccount = You();
    WhileEnabled(engine::Subscribe(&locAccount, &Data::onSet, this, &PandoraModeLayout::UpdateFields));
    WhileEnabled(engine::Subscribe(&locAccount, &Account::onUpdatePandoraRun, this,
                                   &PandoraModeLayout::ProcessPendingPandoraRunState));
    UpdateFields();
    // Lowered right before the call below, which returns at once while the flag is up. A flag left
    // over from an earlier showing would keep the run from being displayed.
    isReplaying = false;
    ProcessPendingPandoraRunState();
    engine::SetActive(pandoraBoxLayout, true);
    // A missing deck record is left to Initialise, which says so.
    if (locAccount.currentPandoraRun && locAccount.currentPandoraRun->GetDeck() &&
        DeckCount(*locAccount.currentPandoraRun) == 0)
        hasToPlayColorSelectionAnim = false;
    pandoraBoxLayout->HideClaimRewardAnim();
    pandoraBoxLayout->HideApplyVictoryAnim();
    GameStateManager::Get().RegisterPlayButton(publicPlayButton, GameMode::ARENA);
}

void PandoraModeLayout::OnDisable() {
    GameStateManager& locStates = GameStateManager::Get();
    // Another screen may have registered its own button for this mode in the meantime; only this
    // screen's own registration is taken back.
    if (locStates.GetPlayButton(GameMode::ARENA) == publicPlayButton)
        locStates.UnregisterPlayButton(GameMode::ARENA);
    hasToPlayColorSelectionAnim = false;
    isReplaying = false;
}

// Runs on enable, on each change of the account and after a claim. The counters are refreshed in
// every case, but the key buttons and purchase docks matter only between runs, so with a current
// run it stops once both docks are hidden.
void PandoraModeLayout::UpdateFields() {
    Account& locAccount = You();
    SetNumber(arenaKeyCountText, locAccount.GetArenaTicketCount());
    SetNumber(phantomArenaKeyCountText, locAccount.phantomArenaTicketCount);
    SetNumber(arenaPointCountText, locAccount.GetArenaPoints());
    engine::SetActive(noPandoraCoinLeftDock, false);
    engine::SetActive(noPracticeCoinLeftDock, false);
    if (locAccount.currentPandoraRun)
        return;
    // A key already in the hole is left there, since an account update can arrive while the player
    // is still choosing how to play.
    if (keyHoleController && !keyHoleController->IsKeyDocked())
        keyHoleController->ResetController();

    const bool locHasKey = locAccount.IsKeyAvailable(KeyCommandType::startRun);
    engine::SetActive(arenaKeyCountText, locHasKey);
    engine::SetActive(usePandoraCoinButton, locHasKey);
    if (!locHasKey) {
        StoreManager& locStore = engine::Require(ApplicationManager::storeManager, "store");
        if (locStore.IsInitialised())
            ShowBuyCoinButton();
        else
            locStore.Initialise(
                [locThis = QPointer(this)] {
                    if (locThis)
                        locThis->ShowBuyCoinButton();
                },
                [](engine::InitializationFailureReason) {
                    GuiManager::Get().GetDialogManager()->ShowOkPrompt(
                        Localise("MARKET_TRANSACTION_PURCHASING_UNAVAILABLE"), {}, true);
                });
    }
    const bool locHasPracticeKey = locAccount.IsKeyAvailable(KeyCommandType::startPhantomRun);
    engine::SetActive(usePracticeCoinButton, locHasPracticeKey);
    engine::SetActive(noPracticeCoinLeftDock, !locHasPracticeKey);
}

// The offer is built on the first call and only shown again on later ones. When the market has no
// such item, nothing is created and the dock stays hidden, so the next call looks the item up
// again.
void PandoraModeLayout::ShowBuyCoinButton() {
    if (!marketItemContainer) {
        MarketItem* locItem = DataManager::Get()
                                  .GetRoom<DataRoomMarketItems>(DataManager::DATAROOM_NAME_ID_MARKET)
                                  ->GetMarketItemByReference("ArenaTicket1");
        if (!locItem) {
            engine::Log::Warning("The market sells no Riridud key");
            return;
        }
        marketItemContainer = engine::Instantiate(marketItemContainerTemplate, noPandoraCoinLeftDock);
        marketItemLayout = engine::Instantiate<MarketItemLayout>(marketItemTemplate, marketItemContainer);
        marketItemLayout->SetMarketItem(locItem, false, true);
    }
    engine::SetActive(noPandoraCoinLeftDock, true);
}

void PandoraModeLayout::Initialise() {
    Account& locAccount = You();
    locAccount.currentGameMode = GameMode::ARENA;
    // A flag kept from the previous run would make DisplayRunState fill the next run's lost
    // markers without playing them.
    runDropped = false;
    pandoraBoxLayout->HideApplyVictoryAnim();
    pandoraBoxLayout->HideClaimRewardAnim();
    if (statPanelLayout)
        statPanelLayout->Initialise();
    if (locAccount.currentPandoraRun) {
        const PandoraRun& locRun = *locAccount.currentPandoraRun;
        Deck* locDeck = locRun.GetDeck();
        if (!locDeck) {
            engine::Log::Error("No deck but in a run!");
            return;
        }
        deckContentLayout->deckSize = locRun.deckSize;
        // No panel is chosen for an unfinished draft here; the draft panel opens from
        // ShowDraftCards when the cards are handed over. With the flag lowered, DraftCards goes
        // straight there and skips the colour animation.
        if (!IsDraftFinished(locRun)) {
            hasToPlayColorSelectionAnim = false;
            World().SendCommand("startRun|isSolo:1");
        } else {
            ShowRunPanel();
        }
        deckContentLayout->InitialiseDeck(locDeck);
        deckContentLayout->UpdateDraftStat(locRun.bannedColor);
    } else {
        ShowHomePanel();
        deckContentLayout->InitialiseDeck(nullptr);
        // With no run yet, the next hand of cards belongs to a new run, so the banned colour is
        // played before it is shown.
        hasToPlayColorSelectionAnim = true;
    }
}

void PandoraModeLayout::ShowHomePanel() {
    engine::SetActive(homePanel, true);
    engine::SetActive(modeSelectorPanel, false);
    engine::SetActive(rightPanel, false);
    engine::SetActive(runPanel, false);
    pandoraBoxLayout->ShowGate();
    pandoraBoxLayout->UpdateTreasure(0);
    arenaBoxAnimator->SetTrigger("ArenaHome");
    if (arenaTicketFragmentLayout)
        arenaTicketFragmentLayout->SetFragments(You().arenaTicketFragmentCount,
                                                DataManager::Get().GetFragmentsPerArenaTicket());
    if (keyHoleController)
        keyHoleController->ResetController();
}

void PandoraModeLayout::ShowDraftPanel() {
    engine::SetActive(rightPanel, true);
    // The braces must hold a single pointer type for the loop to deduce its list, hence the cast
    // of the play button to its base.
    for (QQuickItem* locPanel : {runPanel.data(), homePanel.data(), static_cast<QQuickItem*>(publicPlayButton.data()),
                                 claimRewardsButton.data()})
        engine::SetActive(locPanel, false);
    pandoraBoxLayout->HideGate();
    pandoraBoxLayout->UpdateTreasure(0);
    arenaBoxAnimator->SetTrigger("GateOpen");
    if (const std::optional<PandoraRun>& locRun = You().currentPandoraRun)
        RefreshDraftStat(locRun->bannedColor);
    // Forced open, because the player's own toggle works only while the play or claim button is
    // visible, and both have just been hidden.
    ToggleShowDeckStatPanel(1);
}

// Leaves the play, drop and claim buttons alone: DisplayRunState sets them from the state it is
// showing. The treasure follows the wins of the current run, or is 0 without one.
void PandoraModeLayout::ShowRunPanel() {
    engine::SetActive(rightPanel, true);
    engine::SetActive(runPanel, true);
    engine::SetActive(homePanel, false);
    pandoraBoxLayout->HideGate();
    const std::optional<PandoraRun>& locRun = You().currentPandoraRun;
    pandoraBoxLayout->UpdateTreasure(locRun ? locRun->win : 0);
    arenaBoxAnimator->SetTrigger("GateOpen");
    SetNumber(arenaPointRunCountText, You().GetArenaPoints());
    if (locRun)
        RefreshDraftStat(locRun->bannedColor);
}

void PandoraModeLayout::RefreshDraftStat(CardColor parBannedColor) {
    // A run that began on this screen has its deck only from its first state on.
    if (const std::optional<PandoraRun>& locRun = You().currentPandoraRun) {
        deckContentLayout->deckSize = locRun->deckSize;
        // The deck panel is set up again only when it holds a different deck. After a pick it
        // already holds this one, so the card that DraftDeckIn has just brought in is not
        // disturbed.
        if (Deck* locDeck = locRun->GetDeck(); locDeck && deckContentLayout->GetEditedDeck() != locDeck)
            deckContentLayout->InitialiseDeck(locDeck);
    }
    deckContentLayout->UpdateDraftStat(parBannedColor);
    // The localisation key is built from the enum's name: red gives RIRIDUD_LAND_RED. A new colour
    // therefore needs a matching text.
    bannedColorName = Localise("RIRIDUD_LAND_" + engine::EnumName(parBannedColor).toUpper());
    bannedColor = engine::EnumName(parBannedColor);
}

void PandoraModeLayout::OnUsePracticeCoinButton() {
    // Only the choice of key is remembered here. StartRun reads it once the player has picked solo
    // or versus in the panel.
    lastPandoraCoinClicked = usePracticeCoinButton;
    engine::SetActive(modeSelectorPanel, true);
}

void PandoraModeLayout::OnUsePandoraCoinButton() {
    lastPandoraCoinClicked = usePandoraCoinButton;
    engine::SetActive(modeSelectorPanel, true);
}

void PandoraModeLayout::StartRun(const QString& parFlag) {
    // Without the first test, two null pointers would compare equal and count as practice. A
    // practice key with the solo button sends startPhantomRun|isSolo:1; with no key button
    // remembered the command is startRun.
    const bool locIsPractice = lastPandoraCoinClicked && lastPandoraCoinClicked == usePracticeCoinButton;
    World().SendCommand(QString(locIsPractice ? "startPhantomRun" : "startRun") + parFlag);
    engine::SetActive(modeSelectorPanel, false);
}

void PandoraModeLayout::OnClickStartSoloRunButton() {
    StartRun("|isSolo:1");
}

void PandoraModeLayout::OnClickStartPvpRunButton() {
    StartRun("|isSolo:0");
}

void PandoraModeLayout::ProcessPendingPandoraRunState() {
    // One replay at a time: a running one takes the new state in its turn.
    if (isReplaying || !IsActiveAndEnabled())
        return;
    isReplaying = true;
    StartRoutine(ReplayRunStates());
}

// Shows the current run first, then the queue until it is empty, so states that arrive during a
// display are taken by the same loop. Each wait is followed by a check that the screen still
// exists.
engine::Routine PandoraModeLayout::ReplayRunStates() {
    const QPointer<PandoraModeLayout> locThis = this;
    if (You().currentPandoraRun) {
        // Copied, because the account's current run can be reset by a claim while the display is
        // waiting.
        const PandoraRun locCurrent = *You().currentPandoraRun;
        co_await DisplayRunState(locCurrent);
        if (!locThis)
            co_return;
    }
    while (!You().GetPendingPandoraRunStates().isEmpty()) {
        // The state stays queued until it has been shown, so that leaving the screen meanwhile loses nothing.
        const PandoraRun locNext = You().GetPendingPandoraRunStates().head();
        co_await DisplayRunState(locNext);
        if (!locThis)
            co_return;
        // Advanced only after the display, since DisplayRunState takes the previous wins and
        // losses from the current run. Advancing it first would make old and new equal, and no win
        // or loss would be animated.
        You().currentPandoraRun = You().GetPendingPandoraRunStates().dequeue();
    }
    isReplaying = false;
}

// Moves the screen from the current run's score to that of parRun, which is held by value because
// the routine suspends. When there is no current run, or parRun is a copy of it, the previous
// score equals the new one and the state appears without any win or loss being played.
engine::Routine PandoraModeLayout::DisplayRunState(PandoraRun parRun) {
    const QPointer<PandoraModeLayout> locThis = this;
    const std::optional<PandoraRun>& locCurrent = You().currentPandoraRun;
    // Both previous counts are taken before the first wait, as the current run may change or
    // vanish during it.
    const int locPreviousWin = locCurrent ? locCurrent->win : parRun.win;
    const int locPreviousLoss = locCurrent ? locCurrent->loss : parRun.loss;
    const bool locIsClaimable = AreRewardsClaimable(parRun);
    InitialiseLosses(parRun.maxLoss);
    co_await engine::NextFrame{};

    engine::SetActive(dropRunButton, true);
    if (locIsClaimable) {
        engine::SetActive(dropRunButton, false);
        engine::SetActive(publicPlayButton, false);
    } else {
        engine::SetActive(dropRunButton, true);
        engine::SetActive(publicPlayButton, true);
        GameStateManager::Get().SetSearchRankedMode(RankedMode::COMPETITIVE);
        engine::SetActive(claimRewardsButton, false);
    }

    SetNumber(victoryCountText, locPreviousWin);
    // The old count stays up until the animation is under way: going from 4 to 5 wins shows 4,
    // waits a second, starts the animation and shows 5 after a further 0.3 seconds.
    if (locPreviousWin < parRun.win) {
        co_await engine::Seconds{1.0};
        if (!locThis)
            co_return;
        pandoraBoxLayout->PlayApplyVictoryAnim();
        co_await engine::Seconds{0.3};
        if (!locThis)
            co_return;
    }
    SetNumber(victoryCountText, parRun.win);
    // The home and draft panels keep the treasure at 0, so the wins are applied only while the run
    // panel is on screen.
    if (runPanel && runPanel->isVisible())
        pandoraBoxLayout->UpdateTreasure(parRun.win);

    for (int locIndex = 0; locIndex < arenaLosses.size(); ++locIndex) {
        AnimatedToggleLayout* locMarker = arenaLosses[locIndex];
        if (locIndex >= parRun.loss) {
            locMarker->ShowEmpty();
        } else if (locIndex < locPreviousLoss || (parRun.loss != locPreviousLoss + 1 && locIsClaimable)) {
            locMarker->ShowFilled();
        } else if (runDropped) {
            // The player gave the run up: the loss is theirs already, and is not played to them.
            locMarker->ShowFilled();
        } else {
            co_await engine::Seconds{1.0};
            if (!locThis)
                co_return;
            locMarker->PlayFillingAnimation();
        }
    }

    if (locIsClaimable) {
        claimRewardsQuorinButton->SetText(Localise(ClaimButtonKey(parRun)), true);
        engine::SetActive(claimRewardsButton, true);
        // Played only when this state brought a new win or loss. Coming back to a finished run
        // shows the claim button without repeating it.
        if (locPreviousWin != -1 && (locPreviousWin < parRun.win || locPreviousLoss < parRun.loss))
            pandoraBoxLayout->PlayClaimRewardAnim();
    }
}

// Markers are created on demand and kept for later runs. With three existing and a limit of 2, the
// third is hidden; a limit of 4 shows those three and creates lossMarker3.
void PandoraModeLayout::InitialiseLosses(int parMaxLoss) {
    // A marker that stays is not hidden and shown again, which would replay its animation.
    for (int locIndex = parMaxLoss; locIndex < arenaLosses.size(); ++locIndex)
        engine::SetActive(arenaLosses[locIndex], false);
    for (int locIndex = 0; locIndex < parMaxLoss; ++locIndex) {
        if (locIndex >= arenaLosses.size()) {
            auto* locMarker = engine::Instantiate<AnimatedToggleLayout>(arenaLossTemplate, arenaLossPanel);
            locMarker->setRotation(0);
            locMarker->setScale(1);
            locMarker->setPosition({});
            locMarker->setObjectName(QString("lossMarker%1").arg(locIndex));
            arenaLosses.append(locMarker);
        }
        engine::SetActive(arenaLosses[locIndex], true);
    }
}

void PandoraModeLayout::DraftCards(const QList<Card*>& parCards) {
    if (hasToPlayColorSelectionAnim)
        StartRoutine(PlayColorSelectionAnim(parCards));
    else
        ShowDraftCards(parCards);
}

// The cards are taken by value, as a reference to the caller's list could dangle after the first
// wait.
engine::Routine PandoraModeLayout::PlayColorSelectionAnim(QList<Card*> parCards) {
    const QPointer<PandoraModeLayout> locThis = this;
    // The hand can arrive before the run's first state. The banned colour is known only once a
    // current run exists, so this looks again each frame; ReplayRunStates sets that run after
    // showing its first queued state.
    while (!You().currentPandoraRun) {
        co_await engine::NextFrame{};
        if (!locThis)
            co_return;
    }
    const CardColor locBanned = You().currentPandoraRun->bannedColor;
    // Lowered before the long wait, so the animation is not started again by the next hand.
    hasToPlayColorSelectionAnim = false;
    engine::SetActive(homePanel, false);
    static const QMap<CardColor, QString> TRIGGERS{{CardColor::green, "BanGreen"},
                                                   {CardColor::blue, "BanBlue"},
                                                   {CardColor::red, "BanRed"},
                                                   {CardColor::yellow, "BanYellow"}};
    if (TRIGGERS.contains(locBanned)) {
        arenaBoxAnimator->SetTrigger(TRIGGERS.value(locBanned));
        if (colorSelection)
            colorSelection->SelectColors(ArenaColorSelectionLayout::AllowedColors(locBanned));
    } else {
        engine::Log::Warning("Unknwon banned color " + engine::EnumName(locBanned));
    }
    // The pause comes from a field and not from the animator, so the two have to be kept in step.
    // A colour without a trigger waits just as long and still gets its cards.
    co_await engine::Seconds{banColorAnimationDuration};
    if (!locThis)
        co_return;
    RefreshDraftStat(locBanned);
    ShowDraftCards(parCards);
}

void PandoraModeLayout::ShowDraftCards(const QList<Card*>& parCards) {
    ShowDraftPanel();
    CardDraftRevealController* locRow = cardDraftSelectionLayouts.value(parCards.size());
    if (!locRow) {
        engine::Log::Error(QString("No draft row for %1 cards").arg(parCards.size()));
        return;
    }
    locRow->ResetLayout();
    engine::SetActive(locRow, true);
    locRow->SetCards(parCards);
}

void PandoraModeLayout::PickCard(Card* parCard) {
    Account& locAccount = You();
    if (!parCard || !locAccount.currentPandoraRun)
        return;
    // The parameter is added before the command that is to carry it.
    World().AppendParameter("draftedCardId", QString::number(parCard->id));
    World().SendCommand("pickDraft");
    for (CardDraftRevealController* locRow : cardDraftSelectionLayouts)
        engine::SetActive(locRow, false);
    const PandoraRun& locRun = *locAccount.currentPandoraRun;
    // The pick is entered in the local deck at once, without waiting for an answer. This has to
    // precede the check below, which counts the deck: otherwise the last card would leave the
    // draft panel open.
    if (Deck* locDeck = locRun.GetDeck())
        locDeck->dataRoomDeck->AddData(parCard, 1);
    deckContentLayout->DraftDeckIn(parCard);
    RefreshDraftStat(locRun.bannedColor);
    if (IsDraftFinished(locRun))
        ShowRunPanel();
}

void PandoraModeLayout::OnClaimRewardsButton() {
    engine::SetActive(rightPanel, false);
    engine::SetActive(runPanel, false);
    engine::SetActive(homePanel, false);
    OnRewardClicked(0);
}

void PandoraModeLayout::OnRewardClicked(int) {
    World().SendCommand("claim");
    // Cleared before the two calls that follow: Initialise then takes its home branch, and
    // UpdateFields gets past its early return and offers the keys again.
    You().currentPandoraRun.reset();
    Initialise();
    if (QQuickItem* locBox = arenaBoxAnimator ? arenaBoxAnimator->Item() : nullptr) {
        engine::SetActive(locBox, false);
        engine::SetActive(locBox, true);
    }
    UpdateFields();
}

void PandoraModeLayout::OnDropRunButton() {
    const std::optional<PandoraRun>& locRun = You().currentPandoraRun;
    if (!locRun)
        return;
    GuiManager::Get().GetDialogManager()->ShowOkCancelPrompt(
        Localise("PROMPT_DROP_RUN_CONFIRMATION", locRun->maxLoss - locRun->loss),
        [locThis = QPointer(this)] {
            if (locThis)
                locThis->DropRun();
        },
        [locThis = QPointer(this)] {
            if (locThis)
                locThis->CancelDropRun();
        },
        promptBackgroundColor, true);
}

void PandoraModeLayout::DropRun() {
    publicPlayButton->Cancel();
    engine::SetActive(publicPlayButton, false);
    engine::SetActive(dropRunButton, false);
    // Raised before the command goes out, so the state that follows finds it set and fills the
    // given-up losses without a pause. The run itself stays current until it is claimed or
    // replaced.
    runDropped = true;
    World().SendCommand("dropRun");
}

void PandoraModeLayout::MoveDeckStat(double parY, double parSeconds) {
    // The running move is ended first; otherwise two tweens would write the same y when the player
    // toggles quickly.
    deckStatAnim.Kill();
    deckStatAnim = engine::tween::To(deckInfoPanel, "y", parY, parSeconds);
}

// Mode 1 shows the panel and 2 hides it, both over half a second and without effect when it is
// already so. Any other value flips it in a tenth of a second, but only while the play or claim
// button is visible.
void PandoraModeLayout::ToggleShowDeckStatPanel(int parForceShowMode) {
    if (!deckInfoPanel)
        return;
    if (parForceShowMode == 1) {
        if (!isDeckStatVisible)
            MoveDeckStat(deckStatbaseY, 0.5);
        isDeckStatVisible = true;
    } else if (parForceShowMode == 2) {
        if (isDeckStatVisible)
            MoveDeckStat(deckStatbaseY + deckStatShowOffset, 0.5);
        isDeckStatVisible = false;
    } else if ((publicPlayButton && publicPlayButton->isVisible()) ||
               (claimRewardsButton && claimRewardsButton->isVisible())) {
        MoveDeckStat(isDeckStatVisible ? deckStatbaseY + deckStatShowOffset : deckStatbaseY, 0.1);
        isDeckStatVisible = !isDeckStatVisible;
    }
}

} // namespace Kestrom
