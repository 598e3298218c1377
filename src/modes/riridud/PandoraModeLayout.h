#pragma once

#include "data/records/PandoraRun.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("collection/editor/DeckContentLayout.h")
Q_MOC_INCLUDE("collection/card_face/CardZoomLayout.h")
Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("modes/matchmaking/PlayButton.h")
Q_MOC_INCLUDE("modes/riridud/RiridudAnimations.h")
Q_MOC_INCLUDE("ui/kit/Clickable.h")
Q_MOC_INCLUDE("ui/widgets/QuorinButtonDock.h")

namespace engine {
class Animator;
class Label;
} // namespace engine

namespace Kestrom {

class Account;
class AnimatedToggleLayout;
class ArenaColorSelectionLayout;
class ArenaRewardLayout;
class KeyHoleController;
class Card;
class CardDraftRevealController;
class CardZoomLayout;
class Clickable;
class DeckContentLayout;
class FragmentGaugeLayout;
class MarketItemLayout;
class PandoraBoxLayout;
class PublicPlayButton;
class QuorinButtonDock;
class StatPanelLayout;

/// The Riridud screen: the keys and the choice of a run, the draft of its deck, and the run itself, with its wins,
/// its losses and the box of treasure. It shows each run state that the server sends, one after the other, and
/// sends the player's choices; the server decides everything else.
class PandoraModeLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QColor, promptBackgroundColor, QColor::fromRgbF(0, 0, 0, 0.5));
    LINK(QQuickItem, homePanel);
    LINK(QQuickItem, rightPanel);
    LINK(QQuickItem, runPanel);
    LINK(QQuickItem, deckInfoPanel);
    LINK(QQuickItem, arenaLossPanel);
    LINK(QQuickItem, modeSelectorPanel);
    LINK(QQmlComponent, marketItemContainerTemplate);
    LINK(QQmlComponent, marketItemTemplate);
    LINK(QQmlComponent, deckListTemplate);
    /// One reveal row for each offer size, filed by its number of arrangements.
    LIST(QQmlComponent, cardDraftRevealTemplates);
    LINK(QQmlComponent, arenaLossTemplate);
    LINK(QQuickItem, noPandoraCoinLeftDock);
    LINK(QQuickItem, noPracticeCoinLeftDock);
    LINK(QQuickItem, deckListDock);
    LINK(Kestrom::QuorinButtonDock, usePracticeCoinButton);
    LINK(Kestrom::QuorinButtonDock, usePandoraCoinButton);
    LINK(Kestrom::QuorinButtonDock, startSoloRunButton);
    LINK(Kestrom::QuorinButtonDock, startPvpRunButton);
    LINK(Kestrom::PublicPlayButton, publicPlayButton);
    LINK(QQuickItem, claimRewardsButton);
    LINK(Kestrom::QuorinButtonDock, dropRunButton);
    LINK(Kestrom::QuorinButtonDock, claimRewardsQuorinButton);
    LINK(engine::Label, victoryCountText);
    LINK(Kestrom::FragmentGaugeLayout, arenaTicketFragmentLayout);
    LINK(engine::Label, arenaKeyCountText);
    LINK(engine::Label, phantomArenaKeyCountText);
    LINK(engine::Label, arenaPointCountText);
    LINK(engine::Label, arenaPointRunCountText);
    LINK(Kestrom::CardZoomLayout, cardZoomLayout);
    LINK(Kestrom::StatPanelLayout, statPanelLayout);
    FIELD(double, banColorAnimationDuration, 1);
    LINK(Kestrom::PandoraBoxLayout, pandoraBox);
    FIELD(double, deckStatShowOffset, 400);
    LINK(Kestrom::KeyHoleController, keyHoleController);
    /// A click on the drawer of the deck's statistics turns it over.
    LINK(Kestrom::Clickable, deckStatToggle);
    LINK(Kestrom::ArenaColorSelectionLayout, colorSelection);
    /// The boxes of a finished run: opening one claims the run, as the claim button does.
    LIST(Kestrom::ArenaRewardLayout, rewardBoxes);
    /// The banned colour of the run, by its name and as the player reads it.
    SHOWN(QString, bannedColor);
    SHOWN(QString, bannedColorName);

public:
    static constexpr int PANDORA_TREASURES_COUNT = 3;

    void Initialise();
    void DraftCards(const QList<Card*>& parCards);
    void PickCard(Card* parCard);
    static bool AreRewardsClaimable(const PandoraRun& parRun);
    /// The text of the claim button of a finished run.
    static QString ClaimButtonKey(const PandoraRun& parRun);

    void OnUsePracticeCoinButton();
    void OnUsePandoraCoinButton();
    void OnClickStartSoloRunButton();
    void OnClickStartPvpRunButton();
    void OnClaimRewardsButton();
    void OnRewardClicked(int parSelectedArenaReward);
    void OnDropRunButton();
    void DropRun();
    void CancelDropRun() { runDropped = false; }
    /// 1 shows the deck's statistics, 2 hides them, and anything else turns them over while a run is played.
    void ToggleShowDeckStatPanel(int parForceShowMode);

    CardDraftRevealController* RowFor(int parCardCount) const { return cardDraftSelectionLayouts.value(parCardCount); }
    const QList<AnimatedToggleLayout*>& LossMarkers() const { return arenaLosses; }
    bool IsReplaying() const { return isReplaying; }

    double deckStatbaseY = 0;
    bool runDropped = false;
    bool isDeckStatVisible = true;
    bool hasToPlayColorSelectionAnim = true;
    QPointer<DeckContentLayout> deckContentLayout;
    QPointer<PandoraBoxLayout> pandoraBoxLayout;
    /// The box's own animator, taken with the box.
    QPointer<engine::Animator> arenaBoxAnimator;
    QMap<int, CardDraftRevealController*> cardDraftSelectionLayouts;
    QList<AnimatedToggleLayout*> arenaLosses;
    QPointer<QQuickItem> marketItemContainer;
    QPointer<MarketItemLayout> marketItemLayout;
    QPointer<QuorinButtonDock> lastPandoraCoinClicked;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateFields();
    void ShowBuyCoinButton();
    void ShowHomePanel();
    void ShowDraftPanel();
    void ShowRunPanel();
    void RefreshDraftStat(CardColor parBannedColor);
    void StartRun(const QString& parFlag);
    void ProcessPendingPandoraRunState();
    engine::Routine ReplayRunStates();
    engine::Routine DisplayRunState(PandoraRun parRun);
    void InitialiseLosses(int parMaxLoss);
    engine::Routine PlayColorSelectionAnim(QList<Card*> parCards);
    void ShowDraftCards(const QList<Card*>& parCards);
    void MoveDeckStat(double parY, double parSeconds);
    Account& You() const;

    engine::Tween deckStatAnim;
    bool isReplaying = false;
};

} // namespace Kestrom
