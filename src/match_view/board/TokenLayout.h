#pragma once

#include "engine/tween/Tween.h"
#include "match_view/board/LifeEntityLayout.h"
#include "match_view/cards/AbilityType.h"
#include "ui/kit/ControlSound.h"

Q_MOC_INCLUDE("engine/picture/Sprite.h")

namespace engine {
class Sprite;
}

namespace Kestrom {

class AbilityAquaticLayout;
class AbilityLayout;

/// One of the frames of a token.
class TokenVisualLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, tokenFlash);
    LINK(QQuickItem, tokenGoldBorder);
};

/// The piece of a creature or a structure.
class TokenLayout : public LifeEntityLayout {
    Q_OBJECT
    QML_ELEMENT

    FIELD(int, bigCreatureThreshold, 6);
    FIELD(int, bigPowerIncreaseThreshold, 4);
    LINK(engine::Sprite, illustrationRenderer);
    FIELD(float, flyingHeight, 0.3F);
    LINK(engine::WorldNode, tokenGroundShadow);
    LINK(Kestrom::TokenVisualLayout, creatureToken);
    LINK(Kestrom::TokenVisualLayout, legendaryCreatureToken);
    LINK(Kestrom::TokenVisualLayout, structureToken);
    LINK(Kestrom::TokenVisualLayout, legendaryStructureToken);
    LINK(engine::WorldNode, abilityDock);

public:
    void SetGameCard(GameCard* parGameCard) override;
    void SelectTokenType();
    bool IsStructure() const;
    bool IsLegendary() const;
    bool IsBig() const;

    void SetAbilityValue(AbilityType parAbility, bool parValue);
    void ActivateProtector() { SetAbilityValue(AbilityType::PROTECTOR, true); }
    void DestroyProtector() { SetAbilityValue(AbilityType::PROTECTOR, false); }
    void SetFlyingAnimation(bool parHasFlying);
    bool IsFlying() const { return !flyingTweens.empty(); }
    void StartFloatingAnimation();
    void StopFloatingAnimation();

    /// Keeps the token and its card from being chosen, or lets them again.
    void SetDoesLockGameReply(bool parDoesLockGameReply);
    /// For the token's own scene: its sounds go the way of the match's other sounds.
    Q_INVOKABLE void PlaySoundFx(const QString& parClip) const { PlayControlSound(parClip); }

protected:
    void componentComplete() override;
    void OnDestroy() override { SetFlyingAnimation(false); }

private:
    AbilityAquaticLayout* AquaticBadge() const;

    QVector3D tokenAnchorInitialPosition;
    std::vector<engine::Tween> flyingTweens;
    QPointer<QQuickItem> tokenGoldBorder;
    std::map<AbilityType, QPointer<AbilityLayout>> abilityLayouts;
};

} // namespace Kestrom
