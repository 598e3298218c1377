/*
 * Makes the objects of a match from QML templates, destroys them when they are returned, and
 * passes the match's music to the sound manager. OnCreate files the land building and ability
 * templates by the key each declares, and has to run before GetLandBuildInstance or
 * GetAbilityInstance can find anything. Nothing is pooled: each request makes a new object.
 */
#include "match_view/board/IngameResourceManager.h"

#include "app/ApplicationManager.h"
#include "engine/text/Convert.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match_view/InspectTemplate.h"
#include "match_view/board/LandLayout.h"
#include "match_view/cards/AbilityLayout.h"
#include "ui/sound/SoundManager.h"

using namespace engine;

namespace Kestrom {
namespace {

// Learns a template's key by making a hidden copy and calling parKeyOf on it, so the key is stated
// in the template alone. try_emplace refuses a key that is taken: two templates for green end in a
// Failure instead of one quietly hiding the other.
template <class T, class Key>
std::map<Key, QQmlComponent*> FileTemplates(const QList<QQmlComponent*>& parTemplates, Key (T::*parKeyOf)() const) {
    std::map<Key, QQmlComponent*> locFiled;
    for (QQmlComponent* locTemplate : parTemplates)
        if (const Key locKey = InspectTemplate<T>(locTemplate, parKeyOf);
            !locFiled.try_emplace(locKey, locTemplate).second)
            throw Failure("Two templates serve " + EnumName(locKey));
    return locFiled;
}

// Fails without a sound manager, so the music methods need one to be set.
SoundManager& Sound() {
    return Require(ApplicationManager::soundManager, "sound manager");
}

} // namespace

IngameResourceManager& IngameResourceManager::Get() {
    return Require(IngameSceneLayout::Get().GetIngameResourceManager(), "in-game resources");
}

void IngameResourceManager::OnCreate() {
    landBuilds = FileTemplates(landBuildTemplates, &LandBuildLayout::GetLandColor);
    abilities = FileTemplates(abilityTemplates, &AbilityLayout::GetAbilityType);
}

GameCard* IngameResourceManager::GetIngameCardInstance() {
    return Instantiate<GameCard>(ingameCardTemplate);
}

GameCard* IngameResourceManager::GetLandInstance() {
    // Lands, tokens and orbs are made with the game as parent and so need a running game; the
    // getters for in-game cards and locations name no parent.
    return Instantiate<GameCard>(landTemplate, &RequireGame());
}

GameEntity* IngameResourceManager::GetTokenInstance() {
    return Instantiate<GameEntity>(tokenTemplate, &RequireGame());
}

GameCard* IngameResourceManager::GetOrbInstance() {
    return Instantiate<GameCard>(orbTemplate, &RequireGame());
}

GameCard* IngameResourceManager::GetOpponentOrbInstance() {
    return Instantiate<GameCard>(opponentOrbTemplate, &RequireGame());
}

Location* IngameResourceManager::GetLocationInstance() {
    return Instantiate<Location>(locationTemplate);
}

QuorinLocation* IngameResourceManager::GetQuorinLocationInstance() {
    return Instantiate<QuorinLocation>(quorinLocationTemplate);
}

LandBuildLayout* IngameResourceManager::GetLandBuildInstance(CardColor parColor) {
    // Expects a colour that one of the landBuildTemplates serves; LandLayout asks only for those
    // from green to yellow.
    return Instantiate<LandBuildLayout>(landBuilds[parColor]);
}

AbilityLayout* IngameResourceManager::GetAbilityInstance(AbilityType parAbility) {
    // Testing first gives null for an ability without a template, and keeps operator[] from adding
    // an empty entry to the map.
    return abilities.contains(parAbility) ? Instantiate<AbilityLayout>(abilities[parAbility]) : nullptr;
}

// The card is destroyed rather than kept for reuse, so the caller must not go on using its
// pointer.
void IngameResourceManager::ReturnCard(GameCard* parCard) {
    Destroy(parCard);
}

void IngameResourceManager::ReturnToken(GameEntity* parToken) {
    Destroy(parToken);
}

void IngameResourceManager::ReturnLandBuildInstance(LandBuildLayout* parLandBuild) {
    Destroy(parLandBuild);
}

void IngameResourceManager::PlayMulliganClip() {
    Sound().PlayMulliganClip(mulliganMusic);
}

// Starts the same music as PlayIngameClip, but passes a transition clip where that one passes an
// empty name.
void IngameResourceManager::PlayMulliganToIngameTransition() {
    Sound().PlayIngameClip(gameAudioClipMusic, mulliganToIngameTransition);
}

void IngameResourceManager::PlayIngameClip() {
    Sound().PlayIngameClip(gameAudioClipMusic, {});
}

// Victory and defeat differ in their theme and share endGameLoop.
void IngameResourceManager::PlayVictoryTheme() {
    Sound().PlayEndOfGameLoop(victoryTheme, endGameLoop);
}

void IngameResourceManager::PlayDefeatTheme() {
    Sound().PlayEndOfGameLoop(defeatTheme, endGameLoop);
}

} // namespace Kestrom
