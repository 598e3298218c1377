/*
 * Dresses a board token from its card's record: picks one of four frames, sets the gold border and
 * the illustration, and keeps one badge per ability. Setting the card drives the choice of frame,
 * while ability changes reach the badges through one setter that also starts or ends the hover of
 * a flying token. The hover is measured from the anchor's rest position, which is saved when the
 * component completes.
 */
#include "match_view/board/TokenLayout.h"

#include "data/cards/CardManager.h"
#include "engine/picture/Sprite.h"
#include "engine/time/Random.h"
#include "engine/tween/Steps.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/cards/AbilityLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "ui/options/Quality.h"

using namespace engine;

namespace Kestrom {

// Not on creation: a token may gain its abilities before it is first shown.
void TokenLayout::componentComplete() {
    // Has to be the unlifted position: SetFlyingAnimation adds the flying height to it and later
    // lands the token back on it.
    if (tokenAnchor)
        tokenAnchorInitialPosition = tokenAnchor->LocalPosition();
    LifeEntityLayout::componentComplete();
}

void TokenLayout::SetGameCard(GameCard* parGameCard) {
    LifeEntityLayout::SetGameCard(parGameCard);
    SelectTokenType();
    const auto* locCardLayout = GetComponent<IngameCardLayout>(parGameCard);
    // The border belongs to the frame that SelectTokenType has just chosen, so this has to come
    // after that call.
    SetActive(tokenGoldBorder, locCardLayout && locCardLayout->GetIsGold());
    if (Record() && illustrationRenderer)
        illustrationRenderer->name = CardManager::Get().GetTokenIllustationSprite(Record());
}

void TokenLayout::SelectTokenType() {
    // Without a record both tests are false, which gives the plain creature frame.
    const TokenVisualLayout& locChosen =
        Require(IsStructure() ? (IsLegendary() ? legendaryStructureToken : structureToken)
                              : (IsLegendary() ? legendaryCreatureToken : creatureToken),
                "frame of a token");
    for (TokenVisualLayout* locFrame : {creatureToken, legendaryCreatureToken, structureToken, legendaryStructureToken})
        SetActive(locFrame, locFrame == &locChosen);
    tokenFlash = locChosen.tokenFlash;
    SetActive(tokenFlash, false);
    tokenGoldBorder = locChosen.tokenGoldBorder;
}

bool TokenLayout::IsStructure() const {
    return Record() && Record()->type == CardType::STRUCTURE;
}

bool TokenLayout::IsLegendary() const {
    return Record() && Record()->rarity == ItemRarity::LEGENDARY;
}

bool TokenLayout::IsBig() const {
    // Strictly above: with the default threshold of 6, a life of 6 is not big and 7 is.
    return Record() && Record()->life > bigCreatureThreshold;
}

void TokenLayout::SetAbilityValue(AbilityType parAbility, bool parValue) {
    // Indexing adds an empty entry even for an ability that is being switched off, so an entry in
    // the map does not prove that a badge exists.
    QPointer<AbilityLayout>& locBadge = abilityLayouts[parAbility];
    if (!locBadge && parValue) {
        locBadge = IngameResourceManager::Get().GetAbilityInstance(parAbility);
        SetParent(locBadge, abilityDock);
    }
    if (!locBadge)
        return;
    locBadge->RefreshAbility(parValue);
    if (parAbility == AbilityType::FLYING)
        SetFlyingAnimation(parValue);
}

void TokenLayout::SetFlyingAnimation(bool parHasFlying) {
    // The list of running tweens doubles as the flying state, so a repeated call does not stack a
    // second pair of loops.
    if (parHasFlying == IsFlying() || !tokenAnchor)
        return;
    SetActive(tokenGroundShadow, parHasFlying);
    if (!parHasFlying) {
        // The exchange empties the list, which is what makes IsFlying false from here on.
        for (const Tween& locTween : std::exchange(flyingTweens, {}))
            locTween.Kill();
        return tokenAnchor->SetLocalPosition(tokenAnchorInitialPosition);
    }
    // Between 0.9 and 1.1 seconds, so tokens that take off together drift out of step.
    const double locSeconds = 1 + random::Real(-0.1, 0.1);
    // Locally, so that a token which is scaled up as it falls ends at the same height as any other.
    tokenAnchor->SetLocalPosition(tokenAnchorInitialPosition + QVector3D(0, flyingHeight, 0));
    flyingTweens = {AmbientLoop(this, tween::PunchPosition(tokenAnchor, {0, 0.05F, 0}, locSeconds, 0, 0).SetLoops(-1)),
                    AmbientLoop(this, tween::PunchScale(tokenGroundShadow, QVector3D(1, 1, 1) * -flyingHeight * 0.01F,
                                                        locSeconds, 0, 0)
                                          .SetLoops(-1))};
}

AbilityAquaticLayout* TokenLayout::AquaticBadge() const {
    const auto locFound = abilityLayouts.find(AbilityType::AQUATIC);
    return locFound == abilityLayouts.end() ? nullptr : qobject_cast<AbilityAquaticLayout*>(locFound->second);
}

void TokenLayout::StartFloatingAnimation() {
    if (AbilityAquaticLayout* locBadge = AquaticBadge())
        locBadge->StartFloatingAnimation(tokenAnchor);
}

void TokenLayout::StopFloatingAnimation() {
    if (AbilityAquaticLayout* locBadge = AquaticBadge())
        locBadge->StopFloatingAnimation();
}

void TokenLayout::SetDoesLockGameReply(bool parDoesLockGameReply) {
    // The lock goes on both the card and the token's own entity; either may be missing.
    for (GameEntity* locEntity : {static_cast<GameEntity*>(gameCard), GetComponent<GameEntity>(Item())})
        if (locEntity)
            locEntity->SetDoesLockGameReply(parDoesLockGameReply);
    // Comes after the locks are set, so that the query is updated with their new state in place.
    if (auto* locGame = GetComponentInParent<QuorinGame>(Item()); locGame && locGame->IsActiveAndEnabled())
        locGame->UpdateCurrentQuery();
}

} // namespace Kestrom
