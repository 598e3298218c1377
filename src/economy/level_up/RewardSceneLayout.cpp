#include "economy/level_up/RewardSceneLayout.h"

#include "app/ApplicationManager.h"
#include "data/cards/Card.h"
#include "data/localisation/Localise.h"
#include "economy/chests/CardRevealFx.h"
#include "link/net/WorldNetworkManager.h"
#include "modes/draft/CardDraftRevealController.h"
#include "ui/GuiManager.h"

namespace Kestrom {

RewardSceneLayout* RewardSceneLayout::GetRewardSceneLayout() {
    const QuorinSceneManager* locScenes = ApplicationManager::quorinSceneManager;
    return locScenes ? locScenes->GetSceneLayout<RewardSceneLayout>(SceneType::REWARD) : nullptr;
}

CardDraftRevealController* RewardSceneLayout::GetCardDraft() const {
    return cardDraft;
}

void RewardSceneLayout::OnCreate() {
    SceneLayout::OnCreate();
    if (goldRewardButton)
        engine::Subscribe(goldRewardButton.data(), &Clickable::onClick, this, &RewardSceneLayout::OnGoldPicked);
}

engine::Routine RewardSceneLayout::ConcretePreInitialise() {
    engine::SetActive(levelUpTransform, false);
    co_await SceneLayout::ConcretePreInitialise();
}

engine::Routine RewardSceneLayout::ConcretePostInitialise() {
    cardDraft = engine::Instantiate<CardDraftRevealController>(&engine::Require(cardDraftTemplate, "card row template"),
                                                               &engine::Require(cardDraftDock, "card row dock"));
    engine::Require(cardDraft, "card row").displayMode = CardLayout::DisplayMode::LEVEL_UP_REWARD_DRAFT;
    engine::SetActive(levelUpTransform, false);
    co_await SceneLayout::ConcretePostInitialise();
}

engine::Routine RewardSceneLayout::DisplayRewardRoutine(int parTargetLevel, QList<Card*> parCards,
                                                        ItemRarity parRewardRarity, int parQuantity) {
    cards = parCards;
    targetLevel = parTargetLevel;
    GuiManager::Get().HideTopBar();
    engine::SetActive(levelUpTransform, true);
    if (rewardSourceText)
        rewardSourceText->SetText(Localise("REWARD_ORIGIN_LEVEL", parTargetLevel));
    engine::SetActive(cardDraft, false);
    engine::SetActive(goldRewardButton, false);
    if (parQuantity < 1) {
        // An offer of nothing cannot be taken; it would hold back the way out of the rewards for good.
        if (parCards.isEmpty() || !cardDraft) {
            engine::Log::Warning(QString("A level-up reward for level %1 offers nothing").arg(parTargetLevel));
            engine::SetActive(levelUpTransform, false);
            co_return;
        }
        engine::SetActive(cardDraft, true);
        cardDraft->SetCards(parCards);
        if (rewardRarityText)
            rewardRarityText->SetText(Localise("LEVEL_UP_REWARD_RARITY_TEXT", parCards.size()));
    } else {
        engine::SetActive(goldRewardButton, true);
        if (goldRewardText)
            goldRewardText->SetText(QString::number(parQuantity));
        if (rewardRarityText)
            rewardRarityText->SetText(Localise("LEVEL_UP_REWARD_NO_CARD_LEFT_TEXT",
                                               Localise("ITEM_RARITY_" + engine::EnumName(parRewardRarity))));
    }
    const QPointer<RewardSceneLayout> locSelf = this;
    while (locSelf && engine::IsActiveSelf(locSelf->levelUpTransform))
        co_await engine::NextFrame{};
}

void RewardSceneLayout::OnCardPicked(Card* parCard) {
    if (!cardDraft || !engine::IsActiveSelf(levelUpTransform))
        return;
    cardDraft->DisableCards();
    for (const Card* locCard : std::as_const(cards))
        if (CardRevealFx* locFx = cardDraft->GetFxByCard(locCard))
            locFx->TriggerAnimation(locCard == parCard ? "RewardSelected" : "RewardDisappeared");
    SendClaim(parCard);
    StartRoutine(CloseAfterPickRoutine());
}

engine::Routine RewardSceneLayout::CloseAfterPickRoutine() {
    co_await engine::Seconds{pickAnimDuration};
    engine::SetActive(levelUpTransform, false);
}

void RewardSceneLayout::OnGoldPicked() {
    if (!engine::IsActiveSelf(levelUpTransform))
        return;
    engine::SetActive(levelUpTransform, false);
    SendClaim(nullptr);
}

void RewardSceneLayout::SendClaim(const Card* parCard) {
    WorldNetworkManager& locWorld = engine::Require(ApplicationManager::worldNetworkManager, "world connection");
    locWorld.AppendParameter("targetLevel", targetLevel);
    if (parCard)
        locWorld.AppendParameter("cardId", parCard->id);
    locWorld.SendCommand("claimLevelUpReward");
}

} // namespace Kestrom
