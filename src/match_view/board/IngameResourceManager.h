/*
 * Declares the factory for match objects and the starter of match music; templates and clip names
 * are properties of the object, while the two maps are worked out from the template lists on
 * creation.
 */
#pragma once

#include "data/Enums.h"
#include "engine/scene/Behaviour.h"
#include "match_view/cards/AbilityType.h"

namespace Kestrom {

// Forward declarations are enough for the pointers returned here; code that uses the objects
// includes their headers itself.
class AbilityLayout;
class GameCard;
class GameEntity;
class LandBuildLayout;
class Location;
class QuorinLocation;

/// Makes the objects of a match from their templates (IngameResources.qml), and starts its music.
class IngameResourceManager : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, ingameCardTemplate);
    LINK(QQmlComponent, orbTemplate);
    LINK(QQmlComponent, opponentOrbTemplate);
    // Makes a GameEntity, not a GameCard; CreatureZone links it to the card it stands for.
    LINK(QQmlComponent, tokenTemplate);
    LINK(QQmlComponent, landTemplate);
    LINK(QQmlComponent, locationTemplate);
    LINK(QQmlComponent, quorinLocationTemplate);
    // The order in these two lists does not matter, since each template is filed by its own key,
    // but two templates in one list must not share a key.
    LIST(QQmlComponent, abilityTemplates);
    LIST(QQmlComponent, landBuildTemplates);

    FIELD(QString, gameAudioClipMusic);
    FIELD(QString, victoryTheme);
    FIELD(QString, defeatTheme);
    FIELD(QString, endGameLoop);
    FIELD(QString, mulliganMusic);
    FIELD(QString, mulliganToIngameTransition);

public:
    /// That of the in-game scene; a `Failure` without one.
    static IngameResourceManager& Get();

    GameCard* GetIngameCardInstance();
    GameCard* GetLandInstance();
    GameEntity* GetTokenInstance();
    GameCard* GetOrbInstance();
    GameCard* GetOpponentOrbInstance();
    Location* GetLocationInstance();
    QuorinLocation* GetQuorinLocationInstance();
    LandBuildLayout* GetLandBuildInstance(CardColor parColor);
    /// Null for an ability that has no badge.
    AbilityLayout* GetAbilityInstance(AbilityType parAbility);

    // Take an object out of use before returning it: LandLayout hides and detaches its building
    // first.
    void ReturnCard(GameCard* parCard);
    void ReturnToken(GameEntity* parToken);
    void ReturnLandBuildInstance(LandBuildLayout* parLandBuild);

    void PlayMulliganClip();
    void PlayMulliganToIngameTransition();
    void PlayIngameClip();
    void PlayVictoryTheme();
    void PlayDefeatTheme();

protected:
    void OnCreate() override;

private:
    // Both maps point to templates, not to made objects, and are filled once in OnCreate, so a
    // later change to the lists does not reach them.
    std::map<CardColor, QQmlComponent*> landBuilds;
    std::map<AbilityType, QQmlComponent*> abilities;
};

} // namespace Kestrom
