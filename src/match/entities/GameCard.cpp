/*
 * Keeps a match card's state in step with its board token, its layout and its option cards. An
 * original card lists the ids of its options, and each option points back to the original.
 * Offering an option shows it in the pick zone and registers a cancel action; choosing it hides
 * all the options and copies its values to the original. An option needs Initialise before
 * SetOptionCard, which builds on the record and costs set there. The functions at the end fetch
 * card instances and add the components that a card type needs.
 */
#include "match/entities/GameCard.h"

#include "data/cards/CardTextUtils.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/CancelComponent.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"
#include "match/input/InputManager.h"
#include "match/zones/PickZone.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/board/OrbLayout.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"

namespace Kestrom {

using engine::GetComponent;

// Costs are written into the table that `costs` already points to, so a card that shares the table
// sees them too.
void GameCard::Initialise(int parGameId, Card* parCard, bool parIsOptionCard) {
    isOptionCard = parIsOptionCard;
    GameEntity::Initialise(parGameId);
    card = parCard;
    SetActive(false);
    *costs = engine::Require(parCard, "card record").costs;
    // The unique connection keeps a repeated initialisation from adding a second ZoomOut per
    // reply.
    connect(this, &GameEntity::onSendGameReplyCallbacks, this, &GameCard::ZoomOut, Qt::UniqueConnection);
}

void GameCard::ResetTransform() {
    if (SeparateToken())
        Token()->ResetTransform();
}

void GameCard::SetOwner(Player* parOwner) {
    owner = parOwner;
}

Player* GameCard::GetOwner() const {
    return owner;
}

// Clearing the controller returns early and leaves the last player's colour in place.
void GameCard::SetController(Player* parController) {
    controller = parController;
    if (!parController)
        return;
    // A land is its own token; a creature or a structure is seen on the board through its token.
    GameEntity* locToken = SymbolicEntity();
    // The second entry is null when the card is its own token, so the same layout is not coloured
    // twice.
    for (GameEntity* locVisual : {static_cast<GameEntity*>(this), locToken != this ? locToken : nullptr})
        if (auto* locLayout = GetComponent<EntityLayout>(locVisual))
            locLayout->UpdatePlayerColor(parController->playerColor);
}

Player* GameCard::GetController() const {
    return controller;
}

QString GameCard::GetRawCardText() const {
    // Custom text wins even when it is empty, since the optional tells unset from empty. A hidden
    // card without custom text gives an empty string.
    return customText ? *customText : card ? card->GetText() : QString();
}

IngameCardLayout* GameCard::Layout() const {
    return GetComponent<IngameCardLayout>(Item());
}

// With a separate token only the token's collider is switched on, whereas DisableCollider switches
// off both.
void GameCard::EnableCollider() {
    if (GameEntity* locToken = SeparateToken())
        locToken->EnableCollider();
    else
        GameEntity::EnableCollider();
}

void GameCard::DisableCollider() {
    GameEntity::DisableCollider();
    if (GameEntity* locToken = SeparateToken())
        locToken->DisableCollider();
}

void GameCard::DisableCollider(bool parDoesDisableCard, bool parDoesDisableToken) {
    if (parDoesDisableCard)
        GameEntity::DisableCollider();
    GameEntity* locToken = parDoesDisableToken ? SymbolicEntity() : nullptr;
    // A card that is its own token keeps its collider in the token step, unless it has an orb
    // layout.
    if (locToken == this && !GetComponent<OrbLayout>(this))
        return;
    // The token of the card being dragged, matched by game id, keeps its collider.
    const GameEntity* locDragged = InputManager::Get().GetDragSource();
    if (locToken && !(locDragged && locDragged->gameId == gameId))
        locToken->DisableCollider();
}

// In the hand only a vertical drag counts; elsewhere the base rule applies.
bool GameCard::IsDragging() const {
    if (Layout() && Layout()->GetIsInHand())
        return InputManager::Get().IsDragging(InputManager::DragDirection::VERTICAL);
    return GameEntity::IsDragging();
}

void GameCard::ZoomOut() {
    if (auto* locZoom = GetComponent<CardZoomComponent>(this); locZoom && locZoom->IsZoomed())
        locZoom->ZoomOut();
}

void GameCard::SetOptionCard(int parGameId, GameCard* parOriginalCard, bool parSplendor) {
    const QString locCardText = engine::Require(parOriginalCard->card, "card record").GetText();
    splendor = parSplendor;
    originalCard = parOriginalCard;
    // The option's index is the number of ids already listed, so the id is appended only
    // afterwards: the first option gets index 0, the next one 1. Options must therefore be set up
    // in the order of the card's text.
    customText = CardTextUtils::GetOptionText(locCardText, int(parOriginalCard->optionCardIds.size()));
    parOriginalCard->optionCardIds.append(parGameId);

    if (IngameCardLayout* locLayout = Layout()) {
        locLayout->RefreshText();
        // The table already holds the record's costs, and the splendor cost comes on top: 4 quorin
        // with a splendor cost of 2 becomes 6.
        if (splendor) {
            (*costs)[Currency::quorin] += CardTextUtils::GetSplendorCost(locCardText);
            locLayout->UpdateCardCost(this, false);
            locLayout->UpdateIllustrationFrom(this);
        }
    }
    // The option starts from its record's values and then follows each update that the original
    // announces.
    if (auto* locPowerLife = GetComponent<PowerLifeComponent>(this)) {
        locPowerLife->InitialiseData(card);
        if (auto* locOriginal = GetComponent<PowerLifeComponent>(parOriginalCard))
            engine::Subscribe(locOriginal, &PowerLifeComponent::onPowerLifeUpdateEvent, locPowerLife,
                              [locPowerLife](int parPower, int parPowerModifier, int parLife) {
                                  locPowerLife->SetPowerLife(parPower, parLife);
                                  locPowerLife->SetPowerModifier(parPowerModifier);
                              });
    }
    engine::Subscribe(this, &GameEntity::onSendGameReplyCallbacks, this, &GameCard::OnOptionCardChosen);
    engine::Subscribe(this, &GameEntity::enableEventHandler, this, &GameCard::OnOptionCardEnabled);
    engine::Subscribe(this, &GameEntity::disableEventHandler, this, &GameCard::OnOptionCardDisabled);
}

void GameCard::OnOptionCardChosen() {
    // Removed first, so that a later cancel does not act on a choice that has already been made.
    RequireGame().cancelComponent->RemoveCancelAction(this);
    if (!originalCard)
        return;
    originalCard->HideOptionCards();
    originalCard->CopyOptionValues(this);
}

void GameCard::OnOptionCardEnabled() {
    QuorinGame& locGame = RequireGame();
    if (IngameCardLayout* locLayout = originalCard ? originalCard->Layout() : nullptr) {
        locLayout->SetCardRotationAnimationEnabled(false);
        locGame.StartRoutine(locLayout->UpdatePositionAnimation());
    }
    // The action captures `this`, so the option is also its owner: the cancel component skips an
    // action whose owner has been destroyed.
    locGame.cancelComponent->AddCancelAction(this, [this] {
        if (originalCard)
            originalCard->HideOptionCards();
    });
    SetActive(true);
    locGame.pickZone->AddCard(this);
}

void GameCard::OnOptionCardDisabled() {
    SetActive(false);
    RequireGame().pickZone->RemoveCard(this);
}

// An id that names no card, or a card that is not among this card's options, changes nothing.
void GameCard::UpdateFromOptionCard(int parOptionCardId) {
    if (auto* locOption = RequireGame().GetGameEntity<GameCard>(parOptionCardId);
        locOption && optionCardIds.contains(parOptionCardId))
        CopyOptionValues(locOption);
}

void GameCard::CopyOptionValues(GameCard* parOptionCard) {
    splendor = parOptionCard->splendor;
    customText = parOptionCard->customText;
    if (IngameCardLayout* locLayout = Layout()) {
        locLayout->RefreshText();
        // Shares the option's table instead of copying the numbers, so a later write through
        // either card shows on both.
        costs = parOptionCard->costs;
        locLayout->UpdateCardCost(this, false);
        locLayout->UpdateIllustrationFrom(this);
    }
    auto* locPowerLife = GetComponent<PowerLifeComponent>(this);
    if (const auto* locOption = GetComponent<PowerLifeComponent>(parOptionCard); locOption && locPowerLife)
        locPowerLife->SetPowerLife(locOption->Power(), locOption->Life());
}

// The costs and the splendor flag taken from a chosen option stay as they are.
void GameCard::ClearOptions() {
    customText.reset();
    optionCardIds.clear();
}

// The ids stay listed, so the same options can be offered again.
void GameCard::HideOptionCards() {
    for (const int locId : optionCardIds)
        engine::SetActive(RequireGame().GetGameEntity(locId), false);
}

// Each component is added only if it is missing, so a repeated call adds no second one. Creatures,
// structures and orbs get a token and life, a land gets a token only, and other types get neither.
void CardTypeMethods::InitialiseComponent(CardType parType, GameCard* parCard) {
    const bool locHasLife = parType == CardType::CREATURE || parType == CardType::STRUCTURE || parType == CardType::ORB;
    if ((locHasLife || parType == CardType::LAND) && !parCard->Token())
        engine::AddComponent<TokenComponent>(parCard);
    if (locHasLife && !GetComponent<PowerLifeComponent>(parCard))
        engine::AddComponent<PowerLifeComponent>(parCard);
}

GameCard* CardTypeMethods::GetCardInstance(CardType parType) {
    IngameResourceManager& locResources = *IngameSceneLayout::Get().GetIngameResourceManager();
    // Types other than orb and land share one kind of instance. Below, a card with a layout
    // becomes a child of the zone, while one without is only placed at its position.
    GameCard* locCard = parType == CardType::ORB    ? locResources.GetOrbInstance()
                        : parType == CardType::LAND ? locResources.GetLandInstance()
                                                    : locResources.GetIngameCardInstance();
    // Out of sight until a zone or an effect takes it.
    if (locCard->Layout())
        engine::SetParent(locCard, RequireGame().outOfTheGameZone);
    else
        locCard->SetPosition(RequireGame().outOfTheGameZone->Position());
    return locCard;
}

} // namespace Kestrom
